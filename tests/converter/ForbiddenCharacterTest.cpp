// Control characters stored in FR2 text cannot appear in an XML 1.0 document,
// not even as references: the written template would not load. They are
// written as spaces, and the values so changed are named.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "converter/Convert.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Fr2Records.h"

namespace frx {
namespace {

TEST(ForbiddenCharacter, IsWrittenAsASpaceAndNamed) {
    test::Fr2Builder b = test::ReportStream(25);
    test::ViewRecordFields v;
    v.Name = "Memo1";
    v.Width = 100;
    v.Height = 20;
    v.Memo = {"a\x01" "b", "c\x1F"};
    v.Tag = "t\x02";
    test::WriteMemoRecord(b, v);
    TfrxReport report;
    ConvertFR2Report(report, b.Data(), {});

    std::vector<std::string> replacements;
    const std::string xml = SaveReportToString(report, &replacements);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size())) << xml;
    const pugi::xml_node memo = doc.select_node("//TfrxMemoView[@Name='Memo1']").node();
    ASSERT_TRUE(memo) << xml;
    EXPECT_STREQ(memo.attribute("Text").value(), "a b\r\nc ");
    EXPECT_STREQ(memo.attribute("TagStr").value(), "t ");
    EXPECT_EQ(replacements, (std::vector<std::string>{
                                "Memo1.TagStr: a character XML does not allow was written as a space",
                                "Memo1.Text: a character XML does not allow was written as a space"}));
}

}  // namespace
}  // namespace frx
