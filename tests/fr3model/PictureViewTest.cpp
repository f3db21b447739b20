/*
 * Checks the picture view's written attributes, the binary layout of its picture data for each
 * graphic kind, the flags that decide what is stored, and auto-sizing from the graphic's header.
 * The fixture adds one view to a new report page, names it and places it at 10,20 with a size of
 * 100 by 50, so every test starts from those bounds. A last test covers the picture held in the
 * report options.
 */
#include "fr3model/PictureView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"
#include "support/ImageFiles.h"

namespace frx {
namespace {

// Lets expected hex be written in spaced groups; the spaces are removed before comparing.
std::string Hex(std::string spaced) {
    std::erase(spaced, ' ');
    return spaced;
}

using test::Le32;

struct PictureViewTest : ::testing::Test {
    std::string Attrs(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }

    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
    TfrxPictureView* view = [this] {
        auto* v = &page->Add<TfrxPictureView>();
        v->CreateUniqueName();
        v->SetBounds(10, 20, 100, 50);
        return v;
    }();
};

TEST_F(PictureViewTest, NewViewWritesItsUndefaultedBooleansAndNoPicture) {
    // The first picture view in the report, so its unique name ends in 1.
    EXPECT_EQ(view->Name(), "Picture1");
    EXPECT_EQ(Attrs(*view),
              " Left=\"10\" Top=\"20\" Width=\"100\" Height=\"50\" HightQuality=\"False\" Transparent=\"False\""
              " TransparentColor=\"16777215\"");
}

TEST_F(PictureViewTest, PictureDataStartsWithTheGraphicClassAndItsOwnLengthRule) {
    const struct {
        TGraphicKind kind;
        std::string bytes;
        const char* propData;
    } cases[] = {
        // "Data", binary of 16 bytes: 7 "TBitmap", the length 4, the file.
        {TGraphicKind::Bitmap, "BMxy", "04 44617461 0A 10000000 07 544269746D6170 04000000 424D7879"},
        // A metafile's length counts its own four bytes.
        {TGraphicKind::Metafile, "EMF!", "04 44617461 0A 12000000 09 544D65746166696C65 08000000 454D4621"},
        // An icon file follows its class name directly.
        {TGraphicKind::Icon, std::string("\0\0\1\0", 4), "04 44617461 0A 0A000000 05 5449636F6E 00000100"},
        {TGraphicKind::JPEGImage, "\xFF\xD8\xFF\xD9",
         "04 44617461 0A 13000000 0A 544A504547496D616765 04000000 FFD8FFD9"},
    };
    // For the metafile the block length 0x12 = 18 counts the class name's length byte, its nine
    // bytes, the four-byte inner length and the four file bytes; the inner 8 is the file plus
    // itself.
    for (const auto& c : cases) {
        // Each case replaces the graphic of the same view, so nothing from one case carries into
        // the next.
        view->Picture().SetGraphic(c.kind, c.bytes);
        EXPECT_EQ(Attrs(*view), " Left=\"10\" Top=\"20\" Width=\"100\" Height=\"50\" Picture.PropData=\"" +
                                    Hex(c.propData) +
                                    "\" HightQuality=\"False\" Transparent=\"False\" TransparentColor=\"16777215\"")
            << static_cast<int>(c.kind);
    }
}

TEST_F(PictureViewTest, StoredFlagsDecideImageIndexAndPicture) {
    view->Picture().SetGraphic(TGraphicKind::Icon, "ico");
    view->ImageIndex = 3;
    // StorePicture false keeps Picture out although a graphic is set, while StoreImageIndex true
    // makes ImageIndex appear.
    view->StorePicture = false;
    view->StoreImageIndex = true;
    EXPECT_EQ(Attrs(*view), " Left=\"10\" Top=\"20\" Width=\"100\" Height=\"50\" ImageIndex=\"3\""
                            " HightQuality=\"False\" Transparent=\"False\" TransparentColor=\"16777215\"");
}

TEST_F(PictureViewTest, AutoSizeFollowsTheGraphicNowAndAfterEveryChange) {
    // A bitmap header: "BM", file size, reserved, data offset 54, info size 40, width 40 and
    // height -30; the negative height still sizes the view to 30.
    const std::string bitmap = "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(40) + Le32(-30);
    view->Picture().SetGraphic(TGraphicKind::Bitmap, bitmap);
    EXPECT_TRUE(view->PictureChanged());
    EXPECT_EQ(view->Width(), 100);  // not asked to size itself yet

    // Turning AutoSize on sizes the view at once from the graphic it already holds.
    view->SetAutoSize(true);
    EXPECT_EQ(view->Width(), 40);
    EXPECT_EQ(view->Height(), 30);

    TfrxPicture other;
    other.SetGraphic(TGraphicKind::Bitmap, "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(8) + Le32(6));
    // SetPicture copies the other picture and sizes the view again, to 8 by 6.
    view->SetPicture(other);
    EXPECT_EQ(view->Width(), 8);
    EXPECT_EQ(view->Height(), 6);
    const std::string head = " Left=\"10\" Top=\"20\" Width=\"8\" Height=\"6\" AutoSize=\"True\" Picture.PropData=";
    EXPECT_EQ(Attrs(*view).substr(0, head.size()), head);

    // An image whose header cannot be read leaves the size alone.
    view->Picture().SetGraphic(TGraphicKind::JPEGImage, "not a jpeg");
    EXPECT_EQ(view->Width(), 8);
}

TEST_F(PictureViewTest, CopiedPictureKeepsItsOwnChangeNotification) {
    TfrxPictureView second(nullptr);
    second.SetAutoSize(true);
    view->Picture().SetGraphic(TGraphicKind::Bitmap,
                               "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(12) + Le32(13));
    // second gets its own copy, so clearing view's picture leaves second's graphic and size alone,
    // and view, never auto-sized, keeps width 100.
    second.SetPicture(view->Picture());
    EXPECT_EQ(second.Width(), 12);
    view->Picture().Clear();
    EXPECT_EQ(second.Width(), 12);
    EXPECT_FALSE(second.Picture().Empty());
    EXPECT_EQ(view->Width(), 100);
}

TEST(ReportOptionsPicture, EmptyContributesNothingAndAGraphicIsWrittenWithItsPrefix) {
    TfrxReport report;
    TfrxXMLSerializer serializer(&report);
    // The prefix goes in front of each attribute name of the options object.
    const std::string empty = serializer.ObjToXML(report.ReportOptions, "ReportOptions.");
    EXPECT_EQ(empty.find("Picture"), std::string::npos);

    report.ReportOptions.Picture.SetGraphic(TGraphicKind::Icon, "I");
    const std::string written = serializer.ObjToXML(report.ReportOptions, "ReportOptions.");
    // The icon's block is written under the given prefix.
    EXPECT_NE(written.find(" ReportOptions.Picture.PropData=\"04446174610A070000000554" "49636F6E49\""),
              std::string::npos)
        << written;

    // Clearing the report empties the picture again.
    report.Clear();
    EXPECT_TRUE(report.ReportOptions.Picture.Empty());
}

}  // namespace
}  // namespace frx
