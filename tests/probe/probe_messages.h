// The private message between the probe and its hook: "deliver WM_DPICHANGED for this DPI".
#pragma once

inline constexpr wchar_t probeDpiMessage[] = L"brindlework-probe-dpi-changed";
