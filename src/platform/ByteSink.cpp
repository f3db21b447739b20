/*
 * Handles bytes that do not fit the buffer's free space, and implements the stream destination.
 */
#include "platform/ByteSink.h"

#include <ios>

namespace frx {

void ByteSink::PutLong(std::string_view bytes) {
    Drain();
    // Once drained, a block smaller than the buffer fits into it.
    if (bytes.size() >= static_cast<std::size_t>(FEnd - FBegin)) {  // no use copying it through the buffer
        Take(bytes);
        return;
    }
    std::memcpy(FPos, bytes.data(), bytes.size());
    FPos += bytes.size();
}

void StreamSink::Take(std::string_view block) {
    if (block.empty()) return;
    FOut.write(block.data(), static_cast<std::streamsize>(block.size()));
    if (!FOut) throw std::ios_base::failure("cannot write the document to its stream");
}

}  // namespace frx
