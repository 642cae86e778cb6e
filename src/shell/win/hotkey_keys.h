// A hide-key combination as RegisterHotKey takes it: its modifier flags and its virtual key.
// Shared by the program and the test probe that holds a combination as another program would.
#pragma once
#include <windows.h>

#include "model/hotkey.h"

inline UINT hotkeyModifierFlags(const Hotkey& hotkey) {
    UINT flags = 0;
    if (hotkey.modifiers & Hotkey::ctrl) flags |= MOD_CONTROL;
    if (hotkey.modifiers & Hotkey::alt) flags |= MOD_ALT;
    if (hotkey.modifiers & Hotkey::shift) flags |= MOD_SHIFT;
    if (hotkey.modifiers & Hotkey::win) flags |= MOD_WIN;
    return flags;
}

// Letters and digits are their own virtual keys, letters in capitals.
inline UINT hotkeyVirtualKey(const Hotkey& hotkey) {
    if (hotkey.functionKey != 0) return static_cast<UINT>(VK_F1 + hotkey.functionKey - 1);
    if (hotkey.key >= 'a' && hotkey.key <= 'z') return static_cast<UINT>(hotkey.key - 'a' + 'A');
    return static_cast<UINT>(hotkey.key);
}
