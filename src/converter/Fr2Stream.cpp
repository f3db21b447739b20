/*
 * Implements the bounded FR2 reader: every typed read goes through Peek, which checks the bytes
 * left before anything is consumed, and only then advances position_. String and memo readers come
 * in a raw form that returns bytes and a decoded form that runs them through the ANSI decoder. The
 * FR forms pick the zero-terminated or the counted layout from the version set on the stream.
 */
#include "converter/Fr2Stream.h"

#include <algorithm>
#include <bit>

#include "converter/Fr2Error.h"

namespace frx {

namespace {
constexpr std::uint8_t kLineEnd = 13;
}  // namespace

Fr2Stream::Fr2Stream(std::span<const std::uint8_t> data, const CodePageDecoder& ansi) : data_(data), ansi_(ansi) {}

std::span<const std::uint8_t> Fr2Stream::Peek(std::uint64_t n) const {
    // A position set past the end by Seek makes any read from it throw, even a read of 0 bytes.
    if (position_ > Size() || n > Remaining()) throw Fr2EndOfStream(position_, n, Remaining());
    return data_.subspan(static_cast<std::size_t>(position_), static_cast<std::size_t>(n));
}

std::uint64_t Fr2Stream::ReadLittleEndian(int width) {
    const auto bytes = Peek(static_cast<std::uint64_t>(width));
    std::uint64_t value = 0;
    // Builds the value from the last byte down: bytes 34 12 with width 2 give 0x1234.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[static_cast<std::size_t>(i)];
    position_ += static_cast<std::uint64_t>(width);
    return value;
}

std::uint8_t Fr2Stream::ReadByte() { return static_cast<std::uint8_t>(ReadLittleEndian(1)); }

std::uint16_t Fr2Stream::ReadWord() { return static_cast<std::uint16_t>(ReadLittleEndian(2)); }

std::int32_t Fr2Stream::ReadInt() {
    // Going through uint32 keeps the bit pattern, so bytes FF FF FF FF read as -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
}

double Fr2Stream::ReadDouble() { return std::bit_cast<double>(ReadLittleEndian(8)); }

std::string_view Fr2Stream::ReadBytes(std::uint64_t n) {
    const auto bytes = Peek(n);
    position_ += n;
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void Fr2Stream::Skip(std::uint64_t n) {
    Peek(n);
    position_ += n;
}

std::string_view Fr2Stream::ReadCountedBytes() {
    const std::uint64_t start = position_;
    const std::uint16_t length = ReadWord();
    const std::uint64_t left = Remaining();
    // This check is made here rather than left to the inner reads so that a text that is too short
    // also rewinds past the length word already read; the +1 counts the terminator.
    if (left < length + 1u) {
        position_ = start;  // a failed read consumes nothing, the length included
        throw Fr2EndOfStream(start + 2, length + 1u, left);
    }
    const std::string_view text = ReadBytes(length);
    Skip(1);
    return text;
}

std::string_view Fr2Stream::ReadZeroBytes() {
    const auto rest = Peek(Remaining());
    const auto zero = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    // Without a terminator nothing is consumed, and the error reports one byte more wanted than
    // left.
    if (zero == rest.end()) throw Fr2EndOfStream(position_, rest.size() + 1, rest.size());
    const std::string_view text = ReadBytes(static_cast<std::uint64_t>(zero - rest.begin()));
    Skip(1);
    return text;
}

std::string_view Fr2Stream::ReadFRStringBytes() { return CountedLayout() ? ReadCountedBytes() : ReadZeroBytes(); }

std::vector<std::string> Fr2Stream::ReadCountedMemoBytes() {
    const std::uint64_t start = position_;
    try {
        std::vector<std::string> lines;
        // The count only tells an empty memo from one with lines; the
        // continuation bytes decide how many follow.
        if (ReadWord() == 0) {
            // An empty memo still spends its terminator byte, as a counted string does.
            Skip(1);
            return lines;
        }
        do {
            const std::uint16_t length = ReadWord();
            lines.emplace_back(ReadBytes(length));
        } while (ReadByte() != 0);
        return lines;
    } catch (const Fr2EndOfStream&) {
        // Rewinds to the count word, so a memo cut off in the middle consumes nothing even though
        // earlier lines were read.
        position_ = start;
        throw;
    }
}

std::vector<std::string> Fr2Stream::ReadZeroMemoBytes() {
    const std::string_view text = ReadZeroBytes();
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<std::uint8_t>(text[i]) != kLineEnd) continue;
        lines.emplace_back(text.substr(lineStart, i - lineStart));
        lineStart = i + 1;
    }
    // The text "a\rb\r" gives lines a and b; "a\r\rb" gives a, an empty line and b.
    if (lineStart < text.size()) lines.emplace_back(text.substr(lineStart));
    return lines;
}

std::vector<std::string> Fr2Stream::ReadFRMemoBytes() {
    return CountedLayout() ? ReadCountedMemoBytes() : ReadZeroMemoBytes();
}

std::string Fr2Stream::ReadCountedString() { return ansi_.Decode(ReadCountedBytes()); }

std::string Fr2Stream::ReadZeroString() { return ansi_.Decode(ReadZeroBytes()); }

std::string Fr2Stream::ReadFRString() { return ansi_.Decode(ReadFRStringBytes()); }

void Fr2Stream::ReadFRMemo(TStringList& lines) { DecodeLines(ReadFRMemoBytes(), lines); }

void Fr2Stream::ReadCountedMemo(TStringList& lines) { DecodeLines(ReadCountedMemoBytes(), lines); }

void Fr2Stream::DecodeLines(const std::vector<std::string>& raw, TStringList& lines) const {
    // The list is cleared first so that it holds only this memo's lines, each decoded from the
    // ANSI code page.
    lines.Clear();
    for (const std::string& line : raw) lines.Add(ansi_.Decode(line));
}

}  // namespace frx
