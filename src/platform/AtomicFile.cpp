#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace frx {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& target, int err) {
    throw std::runtime_error("Cannot create file \"" + target.string() + "\". " + std::strerror(err));
}

// Closes and removes the temporary file unless it was handed over.
class TempFile {
public:
    TempFile(std::string path, int fd) : FPath(std::move(path)), FFd(fd) {}
    ~TempFile() {
        if (FFd >= 0) ::close(FFd);
        if (!FPath.empty()) ::unlink(FPath.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return FFd; }
    const std::string& Path() const { return FPath; }
    int Close() {
        int rc = ::close(FFd);
        FFd = -1;
        return rc;
    }
    void Release() { FPath.clear(); }

private:
    std::string FPath;
    int FFd;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // A hidden name beside the target, so the rename never crosses file systems.
    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".XXXXXX";
    std::string pattern = (folder / tempName).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) Fail(target, errno);
    TempFile temp(pattern, fd);

    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(temp.Fd(), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(target, errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // mkstemp creates the file readable by its owner only; give it the usual mode.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(temp.Fd(), 0666 & ~mask);
    if (::fsync(temp.Fd()) != 0) Fail(target, errno);
    if (temp.Close() != 0) Fail(target, errno);
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) Fail(target, errno);
    temp.Release();
}

}  // namespace frx
