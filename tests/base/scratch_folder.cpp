#include "scratch_folder.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

#include "base/file_io.h"

namespace {

std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    std::random_device random;
    const std::string name = "brindlework-model-" + std::to_string(currentProcessId()) + "-" +
        std::to_string(counter++) + "-" + std::to_string(random());
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directory(folder);
    return folder;
}

} // namespace

ScratchFolder::ScratchFolder() : folder(freshFolder()) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::wstring ScratchFolder::path(std::wstring_view name) const {
    return folder.wstring() + pathSeparator + std::wstring(name);
}

std::set<std::string> ScratchFolder::names() const {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::u8string name = entry.path().filename().u8string();
        result.emplace(name.begin(), name.end());
    }
    return result;
}

std::string ScratchFolder::bytes(std::u8string_view name) const {
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void ScratchFolder::put(std::u8string_view name, std::string_view bytes) const {
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
