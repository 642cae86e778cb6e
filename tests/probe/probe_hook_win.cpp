// Loaded into the program's own process by the probe's message hook, so that a message whose
// parameter points into that process's memory can be delivered as the system would deliver it,
// and a window moved in the program's own coordinates.
#include <windows.h>

#include <shellapi.h>

#include "probe_messages.h"

namespace {

// The tray icon's tip and picture cannot be read from outside under Wine (its tray keeps no tooltip
// a window shows, and an icon's bitmaps are the program's): the program's own calls of
// Shell_NotifyIconW are watched from inside it instead, through its import table, from the first
// ask on. A picture is read as it is given, while its icon is sure to be there.
using NotifyIcon = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);
NotifyIcon notifyIcon = nullptr;
wchar_t lastTip[128] = L"";
constexpr int largestIcon = 256;
TrayIconRecord iconRecord{};
HWND iconWindow = nullptr;
DWORD iconPixels[largestIcon * largestIcon];

void keepPicture(const NOTIFYICONDATAW& data, DWORD message) {
    ++iconRecord.icons;
    iconRecord.message = message;
    iconWindow = data.hWnd;
    iconRecord.id = data.uID;
    iconRecord.size = 0;
    ICONINFO info{};
    if (!GetIconInfo(data.hIcon, &info)) return;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    if (info.hbmColor && bitmap.bmWidth == bitmap.bmHeight && bitmap.bmWidth > 0 && bitmap.bmWidth <= largestIcon) {
        BITMAPINFO picture{};
        picture.bmiHeader.biSize = sizeof picture.bmiHeader;
        picture.bmiHeader.biWidth = bitmap.bmWidth;
        picture.bmiHeader.biHeight = -bitmap.bmHeight; // rows top-down
        picture.bmiHeader.biPlanes = 1;
        picture.bmiHeader.biBitCount = 32;
        picture.bmiHeader.biCompression = BI_RGB;
        const HDC screen = GetDC(nullptr);
        if (GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight), iconPixels, &picture,
                      DIB_RGB_COLORS) == bitmap.bmHeight)
            iconRecord.size = static_cast<unsigned long>(bitmap.bmWidth);
        ReleaseDC(nullptr, screen);
    }
    if (info.hbmColor) DeleteObject(info.hbmColor);
    if (info.hbmMask) DeleteObject(info.hbmMask);
}

BOOL WINAPI notifyIconWatched(DWORD message, PNOTIFYICONDATAW data) {
    if (data && (data->uFlags & NIF_TIP)) {
        lstrcpynW(lastTip, data->szTip, ARRAYSIZE(lastTip));
        ++iconRecord.tips;
    }
    if (data && (data->uFlags & NIF_ICON) && (message == NIM_ADD || message == NIM_MODIFY)) keepPicture(*data, message);
    return notifyIcon(message, data);
}

bool watchNotifyIcon() {
    if (notifyIcon) return true;
    // The watcher must outlive the hook that loaded it.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&notifyIconWatched), &self);
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* nt =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + dll->Name), "shell32.dll") != 0) continue;
        auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        const auto* name = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        for (; slot->u1.Function; ++slot, ++name) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) continue;
            const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData);
            if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), "Shell_NotifyIconW") != 0) continue;
            DWORD protection = 0;
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, PAGE_READWRITE, &protection);
            notifyIcon = reinterpret_cast<NotifyIcon>(slot->u1.Function);
            slot->u1.Function = reinterpret_cast<ULONG_PTR>(&notifyIconWatched);
            VirtualProtect(&slot->u1.Function, sizeof slot->u1.Function, protection, &protection);
            return true;
        }
    }
    return false;
}

// A probe file of that name in the temporary folder, made anew and empty; the caller closes it.
// (Plain Windows calls only: the hook is a DLL of its own, without the C++ library.)
HANDLE newProbeFile(const wchar_t* name) {
    wchar_t path[MAX_PATH + 64] = {};
    GetTempPathW(MAX_PATH, path);
    lstrcatW(path, name);
    return CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
}

// The last tip, as UTF-16, in the probe's tip file.
void writeLastTip() {
    const HANDLE file = newProbeFile(probeTipFile);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, lastTip, static_cast<DWORD>(lstrlenW(lastTip) * sizeof(wchar_t)), &written, nullptr);
    CloseHandle(file);
}

// What was seen of the pictures, and the last one, in the temporary folder's probe icon file.
void writeLastIcon(HWND host) {
    const HANDLE file = newProbeFile(probeIconFile);
    if (file == INVALID_HANDLE_VALUE) return;
    iconRecord.hostWindow = iconWindow == host ? 1 : 0;
    DWORD written = 0;
    WriteFile(file, &iconRecord, sizeof iconRecord, &written, nullptr);
    WriteFile(file, iconPixels, iconRecord.size * iconRecord.size * sizeof(DWORD), &written, nullptr);
    CloseHandle(file);
}

void writeMenuItems(HANDLE file, HMENU menu, int depth) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t line[300] = {};
        for (int blank = 0; blank < depth * 2; ++blank) line[blank] = L' ';
        if (GetMenuStringW(menu, static_cast<UINT>(i), line + depth * 2, 256, MF_BYPOSITION) == 0) continue; // a separator
        lstrcatW(line, L"\n");
        DWORD written = 0;
        WriteFile(file, line, static_cast<DWORD>(lstrlenW(line) * sizeof(wchar_t)), &written, nullptr);
        if (const HMENU submenu = GetSubMenu(menu, i)) writeMenuItems(file, submenu, depth + 1);
    }
}

// The open popup menu's items; an empty file when none is open.
void writeOpenMenu() {
    const HANDLE file = newProbeFile(probeMenuFile);
    if (file == INVALID_HANDLE_VALUE) return;
    const HWND window = FindWindowW(L"#32768", nullptr);
    const auto menu = window ? reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) : nullptr;
    if (menu) writeMenuItems(file, menu, 0);
    CloseHandle(file);
}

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
    if (msg.message == RegisterWindowMessageW(probeTipMessage)) {
        if (watchNotifyIcon()) writeLastTip();
        return true;
    }
    if (msg.message == RegisterWindowMessageW(probeMenuMessage)) {
        writeOpenMenu();
        return true;
    }
    if (msg.message == RegisterWindowMessageW(probeIconMessage)) {
        if (watchNotifyIcon()) writeLastIcon(msg.hwnd);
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
