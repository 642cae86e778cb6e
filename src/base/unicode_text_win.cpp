// GBK through the system's code page 936.
#include <windows.h>

#include <climits>

#include "base/unicode_text.h"

namespace {

constexpr UINT gbkCodePage = 936;

} // namespace

std::optional<std::string> utf8OfGbk(std::string_view bytes) {
    if (bytes.empty()) return std::string{};
    if (bytes.size() > INT_MAX / 2) return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(bytes.size(), L'\0');
    const int units = MultiByteToWideChar(gbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), size);
    if (units <= 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(units) * 3, '\0');
    const int written = WideCharToMultiByte(CP_UTF8, 0, wide.data(), units, text.data(), static_cast<int>(text.size()),
                                            nullptr, nullptr);
    if (written <= 0) return std::nullopt;
    text.resize(static_cast<std::size_t>(written));
    return text;
}
