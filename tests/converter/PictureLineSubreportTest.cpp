// Picture, line and sub-report records.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "converter/ConvertState.h"
#include "converter/PassLog.h"
#include "converter/RecordReaders.h"
#include "fr3model/LineView.h"
#include "fr3model/PictureView.h"
#include "fr3model/Subreport.h"
#include "platform/PropertyWriter.h"
#include "support/Fr2Records.h"
#include "support/ImageFiles.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using test::Fr2Builder;
using test::ViewRecordFields;

struct PictureRecord {
    ViewRecordFields View;
    std::uint8_t Kind = 0;
    std::string Image;
    std::optional<std::int32_t> End;  // stored in place of the position right after the image
};

ViewRecordFields View(std::string name, std::int32_t x = 0, std::int32_t y = 0) {
    ViewRecordFields v;
    v.Name = std::move(name);
    v.X = x;
    v.Y = y;
    v.Width = 100;
    v.Height = 50;
    return v;
}

PictureRecord Picture(ViewRecordFields view, std::uint8_t kind = 0, std::string image = {}) {
    PictureRecord p;
    p.View = std::move(view);
    p.Kind = kind;
    p.Image = std::move(image);
    return p;
}

// With `seekNext` false the next-record position stays 0, so the record loop
// goes on where the reader stopped: the reader must consume exactly its record.
void WritePicture(Fr2Builder& b, const PictureRecord& p, bool seekNext = true) {
    const std::size_t nextAt = test::BeginObjectRecord(b, 1, 0);
    test::WriteViewRecord(b, p.View);
    b.Byte(p.Kind);
    if (b.Version() >= 24 && p.View.HVersion * 10 + p.View.LVersion > 10) b.Byte(2);  // blob type
    b.Int(p.End.value_or(static_cast<std::int32_t>(b.Size() + 4 + p.Image.size()))).Bytes(p.Image);
    if (seekNext) test::EndObjectRecord(b, nextAt);
}

void WriteLine(Fr2Builder& b, const ViewRecordFields& v, std::uint8_t page = 0, bool seekNext = true) {
    const std::size_t nextAt = test::BeginObjectRecord(b, 4, page);
    test::WriteViewRecord(b, v);
    if (seekNext) test::EndObjectRecord(b, nextAt);
}

void WriteSubreport(Fr2Builder& b, const ViewRecordFields& v, std::int32_t subPage, bool seekNext = true) {
    const std::size_t nextAt = test::BeginObjectRecord(b, 3, 0);
    test::WriteViewRecord(b, v);
    b.Int(subPage);
    if (seekNext) test::EndObjectRecord(b, nextAt);
}

using PictureLineSubreportTest = test::RecordReaderTest;

TEST_F(PictureLineSubreportTest, EveryImageKindIsKeptByteForByte) {
    const struct {
        std::uint8_t kind;
        TGraphicKind expected;
        std::string image;
    } cases[] = {
        {1, TGraphicKind::Bitmap, test::BitmapFile(4, 2)},
        {2, TGraphicKind::Metafile, test::PlaceableMetafileFile(100, 50, 1440)},
        {2, TGraphicKind::Metafile, test::EnhancedMetafileFile(2540, 1270)},
        {3, TGraphicKind::Icon, test::IconFile(16, 16)},
        // Bytes after the end-of-image marker stay, and reading goes on after them.
        {4, TGraphicKind::JPEGImage, test::JpegFile(8, 8) + std::string("\0\0pad", 5)},
    };
    for (const auto& c : cases) {
        Fr2Builder b = test::ReportStream(25);
        PictureRecord p = Picture(View("Photo"), c.kind, c.image);
        WritePicture(b, p, false);
        WriteLine(b, View("After"), 0, false);
        Convert(b);
        const TfrxPictureView& picture = Only<TfrxPictureView>();
        ASSERT_TRUE(picture.Picture().Graphic().has_value()) << int{c.kind};
        EXPECT_EQ(picture.Picture().Graphic()->Kind, c.expected);
        EXPECT_EQ(picture.Picture().Graphic()->Bytes, c.image);
        EXPECT_EQ(Entry(1).Result, RecordLogEntry::Outcome::Created) << Entry(1).Error;
        // The log carries the image too, so the FR2 template can be drawn from it.
        ASSERT_TRUE(Entry(1).HasPicture);
        EXPECT_EQ(Entry(1).Picture.Kind, c.expected);
        EXPECT_EQ(Entry(1).Picture.Bytes, c.image);
        EXPECT_EQ(Only<TfrxLineView>().Name(), "After");
    }
}

TEST_F(PictureLineSubreportTest, PictureWithoutImageReadsOnlyItsHeader) {
    // The blob type byte is stored for object versions above 10 (from stream version 24).
    const struct {
        int version;
        std::uint8_t hVersion, lVersion;
    } cases[] = {{25, 2, 1}, {25, 1, 0}, {24, 1, 1}, {23, 0, 0}, {22, 0, 0}};
    for (const auto& c : cases) {
        Fr2Builder b = test::ReportStream(c.version);
        PictureRecord p = Picture(View("Photo"));
        p.View.HVersion = c.hVersion;
        p.View.LVersion = c.lVersion;
        WritePicture(b, p, false);
        ViewRecordFields line = View("After");
        line.Width = 321;
        WriteLine(b, line, 0, false);
        Convert(b);
        EXPECT_TRUE(Only<TfrxPictureView>().Picture().Empty()) << c.version;
        const auto lines = Objects<TfrxLineView>();
        ASSERT_EQ(lines.size(), 1u) << c.version << " " << int{c.hVersion};
        EXPECT_EQ(lines.front()->Width(), 321) << c.version << " " << int{c.hVersion};
    }
}

TEST_F(PictureLineSubreportTest, PictureFlagsSetEachOptionToItsBit) {
    const struct {
        std::uint16_t flags;
        bool stretched, center, keepAspectRatio;
    } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                 {4, false, false, true},  {7, true, true, true}};
    for (const auto& c : cases) {
        Fr2Builder b = test::ReportStream(25);
        PictureRecord p = Picture(View("Photo"));
        p.View.Flags = c.flags;
        WritePicture(b, p);
        Convert(b);
        const TfrxPictureView& picture = Only<TfrxPictureView>();
        EXPECT_EQ(picture.Stretched, c.stretched) << c.flags;
        EXPECT_EQ(picture.Center, c.center) << c.flags;
        EXPECT_EQ(picture.KeepAspectRatio, c.keepAspectRatio) << c.flags;
    }
}

TEST_F(PictureLineSubreportTest, FirstTextLineIsTheDataFieldAsWritten) {
    Fr2Builder b = test::ReportStream(25);
    PictureRecord bracketed = Picture(View("Photo"));
    bracketed.View.Memo = {"[Staff.\"Photo\"]", "not used"};
    WritePicture(b, bracketed);
    PictureRecord accented = Picture(View("Logo"));
    accented.View.Memo = {"\xC9tiquette"};  // ANSI code page 1252
    WritePicture(b, accented);
    Convert(b);
    const auto pictures = Objects<TfrxPictureView>();
    ASSERT_EQ(pictures.size(), 2u);
    // No data set of that name: the later binding leaves it unchanged.
    EXPECT_EQ(pictures[0]->DataField, "[Staff.\"Photo\"]");
    EXPECT_EQ(pictures[1]->DataField, "\u00C9tiquette");
}

TEST_F(PictureLineSubreportTest, DamagedImageInAnOldStreamIsAnErrorAndReadingStaysInStep) {
    const std::string jpeg = test::JpegFile(8, 8);
    std::string placeable = test::PlaceableMetafileFile(100, 50, 1440);
    placeable[20] ^= 1;  // checksum
    std::string icon = test::IconFile(16, 16);
    icon[18] = '\x7F';  // image offset far past the end
    const struct {
        std::uint8_t kind;
        std::string image;
        std::string error;
    } cases[] = {
        {1, test::BitmapFile(4, 2).substr(0, 60), "unreadable bitmap: bitmap pixel data cut short"},
        {2, placeable, "unreadable metafile: placeable metafile header checksum does not match"},
        {3, icon, "unreadable icon: icon image 1 lies outside the file"},
        {4, jpeg.substr(0, jpeg.size() - 2), "unreadable JPEG image: JPEG image cut short"},
    };
    for (const auto& c : cases) {
        Fr2Builder b = test::ReportStream(23);
        PictureRecord p = Picture(View("Photo"), c.kind, c.image);
        p.View.Flags = 4;
        p.View.Memo = {"[Photo]"};
        WritePicture(b, p);
        WriteLine(b, View("After"));
        Convert(b);
        const TfrxPictureView& picture = Only<TfrxPictureView>();
        EXPECT_TRUE(picture.Picture().Empty()) << c.error;
        // The rest of the record still applies.
        EXPECT_TRUE(picture.KeepAspectRatio);
        EXPECT_FALSE(picture.Stretched);
        EXPECT_EQ(picture.DataField, "[Photo]");
        EXPECT_EQ(Entry(1).Result, RecordLogEntry::Outcome::Error);
        EXPECT_TRUE(Entry(1).Error.starts_with(c.error)) << Entry(1).Error;
        EXPECT_EQ(Only<TfrxLineView>().Name(), "After") << c.error;
    }
}

TEST_F(PictureLineSubreportTest, ImageRunningPastTheStreamEndIsAnError) {
    Fr2Builder b = test::ReportStream(23);
    PictureRecord p = Picture(View("Photo"), 4, "\xFF\xD8\xFF");
    p.End = static_cast<std::int32_t>(b.Size() + 1000);
    WritePicture(b, p);
    Convert(b);
    EXPECT_TRUE(Only<TfrxPictureView>().Picture().Empty());
    // Reading ends there rather than taking the three image bytes for records.
    EXPECT_TRUE(Entry(1).Error.ends_with("bytes runs past the end of the stream, 3 bytes left")) << Entry(1).Error;
    for (const RecordLogEntry& e : log.Entries) EXPECT_TRUE(e.Type == 255 || e.Type == 1 || e.Type == kPassesLogType);
}

TEST_F(PictureLineSubreportTest, HeaderWithoutImageBytesLeavesThePictureEmpty) {
    // The end position is stored right after the type byte and the view record;
    // these cases give it relative to the first byte after the end position.
    const struct {
        std::uint8_t kind;
        std::int32_t endShift;
        std::string image;
        std::string note;
    } cases[] = {
        {1, 0, "", "bitmap without image data: the picture is left empty"},
        {4, -10, "", "lies before the image data"},
        {0, -10, "", "lies before the image data"},
        {9, 0, "abcdef", "graphic kind 9 is no image kind: 6 image bytes skipped"},
    };
    for (const auto& c : cases) {
        Fr2Builder b = test::ReportStream(23);
        const std::size_t recordStart = b.Size();
        ViewRecordFields v = View("Photo");
        Fr2Builder probe(23);
        test::WriteViewRecord(probe, v);
        const auto afterEnd = static_cast<std::int32_t>(recordStart + 2 + probe.Size() + 1 + 4);
        PictureRecord p = Picture(v, c.kind, c.image);
        p.End = afterEnd + static_cast<std::int32_t>(c.image.size()) + c.endShift;
        WritePicture(b, p);
        WriteLine(b, View("After"));
        Convert(b);
        EXPECT_TRUE(Only<TfrxPictureView>().Picture().Empty()) << c.note;
        EXPECT_EQ(Entry(1).Result, RecordLogEntry::Outcome::Created) << Entry(1).Error;
        EXPECT_NE(Notes(Entry(1)).find(c.note), std::string::npos) << Notes(Entry(1));
        EXPECT_EQ(Only<TfrxLineView>().Name(), "After") << c.note;
    }
}

TEST_F(PictureLineSubreportTest, WrittenPictureCarriesTheStoredFile) {
    Fr2Builder b = test::ReportStream(25);
    const std::string bitmap = test::BitmapFile(2, 1);  // 62 bytes
    PictureRecord p = Picture(View("Photo", 10, 20), 1, bitmap);
    p.View.Width = 30;
    p.View.Height = 40;
    p.View.FrameTyp = 0;
    WritePicture(b, p);
    Convert(b);
    // "Data", 74 bytes of binary: 7 "TBitmap", the file's length 62, the file.
    EXPECT_EQ(Attrs(Only<TfrxPictureView>()),
              " Left=\"10\" Top=\"20\" Width=\"30\" Height=\"40\" KeepAspectRatio=\"False\""
              " Picture.PropData=\"04446174610A4A00000007544269746D61703E000000" +
                  frxStreamToHex(bitmap) +
                  "\" Stretched=\"False\" HightQuality=\"False\" Transparent=\"False\""
                  " TransparentColor=\"16777215\"");
}

TEST_F(PictureLineSubreportTest, SubreportLinksItsPageWhoseMarginsBecomeZero) {
    options.PrinterMargins = {10, 5, 10, 5};
    Fr2Builder b = test::ReportStream(25);
    test::WriteReportPage(b, "Page2");
    WriteSubreport(b, View("Sub", 20, 30), 1);
    WriteLine(b, View("OnMain", 100, 50), 0);
    WriteLine(b, View("OnSub", 100, 50), 1);
    Convert(b);
    auto* main = frxCast<TfrxReportPage>(report.Pages(0));
    auto* sub = frxCast<TfrxReportPage>(report.Pages(1));
    ASSERT_TRUE(main && sub);
    TfrxSubreport& subreport = Only<TfrxSubreport>(0);
    EXPECT_EQ(subreport.SubPage(), sub);
    EXPECT_EQ(sub->Subreport(), &subreport);
    EXPECT_EQ(sub->LeftMargin, 0);
    EXPECT_EQ(sub->TopMargin, 0);
    EXPECT_EQ(sub->RightMargin, 0);
    EXPECT_EQ(sub->BottomMargin, 0);
    EXPECT_EQ(main->LeftMargin, 10);
    EXPECT_EQ(main->BottomMargin, 5);
    // Objects of the sub-report's page keep their FR2 position.
    EXPECT_EQ(Only<TfrxLineView>(1).Left(), 100);
    EXPECT_EQ(Only<TfrxLineView>(1).Top(), 50);
    EXPECT_EQ(Only<TfrxLineView>(0).Left(), 62);
    EXPECT_EQ(Only<TfrxLineView>(0).Top(), 31);
    EXPECT_NE(Attrs(subreport).find(" Page=\"Page2\""), std::string::npos);
}

TEST_F(PictureLineSubreportTest, WrittenSubreportKeepsItsOwnFrameAndFillAndGetsNoHandler) {
    Fr2Builder b = test::ReportStream(25);
    test::WriteReportPage(b, "Page2");
    ViewRecordFields v = View("Sub", 20, 30);
    v.FrameTyp = 0;
    v.FillColor = 0x00FF00;
    v.BandAlign = 4;
    v.Tag = "sub";
    v.Script = {"Sub.Visible := True;"};
    WriteSubreport(b, v, 1);
    Convert(b);
    const TfrxSubreport& sub = Only<TfrxSubreport>();
    EXPECT_EQ(sub.Frame().Typ, 15);
    EXPECT_EQ(sub.FillHolder().Color(), 12632256);
    EXPECT_EQ(Attrs(sub), " Left=\"20\" Top=\"30\" Width=\"100\" Height=\"50\" Page=\"Page2\"");
    EXPECT_EQ(report.ScriptText.Text().find("SubOnBeforePrint"), std::string::npos);
}

TEST_F(PictureLineSubreportTest, SubreportPageIndexOutOfBoundsIsARecordError) {
    for (std::int32_t index : {2, -1}) {
        Fr2Builder b = test::ReportStream(23);
        test::WriteReportPage(b, "Page2");
        WriteSubreport(b, View("Sub"), index);
        WriteLine(b, View("After"));
        Convert(b);
        EXPECT_EQ(Only<TfrxSubreport>().SubPage(), nullptr);
        EXPECT_EQ(Entry(3).Result, RecordLogEntry::Outcome::Error);
        EXPECT_EQ(Entry(3).Error, "sub-report page index " + std::to_string(index) +
                                      " is out of bounds: the report has 2 pages");
        EXPECT_EQ(Only<TfrxLineView>().Name(), "After") << index;
    }
}

TEST_F(PictureLineSubreportTest, SubreportOnADialogPageIsNotLinked) {
    Fr2Builder b = test::ReportStream(25);
    test::WriteDialogPage(b, "Form1");
    WriteSubreport(b, View("Sub"), 1);
    Convert(b);
    EXPECT_EQ(Only<TfrxSubreport>().SubPage(), nullptr);
    EXPECT_EQ(Entry(3).Result, RecordLogEntry::Outcome::Created);
    EXPECT_EQ(Notes(Entry(3)), "sub-report page 1 is a dialog page: not linked\n");
    EXPECT_EQ(report.Pages(1)->Name(), "Form1");
}

TEST_F(PictureLineSubreportTest, SubreportNamesAPageThatHasNoName) {
    Fr2Builder body(25);
    test::WriteViewRecord(body, View("Sub"));
    body.Int(1);
    const std::vector<std::uint8_t> bytes = body.Data();
    CodePages codePages;
    Fr2Stream stream(bytes, codePages.Get(options.AnsiCodePage));
    stream.SetVersion(25);
    TfrxConvertState state(report, stream, codePages, options);
    auto* main = &report.Add<TfrxReportPage>();
    main->SetName("Page1");
    auto* unnamed = &report.Add<TfrxReportPage>();
    unnamed->LeftMargin = 20;
    state.SetPage(main);

    ReadSubReportView(state);

    EXPECT_EQ(unnamed->Name(), "Page2");
    EXPECT_EQ(unnamed->LeftMargin, 0);
    EXPECT_EQ(Only<TfrxSubreport>().SubPage(), unnamed);
}

TEST_F(PictureLineSubreportTest, LineStretchesWithFlagBitZeroAndTakesItsFrame) {
    const struct {
        std::uint16_t flags;
        TfrxStretchMode expected;
    } cases[] = {{0, TfrxStretchMode::smDontStretch},
                 {1, TfrxStretchMode::smMaxHeight},
                 {2, TfrxStretchMode::smDontStretch},
                 {3, TfrxStretchMode::smMaxHeight}};
    // Version 23 without next-record positions: each line must read exactly its record.
    Fr2Builder b = test::ReportStream(23);
    for (const auto& c : cases) {
        ViewRecordFields v = View("Line" + std::to_string(c.flags));
        v.Flags = c.flags;
        v.FrameTyp = 8;  // top
        v.FrameWidth = 2;
        v.FrameColor = 0xFF;
        WriteLine(b, v);
    }
    Convert(b);
    const auto lines = Objects<TfrxLineView>();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->Name(), "Line" + std::to_string(cases[i].flags));
        EXPECT_EQ(lines[i]->StretchMode, cases[i].expected) << cases[i].flags;
        EXPECT_EQ(lines[i]->Frame().Typ, ftTop);
        EXPECT_EQ(lines[i]->Frame().Width(), 2);
        EXPECT_EQ(lines[i]->Frame().Color(), 0xFF);
    }
}

TEST_F(PictureLineSubreportTest, WrittenLineCarriesItsFrameAndNoFill) {
    Fr2Builder b = test::ReportStream(25);
    ViewRecordFields v = View("Rule", 10, 20);
    v.Height = 0;
    v.Flags = 1;
    v.FrameTyp = 4;  // FR2 left
    v.FrameWidth = 1500;
    v.FrameColor = 0x0000FF;
    v.FrameStyle = 1;  // dash
    v.FillColor = 0x00FF00;  // a line has no fill
    v.BandAlign = 4;
    v.Tag = "rule";
    v.Script = {"Rule.Visible := True;"};
    WriteLine(b, v);
    Convert(b);
    EXPECT_EQ(Attrs(Only<TfrxLineView>()),
              " Align=\"baWidth\" Left=\"10\" Top=\"20\" Width=\"100\" Height=\"0\""
              " OnBeforePrint=\"RuleOnBeforePrint\" StretchMode=\"smMaxHeight\" Color=\"0\" TagStr=\"rule\""
              " Frame.Color=\"255\" Frame.Style=\"fsDash\" Frame.Typ=\"1\" Frame.Width=\"1.5\"");
}

}  // namespace
}  // namespace frx
