/*
 * Tests how a memo object record of an FR2 stream becomes a TfrxMemoView. Each test writes a
 * stream with Fr2Builder through the support writers, converts it with the RecordReaderTest
 * fixture, then inspects the memos produced or the record log. MemoFields pairs the view part and
 * the body part of one record, and Memo gives it fixed geometry. ConvertOne adds a trailing memo
 * after the one under test, so a reader that takes too much or too little of its record shows up
 * as a wrong trailing memo. Several cases run the same fields through streams of versions 21 to
 * 25, whose layouts and defaults differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fr3model/Memo.h"
#include "support/Fr2Records.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using test::Fr2Builder;
using test::ViewRecordFields;

// One memo record as the support writers take it: the view fields common to all objects, then the
// memo's own body with font, alignment, charset, highlight and spacing.
struct MemoFields {
    ViewRecordFields View;
    test::MemoBodyFields Body;
};

// Fixed geometry of 10, 20, 100 by 18. With the default margins of ReportStream the memo keeps
// this geometry, as the attribute test at the end expects Left 10 and Top 20.
MemoFields Memo(std::string name, std::vector<std::string> text = {}) {
    MemoFields m;
    m.View.Name = std::move(name);
    m.View.X = 10;
    m.View.Y = 20;
    m.View.Width = 100;
    m.View.Height = 18;
    m.View.Memo = std::move(text);
    return m;
}

// Below version 24 the record loop goes on where the reader stopped, so these
// streams also show that the reader consumes exactly its record.
void WriteMemo(Fr2Builder& b, const MemoFields& m) { test::WriteMemoRecord(b, m.View, m.Body); }

class MemoReaderTest : public test::RecordReaderTest {
protected:
    // The only memo of a stream holding one memo record.
    TfrxMemoView& ConvertOne(int version, const MemoFields& m) {
        // The trailing memo "After" is the check on the record under test: only a reader that
        // stops exactly at that record's end lets the second memo come out with its own text.
        Fr2Builder b = test::ReportStream(version);
        WriteMemo(b, m);
        WriteMemo(b, Memo("After", {"after"}));
        Convert(b);
        const auto memos = Objects<TfrxMemoView>();
        // Stored lines come back ending in CR LF. Two memos with the trailing text intact show the
        // reader stayed in step; otherwise the test stops with a logic_error instead of checking
        // the fields of a misread record.
        if (memos.size() != 2 || memos[1]->Text() != "after\r\n") throw std::logic_error("memo records out of step");
        return *memos[0];
    }
};

TEST_F(MemoReaderTest, PageMarginsShiftObjectsInEveryVersion) {
    for (int version : {22, 25}) {
        SCOPED_TRACE(version);
        Fr2Builder b = test::ReportStream(version, {36, 18, 0, 0});  // 10 mm and 5 mm
        MemoFields m = Memo("Shifted");
        m.View.X = 100;
        m.View.Y = 50;
        WriteMemo(b, m);
        Convert(b);
        const auto memos = Objects<TfrxMemoView>();
        ASSERT_EQ(memos.size(), 1u);
        // The margins are taken off the stored position at 96 pixels per inch: 10 mm is about 37.8
        // px and 5 mm about 18.9 px. So X 100 gives 100 − 37.8 ≈ 62 and Y 50 gives 50 − 18.9 ≈ 31,
        // while the size is untouched.
        EXPECT_EQ(memos[0]->Left(), 62);
        EXPECT_EQ(memos[0]->Top(), 31);
        EXPECT_EQ(memos[0]->Width(), 100);
        EXPECT_EQ(memos[0]->Height(), 18);
    }
}

// The largest stored margins, 596523235 mm, shift by 2254577462 pixels: more
// than an int holds, and added to the extreme coordinates without overflow.
TEST_F(MemoReaderTest, LargestMarginsAndCoordinatesShiftWithoutOverflow) {
    Fr2Builder b = test::ReportStream(25, {INT32_MAX, INT32_MAX, 0, 0});
    MemoFields m = Memo("Far");
    m.View.X = INT32_MIN;
    m.View.Y = INT32_MAX;
    WriteMemo(b, m);
    Convert(b);
    TfrxMemoView& memo = Only<TfrxMemoView>();
    // INT32_MIN − 2254577462 = −4402061110 and INT32_MAX − 2254577462 = −107093815; both are exact
    // only because the sum is done in double.
    EXPECT_EQ(memo.Left(), -4402061110.0);
    EXPECT_EQ(memo.Top(), -107093815.0);
}

TEST_F(MemoReaderTest, AlignmentBitsGiveAlignmentAndRotation) {
    struct Case {
        std::int32_t Alignment;
        TfrxHAlign HAlign;
        TfrxVAlign VAlign;
        int Rotation;
    };
    // The low two bits choose left, right, centre or block, and bit 4 turns the text by 90
    // degrees. The vertical place comes from bits 8 and 16: 8 gives centre and 24 gives bottom. So
    // 30 = 16 + 8 + 4 + 2 gives centre, bottom and turned.
    const Case cases[] = {
        {0, TfrxHAlign::haLeft, TfrxVAlign::vaTop, 0},     {1, TfrxHAlign::haRight, TfrxVAlign::vaTop, 0},
        {2, TfrxHAlign::haCenter, TfrxVAlign::vaTop, 0},   {3, TfrxHAlign::haBlock, TfrxVAlign::vaTop, 0},
        {4, TfrxHAlign::haLeft, TfrxVAlign::vaTop, 90},    {8, TfrxHAlign::haLeft, TfrxVAlign::vaCenter, 0},
        {24, TfrxHAlign::haLeft, TfrxVAlign::vaBottom, 0}, {30, TfrxHAlign::haCenter, TfrxVAlign::vaBottom, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Alignment);
        MemoFields m = Memo("Aligned");
        m.Body.Alignment = c.Alignment;
        const TfrxMemoView& memo = ConvertOne(25, m);
        EXPECT_EQ(memo.HAlign, c.HAlign);
        EXPECT_EQ(memo.VAlign, c.VAlign);
        EXPECT_EQ(memo.Rotation(), c.Rotation);
    }
}

TEST_F(MemoReaderTest, FlagsPerVersion) {
    struct Case {
        int Version;
        std::uint16_t Flags;
        bool WordWrap, AllowExpressions, RTLReading, MaxHeight, HideZeros;
    };
    // Flags 0 mean word wrap at version 21 but none from 22 on. At 25, bit 16 clears
    // AllowExpressions and bit 256 sets RTLReading. At 23, 0x43 is bits 1, 2 and 64, giving
    // MaxHeight, WordWrap and HideZeros.
    const Case cases[] = {
        {25, 0, false, true, false, false, false},  {25, 16, false, false, false, false, false},
        {21, 0, true, true, false, false, false},   {22, 0, false, true, false, false, false},
        {25, 256, false, true, true, false, false}, {23, 0x43, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.Version << " flags " << c.Flags);
        MemoFields m = Memo("Flagged");
        m.View.Flags = c.Flags;
        const TfrxMemoView& memo = ConvertOne(c.Version, m);
        EXPECT_EQ(memo.WordWrap, c.WordWrap);
        EXPECT_EQ(memo.AllowExpressions, c.AllowExpressions);
        EXPECT_EQ(memo.RTLReading, c.RTLReading);
        EXPECT_EQ(memo.StretchMode == TfrxStretchMode::smMaxHeight, c.MaxHeight);
        EXPECT_EQ(memo.HideZeros, c.HideZeros);
    }
}

// The options that differ from those of a memo stored with all flags clear.
std::vector<std::string> OptionsSet(const TfrxMemoView& m) {
    // One name per option in flag-bit order, matching the expected lists below. AllowExpressions
    // is on when all flags are clear, so it is reported as NoExpressions only when off.
    std::vector<std::string> out;
    if (m.StretchMode == TfrxStretchMode::smMaxHeight) out.push_back("MaxHeight");
    if (m.WordWrap) out.push_back("WordWrap");
    if (m.WordBreak) out.push_back("WordBreak");
    if (m.AutoWidth) out.push_back("AutoWidth");
    if (!m.AllowExpressions) out.push_back("NoExpressions");
    if (m.SuppressRepeated) out.push_back("SuppressRepeated");
    if (m.HideZeros) out.push_back("HideZeros");
    if (m.Underlines) out.push_back("Underlines");
    if (m.RTLReading) out.push_back("RTLReading");
    return out;
}

TEST_F(MemoReaderTest, EachFlagBitSetsItsOwnOption) {
    using V = std::vector<std::string>;
    struct Case {
        std::uint16_t Flags;
        V Set;
    };
    // Each single bit from 0x001 to 0x100 must turn on exactly its own option, and all nine bits
    // together turn on all nine options. A bit leaking into a neighbour's option would appear as
    // an extra name.
    const Case cases[] = {
        {0x000, {}},
        {0x001, {"MaxHeight"}},
        {0x002, {"WordWrap"}},
        {0x004, {"WordBreak"}},
        {0x008, {"AutoWidth"}},
        {0x010, {"NoExpressions"}},
        {0x020, {"SuppressRepeated"}},
        {0x040, {"HideZeros"}},
        {0x080, {"Underlines"}},
        {0x100, {"RTLReading"}},
        {0xFE00, {}},  // bits FR2 does not use for text objects
        {0x1FF, {"MaxHeight", "WordWrap", "WordBreak", "AutoWidth", "NoExpressions", "SuppressRepeated",
                 "HideZeros", "Underlines", "RTLReading"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Flags);
        MemoFields m = Memo("Flagged");
        m.View.Flags = c.Flags;
        EXPECT_EQ(OptionsSet(ConvertOne(25, m)), c.Set);
    }
}

TEST_F(MemoReaderTest, StoredCharsetCountsFromVersion23) {
    for (int version : {22, 25}) {
        SCOPED_TRACE(version);
        MemoFields m = Memo("Chinese");
        m.Body.Charset = 0x0186;  // 134 in the low byte
        // Version 22 ignores the stored value and gives charset 1, which MemoTextTest decodes with
        // the ANSI code page. From 23 on, the low byte, 134, is kept.
        EXPECT_EQ(ConvertOne(version, m).Font().Charset(), version == 22 ? 1 : 134);
    }
}

// The log keeps the font as stored, so that the FR2 template can be drawn as it was.
TEST_F(MemoReaderTest, LogKeepsTheStoredFontAndAlignment) {
    MemoFields m = Memo("Styled");
    m.Body.FontName = "Courier New";
    m.Body.FontSize = 14;
    m.Body.FontStyle = 3;  // italic and bold
    m.Body.FontColor = 0x0000FF;
    m.Body.Alignment = 2 | 16;
    m.Body.Charset = 0x00CC;
    ConvertOne(25, m);
    const RecordLogEntry& e = Entry(0);
    ASSERT_TRUE(e.HasFont);
    EXPECT_EQ(e.Font.Name, "Courier New");
    EXPECT_EQ(e.Font.Size, 14);
    EXPECT_EQ(e.Font.Style, fsBold | fsItalic);
    EXPECT_EQ(e.Font.Color, 0x0000FF);
    // The log keeps raw values rather than converted ones: alignment 2 | 16 is logged as 18, and
    // charset 0x00CC as 204.
    EXPECT_EQ(e.Font.Alignment, 18);
    EXPECT_EQ(e.Font.Charset, 204);
}

// A height that does not fit an int becomes 1, as the Windows font arithmetic
// gives it, so that a damaged size leaves no arithmetic overflow behind.
TEST_F(MemoReaderTest, FontSizeTakesItsHeightAtNinetySixPixelsPerInch) {
    struct Case {
        std::int32_t Size;
        int Height;
    };
    // Height is −size × 96 / 72, rounded. Size 10 gives −13.33, so −13, and −10 gives 13. Size
    // −1610612736 gives a height of −2147483648, whose negation does not fit an int and stays
    // INT32_MIN.
    const Case cases[] = {
        {10, -13}, {-10, 13}, {INT32_MAX, 1}, {INT32_MIN, 1},
        {-1610612736, INT32_MIN},  // the height INT32_MIN negated stays itself
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Size);
        MemoFields m = Memo("Sized");
        m.Body.FontSize = k.Size;
        EXPECT_EQ(ConvertOne(25, m).Font().Height(), k.Height);
    }
}

TEST_F(MemoReaderTest, FrameWidthLinesAndStyle) {
    struct Case {
        std::int32_t StoredWidth;
        double Width;
        std::uint16_t FrameTyp;
        int Typ;
    };
    // FrameTyp 15 sets all four sides, 5 sets left and right, and 10 sets top and bottom. A stored
    // width of 1 stays 1, while 500 and 1500 become 0.5 and 1.5.
    const Case cases[] = {
        {1, 1, 15, ftLeft | ftRight | ftTop | ftBottom},
        {500, 0.5, 5, ftLeft | ftRight},
        {1500, 1.5, 10, ftTop | ftBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.StoredWidth);
        MemoFields m = Memo("Framed");
        m.View.FrameWidth = c.StoredWidth;
        m.View.FrameTyp = c.FrameTyp;
        m.View.FrameStyle = 0x0105;  // the high byte is not part of the style
        TfrxMemoView& memo = ConvertOne(25, m);
        EXPECT_EQ(memo.Frame().Width(), c.Width);
        EXPECT_EQ(memo.Frame().Typ, c.Typ);
        EXPECT_EQ(memo.Frame().Style(), TfrxFrameStyle::fsDouble);
    }
}

TEST_F(MemoReaderTest, DisplayFormats) {
    // Kind goes in the top byte, then sub-kind, then decimals, then the separator in the low byte;
    // packed(1, 2, 2, ',') is 0x0102022C. The cast to unsigned char keeps a separator above 0x7F
    // from spreading sign bits into the upper bytes.
    auto packed = [](int kind, int sub, int decimals, char separator) {
        return static_cast<std::uint32_t>(kind << 24 | sub << 16 | decimals << 8 | static_cast<unsigned char>(separator));
    };
    struct Case {
        std::uint32_t Format;
        TfrxFormatKind Kind;
        std::string FormatStr;
        std::string DecimalSeparator;
    };
    const Case cases[] = {
        {packed(1, 2, 2, ','), TfrxFormatKind::fkNumeric, "%2.2f", ","},
        {packed(1, 0, 3, '.'), TfrxFormatKind::fkNumeric, "%2.3g", "."},
        {packed(1, 3, 0, '.'), TfrxFormatKind::fkNumeric, "%2.0n", "."},
        {packed(1, 7, 2, '.'), TfrxFormatKind::fkNumeric, "%g", "."},
        {packed(2, 1, 0, 0), TfrxFormatKind::fkDateTime, "dd.mm.yyyy", ""},
        {packed(2, 4, 0, 0), TfrxFormatKind::fkDateTime, "yyyy/mm/dd", ""},
        {packed(2, 9, 0, 0), TfrxFormatKind::fkDateTime, "", ""},
        {packed(3, 3, 0, 0), TfrxFormatKind::fkDateTime, "h:nn", ""},
        {packed(4, 1, 0, 0), TfrxFormatKind::fkBoolean, "\u5D36?\u5286", ""},
        {packed(4, 3, 0, 0), TfrxFormatKind::fkBoolean, "False,True", ""},
        {packed(0, 0, 0, 0), TfrxFormatKind::fkText, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.Format);
        MemoFields m = Memo("Formatted");
        m.View.Format = c.Format;
        // Every case stores the same custom string, so kinds that do not use it must ignore it, as
        // the numeric, boolean and text results show.
        m.View.FormatStr = "yyyy/mm/dd";
        TfrxMemoView& memo = ConvertOne(25, m);
        EXPECT_EQ(memo.DisplayFormat().Kind, c.Kind);
        EXPECT_EQ(memo.DisplayFormat().FormatStr, c.FormatStr);
        // Only the numeric cases fix a separator; the others leave it unchecked.
        if (!c.DecimalSeparator.empty()) {
            EXPECT_EQ(memo.DisplayFormat().DecimalSeparator, c.DecimalSeparator);
        }
    }
}

TEST_F(MemoReaderTest, UnnamedOldRecordGetsAUniqueNameAndNoHandler) {
    // A version-25 file first, whose last memo has everything an old record lacks.
    MemoFields recent = Memo("Recent", {"recent"});
    recent.View.Script = {"Value := 2;"};
    recent.View.Visible = false;
    recent.View.Tag = "kept?";
    recent.View.BandAlign = 7;
    // The first conversion fills every field an old record lacks. The version-22 conversion that
    // follows must still show the defaults, so nothing may carry over from the earlier conversion.
    ConvertOne(25, recent);

    MemoFields m = Memo("ignored below 23", {"Total"});
    m.View.Script = {"Value := 1;"};  // not stored below 23
    TfrxMemoView& memo = ConvertOne(22, m);
    // The stored name is not read at this version, so the memo gets the generated unique name
    // Memo1.
    EXPECT_EQ(memo.Name(), "Memo1");
    EXPECT_TRUE(memo.Visible());
    EXPECT_EQ(memo.OnBeforePrint(), "");
    EXPECT_EQ(memo.TagStr(), "");
    EXPECT_EQ(memo.Align, TfrxAlign::baNone);
    EXPECT_EQ(memo.Text(), "Total\r\n");
    // The script is only the empty begin/end frame: it holds neither the unread Value := 1 nor the
    // earlier file's Value := 2.
    EXPECT_EQ(report.ScriptText.Lines, (std::vector<std::string>{"begin", "", "end."}));
}

TEST_F(MemoReaderTest, SecondObjectWhoseNameCollidesIsRenamedAndKeepsItsRecord) {
    Fr2Builder b = test::ReportStream(25);
    // Two Chinese names that both become "__1" (cp936).
    MemoFields first = Memo("\xB1\xB8\xD7\xA2" "1", {"first"});
    MemoFields second = Memo("\xCB\xB5\xC3\xF7" "1", {"\xCB\xB5\xC3\xF7"});
    second.Body.Charset = 134;
    second.Body.FontSize = 14;
    WriteMemo(b, first);
    WriteMemo(b, second);
    // The names are decoded with this code page, which must be set before Convert; under it both
    // stored names map to the same component name.
    options.AnsiCodePage = 936;
    Convert(b);

    const auto memos = Objects<TfrxMemoView>();
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0]->Name(), "__1");
    // The second object gets a non-empty name different from the first's, and its text and font
    // size come through the rename unchanged.
    EXPECT_NE(memos[1]->Name(), "__1");
    EXPECT_FALSE(memos[1]->Name().empty());
    EXPECT_EQ(memos[1]->Text(), "\u8BF4\u660E\r\n");
    EXPECT_EQ(memos[1]->Font().Size(), 14);

    ASSERT_GE(log.Entries.size(), 3u);  // the page and the two memos first
    // Entry 2 belongs to the second memo, after those of the page and the first memo. Its single
    // note holds the decoded stored name and the name it was given.
    const RecordLogEntry& renamed = log.Entries[2];
    EXPECT_EQ(renamed.Type, 0);
    EXPECT_EQ(renamed.Result, RecordLogEntry::Outcome::Created);
    ASSERT_EQ(renamed.Notes.size(), 1u);
    EXPECT_NE(renamed.Notes[0].find("renamed \"\u8BF4\u660E1\" to " + memos[1]->Name()), std::string::npos)
        << renamed.Notes[0];
}

TEST_F(MemoReaderTest, FramedMemoIsAMemoFollowedByEightBytes) {
    Fr2Builder b = test::ReportStream(23);
    // Record type 10 with its class name and a zero byte, then the usual view and memo body, then
    // eight extra bytes. At version 23 the next record starts where the reader stopped, so the
    // memo "After" is read right only if those bytes were consumed.
    b.Byte(10).FRString("TFRFRAMEDMEMOVIEW").Byte(0);
    const MemoFields framed = Memo("Framed", {"boxed"});
    test::WriteViewRecord(b, framed.View);
    test::WriteMemoBody(b, framed.Body);
    b.Bytes(std::string(8, '\x7F'));
    WriteMemo(b, Memo("After"));
    Convert(b);
    const auto memos = Objects<TfrxMemoView>();
    ASSERT_EQ(memos.size(), 2u);
    EXPECT_EQ(memos[0]->Name(), "Framed");
    EXPECT_EQ(memos[0]->Text(), "boxed\r\n");
    EXPECT_EQ(memos[1]->Name(), "After");
}

TEST_F(MemoReaderTest, ConvertedMemoIsWrittenWithItsSettings) {
    MemoFields m = Memo("Amount", {"[Sum]"});
    m.View.FrameTyp = 15;
    m.View.Flags = 2;  // word wrap
    m.Body.FontName = "Tahoma";
    m.Body.FontStyle = 2;   // bold
    m.Body.Alignment = 9;   // right, centred vertically
    m.Body.HighlightStyle = 1;
    m.Body.HighlightColor = 255;
    m.Body.HighlightFill = 0xFFFF;
    m.Body.HighlightCondition = "Value < 0";
    m.Body.LineSpacing = 4;
    m.Body.CharSpacing = 1;
    TfrxMemoView& memo = ConvertOne(25, m);
    // The stored style 2, bold, is written as Font.Style 1, and alignment 9 = 1 | 8 is written as
    // haRight with vaCenter. The "<" in the highlight condition is escaped as &#60;.
    EXPECT_EQ(Attrs(memo),
              " Left=\"10\" Top=\"20\" Width=\"100\" Height=\"18\" CharSpacing=\"1\" Font.Charset=\"0\""
              " Font.Color=\"0\" Font.Height=\"-13\" Font.Name=\"Tahoma\" Font.Style=\"1\" Frame.Typ=\"15\""
              " HAlign=\"haRight\" Highlight.Font.Charset=\"1\" Highlight.Font.Color=\"255\""
              " Highlight.Font.Height=\"-13\" Highlight.Font.Name=\"Arial\" Highlight.Font.Style=\"2\""
              " Highlight.Condition=\"Value &#60; 0\" Highlight.FillType=\"ftBrush\""
              " Highlight.Fill.BackColor=\"65535\" LineSpacing=\"4\" ParentFont=\"False\" VAlign=\"vaCenter\""
              " Text=\"[Sum]\"");
}

}  // namespace
}  // namespace frx
