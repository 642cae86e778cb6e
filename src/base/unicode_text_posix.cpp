// GBK through the C library's iconv, which every glibc system carries with its GBK module.
#include <iconv.h>

#include "base/unicode_text.h"
#include "base/unique_handle.h"

namespace {

using UniqueConversion = Unique<iconv_t, [](iconv_t conversion) { iconv_close(conversion); }>;

// iconv_open reports failure as (iconv_t)-1, which the owner knows as empty.
UniqueConversion openConversion(const char* to, const char* from) {
    const iconv_t conversion = iconv_open(to, from);
    return UniqueConversion(conversion == reinterpret_cast<iconv_t>(-1) ? iconv_t{} : conversion);
}

} // namespace

std::optional<std::string> utf8OfGbk(std::string_view bytes) {
    const UniqueConversion conversion = openConversion("UTF-8", "GBK");
    if (!conversion) return std::nullopt;
    // A GBK character becomes at most three bytes in UTF-8, whether it took two or one: the single
    // byte 0x80 is the euro sign, three bytes in UTF-8.
    std::string text(bytes.size() * 3, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = text.data();
    std::size_t outLeft = text.size();
    if (iconv(conversion.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    text.resize(text.size() - outLeft);
    return text;
}
