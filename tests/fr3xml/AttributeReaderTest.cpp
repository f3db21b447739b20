/*
 * Tests TfrxAttributeReader, which applies XML attribute text to a live object. It resolves
 * component names through a callback and records an AttributeProblem (name, value, reason) for
 * each bad attribute instead of stopping. Most tests write an object with TfrxXMLSerializer, read
 * that text onto a fresh object and compare what the copy writes, so reading and writing must
 * agree on every property. With SerializeDefaultValues set, they must also agree on defaults.
 * Other tests feed hand-written text to check dotted paths, view-side values, refused empty
 * values, foreign formatting, truncated input and ReadCollection rebuilding a collection from item
 * elements.
 */
#include "fr3xml/AttributeReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fr3model/DataSet.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

struct Reading : ::testing::Test {
    TfrxReport report{nullptr, [] { return 45000.25; }};
    TfrxReportPage* page = &report.Add<TfrxReportPage>();

    TfrxMemoView* NewMemo() {
        auto* m = &page->Add<TfrxMemoView>();
        m->CreateUniqueName();
        return m;
    }
    // References such as DataSet and FlowTo are resolved through report.FindObject; a reader built
    // without this callback finds no component.
    TfrxAttributeReader Reader() {
        return TfrxAttributeReader([this](std::string_view name) { return report.FindObject(name); });
    }
    // Defaults are left out unless asked for, which is the writer's usual output.
    std::string Xml(const TfrxPersistent& obj, bool defaults = false) const {
        TfrxXMLSerializer serializer(&report);
        serializer.SerializeDefaultValues = defaults;
        return serializer.ObjToXML(obj);
    }
};

TEST_F(Reading, MemoRoundTripsThroughItsAttributes) {
    auto* ds = &page->Add<TfrxDataSet>();
    ds->SetName("Customers");
    auto* next = NewMemo();
    TfrxMemoView* memo = NewMemo();
    // Tiny, huge and negative numbers check that values survive the round trip through text
    // unchanged.
    memo->SetBounds(12.5, 0.00001, 1e15, -3.77953);
    memo->Align = TfrxAlign::baBottom;
    memo->SetRestrictions(rfDontMove | rfDontEdit);
    memo->Visibility = vsExport;
    // CR LF, ampersand and double quotes must be escaped on writing and restored on reading.
    memo->SetHint("two\r\nlines & \"quotes\"");
    memo->Hyperlink().Kind = TfrxHyperlinkKind::hkDetailReport;
    memo->Hyperlink().ValuesSeparator = ",";
    memo->StretchMode = TfrxStretchMode::smMaxHeight;
    memo->Cursor = -21;
    // DataSet and FlowTo are written as names and must come back as the same objects.
    memo->SetDataSet(ds);
    memo->DataField = "Name";
    memo->DisplayFormat().Kind = TfrxFormatKind::fkNumeric;
    memo->DisplayFormat().DecimalSeparator = ",";
    memo->SetFlowTo(next);
    memo->Font().SetName("Times New Roman");
    memo->Font().SetSize(14);
    memo->Font().SetStyle(fsItalic | fsUnderline);
    memo->Font().SetQuality(TFontQuality::fqClearType);
    memo->Frame().Typ = ftLeft | ftTop;
    memo->Frame().SetStyle(TfrxFrameStyle::fsDashDot);
    memo->Frame().BottomLine().Color = 0x0000FF;
    memo->Frame().DropShadow = true;
    // The fill becomes a gradient before the cast, so the cast matches the fill's actual class.
    memo->SetFillType(TfrxFillType::ftGradient);
    static_cast<TfrxGradientFill&>(memo->Fill()).EndColor = 0x123456;
    memo->GapX = 2.25;
    // The condition holds angle brackets, which must also survive escaping.
    memo->Highlight().Condition = "<Value> < 0";
    memo->Highlight().Font.SetColor(0x00FF00);
    memo->Highlight().SetColor(0xC0C0C0);
    memo->Highlight().Frame.Typ = ftBottom;
    memo->SetRotation(270);
    memo->WordBreak = true;
    // The trailing CR LF does not add an empty last line: reading gives two lines, with
    // indentation and markup kept.
    memo->SetText("first\r\n  [Expr] <b>\r\n");

    const std::string written = Xml(*memo);
    TfrxMemoView* copy = NewMemo();
    TfrxAttributeReader reader = Reader();
    reader.ReadAttributes(*copy, written);
    EXPECT_EQ(reader.Problems(), std::vector<AttributeProblem>{});
    // The copy writes identical text, so every written property was read back.
    EXPECT_EQ(Xml(*copy), written);
    EXPECT_EQ(copy->DataSet(), ds);
    EXPECT_EQ(copy->FlowTo(), next);
    EXPECT_EQ(copy->Memo(), (TStringList{"first", "  [Expr] <b>"}));

    // With every default written the reading changes nothing either.
    const std::string full = Xml(*memo, true);
    TfrxAttributeReader again = Reader();
    // The full text is read onto the copy again, so reading the default values too must leave it
    // unchanged.
    again.ReadAttributes(*copy, full);
    EXPECT_EQ(again.Problems(), std::vector<AttributeProblem>{});
    EXPECT_EQ(Xml(*copy, true), full);
}

TEST_F(Reading, ReportRoundTripsStringListsAndOptions) {
    // The script and description are string lists written as attributes; the script line holds an
    // ampersand that must be escaped.
    report.ScriptText.Lines = {"begin", "  ShowMessage('a & b');", "end."};
    report.ReportOptions.Name = "Sales";
    report.ReportOptions.Description.Lines = {"x", "y"};
    report.PreviewOptions.Zoom = 1.5;
    report.DotMatrixReport = true;
    const std::string written = Xml(report);

    TfrxReport copy(nullptr, [] { return 1.0; });
    // No resolver is needed here: none of these report attributes names a component, and no
    // problems come back.
    TfrxAttributeReader reader;
    reader.ReadAttributes(copy, written);
    EXPECT_EQ(reader.Problems(), std::vector<AttributeProblem>{});
    EXPECT_EQ(Xml(copy), written);
    EXPECT_EQ(copy.ScriptText, report.ScriptText);
}

TEST_F(Reading, DottedNamesReachTheLiveNestedObjects) {
    TfrxMemoView* memo = NewMemo();
    TfrxAttributeReader reader = Reader();
    // Frame.Width sets the line widths before Frame.LeftLine.Width overrides the left line.
    // FillType comes before Fill.Blend, so the fill is already a glass fill. 0,75 is read with a
    // decimal comma, and lowercase names still match their properties.
    reader.ReadAttributes(*memo,
                          " Frame.Width=\"2\" Frame.LeftLine.Width=\"3\" FillType=\"ftGlass\" Fill.Blend=\"0,75\""
                          " DisplayFormat.Kind=\"fkBoolean\" Highlight.Font.Color=\"16711680\" Memo.Text=\"p&#13;&#10;q\""
                          " name=\"Renamed\" wordwrap=\"false\"");
    EXPECT_EQ(reader.Problems(), std::vector<AttributeProblem>{});
    EXPECT_EQ(memo->Frame().Width(), 2);
    EXPECT_EQ(memo->Frame().TopLine().Width, 2);
    EXPECT_EQ(memo->Frame().LeftLine().Width, 3);
    ASSERT_EQ(memo->FillType(), TfrxFillType::ftGlass);
    EXPECT_EQ(static_cast<const TfrxGlassFill&>(memo->Fill()).Blend, 0.75);
    // Setting the kind through DisplayFormat creates exactly one format item.
    EXPECT_EQ(memo->Formats().Count(), 1u);
    EXPECT_EQ(memo->DisplayFormat().Kind, TfrxFormatKind::fkBoolean);
    EXPECT_EQ(memo->Highlights()[0].Font.Color(), 16711680);
    EXPECT_EQ(memo->Memo(), (TStringList{"p", "q"}));
    EXPECT_EQ(memo->Name(), "Renamed");
    EXPECT_FALSE(memo->WordWrap);
}

// Handlers, hint and hyperlink are kept in a block each view makes when one is
// set: what one memo reads must not show on another.
TEST_F(Reading, ViewSideValuesStayWithTheirView) {
    TfrxMemoView* set = NewMemo();
    // Only written, never read into, so its text before and after shows that nothing from the
    // other memo reached it.
    const TfrxMemoView* other = NewMemo();
    const std::string otherBefore = Xml(*other);
    TfrxAttributeReader reader = Reader();
    // The empty OnPreviewDblClick is accepted without a problem.
    reader.ReadAttributes(*set, " Hyperlink.Kind=\"hkAnchor\" Hyperlink.Value=\"top\" OnBeforePrint=\"Go\""
                                " Hint=\"h\" OnPreviewDblClick=\"\"");
    EXPECT_EQ(reader.Problems(), std::vector<AttributeProblem>{});
    EXPECT_EQ(set->Hyperlink().Kind, TfrxHyperlinkKind::hkAnchor);
    EXPECT_EQ(set->Hyperlink().Value, "top");
    EXPECT_EQ(set->OnBeforePrint(), "Go");
    EXPECT_EQ(set->Hint(), "h");
    EXPECT_EQ(other->Hyperlink().Kind, TfrxHyperlinkKind::hkURL);
    EXPECT_EQ(other->Hyperlink().Value, "");
    EXPECT_EQ(other->OnBeforePrint(), "");
    EXPECT_EQ(Xml(*other), otherBefore);
    // The writer puts the handler first, then the hyperlink attributes, then the hint.
    EXPECT_NE(Xml(*set).find(" OnBeforePrint=\"Go\" Hyperlink.Kind=\"hkAnchor\" Hyperlink.Value=\"top\" Hint=\"h\""),
              std::string::npos)
        << Xml(*set);
}

TEST_F(Reading, FontAttributesTurnParentFontOff) {
    TfrxMemoView* memo = NewMemo();
    TfrxAttributeReader reader = Reader();
    // A new memo starts with ParentFont on, and any font attribute turns it off.
    reader.ReadAttributes(*memo, " Font.Name=\"Tahoma\"");
    EXPECT_EQ(memo->Font().Name(), "Tahoma");
    EXPECT_FALSE(memo->ParentFont());
}

TEST_F(Reading, BadAttributesAreSkippedAndReported) {
    auto* other = NewMemo();
    other->SetName("Taken");
    struct Case {
        const char* attributes;
        std::vector<AttributeProblem> problems;
    };
    // Each case holds one bad attribute with its exact expected problem. Covered are unknown
    // paths, text that is not a number, an empty number, a number out of Tag's range, enum names
    // unknown or given as numbers, and restriction values that are too large or negative. So are a
    // scalar given for an object property, missing or wrong-class references, a duplicate or
    // invalid name, and broken attribute syntax.
    const Case cases[] = {
        {" Bogus=\"1\"", {{"Bogus", "1", "unknown property"}}},
        {" Font.Bogus=\"1\"", {{"Font.Bogus", "1", "unknown property"}}},
        {" Tag.Value=\"1\"", {{"Tag.Value", "1", "unknown property"}}},
        {" Fill.StartColor=\"1\"", {{"Fill.StartColor", "1", "unknown property"}}},  // the fill is a brush
        {" Tag=\"12x\"", {{"Tag", "12x", "invalid value"}}},
        {" Tag=\"\"", {{"Tag", "", "invalid value"}}},
        {" Tag=\"4294967295\"", {{"Tag", "4294967295", "invalid value"}}},
        {" HAlign=\"haNowhere\"", {{"HAlign", "haNowhere", "invalid value"}}},
        {" HAlign=\"1\"", {{"HAlign", "1", "invalid value"}}},
        {" Restrictions=\"32\"", {{"Restrictions", "32", "invalid value"}}},
        {" Restrictions=\"-1\"", {{"Restrictions", "-1", "invalid value"}}},
        {" GapX=\"two\"", {{"GapX", "two", "invalid value"}}},
        {" Visible=\"yes\"", {{"Visible", "yes", "invalid value"}}},
        {" Frame=\"1\"", {{"Frame", "1", "object property without a property name"}}},
        {" FlowTo=\"Nobody\"", {{"FlowTo", "Nobody", "no component of that name"}}},
        {" FlowTo=\"Page1\"", {{"FlowTo", "Page1", "component of another class"}}},
        {" DataSet=\"Taken\"", {{"DataSet", "Taken", "component of another class"}}},
        {" Name=\"taken\"", {{"Name", "taken", "重复的名称"}}},
        {" Name=\"1abc\"", {{"Name", "1abc", "''1abc'' is not a valid component name"}}},
        {" Left", {{"Left", "", "attribute without a value"}}},
        {" Left=5", {{"Left", "5", "value not in quotes"}}},
    };
    // Naming the page lets FlowTo point at a component of the wrong class.
    page->SetName("Page1");
    for (const Case& c : cases) {
        // A fresh memo for each case keeps one case's changes from reaching the next.
        TfrxMemoView* memo = NewMemo();
        const std::string name = memo->Name();
        TfrxAttributeReader reader = Reader();
        // The good attributes around the bad one are still applied.
        reader.ReadAttributes(*memo, std::string(" Top=\"7\"") + c.attributes + " Width=\"8\"");
        EXPECT_EQ(reader.Problems(), c.problems) << c.attributes;
        // Top and Width around the bad attribute apply, while each property that could have been
        // hit keeps its initial value.
        EXPECT_EQ(memo->Top(), 7) << c.attributes;
        EXPECT_EQ(memo->Name(), name) << c.attributes;
        EXPECT_EQ(memo->Tag(), 0) << c.attributes;
        EXPECT_EQ(memo->FlowTo(), nullptr) << c.attributes;
        EXPECT_EQ(memo->Restrictions(), 0) << c.attributes;
        EXPECT_EQ(memo->Width(), 8) << c.attributes;
    }
}

// The writer leaves empty strings out: an empty value over a string that has one
// would come back as the old value after saving, so it is refused and listed.
TEST_F(Reading, EmptyValueLeavesAStringThatHasOne) {
    struct Case {
        const char* attributes;
        std::vector<AttributeProblem> problems;
        std::string fontName, delimiters, tagStr;
    };
    // Font.Name starts as Arial and ExpressionDelimiters as [,], so an empty value over either is
    // refused. A value set earlier in the same text stays, as Tahoma and x show.
    const Case cases[] = {
        {" Font.Name=\"\"", {{"Font.Name", "", "empty value refused"}}, "Arial", "[,]", ""},
        {" ExpressionDelimiters=\"\"", {{"ExpressionDelimiters", "", "empty value refused"}}, "Arial", "[,]", ""},
        {" Font.Name=\"Tahoma\" Font.Name=\"\"", {{"Font.Name", "", "empty value refused"}}, "Tahoma", "[,]", ""},
        {" TagStr=\"x\" TagStr=\"\"", {{"TagStr", "", "empty value refused"}}, "Arial", "[,]", "x"},
        // Empty over empty changes nothing and is no problem.
        {" TagStr=\"\"", {}, "Arial", "[,]", ""},
    };
    for (const Case& c : cases) {
        TfrxMemoView* memo = NewMemo();
        TfrxAttributeReader reader = Reader();
        reader.ReadAttributes(*memo, c.attributes);
        EXPECT_EQ(reader.Problems(), c.problems) << c.attributes;
        EXPECT_EQ(memo->Font().Name(), c.fontName) << c.attributes;
        EXPECT_EQ(memo->ExpressionDelimiters, c.delimiters) << c.attributes;
        EXPECT_EQ(memo->TagStr(), c.tagStr) << c.attributes;
    }
}

TEST_F(Reading, ToleratesWhatOtherWritersProduce) {
    TfrxMemoView* memo = NewMemo();
    TfrxAttributeReader reader = Reader();
    // Spaces around the equals sign, single quotes, tabs and CR LF between attributes are all
    // accepted. The PropData attributes raise no problem, and 1,5 reads as 1.5.
    reader.ReadAttributes(*memo, "Left = '1,5'\tTop=\"2\"\r\n PropData=\"0506\" Frame.PropData=\"00\"");
    EXPECT_EQ(reader.Problems(), std::vector<AttributeProblem>{});
    EXPECT_EQ(memo->Left(), 1.5);
    EXPECT_EQ(memo->Top(), 2);
}

TEST_F(Reading, UnterminatedValueEndsTheReading) {
    TfrxMemoView* memo = NewMemo();
    TfrxAttributeReader reader = Reader();
    // Top before the break is applied; the unterminated Left stops the reading and is listed with
    // its partial value.
    reader.ReadAttributes(*memo, " Top=\"7\" Left=\"5");
    EXPECT_EQ(memo->Top(), 7);
    EXPECT_EQ(memo->Left(), 0);
    EXPECT_EQ(reader.Problems(), (std::vector<AttributeProblem>{{"Left", "5", "value without closing quote"}}));
}

TEST_F(Reading, TextAttributeIsOnlyKnownToMemos) {
    TfrxMemoView* memo = NewMemo();
    TfrxAttributeReader reader = Reader();
    reader.ReadAttributes(*memo, " Text=\"a&#13;&#10;b\"");
    // The same reader keeps problems across calls: Text splits at CR LF on the memo but is unknown
    // on the page.
    reader.ReadAttributes(*page, " Text=\"a\"");
    EXPECT_EQ(memo->Memo(), (TStringList{"a", "b"}));
    EXPECT_EQ(reader.Problems(), (std::vector<AttributeProblem>{{"Text", "a", "unknown property"}}));
}

TEST_F(Reading, ReferencesWithoutResolverAreReported) {
    TfrxMemoView* memo = NewMemo();
    TfrxAttributeReader reader;
    // With no resolver every reference fails as though no component had that name.
    reader.ReadAttributes(*memo, " FlowTo=\"Memo1\"");
    EXPECT_EQ(memo->FlowTo(), nullptr);
    EXPECT_EQ(reader.Problems(), (std::vector<AttributeProblem>{{"FlowTo", "Memo1", "no component of that name"}}));
}

TEST_F(Reading, CollectionIsReplacedByTheItemElements) {
    TfrxMemoView* memo = NewMemo();
    memo->Highlights().Add().Condition = "old";
    TfrxXMLItem element("Highlights");
    element.Add("item").Text = " Condition=\"a\" FillType=\"ftGlass\"";
    element.Add("item").Text = " ApplyFrame=\"True\" Frame.Typ=\"3\"";
    element.Add("stray");

    TfrxAttributeReader reader = Reader();
    // The old item is dropped and one item is made per item element. FillType and Frame.Typ show
    // that nested attributes work on items too. An element with another name is listed under the
    // collection's name.
    reader.ReadCollection(memo->Highlights(), element);
    ASSERT_EQ(memo->Highlights().Count(), 2u);
    EXPECT_EQ(memo->Highlights()[0].Condition, "a");
    EXPECT_EQ(memo->Highlights()[0].FillType(), TfrxFillType::ftGlass);
    EXPECT_TRUE(memo->Highlights()[1].ApplyFrame);
    EXPECT_EQ(memo->Highlights()[1].Frame.Typ, 3);
    EXPECT_EQ(reader.Problems(), (std::vector<AttributeProblem>{{"Highlights.stray", "", "unexpected element"}}));
}

}  // namespace
}  // namespace frx
