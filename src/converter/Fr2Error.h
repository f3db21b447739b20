#pragma once
// Errors raised while reading an FR2 stream.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace frx {

class Fr2Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read wanted more bytes than the stream has left. Nothing was consumed.
class Fr2EndOfStream : public Fr2Error {
public:
    Fr2EndOfStream(std::uint64_t offset, std::uint64_t wanted, std::uint64_t left)
        : Fr2Error("FR2 stream ends early: at offset " + std::to_string(offset) + ", " +
                   std::to_string(wanted) + " bytes wanted, " + std::to_string(left) + " left"),
          offset_(offset),
          wanted_(wanted) {}

    std::uint64_t Offset() const { return offset_; }
    std::uint64_t Wanted() const { return wanted_; }

private:
    std::uint64_t offset_;
    std::uint64_t wanted_;
};

}  // namespace frx
