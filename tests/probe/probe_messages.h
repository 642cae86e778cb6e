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
