// The model's file operations on POSIX systems, with the guarantees of the Win32 twin: a
// replacing write goes through a temporary file that is synced, renamed over the target and
// then made durable by syncing the folder; on failure the target is untouched.
#include "model/file_io.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/unique_handle.h"
#include "model/utf8.h"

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

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

std::optional<std::string> readSmallFile(const std::wstring& path, std::size_t limit) {
    const auto name = utf8(path);
    if (!name) return std::nullopt;
    const UniqueDescriptor file = openDescriptor(*name, O_RDONLY);
    if (!file) return std::nullopt;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || status.st_size < 0 ||
        static_cast<std::uintmax_t>(status.st_size) > limit) {
        return std::nullopt;
    }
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
    UniqueDescriptor file = createForWriting(*temporary);
    if (!file) return false;
    const bool synced = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    const bool closed = closeReported(file);
    if (!synced || !closed || ::rename(temporary->c_str(), target->c_str()) != 0) {
        ::unlink(temporary->c_str());
        return false;
    }
    // The rename is done and cannot be taken back; syncing the folder makes it durable. Some
    // file systems refuse to sync a folder, which changes nothing about the new content.
    const UniqueDescriptor folder = openDescriptor(folderOf(*target), O_RDONLY | O_DIRECTORY);
    if (folder) ::fsync(folder.get());
    return true;
}

bool fileMissing(const std::wstring& path) {
    const auto name = utf8(path);
    if (!name) return false;
    struct stat status {};
    return ::lstat(name->c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

void deleteFile(const std::wstring& path) {
    if (const auto name = utf8(path)) ::unlink(name->c_str());
}

unsigned long currentProcessId() { return static_cast<unsigned long>(::getpid()); }
