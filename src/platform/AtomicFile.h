#pragma once
// Replacing a file only once its new content is complete.
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/ByteSink.h"

namespace frx {

// Writes `bytes` to a temporary file in the target's folder and renames it over
// the target. On failure the target is untouched, the temporary file removed, and
// an exception names the path and the system's reason.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);
// The same with the content written by `write` through a buffer onto the
// temporary file, so that it is never held whole in memory. When `write` throws,
// the target is untouched and the temporary file removed; the exception goes on.
void WriteFileAtomically(const std::filesystem::path& target, const std::function<void(ByteSink&)>& write);

class TempFile;

// The first half of WriteFileAtomically: the new content complete in a temporary
// file beside the target, put in the target's place only by Commit, so that
// writing the next file can go on while this one is flushed to disk.
class PendingFile {
public:
    // Creates the temporary file and has `write` fill it through a buffer. Throws
    // as WriteFileAtomically does, and then leaves no file behind.
    PendingFile(const std::filesystem::path& target, const std::function<void(ByteSink&)>& write);
    // Removes the temporary file unless it was committed.
    ~PendingFile();
    PendingFile(PendingFile&&) noexcept;
    PendingFile& operator=(PendingFile&&) = delete;

    // Flushes the file to disk and renames it over the target. Throws as
    // WriteFileAtomically does; the target is then untouched.
    void Commit();

private:
    std::filesystem::path FTarget;
    std::unique_ptr<TempFile> FTemp;
};

}  // namespace frx
