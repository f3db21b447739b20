// File operations through POSIX calls.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/NewFile.h"

namespace frx {

namespace {
[[noreturn]] void Fail(int err) { throw FileError(std::strerror(err)); }
}  // namespace

// The kernel applies the process's umask to the requested mode, as for any other
// file the process creates; the umask itself is never touched, since changing it
// even for a moment would reach files other threads create meanwhile.
std::optional<NewFile> NewFile::Create(const std::filesystem::path& path) {
    for (;;) {
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) return NewFile(fd);
        if (errno == EEXIST) return std::nullopt;
        if (errno != EINTR) Fail(errno);
    }
}

NewFile::~NewFile() { Close(); }

NewFile::NewFile(NewFile&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }

void NewFile::Close() noexcept {
    if (handle_ != kClosed) ::close(static_cast<int>(handle_));
    handle_ = kClosed;
}

void NewFile::Write(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(static_cast<int>(handle_), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void NewFile::Commit() {
    if (::fsync(static_cast<int>(handle_)) != 0) Fail(errno);
    const int rc = ::close(static_cast<int>(handle_));
    handle_ = kClosed;
    if (rc != 0) Fail(errno);
}

void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail(errno);
}

void RemoveFileQuietly(const std::filesystem::path& path) noexcept { ::unlink(path.c_str()); }

}  // namespace frx
