// The program's own icon at any size: the picture of the icon file (tools/make_icon.py) drawn
// again here, so that the notification area gets it at sizes the file does not hold.
#pragma once

#include "render/icon_picture.h"

// The icon at `size` pixels a side (from 16): at the sizes of the icon file, its very pixels.
IconPicture programIcon(int size);
