#include "shell/instance_key.h"

#include <vector>

#include "base/decimal_text.h"

namespace {

// The path as UTF-16 code units in little-endian byte order, whatever the width of wchar_t.
std::vector<unsigned char> utf16LittleEndian(const std::wstring& text) {
    std::vector<unsigned char> bytes;
    bytes.reserve(text.size() * 2);
    auto put = [&](std::uint32_t unit) {
        bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
        bytes.push_back(static_cast<unsigned char>(unit >> 8));
    };
    for (const wchar_t c : text) {
        const auto code = static_cast<std::uint32_t>(c);
        if (code > 0xFFFF) {
            put(0xD800 + ((code - 0x10000) >> 10));
            put(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            put(code);
        }
    }
    return bytes;
}

std::uint64_t murmurHash64A(const std::vector<unsigned char>& data, std::uint64_t seed) {
    constexpr std::uint64_t m = 0xc6a4a7935bd1e995ULL;
    constexpr int r = 47;
    const std::size_t length = data.size();
    std::uint64_t h = seed ^ (length * m);
    const std::size_t blocks = length / 8;
    for (std::size_t i = 0; i < blocks; ++i) {
        std::uint64_t k = 0;
        for (int b = 7; b >= 0; --b) k = (k << 8) | data[i * 8 + static_cast<std::size_t>(b)];
        k *= m;
        k ^= k >> r;
        k *= m;
        h ^= k;
        h *= m;
    }
    const std::size_t tail = length & 7;
    if (tail != 0) {
        for (std::size_t b = tail; b-- > 0;) h ^= static_cast<std::uint64_t>(data[blocks * 8 + b]) << (8 * b);
        h *= m;
    }
    h ^= h >> r;
    h *= m;
    h ^= h >> r;
    return h;
}

} // namespace

std::uint64_t instanceHash(const std::wstring& configPath) {
    return murmurHash64A(utf16LittleEndian(configPath), 0xc70f6907ULL);
}

std::wstring instanceKey(const std::wstring& configPath) { return wideDecimal(instanceHash(configPath)); }
