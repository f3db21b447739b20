/*
 * Checks which attributes a memo view writes: bounds and text in every case here, and other
 * properties only where they differ from their defaults or the memo's storage rules. A single
 * format or highlight is written as attributes, while two or more become nested elements. The fill
 * type decides what Color and BrushStyle mean, a changed font turns ParentFont off, and the first
 * character of a URL sets the hyperlink kind. The fixture makes Memo1 on a report page, and each
 * NewMemo call adds the next numbered memo there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "support/WrittenElements.h"

namespace frx {
namespace {

struct MemoFixture : ::testing::Test {
    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
    // Declared after page, so NewMemo runs once page is set, and this memo becomes Memo1.
    TfrxMemoView* memo = NewMemo();

    TfrxMemoView* NewMemo() {
        auto* m = &page->Add<TfrxMemoView>();
        m->CreateUniqueName();
        return m;
    }
    // Serializes the object's attributes, leaving out its Name.
    std::string Xml(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }
};

TEST_F(MemoFixture, NewMemoWritesBoundsAndEmptyTextAfterItsName) {
    memo->SetBounds(10, 20, 100.5, 30);
    // Text is written even when empty, and a fractional width keeps its fraction.
    EXPECT_EQ(Xml(*memo), " Left=\"10\" Top=\"20\" Width=\"100.5\" Height=\"30\" Text=\"\"");

    TfrxXMLDocument doc;
    // The page's written child elements are read back; the single child carries the Name first,
    // then the same attributes.
    test::ReadWrittenElements(*page, doc);
    const TfrxXMLItem& element = doc.Root();
    ASSERT_EQ(element.Count(), 1);
    EXPECT_EQ(element.Items(0).Name, "TfrxMemoView");
    EXPECT_EQ(element.Items(0).Text, " Name=\"Memo1\"" + Xml(*memo));
    EXPECT_EQ(element.Items(0).Count(), 0);
}

TEST_F(MemoFixture, ChangingTheFontWritesItWholeAndTurnsParentFontOff) {
    memo->SetBounds(10, 20, 100, 30);
    // Any font change detaches the font, so all five font attributes and ParentFont="False" are
    // written.
    memo->Font().SetStyle(fsBold);
    EXPECT_FALSE(memo->ParentFont());
    EXPECT_EQ(Xml(*memo),
              " Left=\"10\" Top=\"20\" Width=\"100\" Height=\"30\" Font.Charset=\"1\" Font.Color=\"0\""
              " Font.Height=\"-13\" Font.Name=\"Arial\" Font.Style=\"1\" ParentFont=\"False\" Text=\"\"");
}

// With default values included every ordinal shows up, which pins the order of
// the whole published list; strings stay absent while empty.
TEST_F(MemoFixture, WithDefaultValuesEveryOrdinalIsWrittenInTableOrder) {
    TfrxXMLSerializer serializer(&report);
    serializer.SerializeDefaultValues = true;
    // Text is the only string written here, as it is in every other case.
    EXPECT_EQ(serializer.ObjToXML(*memo),
              " Tag=\"0\" Align=\"baNone\" ShiftMode=\"smAlways\" Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\""
              " GroupIndex=\"0\" Restrictions=\"0\" Visible=\"True\" Hyperlink.Kind=\"hkURL\" ShowHint=\"False\""
              " Visibility=\"7\" StretchMode=\"smDontStretch\" FirstParaBreak=\"False\" LastParaBreak=\"False\""
              " Cursor=\"0\" AutoWidth=\"False\" AllowExpressions=\"True\" AllowHTMLTags=\"False\" Clipped=\"True\""
              " Frame.Color=\"0\" Frame.DropShadow=\"False\" Frame.ShadowColor=\"0\" Frame.Style=\"fsSolid\""
              " FillType=\"ftBrush\" Fill.BackColor=\"536870911\" Fill.ForeColor=\"0\" Fill.Style=\"bsSolid\""
              " HAlign=\"haLeft\" HideZeros=\"False\" ParentFont=\"True\" Rotation=\"0\" RTLReading=\"False\""
              " SuppressRepeated=\"False\" Underlines=\"False\" UseDefaultCharset=\"False\" WordBreak=\"False\""
              " WordWrap=\"True\" Wysiwyg=\"True\" VAlign=\"vaTop\" Text=\"\"");
}

TEST_F(MemoFixture, ParentFontTrueCopiesTheParentsFontAgain) {
    page->Font().SetName("Tahoma");
    auto* m = NewMemo();
    EXPECT_EQ(m->Font().Name(), "Tahoma");
    m->Font().SetSize(12);
    // Setting ParentFont to true copies the page font again and discards the size 12; 10 is the
    // size of the page font.
    m->SetParentFont(true);
    EXPECT_TRUE(m->ParentFont());
    EXPECT_EQ(m->Font().Name(), "Tahoma");
    EXPECT_EQ(m->Font().Size(), 10);
}

// What a memo writes besides its zero bounds and its empty text.
struct ExtraCase {
    const char* what;
    std::function<void(TfrxMemoView&)> change;
    const char* expected;
};

// Each case starts from a fresh memo, and its expected attributes sit between the zero bounds and
// the empty text.
TEST_F(MemoFixture, WritesOnlyWhatDiffersFromDefaultsAndStoredRules) {
    // Rotation is reduced to within one turn but keeps its sign, so 450 becomes 90 and -90 stays.
    // A URL starting with @ becomes a page number and one starting with # an anchor, each without
    // its marker. Any other URL keeps the default kind and writes only its value, with & escaped.
    // A blank highlight condition writes nothing.
    const ExtraCase cases[] = {
        {"unframed", [](TfrxMemoView&) {}, ""},
        {"all sides", [](TfrxMemoView& m) { m.Frame().Typ = ftLeft | ftRight | ftTop | ftBottom; },
         " Frame.Typ=\"15\""},
        {"left and bottom", [](TfrxMemoView& m) { m.Frame().Typ = ftLeft | ftBottom; }, " Frame.Typ=\"9\""},
        {"frame width reaches the sides", [](TfrxMemoView& m) { m.Frame().SetWidth(2); }, " Frame.Width=\"2\""},
        {"one side wider",
         [](TfrxMemoView& m) {
             // A frame width alone is written once, as Frame.Width.
             m.Frame().SetWidth(2);
             // Only the side that differs from the frame width is written as an attribute of its
             // own.
             m.Frame().LeftLine().Width = 3;
         },
         " Frame.Width=\"2\" Frame.LeftLine.Width=\"3\""},
        {"colour goes to the fill", [](TfrxMemoView& m) { m.SetColor(16777215); }, " Fill.BackColor=\"16777215\""},
        {"brush style goes to the fill", [](TfrxMemoView& m) { m.SetBrushStyle(TBrushStyle::bsCross); },
         " Fill.Style=\"bsCross\""},
        {"gradient fill", [](TfrxMemoView& m) { m.SetFillType(TfrxFillType::ftGradient); },
         " FillType=\"ftGradient\" Fill.GradientStyle=\"gsHorizontal\""},
        {"gaps at their initial values",
         [](TfrxMemoView& m) {
             m.GapX = 2;
             m.GapY = 1;
         },
         ""},
        {"gap x", [](TfrxMemoView& m) { m.GapX = 3; }, " GapX=\"3\""},
        {"spacings",
         [](TfrxMemoView& m) {
             // LineSpacing 0 is written, so 0 is not the memo's starting line spacing.
             m.CharSpacing = 0.5;
             m.LineSpacing = 0;
             m.ParagraphGap = 4;
         },
         " CharSpacing=\"0.5\" LineSpacing=\"0\" ParagraphGap=\"4\""},
        {"delimiters", [](TfrxMemoView& m) { m.ExpressionDelimiters = "<,>"; },
         " ExpressionDelimiters=\"&#60;,&#62;\""},
        {"rotation past a full turn", [](TfrxMemoView& m) { m.SetRotation(450); }, " Rotation=\"90\""},
        {"negative rotation keeps its sign", [](TfrxMemoView& m) { m.SetRotation(-90); }, " Rotation=\"-90\""},
        {"url to a page", [](TfrxMemoView& m) { m.SetURL("@12"); },
         " Hyperlink.Kind=\"hkPageNumber\" Hyperlink.Value=\"12\""},
        {"url to an anchor", [](TfrxMemoView& m) { m.SetURL("#top"); },
         " Hyperlink.Kind=\"hkAnchor\" Hyperlink.Value=\"top\""},
        {"plain url", [](TfrxMemoView& m) { m.SetURL("http://a.b/?x=1&y=2"); },
         " Hyperlink.Value=\"http://a.b/?x=1&#38;y=2\""},
        {"empty url changes nothing", [](TfrxMemoView& m) { m.SetURL(""); }, ""},
        {"display format read without formats", [](TfrxMemoView& m) { (void)m.DisplayFormat(); }, ""},
        {"one display format",
         [](TfrxMemoView& m) {
             // Touching DisplayFormat creates the single format item, which is then written as
             // DisplayFormat attributes.
             m.DisplayFormat().Kind = TfrxFormatKind::fkNumeric;
             m.DisplayFormat().FormatStr = "%2.2f";
         },
         " DisplayFormat.FormatStr=\"%2.2f\" DisplayFormat.Kind=\"fkNumeric\""},
        {"highlight with a blank condition", [](TfrxMemoView& m) { m.Highlight().Condition = " \t "; }, ""},
        {"highlight with a condition", [](TfrxMemoView& m) { m.Highlight().Condition = "<Value> > 0"; },
         " Highlight.Font.Charset=\"1\" Highlight.Font.Color=\"255\" Highlight.Font.Height=\"-13\""
         " Highlight.Font.Name=\"Arial\" Highlight.Font.Style=\"0\""
         " Highlight.Condition=\"&#60;Value&#62; &#62; 0\" Highlight.FillType=\"ftBrush\""},
        {"two highlights are a nested element",
         [](TfrxMemoView& m) {
             // With two highlights, they move into a nested element, so no Highlight attributes
             // appear here.
             m.Highlights().Add().Condition = "a";
             m.Highlights().Add().Condition = "b";
         },
         ""},
        {"options off their defaults",
         [](TfrxMemoView& m) {
             // Each setting below is written in the memo's table order, not in the order it is set
             // here.
             m.AllowExpressions = false;
             m.WordWrap = false;
             m.HAlign = TfrxHAlign::haBlock;
             m.VAlign = TfrxVAlign::vaCenter;
             m.LastParaBreak = true;
             m.SetTagStr("[Tag]");
             m.Style = "Header";
             m.DataField = "Name";
         },
         " LastParaBreak=\"True\" TagStr=\"[Tag]\" AllowExpressions=\"False\" DataField=\"Name\""
         " HAlign=\"haBlock\" Style=\"Header\" WordWrap=\"False\" VAlign=\"vaCenter\""},
    };
    const std::string bounds = " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\"";
    const std::string text = " Text=\"\"";
    for (const ExtraCase& c : cases) {
        auto* m = NewMemo();
        c.change(*m);
        EXPECT_EQ(Xml(*m), bounds + c.expected + text) << c.what;
    }
}

TEST_F(MemoFixture, FlowToIsWrittenAsTheOtherMemosName) {
    auto* next = NewMemo();
    // FlowTo holds the target memo and is written as its name, Memo2 here.
    memo->SetFlowTo(next);
    EXPECT_EQ(Xml(*memo), " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" FlowTo=\"Memo2\" Text=\"\"");
}

TEST_F(MemoFixture, TextDropsOneFinalLineBreak) {
    memo->SetText("a\r\n");
    // One trailing line break adds no empty last line, so one line is stored and written.
    EXPECT_EQ(memo->Memo().Count(), 1u);
    EXPECT_EQ(Xml(*memo), " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Text=\"a\"");

    memo->SetText("a\r\n\r\n");
    // Text keeps both breaks, but the final one is dropped when written, which leaves one CR LF.
    EXPECT_EQ(memo->Text(), "a\r\n\r\n");
    EXPECT_EQ(Xml(*memo), " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Text=\"a&#13;&#10;\"");
}

TEST_F(MemoFixture, ColourAndBrushStyleFollowTheFillKind) {
    memo->SetColor(16777215);
    memo->SetFillType(TfrxFillType::ftGradient);
    // White to black: each byte 255 + round(-255 * 127 / 255).
    EXPECT_EQ(memo->Color(), 0x808080);
    // A gradient fill has no brush, so the style reads as clear.
    EXPECT_EQ(memo->BrushStyle(), TBrushStyle::bsClear);
    memo->SetBrushStyle(TBrushStyle::bsCross);  // no brush: nothing to set
    memo->SetColor(255);

    memo->SetFillType(TfrxFillType::ftGlass);
    // A glass fill reports no colour.
    EXPECT_EQ(memo->Color(), clNone);

    // Back to a brush: a fresh one, the white is gone.
    memo->SetFillType(TfrxFillType::ftBrush);
    EXPECT_EQ(memo->Color(), clNone);
    EXPECT_EQ(memo->BrushStyle(), TBrushStyle::bsSolid);
    // The fresh brush has default values, so nothing beyond bounds and text is written.
    EXPECT_EQ(Xml(*memo), " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Text=\"\"");
}

TEST_F(MemoFixture, SeveralFormatsAndHighlightsAreNestedElements) {
    memo->Formats().Add().FormatStr = "0.00";
    memo->Formats().Add().Kind = TfrxFormatKind::fkDateTime;
    memo->Highlights().Add().Condition = "a > 1";
    TfrxHighlight& second = memo->Highlights().Add();
    second.Condition = "b";
    second.SetFillType(TfrxFillType::ftGlass);
    second.Frame.Typ = ftTop;

    TfrxXMLDocument doc;
    test::ReadWrittenElements(*memo, doc, false);
    const TfrxXMLItem& element = doc.Root();
    EXPECT_EQ(element.Text, " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Text=\"\"");
    // Two formats and two highlights each become a nested element with one item child per entry,
    // formats first.
    ASSERT_EQ(element.Count(), 2);
    const TfrxXMLItem& formats = element.Items(0);
    const TfrxXMLItem& highlights = element.Items(1);
    EXPECT_EQ(formats.Name, "Formats");
    ASSERT_EQ(formats.Count(), 2);
    EXPECT_EQ(formats.Items(0).Name, "item");
    EXPECT_EQ(formats.Items(0).Text, " FormatStr=\"0.00\"");
    EXPECT_EQ(formats.Items(1).Text, " Kind=\"fkDateTime\"");
    EXPECT_EQ(highlights.Name, "Highlights");
    ASSERT_EQ(highlights.Count(), 2);
    EXPECT_EQ(highlights.Items(1).Text,
              " Font.Charset=\"1\" Font.Color=\"255\" Font.Height=\"-13\" Font.Name=\"Arial\" Font.Style=\"0\""
              " Condition=\"b\" FillType=\"ftGlass\" Fill.Color=\"8421504\" Fill.Blend=\"0.5\" Frame.Typ=\"4\"");
}

TEST_F(MemoFixture, OneFormatAndOneHighlightAreNoNestedElement) {
    memo->Formats().Add().FormatStr = "0.00";
    memo->Highlights().Add().Condition = "a";
    TfrxXMLDocument doc;
    test::ReadWrittenElements(*memo, doc, false);
    const TfrxXMLItem& element = doc.Root();
    // A single format and a single highlight are written as attributes instead.
    EXPECT_EQ(element.Count(), 0);
}

TEST_F(MemoFixture, DisplayFormatAndHighlightReadTheFirstItem) {
    // Reading a memo without them gives the initial values and adds nothing.
    const TfrxMemoView& reading = *memo;
    EXPECT_EQ(reading.DisplayFormat().Kind, TfrxFormatKind::fkText);
    EXPECT_EQ(reading.Highlight().Font.Color(), 0x0000FF);
    EXPECT_EQ(memo->Formats().Count(), 0u);
    EXPECT_EQ(memo->Highlights().Count(), 0u);

    // The non-const accessor creates the first format when there is none and returns that same
    // item afterwards.
    TfrxFormat& format = memo->DisplayFormat();
    EXPECT_EQ(memo->Formats().Count(), 1u);
    EXPECT_EQ(format.Kind, TfrxFormatKind::fkText);
    EXPECT_EQ(&memo->DisplayFormat(), &format);

    TfrxHighlight given;
    given.Condition = "x";
    memo->SetHighlight(given);
    // SetHighlight replaces the first highlight rather than adding one, so two calls still leave a
    // single item.
    memo->SetHighlight(given);
    EXPECT_EQ(memo->Highlights().Count(), 1u);
    EXPECT_EQ(memo->Highlights()[0].Condition, "x");
}

TEST(Highlight, CopyingLeavesActiveAlone) {
    TfrxHighlight source;
    source.Active = true;
    source.ApplyFont = false;
    source.ApplyFill = false;
    source.ApplyFrame = true;
    source.Font.SetName("Tahoma");
    source.SetFillType(TfrxFillType::ftGradient);
    source.Frame.SetColor(255);
    source.Condition = "c";
    source.Visible = false;

    // The copy constructor copies everything except Active, which starts false in the copy.
    const TfrxHighlight copy(source);
    EXPECT_FALSE(copy.Active);
    EXPECT_FALSE(copy.ApplyFont);
    EXPECT_FALSE(copy.ApplyFill);
    EXPECT_TRUE(copy.ApplyFrame);
    EXPECT_EQ(copy.Font.Name(), "Tahoma");
    EXPECT_EQ(copy.FillType(), TfrxFillType::ftGradient);
    EXPECT_EQ(copy.Frame.LeftLine().Color, 255);
    EXPECT_EQ(copy.Condition, "c");
    EXPECT_FALSE(copy.Visible);

    TfrxHighlight active;
    active.Active = true;
    TfrxHighlight inactive = source;
    inactive.Active = false;
    // Assignment likewise leaves the target's Active as it was.
    active = inactive;
    EXPECT_TRUE(active.Active);
    EXPECT_EQ(active.Condition, "c");
}

TEST(Highlight, ColourIsTheBrushBackColourOnly) {
    TfrxHighlight h;
    EXPECT_EQ(h.Color(), clNone);
    h.SetColor(0x00FF00);
    EXPECT_EQ(h.Color(), 0x00FF00);
    h.SetFillType(TfrxFillType::ftGradient);
    EXPECT_EQ(h.Color(), clNone);  // unlike a view, no middle colour
}

TEST_F(MemoFixture, UrlKeepsAtMost255CharactersAfterTheMarker) {
    std::string url = "#";
    // The 300 characters after the # marker are cut to 255; the marker sets the kind and is not
    // counted.
    for (int i = 0; i < 300; ++i) url += "é";
    memo->SetURL(url);
    EXPECT_EQ(memo->Hyperlink().Kind, TfrxHyperlinkKind::hkAnchor);
    std::string expected;
    for (int i = 0; i < 255; ++i) expected += "é";
    EXPECT_EQ(memo->Hyperlink().Value, expected);
}

}  // namespace
}  // namespace frx
