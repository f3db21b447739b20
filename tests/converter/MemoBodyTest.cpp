#include <gtest/gtest.h>

#include <string>

#include "converter/Convert.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

using test::Fr2Builder;

// A memo whose fields after the common view record are all set, then a second
// memo that is read only when the first was consumed exactly (no next-record
// positions are written).
std::string ConvertMemo(int version) {
    Fr2Builder b = test::ReportStream(version);
    test::ViewRecordFields v;
    v.Name = "Memo1";
    v.Width = 100;
    v.Height = 20;
    v.Flags = 2;  // word wrap
    v.Memo = {"Total"};
    test::BeginObjectRecord(b, 0, 0);
    test::WriteViewRecord(b, v);
    b.FRString("Times New Roman").Int(12).Word(2).Int(0x0000FF).Int(2 | 16).Word(0x01CC);  // bold, centred, bottom
    b.Word(1).Int(0x00FF00).Int(0xFF0000).FRString("[Value] > 0");  // italic highlight
    if (version >= 24) b.Int(5).Int(1);
    v.Name = "Memo2";
    test::BeginObjectRecord(b, 0, 0);
    test::WriteViewRecord(b, v);
    test::WriteMemoBody(b);

    TfrxReport report;
    ConvertOptions options;
    options.AnsiCodePage = 1252;
    const auto data = b.Data();
    ConvertFR2Report(report, data, options);
    const auto& objects = report.Pages(0)->Objects();
    EXPECT_EQ(objects.size(), 2u);
    return objects.empty() ? "" : TfrxXMLSerializer(&report).ObjToXML(*objects.front());
}

TEST(MemoBody, FontAlignmentHighlightAndSpacingReachTheMemo) {
    const std::string highlight =
        " Highlight.Font.Charset=\"1\" Highlight.Font.Color=\"65280\" Highlight.Font.Height=\"-13\""
        " Highlight.Font.Name=\"Arial\" Highlight.Font.Style=\"2\" Highlight.Condition=\"[Value] &#62; 0\""
        " Highlight.FillType=\"ftBrush\" Highlight.Fill.BackColor=\"16711680\"";
    EXPECT_EQ(ConvertMemo(25),
              " Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" CharSpacing=\"1\" Font.Charset=\"204\""
              " Font.Color=\"255\" Font.Height=\"-16\" Font.Name=\"Times New Roman\" Font.Style=\"1\""
              " HAlign=\"haCenter\"" + highlight + " LineSpacing=\"5\" ParentFont=\"False\" VAlign=\"vaBottom\""
              " Text=\"Total\"");
    // Before version 23 the stored character set is ignored; spacing comes from version 24.
    EXPECT_EQ(ConvertMemo(22),
              " Left=\"0\" Top=\"0\" Width=\"100\" Height=\"20\" Font.Charset=\"1\" Font.Color=\"255\""
              " Font.Height=\"-16\" Font.Name=\"Times New Roman\" Font.Style=\"1\" HAlign=\"haCenter\"" +
                  highlight + " ParentFont=\"False\" VAlign=\"vaBottom\" Text=\"Total\"");
}

}  // namespace
}  // namespace frx
