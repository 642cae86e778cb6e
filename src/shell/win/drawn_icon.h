// The icons the program draws itself for the notification area: made from a picture and owned
// until they are destroyed, each counted both ways (check_state.h), so that a test can tell that
// none is ever left behind however often the icon changes.
#pragma once
#include <windows.h>

#include "base/unique_handle.h"
#include "render/icon_picture.h"

void destroyDrawnIcon(HICON icon);

using DrawnIcon = Unique<HICON, destroyDrawnIcon>;

// The picture as an icon with its alpha; empty when the system has no room for it.
DrawnIcon drawIcon(const IconPicture& picture);
