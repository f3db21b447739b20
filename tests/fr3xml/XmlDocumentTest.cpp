/*
 * Tests how TfrxXMLDocument writes a document: a fixed header line comes first, then the root
 * TfrxXMLItem tree, with each element's Text copied as its attribute string and its Value written
 * as content. AutoIndent switches between one unbroken line and CR LF lines indented by two spaces
 * per level. The tests also check that Clear keeps the root element and that SaveToStream appends
 * to whatever the stream already holds. They check that output reaches the stream in equal-sized
 * blocks rather than as one collected string, and that a failing stream raises
 * std::ios_base::failure.
 */
#include "fr3xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>


namespace frx {
namespace {

// Written before the root in every mode; with AutoIndent a CR LF follows it, and without it
// nothing follows.
const std::string kHeader = R"(<?xml version="1.0" encoding="utf-8" standalone="no"?>)";

// Builds a three-level tree whose memo Text already holds references (&#13;&#10;) and raw
// multi-byte bytes; the expected output shows Text copied byte for byte, so the document does no
// escaping of its own.
void FillReport(TfrxXMLDocument& doc) {
    doc.Root().Name = "TfrxReport";
    doc.Root().Text = R"( Version="6.0")";
    TfrxXMLItem& page = doc.Root().Add("TfrxReportPage");
    page.Text = R"( Name="Page1")";
    TfrxXMLItem& memo = page.Add("TfrxMemoView");
    memo.Text = " Name=\"Memo1\" Text=\"\xE4\xB8\xAD&#13;&#10;x\"";
}

// Pins the header at 54 bytes, so a changed header fails here as well as in every whole-output
// comparison below.
TEST(XmlDocument, HeaderIsTheFixedLine) { EXPECT_EQ(kHeader.size(), 54u); }

TEST(XmlDocument, AutoIndentWritesIndentedCrLfLines) {
    TfrxXMLDocument doc;
    doc.AutoIndent = true;
    FillReport(doc);
    // Each level adds two spaces of indentation, and an element with no children and an empty
    // Value closes itself with "/>".
    EXPECT_EQ(doc.SaveToString(),
              kHeader + "\r\n"
                        "<TfrxReport Version=\"6.0\">\r\n"
                        "  <TfrxReportPage Name=\"Page1\">\r\n"
                        "    <TfrxMemoView Name=\"Memo1\" Text=\"\xE4\xB8\xAD&#13;&#10;x\"/>\r\n"
                        "  </TfrxReportPage>\r\n"
                        "</TfrxReport>\r\n");
}

TEST(XmlDocument, WithoutAutoIndentEverythingIsOneLine) {
    TfrxXMLDocument doc;
    FillReport(doc);
    // Without AutoIndent there is no line break anywhere, not even after the header.
    EXPECT_EQ(doc.SaveToString(),
              kHeader +
                  "<TfrxReport Version=\"6.0\"><TfrxReportPage Name=\"Page1\">"
                  "<TfrxMemoView Name=\"Memo1\" Text=\"\xE4\xB8\xAD&#13;&#10;x\"/></TfrxReportPage></TfrxReport>");
}

TEST(XmlDocument, ElementShapes) {
    // The cases show the rule for Text: one space is inserted only when Text is non-empty and does
    // not already start with a space. An empty Value with no children gives the self-closing form.
    struct {
        const char* text;
        const char* value;
        const char* written;
    } cases[] = {
        {"", "", "<item/>"},
        {"A=\"1\"", "", "<item A=\"1\"/>"},       // one space added
        {" A=\"1\"", "", "<item A=\"1\"/>"},      // none added
        {"  A=\"1\"", "", "<item  A=\"1\"/>"},    // copied as it is
        {"", "a<b", "<item>a<b</item>"},          // content is not escaped
        {" A=\"1\"", "v", "<item A=\"1\">v</item>"},
    };
    for (const auto& c : cases) {
        TfrxXMLDocument doc;
        doc.Root().Name = "item";
        doc.Root().Text = c.text;
        doc.Root().Value = c.value;
        EXPECT_EQ(doc.SaveToString(), kHeader + c.written) << c.written;
    }
}

// Once an element has a child, its Value is dropped entirely, so "ignored" never reaches the
// output.
TEST(XmlDocument, ChildrenWinOverValue) {
    TfrxXMLDocument doc;
    doc.Root().Name = "a";
    doc.Root().Value = "ignored";
    doc.Root().Add("b");
    EXPECT_EQ(doc.SaveToString(), kHeader + "<a><b/></a>");
}

TEST(XmlDocument, ClearKeepsTheRootElement) {
    TfrxXMLDocument doc;
    doc.AutoIndent = true;
    FillReport(doc);
    // Clear removes the children but keeps the root's Name and Text, so the root is written
    // self-closed with its attribute.
    doc.Clear();
    EXPECT_EQ(doc.SaveToString(), kHeader + "\r\n<TfrxReport Version=\"6.0\"/>\r\n");
}

TEST(XmlDocument, WritesAfterWhatIsAlreadyOnTheStream) {
    TfrxXMLDocument doc;
    doc.Root().Name = "a";
    std::ostringstream stream;
    stream << "prefix";
    doc.SaveToStream(stream);
    stream << "|";
    // The text before and after the document shows that SaveToStream neither rewinds nor truncates
    // the stream, and adds nothing after the last tag when AutoIndent is off.
    EXPECT_EQ(stream.str(), "prefix" + kHeader + "<a/>|");
}

// Records each block the writer hands to the stream.
class RecordingBuf : public std::streambuf {
public:
    // Holds one string per xsputn call, or one single character per overflow call. No put area is
    // ever set, so every single-character put reaches overflow.
    std::vector<std::string> Writes;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        Writes.emplace_back(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        // An eof argument is a flush request, not a character, so nothing is recorded; not_eof
        // reports success either way.
        if (!traits_type::eq_int_type(c, traits_type::eof())) Writes.emplace_back(1, traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
};

// A stream is handed whole buffers, then the rest; a long document is never
// collected first.
TEST(XmlWriter, WritesFullBlocksThenTheRest) {
    TfrxXMLDocument doc;
    doc.AutoIndent = true;
    doc.Root().Name = "Datasets";
    std::string expected = kHeader + "\r\n<Datasets>\r\n";
    // A thousand lines of about 34 bytes each make the output far longer than one block, which is
    // why at least three writes are asserted.
    for (int i = 0; i < 1000; ++i) {
        TfrxXMLItem& item = doc.Root().Add("item");
        item.Text = " DataSetName=\"Query" + std::to_string(i) + "\"";
        expected += "  <item" + item.Text + "/>\r\n";
    }
    expected += "</Datasets>\r\n";

    RecordingBuf buf;
    std::ostream stream(&buf);
    doc.SaveToStream(stream);

    ASSERT_GE(buf.Writes.size(), 3u);
    std::string written;
    // Every write but the last must match the first in size, and the last may be no longer. So the
    // writer hands over full buffers and then the remainder, and the pieces joined must equal the
    // text exactly.
    for (std::size_t i = 0; i < buf.Writes.size(); ++i) {
        if (i + 1 < buf.Writes.size()) EXPECT_EQ(buf.Writes[i].size(), buf.Writes[0].size());
        written += buf.Writes[i];
    }
    EXPECT_LE(buf.Writes.back().size(), buf.Writes[0].size());
    EXPECT_EQ(written, expected);
}

class FailingBuf : public std::streambuf {
protected:
    // Accepts nothing: xsputn reports zero bytes and overflow returns eof, so the stream goes bad.
    // The test requires SaveToStream to throw rather than return quietly.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(XmlWriter, StreamFailureIsReported) {
    TfrxXMLDocument doc;
    doc.Root().Name = "a";
    FailingBuf buf;
    std::ostream stream(&buf);
    EXPECT_THROW(doc.SaveToStream(stream), std::ios_base::failure);
}

}  // namespace
}  // namespace frx
