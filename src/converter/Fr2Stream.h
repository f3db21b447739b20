#pragma once
// Bounded little-endian reader over the bytes of an FR2 report stream.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter/Fr2Versions.h"
#include "fr3model/StringList.h"
#include "platform/CodePage.h"

namespace frx {

// Every read checks the bytes left first and throws Fr2EndOfStream without
// consuming anything when they do not suffice. The bytes and the decoder are
// not owned and must outlive the stream.
class Fr2Stream {
public:
    Fr2Stream(std::span<const std::uint8_t> data, const CodePageDecoder& ansi);

    std::uint64_t Position() const { return position_; }
    std::uint64_t Size() const { return data_.size(); }
    std::uint64_t Remaining() const { return position_ < Size() ? Size() - position_ : 0; }
    // A position past the end is allowed; the next read then fails.
    void Seek(std::uint64_t position) { position_ = position; }

    // Selects the string and memo layouts of ReadFR*; 0 until set (the oldest layout).
    void SetVersion(int version) { version_ = version; }
    int Version() const { return version_; }
    const CodePageDecoder& Ansi() const { return ansi_; }

    std::uint8_t ReadByte();
    // A flag byte: any value but 0 is true.
    bool ReadBool() { return ReadByte() != 0; }
    std::uint16_t ReadWord();
    std::int32_t ReadInt();
    double ReadDouble();
    // The next n bytes, viewed in place.
    std::string_view ReadBytes(std::uint64_t n);
    void Skip(std::uint64_t n);

    // Raw 8-bit text, for callers that decode with another code page.
    // u16 length n, n bytes, one terminator byte (ignored).
    std::string_view ReadCountedBytes();
    // Bytes up to a 0 byte, which is consumed.
    std::string_view ReadZeroBytes();
    // Zero form below Fr2Version::CountedText, counted form from it on.
    std::string_view ReadFRStringBytes();
    // u16 count; 0: one terminator byte, no lines; otherwise lines of u16 length
    // and bytes, each followed by a byte that is non-zero when another line follows.
    std::vector<std::string> ReadCountedMemoBytes();
    // Bytes up to a 0 byte: 13 ends a line (even an empty one), 10 is text, and
    // the line open at the 0 counts only when it is not empty.
    std::vector<std::string> ReadZeroMemoBytes();
    std::vector<std::string> ReadFRMemoBytes();

    // The same, decoded from the ANSI code page to UTF-8.
    std::string ReadCountedString();
    std::string ReadZeroString();
    std::string ReadFRString();
    // Replaces the list's lines with the memo's.
    void ReadCountedMemo(TStringList& lines);
    void ReadFRMemo(TStringList& lines);

private:
    // Checks that n bytes are left and returns them without consuming them.
    std::span<const std::uint8_t> Peek(std::uint64_t n) const;
    // Little-endian unsigned value of the next `width` bytes, consumed.
    std::uint64_t ReadLittleEndian(int width);
    void DecodeLines(const std::vector<std::string>& raw, TStringList& lines) const;
    bool CountedLayout() const { return version_ >= Fr2Version::CountedText; }

    std::span<const std::uint8_t> data_;
    const CodePageDecoder& ansi_;
    std::uint64_t position_ = 0;
    int version_ = 0;
};

}  // namespace frx
