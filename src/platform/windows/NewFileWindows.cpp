// File operations through the wide-character Windows calls, so any file name works.
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/TextUtil.h"
#include "platform/NewFile.h"

namespace frx {

namespace {

// Converts the stored integer back into the Windows handle; `kClosed` stands for no open handle.
HANDLE Handle(std::intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// The system's text for an error code, in UTF-8, without the closing line break.
[[noreturn]] void Fail(DWORD error) {
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call allocates the buffer itself and writes its
    // pointer through the address passed as the buffer argument, hence the cast. `length` is the
    // count of wide characters, and 0 when no text exists for the code.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::u16string message(reinterpret_cast<const char16_t*>(text), length);
    LocalFree(text);
    // System messages usually end in "\r\n", and sometimes in a space before it. All of these are
    // trimmed from the end.
    while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n' || message.back() == u' '))
        message.pop_back();
    if (message.empty()) throw FileError("Windows error " + std::to_string(error));
    throw FileError(Utf16ToUtf8(message));
}

}  // namespace

std::optional<NewFile> NewFile::Create(const std::filesystem::path& path) {
    // CREATE_NEW makes the call fail instead of opening a file that already exists. Share mode 0
    // keeps other openers out while the file is being written.
    const HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) return NewFile(reinterpret_cast<std::intptr_t>(h));
    const DWORD error = GetLastError();
    // An existing file is not an error: the caller gets an empty result and decides what to do.
    // Any other failure throws.
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return std::nullopt;
    Fail(error);
}

NewFile::~NewFile() { Close(); }

// The moved-from object is left holding `kClosed`, so its destructor closes nothing.
NewFile::NewFile(NewFile&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }

void NewFile::Close() noexcept {
    if (handle_ != kClosed) CloseHandle(Handle(handle_));
    handle_ = kClosed;
}

void NewFile::Write(std::string_view bytes) {
    // WriteFile takes a DWORD byte count, so at most 2^30 bytes (1 GiB) go in one call. For
    // example, 3 GiB of data takes at least three calls.
    constexpr std::size_t kMaxChunk = 1u << 30;
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
        DWORD written = 0;
        if (!WriteFile(Handle(handle_), bytes.data(), chunk, &written, nullptr)) Fail(GetLastError());
        // A successful write of zero bytes would never shrink `bytes`, so the loop would never
        // end. It is reported as a write fault instead.
        if (written == 0) Fail(ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
}

void NewFile::Commit() {
    // The data is flushed to disk before the handle is closed.
    if (!FlushFileBuffers(Handle(handle_))) Fail(GetLastError());
    const BOOL closed = CloseHandle(Handle(handle_));
    // The handle is marked closed before the result is checked, so a failed close is not tried
    // again by the destructor.
    handle_ = kClosed;
    if (!closed) Fail(GetLastError());
}

void RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
    // REPLACE_EXISTING overwrites `to`. WRITE_THROUGH makes the call return only once the move has
    // been written to disk.
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        Fail(GetLastError());
}

// Whether the delete succeeded is ignored.
void RemoveFileQuietly(const std::filesystem::path& path) noexcept { DeleteFileW(path.c_str()); }

}  // namespace frx
