// The program menu, opened from the notification-area icon and from the pet: showing and hiding,
// the pin, the scene, the two settings windows, the pay history, today off or worked, the pace,
// click-through, the money masked or in the icon, opacity, start with Windows and the end of the
// program.
#pragma once
#include "shell/win/program_ids.h"
#include "shell/win/window_basics.h"

// Opens the menu at the pointer; the chosen command runs once the menu is gone.
void showProgramMenu();

// The menu with its marks as they are now, built anew.
UniqueMenu buildProgramMenu();

void runMenuCommand(MenuCommand command);
