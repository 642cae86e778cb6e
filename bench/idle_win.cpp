// The yardstick of the CPU benchmark: a Win32 program that does what the pet's timer does and
// nothing else, a 33 ms timer whose ticks draw nothing, for the given time.
//   idle.exe [milliseconds]
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    const UINT duration = argc > 1 ? static_cast<UINT>(std::wcstoul(argv[1], nullptr, 10)) : 10000;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"IdleTicks";
    RegisterClassW(&windowClass);
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"idle", WS_POPUP, 0, 0, 0, 0,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);
    constexpr UINT_PTR tickTimer = 1;
    constexpr UINT_PTR endTimer = 2;
    SetTimer(window, tickTimer, 33, nullptr);
    SetTimer(window, endTimer, duration, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.wParam == endTimer) break;
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    return 0;
}
