#pragma once
// The few file operations a safe save needs, each system its own way: a file
// created new and written from the start, and a rename over another file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace frx {

// A file operation failed; the message is the system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NewFile {
public:
    // Creates `path`, which must not exist yet: nullopt when it does. Throws FileError.
    static std::optional<NewFile> Create(const std::filesystem::path& path);
    ~NewFile();
    NewFile(NewFile&& other) noexcept;
    NewFile& operator=(NewFile&&) = delete;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Throws FileError.
    void Write(std::string_view bytes);
    // Writes everything through to the disk and closes the file. Throws FileError.
    void Commit();

private:
    explicit NewFile(std::intptr_t handle) : handle_(handle) {}
    void Close() noexcept;

    // The file descriptor or the Windows handle; kClosed once closed.
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_;
};

// Renames `from` to `to`, replacing any file there, and waits until the disk has
// the change. Both must be on the same file system. Throws FileError.
void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes a file if it is there; errors are ignored.
void RemoveFileQuietly(const std::filesystem::path& path) noexcept;

}  // namespace frx
