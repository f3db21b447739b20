#include "platform/ByteSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace frx {
namespace {

// Pieces of every size around the buffer's, written by each kind of call, come
// out in order whatever was buffered before them.
TEST(ByteSink, PiecesOfAnySizeArriveInOrder) {
    std::string out;
    std::string expected;
    {
        StringSink sink(out);
        for (const std::size_t size : {1u, 100u, 16383u, 16384u, 16385u, 5u, 40000u, 0u, 7u}) {
            const std::string piece(size, static_cast<char>('a' + size % 26));
            sink.Put(piece);
            sink.Put('|');
            char* at = sink.Room(ByteSink::kMaxRoom);
            at = std::fill_n(at, ByteSink::kMaxRoom, '#');
            sink.Advance(at);
            expected += piece + '|' + std::string(ByteSink::kMaxRoom, '#');
        }
        EXPECT_LT(out.size(), expected.size());  // the rest is still in the buffer
        sink.Flush();
    }
    EXPECT_EQ(out, expected);
}

TEST(ByteSink, StreamSinkAppendsToTheStream) {
    std::ostringstream stream;
    stream << "before|";
    StreamSink sink(stream);
    sink.Put("after");
    sink.Flush();
    EXPECT_EQ(stream.str(), "before|after");
}

}  // namespace
}  // namespace frx
