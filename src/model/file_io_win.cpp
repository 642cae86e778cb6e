// The model's file operations on Win32. A replacing write goes through a temporary file that
// is flushed and then moved over the target, so the target never holds half a content.
#include <windows.h>

#include "model/file_io.h"
#include "model/unique_handle.h"

namespace {

using UniqueFile = Unique<HANDLE, [](HANDLE file) { CloseHandle(file); }>;

UniqueFile openFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
                    DWORD attributes) {
    const HANDLE file =
        CreateFileW(path.c_str(), access, share, nullptr, disposition, attributes, nullptr);
    return UniqueFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

UniqueFile createForWriting(const std::wstring& path) {
    return openFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
}

// One WriteFile call for the whole text; true only when every byte went out.
bool writeOnce(HANDLE file, std::string_view bytes) {
    if (bytes.size() > MAXDWORD) return false;
    // An empty view may carry no buffer at all; WriteFile is given a valid one in every case.
    const char* data = bytes.empty() ? "" : bytes.data();
    DWORD written = 0;
    return WriteFile(file, data, static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

} // namespace

std::optional<std::string> readSmallFile(const std::wstring& path, std::size_t limit) {
    const UniqueFile file = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0);
    if (!file) return std::nullopt;
    DWORD high = 0;
    // The failure value counts as a size, and a file of 4 GiB or more is too large whatever
    // its low word says.
    const DWORD size = GetFileSize(file.get(), &high);
    if (high != 0 || size > limit) return std::nullopt;
    std::string bytes(size, '\0');
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), size, &read, nullptr) || read != size) {
        return std::nullopt;
    }
    return bytes;
}

bool writeWholeFile(const std::wstring& path, std::string_view bytes) {
    const UniqueFile file = createForWriting(path);
    return file && writeOnce(file.get(), bytes);
}

bool replaceFileAtomically(const std::wstring& path, std::string_view bytes) {
    const std::wstring temporary = temporaryPathFor(path);
    UniqueFile file = createForWriting(temporary);
    if (!file) return false;
    const bool complete = writeOnce(file.get(), bytes) && FlushFileBuffers(file.get());
    file.reset();
    // Write-through: the call returns only once the move itself is on the disk.
    if (!complete || !MoveFileExW(temporary.c_str(), path.c_str(),
                                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

bool fileMissing(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

void deleteFile(const std::wstring& path) { DeleteFileW(path.c_str()); }

unsigned long currentProcessId() { return GetCurrentProcessId(); }
