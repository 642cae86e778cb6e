// Two modules of one floor that include each other, one of them from its own folder.
#pragma once
#include "menu.h"
