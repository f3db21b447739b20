#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace frx {

namespace {

// The part of the target's file name kept in the temporary name: with the dot and
// the random suffix the temporary name stays within the 255-byte name limit.
constexpr std::size_t kMaxKeptNameBytes = 240;
constexpr std::size_t kRandomChars = 8;
constexpr int kNameAttempts = 100;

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

// "." and the target's file name, cut on a UTF-8 boundary when it is long.
std::string HiddenStem(const std::filesystem::path& target) {
    std::string name = target.filename().string();
    if (name.size() > kMaxKeptNameBytes) {
        std::size_t cut = kMaxKeptNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    return "." + name + ".";
}

std::string RandomSuffix() {
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kChars - 2);
    std::string suffix(kRandomChars, '\0');
    for (char& c : suffix) c = kChars[pick(source)];
    return suffix;
}

// A new hidden file beside the target, so the rename never crosses file systems.
// The kernel applies the process's umask to the requested mode, as for any other
// file the process creates; the umask itself is never touched, since changing it
// even for a moment would reach files other threads create meanwhile.
TempFile CreateTempBeside(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string stem = HiddenStem(target);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string path = (folder / (stem + RandomSuffix())).string();
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) return TempFile(std::move(path), fd);
        if (errno != EEXIST && errno != EINTR) Fail(target, errno);
    }
    Fail(target, EEXIST);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    TempFile temp = CreateTempBeside(target);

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
    if (::fsync(temp.Fd()) != 0) Fail(target, errno);
    if (temp.Close() != 0) Fail(target, errno);
    if (::rename(temp.Path().c_str(), target.c_str()) != 0) Fail(target, errno);
    temp.Release();
}

}  // namespace frx
