#include "platform/AtomicFile.h"

#include <cstring>
#include <optional>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/NewFile.h"
#include "platform/Utf8Path.h"

namespace frx {

namespace {

// The part of the target's file name kept in the temporary name: with the dot and
// the random suffix the temporary name stays within the 255-byte name limit.
constexpr std::size_t kMaxKeptNameBytes = 240;
constexpr std::size_t kRandomChars = 8;
constexpr int kNameAttempts = 100;

// The new file beside the target; removed unless it was put in the target's place.
class TempFile {
public:
    TempFile(std::filesystem::path path, NewFile file) : path_(std::move(path)), file_(std::move(file)) {}
    ~TempFile() {
        file_.reset();
        if (!path_.empty()) RemoveFileQuietly(path_);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    NewFile& File() { return *file_; }
    const std::filesystem::path& Path() const { return path_; }
    void Release() { path_.clear(); }

private:
    std::filesystem::path path_;
    std::optional<NewFile> file_;
};

// "." and the target's file name, cut on a UTF-8 boundary when it is long.
std::string HiddenStem(const std::filesystem::path& target) {
    std::string name = PathToUtf8(target.filename());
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

// A new file beside the target, so the rename never crosses file systems.
TempFile CreateTempBeside(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string stem = HiddenStem(target);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path path = folder / PathFromUtf8(stem + RandomSuffix());
        if (std::optional<NewFile> file = NewFile::Create(path)) return TempFile(std::move(path), std::move(*file));
    }
    throw FileError("no free temporary file name beside it");
}

// Collects the bytes in large blocks for the file. A failed write throws its
// FileError, which the stream passes on (its badbit raises exceptions).
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(NewFile& file) : file_(file), buffer_(kBufferSize) { Reset(); }
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

protected:
    int_type overflow(int_type c) override {
        Drain();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        const auto size = static_cast<std::size_t>(n);
        if (n > epptr() - pptr()) {
            Drain();
            if (size >= buffer_.size()) {  // a block larger than the buffer goes straight to the file
                file_.Write(std::string_view(s, size));
                return n;
            }
        }
        std::memcpy(pptr(), s, size);
        pbump(static_cast<int>(n));
        return n;
    }
    int sync() override {
        Drain();
        return 0;
    }

private:
    static constexpr std::size_t kBufferSize = std::size_t{1} << 16;

    void Reset() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    void Drain() {
        const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        Reset();
        file_.Write(pending);
    }

    NewFile& file_;
    std::vector<char> buffer_;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(std::ostream&)>& write) {
    try {
        TempFile temp = CreateTempBeside(target);
        {
            FileBuffer buffer(temp.File());
            std::ostream stream(&buffer);
            stream.exceptions(std::ios::badbit);
            write(stream);
            stream.flush();
        }
        temp.File().Commit();
        RenameOver(temp.Path(), target);
        temp.Release();
    } catch (const FileError& e) {
        throw std::runtime_error("Cannot create file \"" + PathToUtf8(target) + "\". " + e.what());
    }
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    WriteFileAtomically(target, [bytes](std::ostream& stream) {
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
}

}  // namespace frx
