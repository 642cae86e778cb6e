#include "shell/menu.h"

#include "shell/tray.h"
