/*
 * Tests Fr2Stream, which reads FR2 byte streams. It covers little-endian integers and doubles, the
 * string and memo layouts chosen by version, decoding through a code page, and the rule that a
 * read running past the end throws Fr2EndOfStream without moving the position. StreamOver declares
 * the bytes and the decoder before the stream built from them, so both exist first. The
 * parameterized tables pair each layout with the bytes it should consume. A round trip checks that
 * the test builder writes what the stream reads for versions 21 to 25.
 */
#include "converter/Fr2Stream.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "converter/Fr2Error.h"
#include "support/Fr2Builder.h"

namespace frx {
namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Owns the bytes and the decoder a stream reads through.
struct StreamOver {
    // The version must be set because it selects the string and memo layouts.
    StreamOver(const std::string& bytes, int version, int codePage = 1252)
        : data(bytes.begin(), bytes.end()), ansi(codePage), stream(data, ansi) {
        stream.SetVersion(version);
    }
    explicit StreamOver(const test::Fr2Builder& builder, int codePage = 1252)
        : data(builder.Data()), ansi(codePage), stream(data, ansi) {
        stream.SetVersion(builder.Version());
    }

    std::vector<std::uint8_t> data;
    CodePageDecoder ansi;
    Fr2Stream stream;
};

struct MemoCase {
    int version;
    std::string bytes;
    Lines lines;
    std::uint64_t consumed;
};

// Lets gtest describe a failing parameter by version and size instead of dumping its bytes.
void PrintTo(const MemoCase& c, std::ostream* os) { *os << "version " << c.version << ", " << c.bytes.size() << " bytes"; }

class FrMemoLayoutTest : public testing::TestWithParam<MemoCase> {};

// The trailing 0x99 must not be read; consumed is where the memo ends.
TEST_P(FrMemoLayoutTest, ReadsLinesAndStopsAtTheEndOfTheMemo) {
    const MemoCase& c = GetParam();
    StreamOver s(c.bytes + "\x99", c.version);  // a byte that belongs to the next field
    EXPECT_EQ(s.stream.ReadFRMemoBytes(), c.lines);
    EXPECT_EQ(s.stream.Position(), c.consumed);
}

// From version 23 on, a leading word is followed by lines, each a word length, its bytes and one
// byte, where a non-zero byte continues and zero ends. For example, the version 24 case gives X
// then Y over 2+3+1+3+1 = 10 bytes. Before that, CR ends a line, leftover non-empty text forms a
// last line, and zero ends the memo.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FrMemoLayoutTest,
    testing::Values(
        MemoCase{22, "AB\r\rC\0"s, {"AB", "", "C"}, 6},
        MemoCase{22, "A\r\0"s, {"A"}, 3},
        MemoCase{22, "\0"s, {}, 1},
        MemoCase{22, "\r\0"s, {""}, 2},
        MemoCase{21, "A\nB\r\0"s, {"A\nB"}, 5},  // LF is text in the old layout
        MemoCase{23, "\0\0\0"s, {}, 3},
        MemoCase{23, "\x02\0\x02\0AB\r\0\0\0"s, {"AB", ""}, 10},
        MemoCase{25, "\x05\0\x01\0X\0"s, {"X"}, 6},                 // the count is not trusted
        MemoCase{24, "\x01\0\x01\0X\x07\x01\0Y\0"s, {"X", "Y"}, 10}  // any non-zero byte continues
        ));

struct StringCase {
    int version;
    std::string bytes;
    std::string text;
    std::uint64_t consumed;
};

void PrintTo(const StringCase& c, std::ostream* os) { *os << "version " << c.version << ", " << c.bytes.size() << " bytes"; }

class FrStringLayoutTest : public testing::TestWithParam<StringCase> {};

TEST_P(FrStringLayoutTest, ReadsTextAndItsTerminator) {
    const StringCase& c = GetParam();
    StreamOver s(c.bytes + "\x99", c.version);
    EXPECT_EQ(s.stream.ReadFRStringBytes(), c.text);
    EXPECT_EQ(s.stream.Position(), c.consumed);
}

// Versions 23 and later store a word length, the bytes and one terminator byte, so an embedded
// zero or CR counts as text (2+2+1 = 5 bytes). Older versions end at a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FrStringLayoutTest,
    testing::Values(StringCase{24, "\x03\0abc\0"s, "abc", 6},
                    StringCase{23, "\0\0\0"s, "", 3},
                    StringCase{25, "\x01\0x\x07"s, "x", 4},  // the terminator's value is ignored
                    StringCase{25, "\x02\0\0\r\0"s, "\0\r"s, 5},
                    StringCase{22, "abc\0"s, "abc", 4},
                    StringCase{21, "\0"s, "", 1}));

// Bytes 00 00 00 80 give INT32_MIN, and the eight double bytes give 1.5.
TEST(Fr2Stream, ReadsLittleEndianIntegersAndDoubles) {
    StreamOver s("\xFE\x01\x02\xFF\xFF\xFF\xFF\x00\x00\x00\x80"
                 "\x00\x00\x00\x00\x00\x00\xF8\x3F"
                 "\xFF\xFF"s,
                 25);
    EXPECT_EQ(s.stream.ReadByte(), 0xFE);
    EXPECT_EQ(s.stream.ReadWord(), 0x0201);
    EXPECT_EQ(s.stream.ReadInt(), -1);
    EXPECT_EQ(s.stream.ReadInt(), INT32_MIN);
    EXPECT_EQ(s.stream.ReadDouble(), 1.5);
    EXPECT_EQ(s.stream.ReadWord(), 0xFFFF);
    EXPECT_EQ(s.stream.Remaining(), 0u);
}

struct ShortReadCase {
    const char* name;
    int version;
    std::string bytes;
    std::function<void(Fr2Stream&)> read;
};

// Two bytes are skipped first so that position 2 proves nothing was consumed, even when a
// multi-part read such as a memo's second line fails partway.
TEST(Fr2Stream, ShortReadsThrowAndConsumeNothing) {
    const ShortReadCase cases[] = {
        {"byte of nothing", 25, "", [](Fr2Stream& s) { s.ReadByte(); }},
        {"word", 25, "\x01", [](Fr2Stream& s) { s.ReadWord(); }},
        {"int", 25, "\x01\x02\x03", [](Fr2Stream& s) { s.ReadInt(); }},
        {"double", 25, "1234567", [](Fr2Stream& s) { s.ReadDouble(); }},
        {"bytes", 25, "abcd", [](Fr2Stream& s) { s.ReadBytes(5); }},
        {"skip", 25, "a", [](Fr2Stream& s) { s.Skip(2); }},
        {"counted string text", 25, "\x05\0abc"s, [](Fr2Stream& s) { s.ReadCountedBytes(); }},
        {"counted string terminator", 25, "\x01\0x"s, [](Fr2Stream& s) { s.ReadCountedBytes(); }},
        {"counted string length", 25, "\xFF\xFF"s, [](Fr2Stream& s) { s.ReadCountedString(); }},
        {"zero string", 22, "abc", [](Fr2Stream& s) { s.ReadFRString(); }},
        {"zero memo", 22, "A\rB", [](Fr2Stream& s) { s.ReadFRMemoBytes(); }},
        {"empty counted memo terminator", 23, "\0\0"s, [](Fr2Stream& s) { s.ReadFRMemoBytes(); }},
        {"counted memo second line", 23, "\x02\0\x01\0A\r\x05\0BC"s, [](Fr2Stream& s) { s.ReadFRMemoBytes(); }},
        {"counted memo continuation", 23, "\x01\0\x01\0A"s, [](Fr2Stream& s) { s.ReadFRMemoBytes(); }},
    };
    for (const ShortReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        StreamOver s("\x11\x22"s + c.bytes, c.version);
        s.stream.Skip(2);
        EXPECT_THROW(c.read(s.stream), Fr2EndOfStream);
        EXPECT_EQ(s.stream.Position(), 2u);
    }
}

// The offset is where the failing read began (3), and the wanted count is the full read size (4),
// not the shortfall.
TEST(Fr2Stream, EndOfStreamNamesOffsetAndWantedBytes) {
    StreamOver s("\x01\x02\x03\x04\x05\x06"s, 25);
    s.stream.Skip(3);
    try {
        s.stream.ReadInt();
        FAIL() << "read past the end";
    } catch (const Fr2Error& e) {
        const auto* end = dynamic_cast<const Fr2EndOfStream*>(&e);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->Offset(), 3u);
        EXPECT_EQ(end->Wanted(), 4u);
        const std::string message = e.what();
        EXPECT_NE(message.find("offset 3"), std::string::npos) << message;
        EXPECT_NE(message.find("4 bytes wanted"), std::string::npos) << message;
    }
}

// Seeking beyond the end is allowed, but any read after it throws, even one of zero bytes; seeking
// back recovers.
TEST(Fr2Stream, SeekPastTheEndMakesTheNextReadFail) {
    StreamOver s("\x2A\0\0\0"s, 25);
    s.stream.Seek(100);
    EXPECT_EQ(s.stream.Position(), 100u);
    EXPECT_EQ(s.stream.Remaining(), 0u);
    EXPECT_THROW(s.stream.ReadByte(), Fr2EndOfStream);
    EXPECT_THROW(s.stream.ReadBytes(0), Fr2EndOfStream);
    s.stream.Seek(0);
    EXPECT_EQ(s.stream.ReadInt(), 42);
}

// ReadFRMemo replaces the list's contents, so "old" is gone and an empty memo leaves the list
// empty.
TEST(Fr2Stream, DecodesStringsAndMemosThroughTheAnsiPage) {
    test::Fr2Builder b(25);
    b.FRString("\xCF\xF0\xE8\xE2\xE5\xF2").FRMemo({"\xC0", "", "\xFF\xFE"}).CountedString("\xDF").FRMemo({});
    StreamOver s(b, 1251);
    EXPECT_EQ(s.stream.ReadFRString(), "Привет");
    TStringList memo{"old"};
    s.stream.ReadFRMemo(memo);
    EXPECT_EQ(memo, (TStringList{"А", "", "яю"}));
    EXPECT_EQ(s.stream.ReadCountedString(), "Я");
    s.stream.ReadFRMemo(memo);
    EXPECT_TRUE(memo.Empty());
}

TEST(Fr2Stream, ZeroLayoutDecodesDoubleByteText) {
    test::Fr2Builder b(22);
    b.ZeroString("\xD6\xD0\xCE\xC4").FRMemo({"\xD6\xD0", "\xCE\xC4"});
    StreamOver s(b, 936);
    EXPECT_EQ(s.stream.ReadZeroString(), "中文");
    TStringList memo;
    s.stream.ReadFRMemo(memo);
    EXPECT_EQ(memo, (TStringList{"中", "文"}));
    EXPECT_EQ(s.stream.Remaining(), 0u);
}

// The line claims 5 bytes where only 2 remain, and the throw comes before the list is touched.
TEST(Fr2Stream, FailedMemoReadLeavesTheListAlone) {
    StreamOver s("\x01\0\x05\0AB"s, 25);
    TStringList memo{"kept"};
    EXPECT_THROW(s.stream.ReadFRMemo(memo), Fr2EndOfStream);
    EXPECT_EQ(memo, (TStringList{"kept"}));
}

// What the builder writes for a version, the stream reads back for that version.
class Fr2BuilderRoundTrip : public testing::TestWithParam<int> {};

// Position ends at the builder's size, so every layout consumed exactly what it wrote.
TEST_P(Fr2BuilderRoundTrip, StreamReadsWhatTheBuilderWrote) {
    const Lines memo{"first", "", "a\nb", "last"};
    test::Fr2Builder b(GetParam());
    b.Byte(7).Word(0xBEEF).Int(-123456).Double(-2.25).Bytes("raw");
    b.FRString("name").FRString("").FRMemo(memo).FRMemo({"", ""}).FRMemo({});
    b.CountedString("counted").ZeroString("zero");

    StreamOver s(b);
    Fr2Stream& r = s.stream;
    EXPECT_EQ(r.ReadByte(), 7);
    EXPECT_EQ(r.ReadWord(), 0xBEEF);
    EXPECT_EQ(r.ReadInt(), -123456);
    EXPECT_EQ(r.ReadDouble(), -2.25);
    EXPECT_EQ(r.ReadBytes(3), "raw");
    EXPECT_EQ(r.ReadFRString(), "name");
    EXPECT_EQ(r.ReadFRString(), "");
    EXPECT_EQ(r.ReadFRMemoBytes(), memo);
    EXPECT_EQ(r.ReadFRMemoBytes(), (Lines{"", ""}));
    EXPECT_EQ(r.ReadFRMemoBytes(), Lines{});
    EXPECT_EQ(r.ReadCountedString(), "counted");
    EXPECT_EQ(r.ReadZeroString(), "zero");
    EXPECT_EQ(r.Position(), b.Size());
}

INSTANTIATE_TEST_SUITE_P(Versions, Fr2BuilderRoundTrip, testing::Values(21, 22, 23, 24, 25));

// The int at offset 1 is patched with the offset just past the record: 1 + 4 + (2+4+1) = 12, where
// the byte 253 sits.
TEST(Fr2Builder, PatchedIntPointsPastTheRecord) {
    test::Fr2Builder b(25);
    b.Byte(0);
    const std::size_t nextAt = b.Size();
    b.Int(0).FRString("body").PatchInt(nextAt, static_cast<std::int32_t>(b.Size())).Byte(253);
    StreamOver s(b);
    s.stream.Skip(1);
    s.stream.Seek(static_cast<std::uint64_t>(s.stream.ReadInt()));
    EXPECT_EQ(s.stream.ReadByte(), 253);
}

}  // namespace
}  // namespace frx
