// Between the probe and its hook: the private message "deliver WM_DPICHANGED for this DPI", and
// the event the hook sets once it has.
#pragma once

inline constexpr wchar_t probeDpiMessage[] = L"brindlework-probe-dpi-changed";
inline constexpr wchar_t probeDoneEvent[] = L"brindlework-probe-done";
