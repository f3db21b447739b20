#pragma once
// Bytes written through a buffer and handed on in blocks: to a string, a stream
// or a file. Writing a few bytes costs a comparison and a copy; only a full
// buffer calls the destination.
#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace frx {

class ByteSink {
public:
    // The most Room may be asked for at once.
    static constexpr std::size_t kMaxRoom = 64;

    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    void Put(char c) {
        if (FPos == FEnd) Drain();
        *FPos++ = c;
    }
    void Put(std::string_view bytes) {
        if (bytes.size() <= static_cast<std::size_t>(FEnd - FPos)) {
            // An empty view may hold no pointer at all, which memcpy must not get.
            if (!bytes.empty()) std::memcpy(FPos, bytes.data(), bytes.size());
            FPos += bytes.size();
        } else {
            PutLong(bytes);
        }
    }
    // Space for up to `n` (at most kMaxRoom) bytes written in place; Advance
    // with the end of what was written.
    char* Room(std::size_t n) {
        if (n > static_cast<std::size_t>(FEnd - FPos)) Drain();
        return FPos;
    }
    void Advance(char* end) { FPos = end; }

    // Hands on everything written so far.
    void Flush() { Drain(); }

protected:
    ByteSink(char* begin, char* end) : FBegin(begin), FPos(begin), FEnd(end) {}
    ~ByteSink() = default;
    // Hands on [Begin, Pos) and empties the buffer.
    void Drain() {
        Take(std::string_view(FBegin, static_cast<std::size_t>(FPos - FBegin)));
        FPos = FBegin;
    }
    // Receives one block of bytes; throws when the destination refuses them.
    virtual void Take(std::string_view block) = 0;

private:
    void PutLong(std::string_view bytes);

    char* const FBegin;
    char* FPos;
    char* const FEnd;
};

// The buffer of a sink; a base class of its own, so it exists before the
// ByteSink that points into it.
template <std::size_t N>
struct SinkBuffer {
    std::array<char, N> Bytes;
    char* Begin() { return Bytes.data(); }
    char* End() { return Bytes.data() + N; }
};

// Appends to a string; the string is complete after Flush.
class StringSink final : private SinkBuffer<16384>, public ByteSink {
public:
    explicit StringSink(std::string& out) : ByteSink(Begin(), End()), FOut(out) {}

private:
    void Take(std::string_view block) override { FOut.append(block); }

    std::string& FOut;
};

// Writes to a stream, which is left open; throws std::ios_base::failure when
// the stream refuses the bytes.
class StreamSink final : private SinkBuffer<16384>, public ByteSink {
public:
    explicit StreamSink(std::ostream& out) : ByteSink(Begin(), End()), FOut(out) {}

private:
    void Take(std::string_view block) override;

    std::ostream& FOut;
};

}  // namespace frx
