// Wide text to UTF-8, for the libraries the POSIX build draws and writes files with, which
// take narrow text. Invalid code points become U+FFFD.
#pragma once
#include <string>
#include <string_view>

std::string utf8(std::wstring_view text);
