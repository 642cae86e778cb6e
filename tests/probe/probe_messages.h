// The private messages between the probe and its hook, which does what they ask inside the
// program's own thread: "deliver WM_DPICHANGED for this DPI", "move this window there"; and the
// event by which the hook says it has.
#pragma once

inline constexpr wchar_t probeDpiMessage[] = L"brindlework-probe-dpi-changed";
inline constexpr wchar_t probeMoveMessage[] = L"brindlework-probe-move";
inline constexpr wchar_t probeDelivered[] = L"brindlework-probe-delivered";
// "Write the tip the program last gave its tray icon to the probe's file", and the file, in the
// temporary folder both share.
inline constexpr wchar_t probeTipMessage[] = L"brindlework-probe-tray-tip";
inline constexpr wchar_t probeTipFile[] = L"brindlework-probe-tray-tip.txt";
// "Write what the program last gave its tray icon as its picture to the probe's icon file": a
// TrayIconRecord, then its size × size top-down 0xAARRGGBB pixels.
inline constexpr wchar_t probeIconMessage[] = L"brindlework-probe-tray-icon";
inline constexpr wchar_t probeIconFile[] = L"brindlework-probe-tray-icon.bin";

// "Write the items of the program's open menu to the probe's menu file": UTF-16 lines, a submenu's
// items after their item, indented by two blanks. Wine keeps a menu inside its program.
inline constexpr wchar_t probeMenuMessage[] = L"brindlework-probe-menu";
inline constexpr wchar_t probeMenuFile[] = L"brindlework-probe-menu.txt";

// What the probe's hook saw of the program's calls since the probe first asked.
struct TrayIconRecord {
    unsigned long icons;      // calls that gave the icon a picture
    unsigned long tips;       // calls that gave it a tip
    unsigned long message;    // the last picture's: NIM_ADD or NIM_MODIFY
    unsigned long hostWindow; // 1 when the last picture was given for the program's host window
    unsigned long id;         // the icon's id it was given for
    unsigned long size;       // the picture's pixels a side; 0 when it could not be read
};
