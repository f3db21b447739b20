// Small scenes drawn by the page drawing, checked by their pixels.
#include <QBuffer>
#include <QPainter>
#include <QtTest>

#include "fr3model/ChartView.h"
#include "fr3model/DataBand.h"
#include "fr3model/ButtonControls.h"
#include "fr3model/LineView.h"
#include "fr3model/ShapeView.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/Report.h"
#include "GuiTest.h"
#include "support/Fr2Records.h"
#include "ui/UiTestSupport.h"
#include "ui/render/Fr2PageDrawing.h"
#include "ui/render/Fr2Template.h"
#include "ui/render/PageImages.h"
#include "ui/render/ViewDrawing.h"

using namespace frx;

namespace {

// Model colours keep red in the low byte and blue in the high byte. The pixel checks below compare
// kRed with Qt::red and kBlue with Qt::blue.
constexpr std::int32_t kRed = 0x0000FF, kBlue = 0xFF0000;

// The memo is created and owned by the page. Its bounds are in model units, which match image
// pixels at scale 1 in a PageScene.
TfrxMemoView* AddMemo(TfrxReportPage* page, double x, double y, double w, double h) {
    auto* memo = &page->Add<TfrxMemoView>();
    memo->SetBounds(x, y, w, h);
    return memo;
}

// Encodes the image in the named Qt format, so a picture can be handed to the model as encoded
// file bytes instead of as a QImage.
QByteArray ImageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

class PageDrawingTest : public QObject {
    Q_OBJECT
private slots:
    // The same scene is drawn at three zoom factors, so positions and frame widths must scale with
    // the factor.
    void memoWithFrameAndFillAtItsPlace_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
        QTest::newRow("50 %") << 0.5;
    }
    // The memo covers x 40 to 140 and y 60 to 110. Points at x 40 and y 110 fall on the frame's
    // left and bottom edges. The white points lie 10 units beyond those edges (30 and 120), and at
    // x 150 past the right edge at 140.
    void memoWithFrameAndFillAtItsPlace() {
        QFETCH(double, scale);
        test::PageScene scene;
        TfrxMemoView* memo = AddMemo(scene.Page, 40, 60, 100, 50);
        memo->SetColor(kRed);
        memo->Frame().Typ = ftLeft | ftRight | ftTop | ftBottom;
        memo->Frame().SetWidth(4);
        memo->Frame().SetColor(kBlue);
        const QImage image = render::RenderPage(*scene.Page, scale);
        // Model coordinates are multiplied by the scale and truncated. At 200 % the point (90, 85)
        // reads pixel (180, 170). At 50 % it reads (45, 42).
        auto at = [&](double x, double y) { return image.pixelColor(int(x * scale), int(y * scale)); };
        QVERIFY(test::IsNear(at(90, 85), Qt::red));      // inside: the fill
        QVERIFY(test::IsNear(at(40, 85), Qt::blue));     // left side of the frame
        QVERIFY(test::IsNear(at(90, 110), Qt::blue));    // bottom side
        QVERIFY(test::IsNear(at(30, 85), Qt::white));    // left of it
        QVERIFY(test::IsNear(at(90, 120), Qt::white));   // below it
        QVERIFY(test::IsNear(at(150, 85), Qt::white));   // right of it
    }

    // The memo sits at the page's own origin, so it can only appear at (38, 76) and onward if the
    // margins shift it. The red point is the memo's centre, 20 pixels into the 40 by 40 box.
    void marginsShiftObjects() {
        test::PageScene scene;
        scene.Page->LeftMargin = 10;
        scene.Page->TopMargin = 20;
        AddMemo(scene.Page, 0, 0, 40, 40)->SetColor(kRed);
        const QImage image = render::RenderPage(*scene.Page, 1);
        // 10 mm and 20 mm at 3.78 pixels a millimetre.
        QVERIFY(test::IsNear(image.pixelColor(38 + 20, 76 + 20), Qt::red));
        // x 30 is left of the shifted memo's left edge at 38, on the memo's middle row.
        QVERIFY(test::IsNear(image.pixelColor(30, 96), Qt::white));
        // y 70 is above the shifted memo's top edge at 76.
        QVERIFY(test::IsNear(image.pixelColor(58, 70), Qt::white));
    }

    void objectsOnABandKeepTheirPageLeft() {
        // A horizontal band spans the page whatever its Left; objects on it
        // take their Left from the page and their Top from the band.
        test::PageScene scene;
        scene.Page->LeftMargin = 10;
        // The band's Left of -38 is exactly minus the 38-pixel margin. If the band's Left were
        // added, a child would start at page pixel 0 instead of 38.
        auto* band = &scene.Page->Add<TfrxMasterData>();
        band->SetBounds(-38, 100, 700, 60);
        TfrxMemoView* memo = AddMemo(scene.Page, 0, 0, 40, 20);
        // The memo's bounds are set after reparenting, so its Top of 10 is taken relative to the
        // band's Top of 100.
        memo->SetParent(*band);
        memo->SetBounds(50, 10, 40, 20);
        memo->SetColor(kRed);
        const QImage image = render::RenderPage(*scene.Page, 1);
        // x is margin 38 plus the memo's Left 50 plus half its width 20, which gives 108. y is
        // band Top 100 plus memo Top 10 plus half its height 10, which gives 120.
        QVERIFY(test::IsNear(image.pixelColor(38 + 50 + 20, 100 + 10 + 10), Qt::red));
        // x 70 is 38 - 38 + 50 + 20, where the memo would land if the band's Left were counted.
        QVERIFY(!test::IsNear(image.pixelColor(50 + 20, 100 + 10 + 10), Qt::red));
    }

    void rotatedTextRunsUpwards() {
        // The same wide text, once flat and once turned by 90 degrees.
        const QString text = "WWWWWWWWWW";
        // Each is filled with the ink box of one pass of the loop, one for rotation 0 and one for
        // rotation 90.
        QRect flat, turned;
        // Each pass builds a fresh scene, so the two drawings do not share a page.
        for (int rotation : {0, 90}) {
            test::PageScene scene;
            TfrxMemoView* memo = AddMemo(scene.Page, 100, 100, 220, 220);
            memo->SetText(text.toStdString());
            memo->Font().SetHeight(-20);
            memo->HAlign = TfrxHAlign::haCenter;
            memo->VAlign = TfrxVAlign::vaCenter;
            memo->SetRotation(rotation);
            const QImage image = render::RenderPage(*scene.Page, 1);
            (rotation ? turned : flat) = test::InkBounds(image, QRect(100, 100, 220, 220));
        }
        // Both must contain ink before their proportions mean anything.
        QVERIFY(!flat.isEmpty() && !turned.isEmpty());
        // Ten W's on one line are expected to be more than three times wider than they are tall.
        // The turned text must show the same ratio the other way up.
        QVERIFY(flat.width() > 3 * flat.height());
        QVERIFY(turned.height() > 3 * turned.width());
        // The turned text's height may differ from the flat width by at most 3 pixels, so rotation
        // keeps the text's length.
        QVERIFY(qAbs(turned.height() - flat.width()) <= 3);
    }

    void wrappedTextStaysInItsBox() {
        test::PageScene scene;
        TfrxMemoView* memo = AddMemo(scene.Page, 50, 50, 120, 200);
        memo->SetText("many words that cannot possibly fit on one line of this narrow box");
        memo->WordWrap = true;
        const QImage image = render::RenderPage(*scene.Page, 1);
        // The whole image is scanned rather than the box alone, so any ink that spills outside the
        // memo fails the containment check.
        const QRect ink = test::InkBounds(image, image.rect());
        QVERIFY(!ink.isEmpty());
        QVERIFY(QRect(50, 50, 120, 200).contains(ink));
        // A single line at the default font would stay well under 40 pixels high, so this checks
        // that the text wrapped.
        QVERIFY(ink.height() > 40);  // several lines
    }

    void lines_data() {
        QTest::addColumn<bool>("diagonal");
        QTest::addColumn<double>("height");
        QTest::addColumn<QPoint>("inked");
        QTest::addColumn<QPoint>("blank");
        // Points are given relative to y 200 and shifted by the offset in the test. The line runs
        // from (10, 210) to (110, 310), so (60, 260) is its midpoint and (100, 220) lies above it.
        QTest::newRow("diagonal") << true << 100.0 << QPoint(60, 60) << QPoint(100, 20);
        // A height of -100 makes the line rise from (10, 210) to (110, 110). Its midpoint is (60,
        // 160), and (60, 260) below it stays blank.
        QTest::newRow("diagonal upwards") << true << -100.0 << QPoint(60, -40) << QPoint(60, 60);
        // With height 0 the line lies along y 210, so (60, 210) is inked and (60, 260), 50 pixels
        // below, is not.
        QTest::newRow("horizontal") << false << 0.0 << QPoint(60, 10) << QPoint(60, 60);
    }
    void lines() {
        QFETCH(bool, diagonal);
        QFETCH(double, height);
        QFETCH(QPoint, inked);
        QFETCH(QPoint, blank);
        test::PageScene scene;
        auto* line = &scene.Page->Add<TfrxLineView>();
        line->SetBounds(10, 210, 100, height);
        line->Diagonal = diagonal;
        line->Frame().SetWidth(3);
        const QImage image = render::RenderPage(*scene.Page, 1);
        const QPoint offset(0, 200);
        // Darkness is checked instead of a particular colour, because the line's frame colour is
        // never set here.
        QVERIFY(qGray(image.pixel(inked + offset)) < 100);
        QVERIFY(test::IsNear(image.pixelColor(blank + offset), Qt::white));
    }

    void pictures_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("format");
        // The kind is stored as an int and cast back to TGraphicKind in the test. Each row pairs a
        // graphic kind with the Qt format that encodes matching bytes.
        QTest::newRow("bitmap") << int(TGraphicKind::Bitmap) << QByteArray("BMP");
        QTest::newRow("JPEG") << int(TGraphicKind::JPEGImage) << QByteArray("JPEG");
        QTest::newRow("icon") << int(TGraphicKind::Icon) << QByteArray("ICO");
    }
    void pictures() {
        QFETCH(int, kind);
        QFETCH(QByteArray, format);
        // Left half green, right half blue, stretched over 80 x 40 pixels.
        QImage source(16, 8, QImage::Format_RGB32);
        source.fill(Qt::green);
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < 16; ++x) source.setPixelColor(x, y, Qt::blue);
        test::PageScene scene;
        auto* picture = &scene.Page->Add<TfrxPictureView>();
        picture->SetBounds(100, 100, 80, 40);
        picture->Stretched = true;
        picture->KeepAspectRatio = false;
        // The encoded bytes pass through std::string, which is built from the byte array's data
        // and size, so zero bytes inside the file survive.
        picture->Picture().SetGraphic(static_cast<TGraphicKind>(kind), ImageBytes(source, format).toStdString());
        const QImage image = render::RenderPage(*scene.Page, 1);
        QVERIFY(test::IsNear(image.pixelColor(115, 120), Qt::green));
        QVERIFY(test::IsNear(image.pixelColor(165, 120), Qt::blue));
        // 95 and 185 are 5 pixels outside the box on the left and right, so the stretched picture
        // must not overflow its bounds.
        QVERIFY(test::IsNear(image.pixelColor(95, 120), Qt::white));
        QVERIFY(test::IsNear(image.pixelColor(185, 120), Qt::white));
    }

    void shapes_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QPoint>("filled");
        QTest::addColumn<QPoint>("empty");
        // The shape spans (100, 100) to (200, 180).
        QTest::newRow("rectangle") << int(TfrxShapeKind::skRectangle) << QPoint(103, 103) << QPoint(205, 140);
        // Ellipse: the centre is filled, while (104, 104) lies inside the bounding box but outside
        // the curve.
        QTest::newRow("ellipse") << int(TfrxShapeKind::skEllipse) << QPoint(150, 140) << QPoint(104, 104);
        // Triangle: (150, 175) near the middle of the bottom edge is filled and (110, 110) near
        // the top left is empty, so the base is at the bottom.
        QTest::newRow("triangle") << int(TfrxShapeKind::skTriangle) << QPoint(150, 175) << QPoint(110, 110);
        // Diamond: the centre is filled and (195, 175), near the bottom right corner of the
        // bounds, is outside the diamond.
        QTest::newRow("diamond") << int(TfrxShapeKind::skDiamond) << QPoint(150, 140) << QPoint(195, 175);
    }
    void shapes() {
        QFETCH(int, shape);
        QFETCH(QPoint, filled);
        QFETCH(QPoint, empty);
        test::PageScene scene;
        auto* view = &scene.Page->Add<TfrxShapeView>();
        view->SetBounds(100, 100, 100, 80);
        view->Shape = static_cast<TfrxShapeKind>(shape);
        // The shape is given only a red fill, so the checks can tell fill from page.
        view->FillHolder().SetColor(kRed);
        const QImage image = render::RenderPage(*scene.Page, 1);
        QVERIFY(test::IsNear(image.pixelColor(filled), Qt::red));
        QVERIFY(test::IsNear(image.pixelColor(empty), Qt::white));
    }

    // Both memos share the same size and fill, and they differ only in whether a highlight exists.
    // The mark is the only thing that may tell them apart.
    void memoWithAHighlightIsMarkedInItsCorner() {
        test::PageScene scene;
        TfrxMemoView* plain = AddMemo(scene.Page, 20, 20, 100, 40);
        TfrxMemoView* conditional = AddMemo(scene.Page, 20, 100, 100, 40);
        // Only the condition is set. The highlight's other settings keep their defaults.
        conditional->Highlights().Add().Condition = "<Value> > 0";
        conditional->SetColor(kBlue);
        plain->SetColor(kBlue);
        const QImage image = render::RenderPage(*scene.Page, 1);
        // Top right-hand corner: the mark only where a condition is.
        QVERIFY(test::IsNear(image.pixelColor(117, 102), render::kHighlightMarkColor));
        QVERIFY(test::IsNear(image.pixelColor(117, 22), Qt::blue));
        // The rest shows the memo's own look, not the highlight's (red font, no fill).
        QVERIFY(test::IsNear(image.pixelColor(60, 120), Qt::blue));
        QVERIFY(test::IsNear(image.pixelColor(105, 120), Qt::blue));
    }

    void chartIsABoxNamingItsSeries() {
        test::PageScene scene;
        auto* converted = &scene.Page->Add<TfrxChartView>();
        converted->SetName("Chart1");
        converted->SetBounds(20, 20, 200, 120);
        converted->Chart().Series = {{TChartSeriesClass::Line}, {TChartSeriesClass::Bar}, {TChartSeriesClass::Line}};
        // The label gives class and name on the first line, then the series count with a count for
        // each series class. Here TLineSeries comes before TBarSeries.
        QCOMPARE(render::BoxLabel(*converted), QString("TfrxChartView Chart1\n3 series: TLineSeries ×2, TBarSeries ×1"));
        // A chart read from a file holds its stream as read, its series only there.
        TChart pie;
        pie.Series = {{TChartSeriesClass::Pie}};
        auto* loaded = &scene.Page->Add<TfrxChartView>();
        loaded->SetName("Chart2");
        // This chart's series exist only inside the saved stream, so the label has to read them
        // from it.
        loaded->SetChartStream(SaveChartToStream(pie));
        QCOMPARE(render::BoxLabel(*loaded), QString("TfrxChartView Chart2\n1 series: TPieSeries ×1"));
        // Once the stream cannot be read, the label falls back to counting SeriesData entries and
        // gives no class names.
        loaded->SetChartStream("TPF0 damaged");
        loaded->SeriesData().Add();
        QCOMPARE(render::BoxLabel(*loaded), QString("TfrxChartView Chart2\n1 series"));
        // A readable stream with no series gives "no series", even though SeriesData still holds
        // the entry added above, so a readable stream takes precedence.
        loaded->SetChartStream(SaveChartToStream(TChart{}));
        QCOMPARE(render::BoxLabel(*loaded), QString("TfrxChartView Chart2\nno series"));

        const QImage image = render::RenderPage(*scene.Page, 1);
        // (30, 30) lies inside the first chart's box at (20, 20), and it must show the label box's
        // tinted background within 4 per channel.
        QVERIFY(test::IsNear(image.pixelColor(30, 30), QColor(240, 244, 250), 4));  // the box, not the chart's white
    }

    void dialogPageIsAFormWithItsControls() {
        test::PageScene scene;
        // The dialog page belongs to the report, not to the scene's report page, and it is drawn
        // on its own.
        auto* dialog = &scene.Report->Add<TfrxDialogPage>();
        dialog->SetBounds(0, 0, 300, 200);
        auto* button = &dialog->Add<TfrxButtonControl>();
        button->SetBounds(20, 30, 80, 25);
        button->Caption = "OK";
        const QImage image = render::RenderPage(*dialog, 1);
        // At scale 1 the image is exactly the dialog's bounds, so the frame and caption are drawn
        // inside those 300 by 200 pixels.
        QCOMPARE(image.size(), QSize(300, 200));
        // The client area begins under the caption, inside the frame.
        const QPoint client(int(TfrxDialogPage::kFrameWidth), int(TfrxDialogPage::kFrameWidth + TfrxDialogPage::kCaptionHeight));
        // The button is at (20, 30) in the client area, so (22, 32) is 2 pixels inside its top
        // left corner.
        QVERIFY(test::IsNear(image.pixelColor(client + QPoint(22, 32)), QColor(225, 225, 225), 10));  // button face
        QVERIFY(test::IsNear(image.pixelColor(client + QPoint(150, 120)), QColor(240, 240, 240), 10));
        // The button face at about 225 grey is lighter than InkBounds' threshold, so only the
        // caption's text counts as ink here.
        QVERIFY(!test::InkBounds(image, QRect(client + QPoint(20, 30), QSize(80, 25))).isEmpty());  // its caption
    }

    void fr2MemoIsDrawnFromItsRecord() {
        test::ViewRecordFields v;
        v.Name = "Boxed";
        // The memo covers x 30 to 90 and y 40 to 70.
        v.X = 30, v.Y = 40, v.Width = 60, v.Height = 30;
        v.FillColor = kRed;
        // In the listed bit order, the value 2 is the second bit, bottom, so only the bottom side
        // should be drawn.
        v.FrameTyp = 2;  // FR2 bits: right, bottom, left, top
        v.FrameWidth = 3;
        v.FrameColor = kBlue;
        test::Fr2Builder b = test::ReportStream(25);
        test::WriteMemoRecord(b, v);
        b.Byte(253);
        const auto data = b.Data();
        // The record bytes are read back as a template with code page 1252, and the template must
        // yield one page holding the one memo.
        const render::Fr2Template t = render::ReadFr2Template(data, 1252);
        const auto pages = t.Pages();
        QCOMPARE(pages.size(), std::size_t(1));
        QCOMPARE(pages[0].Objects.size(), std::size_t(1));
        const QImage image = render::RenderFr2Page(pages[0], 1);
        QVERIFY(test::IsNear(image.pixelColor(60, 55), Qt::red));
        QVERIFY(test::IsNear(image.pixelColor(60, 70), Qt::blue));  // the bottom side only
        // x 31 and x 89 sit just inside the left and right edges and still show the fill, so no
        // side frames were drawn there.
        QVERIFY(test::IsNear(image.pixelColor(31, 55), Qt::red));
        QVERIFY(test::IsNear(image.pixelColor(89, 55), Qt::red));
        QVERIFY(test::IsNear(image.pixelColor(25, 55), Qt::white));
        // y 75 is 5 pixels below the memo, past the 3-pixel bottom frame.
        QVERIFY(test::IsNear(image.pixelColor(60, 75), Qt::white));
    }
};

FRX_GUI_TEST(PageDrawingTest);
#include "PageDrawingTest.moc"
