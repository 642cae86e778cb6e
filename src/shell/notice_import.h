// "--import-notice NOTICE --settings SETTINGS": the State Council's holiday notice, read from a
// file, stored in calendar.txt beside that settings file. No window; what happened is said on the
// standard output or error. The settings file itself is never written.
#pragma once
#include <string>

#include "shell/command_line.h"

// 0 imported; 1 the notice could not be read, holds no notice, its year cannot be told, a check
// failed or calendar.txt could not be written (nothing written then); 2 "--settings" or the
// notice's path missing, decided before any file is read.
int runNoticeImport(const Args& args);
