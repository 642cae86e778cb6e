// The private message between the probe and its hook: "deliver WM_DPICHANGED for this DPI", and
// the event by which the hook says it has.
#pragma once

inline constexpr wchar_t probeDpiMessage[] = L"brindlework-probe-dpi-changed";
inline constexpr wchar_t probeDpiDelivered[] = L"brindlework-probe-dpi-delivered";
