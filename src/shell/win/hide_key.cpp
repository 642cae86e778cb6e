#include "shell/win/hide_key.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/wine.h"
#include "model/hotkey.h"
#include "model/texts.h"
#include "shell/win/form_window.h"
#include "shell/win/hotkey_keys.h"
#include "shell/win/notify_icon.h"
#include "shell/win/pet_window.h"
#include "shell/win/program_ids.h"
#include "shell/win/shell_state.h"

namespace {

std::optional<Hotkey> tried; // the combination last registered or refused
bool registered = false;
std::vector<HWND> hiddenByKey; // what the last press hid, to be shown by the next
UINT heldKey = 0;              // where the hotkey repeats, the key of the last press until it is let go

bool isDown(UINT virtualKey) { return (GetAsyncKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0; }

// Where the hotkey comes again on every repeat of a held key, a press counts only when the key has
// been let go since the last one, which a short timer watches for (see docs/wine.md, A hotkey
// posted again on every repeat).
bool heldSinceLastPress() { return heldKey != 0; }

void watchForRelease() {
    if (!hotkeyRepeatsWhileHeld() || !tried) return;
    // Without the timer nothing would ever let the key count again: then every repeat counts.
    if (SetTimer(shell.host, hideKeyReleaseTimer.id, hideKeyReleaseTimer.period, nullptr)) {
        heldKey = hotkeyVirtualKey(*tried);
    }
}

void letGo() {
    if (registered) UnregisterHotKey(shell.host, hideKeyId);
    registered = false;
}

void tellTaken(const Hotkey& hotkey) {
    const std::string text = hotkeyText(hotkey);
    showTrayNotice(filledText(TextKey::hideKeyTaken,
                              {std::wstring(text.begin(), text.end()), shownText(TextKey::menuWorkingWeek)}));
}

std::vector<HWND> shownWindows() {
    std::vector<HWND> shown;
    for (const HWND window : {shell.pet, shell.settingsWnd, shell.workingWeekWnd}) {
        if (window && IsWindowVisible(window)) shown.push_back(window);
    }
    return shown;
}

void hide(const std::vector<HWND>& windows) {
    for (const HWND window : windows) {
        if (window == shell.pet) {
            hidePet();
        } else {
            ShowWindow(window, SW_HIDE);
        }
    }
}

// The pet first, so that a form shown with it comes above it.
void showAgain(const std::vector<HWND>& windows) {
    for (const HWND window : windows) {
        if (window == shell.pet) showPet();
    }
    for (const HWND window : windows) {
        if (window != shell.pet) ShowWindow(window, SW_SHOW);
    }
    restoreWindowLevels();
}

} // namespace

void applyHideKey() {
    if (!interactiveDesktop() || !shell.host) return;
    const std::optional<Hotkey> wanted = shell.current ? shell.current->hotkey : std::nullopt;
    if (wanted == tried) return;
    letGo();
    tried = wanted;
    if (!wanted) return;
    // A held key hides and shows once, not on every repeat.
    const UINT flags = hotkeyModifierFlags(*wanted) | MOD_NOREPEAT;
    registered = RegisterHotKey(shell.host, hideKeyId, flags, hotkeyVirtualKey(*wanted)) != FALSE;
    if (!registered) tellTaken(*wanted);
}

void releaseHideKey() {
    letGo();
    tried.reset();
}

void onHideKey() {
    if (heldSinceLastPress()) return;
    watchForRelease();
    const std::vector<HWND> shown = shownWindows();
    if (!shown.empty()) {
        hide(shown);
        hiddenByKey = shown;
        shell.petHiddenByKey = shell.petHiddenByKey || std::ranges::find(shown, shell.pet) != shown.end();
    } else if (hiddenByKey.empty()) {
        runAtHost(showOrHide);
    } else {
        showAgain(hiddenByKey);
        hiddenByKey.clear();
    }
    // The icon's figure goes and comes back with the pet.
    refreshTrayIcon();
}

void watchHideKeyRelease() {
    if (heldKey != 0 && isDown(heldKey)) return;
    KillTimer(shell.host, hideKeyReleaseTimer.id);
    heldKey = 0;
}
