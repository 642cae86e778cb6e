#include <windows.h>

#include "base/wine.h"

namespace {

// Wine's ntdll exports its version; Windows' has no such entry.
bool runningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

// Yes wherever Wine runs the program: each is Wine 8's behaviour as docs/wine.md registers it.
bool runsUnderWine() { return runningUnderWine(); }
bool showsLinksAsPlainFiles() { return runningUnderWine(); }
bool hidesDanglingLinks() { return runningUnderWine(); }
bool deletingALinkDeletesItsTarget() { return runningUnderWine(); }
bool stackingOrderFollowsPushes() { return runningUnderWine(); }
bool ownedPopupsStayTopmost() { return runningUnderWine(); }
bool hotkeyRepeatsWhileHeld() { return runningUnderWine(); }
bool lateFocusOutCanGiveTheDesktopTheForeground() { return runningUnderWine(); }
