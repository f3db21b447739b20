#include "platform/AtomicFile.h"

#include <optional>
#include <random>
#include <string>

#include "platform/NewFile.h"
#include "platform/Utf8Path.h"

namespace frx {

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

namespace {

// The part of the target's file name kept in the temporary name: with the dot and
// the random suffix the temporary name stays within the 255-byte name limit.
constexpr std::size_t kMaxKeptNameBytes = 240;
constexpr std::size_t kRandomChars = 8;
constexpr int kNameAttempts = 100;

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
std::unique_ptr<TempFile> CreateTempBeside(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string stem = HiddenStem(target);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::filesystem::path path = folder / PathFromUtf8(stem + RandomSuffix());
        if (std::optional<NewFile> file = NewFile::Create(path))
            return std::make_unique<TempFile>(std::move(path), std::move(*file));
    }
    throw FileError("no free temporary file name beside it");
}

// Large blocks keep the number of system calls small.
class FileSink final : private SinkBuffer<std::size_t{1} << 16>, public ByteSink {
public:
    explicit FileSink(NewFile& file) : ByteSink(Begin(), End()), FFile(file) {}

private:
    void Take(std::string_view block) override { FFile.Write(block); }

    NewFile& FFile;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    WriteFileAtomically(target, [bytes](ByteSink& sink) { sink.Put(bytes); });
}

void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(ByteSink&)>& write) {
    PendingFile(target, write).Commit();
}

namespace {

[[noreturn]] void FailToCreate(const std::filesystem::path& target, const FileError& e) {
    throw std::runtime_error("Cannot create file \"" + PathToUtf8(target) + "\". " + e.what());
}

}  // namespace

PendingFile::PendingFile(const std::filesystem::path& target, const std::function<void(ByteSink&)>& write)
    : FTarget(target) {
    try {
        FTemp = CreateTempBeside(target);
        FileSink sink(FTemp->File());
        write(sink);
        sink.Flush();
    } catch (const FileError& e) {
        FailToCreate(target, e);  // the temporary file goes with this half-made object
    }
}

PendingFile::~PendingFile() = default;
PendingFile::PendingFile(PendingFile&&) noexcept = default;

void PendingFile::Commit() {
    try {
        FTemp->File().Commit();
        RenameOver(FTemp->Path(), FTarget);
        FTemp->Release();
    } catch (const FileError& e) {
        FailToCreate(FTarget, e);
    }
}

}  // namespace frx
