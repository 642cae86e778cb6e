// The key that names one running instance per settings file: the mutex "Local\Quillmere-" + key
// and the host window titled "Quillmere-" + key.
#pragma once
#include <cstdint>
#include <string>

// MurmurHash64A (seed 0xc70f6907) of the path's UTF-16 code units as little-endian bytes.
std::uint64_t instanceHash(const std::wstring& configPath);

// The hash as unsigned decimal text.
std::wstring instanceKey(const std::wstring& configPath);
