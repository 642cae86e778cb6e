#include "shell/win/pet_look.h"

#include "model/settings.h"
#include "model/texts.h"
#include "shell/win/layered_frame.h"
#include "shell/win/notify_icon.h"
#include "shell/win/shell_state.h"
#include "shell/win/window_basics.h"

namespace {

int sizePercent() { return shell.current ? shell.current->size : Settings::normalSize; }

} // namespace

BYTE wantedAlpha() { return constantAlpha(shell.current ? shell.current->opacity : Settings::fullOpacity); }

DWORD petExStyle() {
    const DWORD style = WS_EX_LAYERED | WS_EX_TOOLWINDOW;
    // A layered window that is also transparent lets every click through to the window beneath.
    return shell.current && shell.current->clickThrough ? style | WS_EX_TRANSPARENT : style;
}

UINT drawnDpi(UINT monitorDpi) {
    return static_cast<UINT>(MulDiv(static_cast<int>(monitorDpi), sizePercent(), Settings::normalSize));
}

int placed(int logical) { return MulDiv(logical, sizePercent(), Settings::normalSize); }

void applyCaptureExclusion(HWND pet) {
    if (!shell.current || !shell.current->noCapture) {
        SetWindowDisplayAffinity(pet, WDA_NONE);
        shell.captureExclusionRefused = false;
        return;
    }
    shell.captureExclusionRefused = !SetWindowDisplayAffinity(pet, WDA_EXCLUDEFROMCAPTURE);
    if (shell.captureExclusionRefused) showTrayNotice(std::wstring(shownText(TextKey::captureRefusedNotice)));
}
