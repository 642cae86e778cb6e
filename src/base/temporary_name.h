// The name of the temporary file a replacing write makes beside the file it replaces, and how
// one that an earlier process left behind is told from every other name. Pure text, no disk.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// `path` + ".tmp." + the process id in decimal.
std::wstring temporaryName(const std::wstring& path, unsigned long processId);

// The process id in `name` when it is exactly `fileName` + ".tmp." + an id as temporaryName
// writes one (decimal digits, no leading zero, 1 to 4294967295); nothing for any other name.
std::optional<std::uint32_t> temporaryFileOwner(std::wstring_view name, std::wstring_view fileName);
