#include "base/temporary_name.h"

#include "base/ascii_text.h"
#include "base/decimal_text.h"

namespace {

constexpr std::wstring_view infix = L".tmp.";

} // namespace

std::wstring temporaryName(const std::wstring& path, unsigned long processId) {
    return path + std::wstring(infix) + wideDecimal(processId);
}

std::optional<std::uint32_t> temporaryFileOwner(std::wstring_view name, std::wstring_view fileName) {
    if (fileName.empty() || !name.starts_with(fileName)) return std::nullopt;
    name.remove_prefix(fileName.size());
    if (!name.starts_with(infix)) return std::nullopt;
    name.remove_prefix(infix.size());
    if (name.starts_with(L'0')) return std::nullopt;
    const auto id = digitsValue(name, UINT32_MAX);
    if (!id) return std::nullopt;
    return static_cast<std::uint32_t>(*id);
}
