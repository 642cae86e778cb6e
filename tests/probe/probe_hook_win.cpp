// Loaded into the program's own process by the probe's message hook, so that a message whose
// parameter points into that process's memory can be delivered as the system would deliver it,
// and a window moved in the program's own coordinates.
#include <windows.h>

#include "probe_messages.h"

namespace {

// The window's rectangle as it would be at `dpi`: the same top-left corner, the size scaled from
// the window's present DPI.
RECT suggestedRect(HWND window, UINT dpi) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const int from = static_cast<int>(GetDpiForWindow(window));
    const int to = static_cast<int>(dpi);
    return {bounds.left, bounds.top, bounds.left + MulDiv(bounds.right - bounds.left, to, from),
            bounds.top + MulDiv(bounds.bottom - bounds.top, to, from)};
}

// Done in the program's thread: a message's pointer is valid there, and a window moved there is
// placed in the program's own pixels, whatever DPI Wine gave the probe when it started (see
// docs/wine.md, A window moved from another process scaled between two DPIs).
bool deliver(const MSG& msg) {
    if (msg.message == RegisterWindowMessageW(probeDpiMessage)) {
        const UINT dpi = static_cast<UINT>(msg.wParam);
        RECT suggested = suggestedRect(msg.hwnd, dpi);
        SendMessageW(msg.hwnd, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        return true;
    }
    if (msg.message == RegisterWindowMessageW(probeMoveMessage)) {
        SetWindowPos(msg.hwnd, nullptr, static_cast<int>(msg.wParam), static_cast<int>(msg.lParam), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return true;
    }
    return false;
}

} // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK probeMessageHook(int code, WPARAM removed, LPARAM message) {
    auto* msg = reinterpret_cast<MSG*>(message);
    if (code == HC_ACTION && removed == PM_REMOVE && deliver(*msg)) {
        msg->message = WM_NULL;
        if (const HANDLE delivered = OpenEventW(EVENT_MODIFY_STATE, FALSE, probeDelivered)) {
            SetEvent(delivered);
            CloseHandle(delivered);
        }
    }
    return CallNextHookEx(nullptr, code, removed, message);
}
