// A fresh, empty folder per test under the system's temporary folder, removed afterwards,
// with plain standard-library access to its files (independent of the code under test).
#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The wide path of `name` inside the folder, as the model's functions take it.
    std::wstring path(std::wstring_view name) const;
    // The UTF-8 names of everything in the folder.
    std::set<std::string> names() const;
    // The bytes of a file, or "<missing>" when there is none.
    std::string bytes(std::u8string_view name) const;
    void put(std::u8string_view name, std::string_view bytes) const;

    const std::filesystem::path folder;
};
