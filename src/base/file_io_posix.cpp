// The model's file operations on POSIX systems, with the guarantees of the Win32 twin: a
// replacing write goes through a temporary file that is synced, renamed over the target and
// then made durable by syncing the folder; on failure the target is untouched.
#include "base/file_io.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/unique_handle.h"
#include "base/utf8.h"

namespace {

using UniqueDescriptor = Unique<int, [](int descriptor) { ::close(descriptor); }, -1>;

UniqueDescriptor openDescriptor(const std::string& path, int flags) {
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
    } while (descriptor == -1 && errno == EINTR);
    return UniqueDescriptor(descriptor);
}

UniqueDescriptor createForWriting(const std::string& path) {
    return openDescriptor(path, O_WRONLY | O_CREAT | O_TRUNC);
}

// A temporary file is always made anew, never opened: a link planted at its name would carry the
// write elsewhere. Whatever holds the name is removed (unlink takes a link itself, never its
// target) and the name is tried once more.
UniqueDescriptor createTemporaryFile(const std::string& path) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    UniqueDescriptor file = openDescriptor(path, flags);
    if (file || errno != EEXIST) return file;
    ::unlink(path.c_str());
    return openDescriptor(path, flags);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A failing close can be the first report of a failed write, so it counts.
bool closeReported(UniqueDescriptor& descriptor) { return ::close(descriptor.release()) == 0; }

// The folder of a path as a system call takes it: the working folder for a bare name.
std::string folderOf(const std::wstring& path) {
    const std::wstring folder = splitPath(path).folder;
    return folder.empty() ? "." : utf8(folder).value_or(".");
}

using UniqueListing = Unique<DIR*, [](DIR* listing) { ::closedir(listing); }>;

// Only "no such process" counts as gone: a process of another user answers EPERM. An id beyond
// what a process id can hold is no process here, but is left alone all the same.
bool processGone(std::uint32_t id) { return id <= INT_MAX && ::kill(static_cast<pid_t>(id), 0) != 0 && errno == ESRCH; }

} // namespace

std::optional<std::string> readSmallFile(const std::wstring& path, std::size_t limit) {
    const auto name = utf8(path);
    if (!name) return std::nullopt;
    // Opening a FIFO for reading waits for a writer, so the open must not block; then only a
    // regular file is read. Blocking comes back on before the read, since what O_NONBLOCK does to
    // a regular file's reads is left to the system (under a mandatory lock Linux answered EAGAIN).
    const UniqueDescriptor file = openDescriptor(*name, O_RDONLY | O_NONBLOCK);
    if (!file) return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
        static_cast<std::uintmax_t>(status.st_size) > limit) {
        return std::nullopt;
    }
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags == -1 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) == -1) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t read = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;
        done += static_cast<std::size_t>(read);
    }
    return bytes;
}

bool writeWholeFile(const std::wstring& path, std::string_view bytes) {
    const auto name = utf8(path);
    if (!name) return false;
    UniqueDescriptor file = createForWriting(*name);
    if (!file) return false;
    const bool written = writeAll(file.get(), bytes);
    return closeReported(file) && written;
}

bool replaceFileAtomically(const std::wstring& path, std::string_view bytes) {
    const auto target = utf8(path);
    const auto temporary = utf8(temporaryPathFor(path));
    if (!target || !temporary) return false;
    UniqueDescriptor file = createTemporaryFile(*temporary);
    if (!file) return false;
    const bool synced = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    const bool closed = closeReported(file);
    if (!synced || !closed || ::rename(temporary->c_str(), target->c_str()) != 0) {
        ::unlink(temporary->c_str());
        return false;
    }
    // The rename is done and cannot be taken back; syncing the folder makes it durable. Some
    // file systems refuse to sync a folder, which changes nothing about the new content.
    const UniqueDescriptor folder = openDescriptor(folderOf(path), O_RDONLY | O_DIRECTORY);
    if (folder) ::fsync(folder.get());
    removeAbandonedTemporaryFiles(path);
    return true;
}

std::optional<std::wstring> fullPathName(const std::wstring& path) {
    const auto name = utf8(path);
    if (!name || name->empty()) return std::nullopt;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(*name, error).lexically_normal();
    if (error) return std::nullopt;
    // The working folder, which a relative path is taken against, need not be UTF-8.
    auto text = fromUtf8(full.native());
    if (!text || text->size() >= 32768) return std::nullopt;
    return text;
}

EntryKind entryKind(const std::wstring& path) {
    const auto name = utf8(path);
    struct stat status {};
    if (!name) return EntryKind::other;
    if (::lstat(name->c_str(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::nothing : EntryKind::other;
    }
    return S_ISREG(status.st_mode) ? EntryKind::plainFile : EntryKind::other;
}

std::vector<FolderEntry> folderEntries(const std::wstring& folder) {
    std::vector<FolderEntry> entries;
    const auto name = utf8(folder);
    const UniqueListing listing(name ? ::opendir(name->c_str()) : nullptr);
    if (!listing) return entries;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view child = entry->d_name;
        const auto wide = fromUtf8(child);
        struct stat status {};
        if (child == "." || child == ".." || !wide || ::lstat((*name + '/' + entry->d_name).c_str(), &status) != 0)
            continue;
        entries.push_back({*wide, S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size),
                           static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
    }
    return entries;
}

void deleteFile(const std::wstring& path) {
    if (const auto name = utf8(path)) ::unlink(name->c_str());
}

unsigned long currentProcessId() { return static_cast<unsigned long>(::getpid()); }

void removeAbandonedTemporaryFiles(const std::wstring& path) {
    const auto target = utf8(path);
    if (!target) return;
    const std::wstring fileName = splitPath(path).name;
    const UniqueListing listing(::opendir(folderOf(path).c_str()));
    if (!listing) return;
    std::vector<std::string> abandoned;
    while (const dirent* entry = ::readdir(listing.get())) {
        const auto name = fromUtf8(entry->d_name);
        const auto owner = name ? temporaryFileOwner(*name, fileName) : std::nullopt;
        if (owner && *owner != currentProcessId() && processGone(*owner)) abandoned.emplace_back(entry->d_name);
    }
    const int folder = ::dirfd(listing.get());
    for (const std::string& name : abandoned) {
        struct stat status {};
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
}
