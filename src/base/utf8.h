// Wide text as UTF-8 and back, for the POSIX libraries and system calls, which take narrow text.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The UTF-8 bytes of wide text that holds whole code points (POSIX); nothing when it holds a NUL
// or a value that is no code point, which no file name or label can carry.
std::optional<std::string> utf8(std::wstring_view text);

// The wide text of well-formed UTF-8; nothing for a stray, truncated or overlong sequence, a
// surrogate, a value past U+10FFFF or a NUL. What it accepts is exactly what utf8() gives back.
std::optional<std::wstring> fromUtf8(std::string_view bytes);
