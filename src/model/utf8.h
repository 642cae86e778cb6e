// Wide text as UTF-8, for the POSIX libraries and system calls, which take narrow text.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The UTF-8 bytes of wide text that holds whole code points (POSIX); nothing when it holds a NUL
// or a value that is no code point, which no file name or label can carry.
std::optional<std::string> utf8(std::wstring_view text);
