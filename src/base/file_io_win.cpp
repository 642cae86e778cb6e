// The model's file operations on Win32. A replacing write goes through a temporary file that
// is flushed and then moved over the target, so the target never holds half a content.
#include <windows.h>

#include <optional>
#include <vector>

#include "base/file_io.h"
#include "base/kernel_handle_win.h"
#include "base/wine.h"

namespace {

UniqueKernelHandle openFile(const std::wstring& path, DWORD access, DWORD share, DWORD disposition, DWORD attributes) {
    return ownFileHandle(CreateFileW(path.c_str(), access, share, nullptr, disposition, attributes, nullptr));
}

UniqueKernelHandle createForWriting(const std::wstring& path) {
    return openFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
}

// One WriteFile call for the whole text; true only when every byte went out.
bool writeOnce(HANDLE file, std::string_view bytes) {
    if (bytes.size() > MAXDWORD) return false;
    // An empty view may carry no buffer at all; WriteFile is given a valid one in every case.
    const char* data = bytes.empty() ? "" : bytes.data();
    DWORD written = 0;
    return WriteFile(file, data, static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
}

constexpr DWORD notPlainFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle for asking about the entry itself: no data access, a link not followed, a folder allowed.
UniqueKernelHandle openForQuery(const std::wstring& path) {
    return openFile(path, FILE_READ_ATTRIBUTES, shareAll, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
}

// A path that a Win32 call writes into a buffer; nothing when the call fails or it does not fit
// in the longest path length.
template <class Call> std::optional<std::wstring> pathWrittenBy(Call call) {
    constexpr DWORD capacity = 32768;
    std::vector<wchar_t> buffer(capacity);
    const DWORD length = call(buffer.data(), capacity);
    if (length == 0 || length >= capacity) return std::nullopt;
    return std::wstring(buffer.data(), length);
}

std::optional<std::wstring> finalPathOf(HANDLE file) {
    return pathWrittenBy([&](wchar_t* buffer, DWORD capacity) {
        return GetFinalPathNameByHandleW(file, buffer, capacity, FILE_NAME_NORMALIZED);
    });
}

// Where a link shows as a plain file (see docs/wine.md, A link shown as the file it points to), the
// final path tells what the handle reached: an entry reached by its own name is the folder's final
// path followed by that name.
bool reachedByItsOwnName(HANDLE file, const std::wstring& path) {
    const auto full = fullPathName(path);
    if (!full) return false;
    const PathParts parts = splitPath(*full);
    if (parts.folder.empty()) return false;
    const UniqueKernelHandle folder = openForQuery(parts.folder);
    const auto folderPath = folder ? finalPathOf(folder.get()) : std::nullopt;
    const auto filePath = finalPathOf(file);
    if (!folderPath || !filePath) return false;
    std::wstring expected = *folderPath;
    if (!expected.ends_with(L'\\')) expected += L'\\';
    expected += parts.name;
    return CompareStringOrdinal(filePath->c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL;
}

using UniqueSearch = Unique<HANDLE, [](HANDLE search) { FindClose(search); }>;

// Empty when nothing was found; GetLastError then tells why.
UniqueSearch findFirst(const std::wstring& pattern, WIN32_FIND_DATAW& found) {
    const HANDLE first = FindFirstFileW(pattern.c_str(), &found);
    return UniqueSearch(first == INVALID_HANDLE_VALUE ? nullptr : first);
}

// A search for the exact name tells a hidden dangling link from nothing, and creates nothing: it
// ends with "no more files" for the link, "not found" for nothing (see docs/wine.md, A dangling
// link hidden). Whatever it does show, the query before it missed: that counts as something too.
bool hiddenEntryUnderWine(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    return findFirst(path, found) || GetLastError() == ERROR_NO_MORE_FILES;
}

// A temporary file is always made anew, never opened: a link planted at its name would carry the
// write elsewhere. Whatever holds the name is removed and the name is tried once more; where
// deleting a link deletes its target, only a plain file goes (see docs/wine.md, Deleting a link
// deletes its target).
UniqueKernelHandle createTemporaryFile(const std::wstring& path) {
    const auto create = [&] { return openFile(path, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL); };
    if (UniqueKernelHandle file = create()) return file;
    if (GetLastError() != ERROR_FILE_EXISTS) return {};
    if (deletingALinkDeletesItsTarget() && entryKind(path) != EntryKind::plainFile) return {};
    DeleteFileW(path.c_str());
    return create();
}

// Only "no such process" counts as gone: a process of another user refuses to be opened.
bool processGone(DWORD id) {
    if (UniqueKernelHandle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id))) return false;
    return GetLastError() == ERROR_INVALID_PARAMETER;
}

} // namespace

std::optional<std::string> readSmallFile(const std::wstring& path, std::size_t limit) {
    const UniqueKernelHandle file = openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0);
    // Only a disk file is read: a FIFO opened as a pipe of size 0 would read as an empty file (see
    // docs/wine.md, A FIFO opened as an empty pipe).
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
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
    const UniqueKernelHandle file = createForWriting(path);
    return file && writeOnce(file.get(), bytes);
}

bool replaceFileAtomically(const std::wstring& path, std::string_view bytes) {
    const std::wstring temporary = temporaryPathFor(path);
    UniqueKernelHandle file = createTemporaryFile(temporary);
    if (!file) return false;
    const bool complete = writeOnce(file.get(), bytes) && FlushFileBuffers(file.get());
    file.reset();
    // Write-through: the call returns only once the move itself is on the disk.
    if (!complete ||
        !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    removeAbandonedTemporaryFiles(path);
    return true;
}

std::optional<std::wstring> fullPathName(const std::wstring& path) {
    return pathWrittenBy(
        [&](wchar_t* buffer, DWORD capacity) { return GetFullPathNameW(path.c_str(), capacity, buffer, nullptr); });
}

EntryKind entryKind(const std::wstring& path) {
    // Devices, pipes and sockets answer with an error other than "not found" (see docs/wine.md, A
    // FIFO opened as an empty pipe).
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return EntryKind::other;
        return hidesDanglingLinks() && hiddenEntryUnderWine(path) ? EntryKind::other : EntryKind::nothing;
    }
    if (attributes & notPlainFile) return EntryKind::other;
    // Consoles and character devices are no disk files; volumes and disks are, but answer no
    // file information.
    const UniqueKernelHandle file = openForQuery(path);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & notPlainFile)) {
        return EntryKind::other;
    }
    if (showsLinksAsPlainFiles() && !reachedByItsOwnName(file.get(), path)) return EntryKind::other;
    return EntryKind::plainFile;
}

std::vector<FolderEntry> folderEntries(const std::wstring& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found{};
    const UniqueSearch search = findFirst(folder + L"\\*", found);
    for (bool more = bool(search); more; more = FindNextFileW(search.get(), &found)) {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const bool folderItself = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
        entries.push_back({std::wstring(name), folderItself,
                           (std::uint64_t{found.nFileSizeHigh} << 32) | found.nFileSizeLow,
                           static_cast<std::int64_t>((std::uint64_t{found.ftLastWriteTime.dwHighDateTime} << 32) |
                                                     found.ftLastWriteTime.dwLowDateTime)});
    }
    return entries;
}

void deleteFile(const std::wstring& path) { DeleteFileW(path.c_str()); }

unsigned long currentProcessId() { return GetCurrentProcessId(); }

void removeAbandonedTemporaryFiles(const std::wstring& path) {
    const auto [folder, fileName] = splitPath(path);
    std::vector<std::wstring> abandoned;
    WIN32_FIND_DATAW found{};
    const UniqueSearch search = findFirst(folder + L"*", found);
    for (bool more = bool(search); more; more = FindNextFileW(search.get(), &found)) {
        const auto owner = temporaryFileOwner(found.cFileName, fileName);
        if (owner && *owner != GetCurrentProcessId() && processGone(*owner))
            abandoned.push_back(folder + found.cFileName);
    }
    // Nothing but plain files goes (see docs/wine.md, Deleting a link deletes its target).
    for (const std::wstring& leftover : abandoned) {
        if (entryKind(leftover) == EntryKind::plainFile) DeleteFileW(leftover.c_str());
    }
}
