// --render on corpus templates: the files it writes, and where the pages put
// text objects.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "GuiTest.h"
#include "fr3model/Band.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "support/Corpus.h"
#include "ui/UiTestSupport.h"
#include "ui/render/ConversionDiff.h"
#include "ui/render/Fr2Template.h"
#include "ui/render/PageDrawing.h"
#include "ui/render/PageImages.h"
#include "ui/render/ReportFile.h"

using namespace frx;

class CorpusRenderTest : public QObject {
    Q_OBJECT
private slots:
    // The shared rows supply the name and codePage columns fetched below.
    void writesThreeImagesPerPage_data() {
        test::AddThreeScriptsRows();
    }
    void writesThreeImagesPerPage() {
        QFETCH(QString, name);
        QFETCH(int, codePage);
        QTemporaryDir folder;
        render::RenderRequest request;
        request.Input = QStringLiteral(FRF2FR3_CORPUS_DIR "/") + name;
        request.OutputDir = folder.filePath("out");
        request.CodePage = codePage;
        request.Scale = 0.5;
        // RenderTemplate returns the paths it wrote. The template is read again separately, with
        // the same code page, to count its pages: three files are expected per page.
        const QStringList written = render::RenderTemplate(request);
        const auto t = render::ReadFr2Template(render::ReadTemplateBytes(request.Input), codePage);
        QCOMPARE(written.size(), 3 * static_cast<int>(t.Pages().size()));
        // The output folder holds exactly the files reported, and no others.
        QCOMPARE(QDir(request.OutputDir).entryList(QDir::Files).size(), written.size());
        for (const QString& file : written) {
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(file));
            // Every file must load as an image and contain some ink, so a blank page fails.
            QVERIFY2(!test::InkBounds(image, image.rect()).isEmpty(), qPrintable(file));
        }
        // The side-by-side image is both pages at one scale.
        const QImage fr2(written[0]), fr3(written[1]), both(written[2]);
        // The width must be strictly greater than the two widths summed, so the combined image has
        // room beyond the two pages. Its height is that of the taller page.
        QVERIFY(both.width() > fr2.width() + fr3.width());
        QCOMPARE(both.height(), std::max(fr2.height(), fr3.height()));
    }

    void unreadableInputIsRefused() {
        QTemporaryDir folder;
        render::RenderRequest request;
        request.Input = folder.filePath("missing.frf");
        request.OutputDir = folder.filePath("out");
        // A missing input throws std::runtime_error before anything is written, so the output
        // folder stays empty.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, render::RenderTemplate(request));
        QVERIFY(QDir(request.OutputDir).entryList(QDir::Files).isEmpty());
    }

    // On every corpus page, each text object of a band starts inside that
    // band, where the page drawing puts them both.
    void textObjectsStartInsideTheirBands() {
        const auto files = test::CorpusFiles();
        QVERIFY(!files.empty());
        int checked = 0;
        for (const test::CorpusFile& file : files) {
            const auto t = render::ReadFr2Template(test::ReadBytes(file.Path), file.CodePage);
            for (const render::Fr2Page& page : t.Pages()) {
                const TfrxPage* converted = render::ConvertedPage(t, page);
                // Pages with no converted counterpart are skipped.
                if (!converted) continue;
                for (const TfrxComponent* c : converted->AllObjects()) {
                    const auto* band = frxCast<TfrxBand>(c->Parent());
                    // Only memo views whose parent is a band are checked.
                    if (!frxCast<TfrxCustomMemoView>(c) || !band) continue;
                    const QRectF memo = render::ObjectRect(*c), strip = render::ObjectRect(*band);
                    // A memo's top must lie between its band's top and bottom, each widened by
                    // half a unit to allow for rounding.
                    QVERIFY2(memo.top() >= strip.top() - 0.5 && memo.top() <= strip.bottom() + 0.5,
                             qPrintable(QString::fromStdString(file.Name + ": " + c->Name() + " in " + band->Name())));
                    ++checked;
                }
            }
        }
        // Over a thousand checks guard against the loops passing while testing next to nothing.
        QVERIFY(checked > 1000);
    }
};

FRX_GUI_TEST(CorpusRenderTest);
#include "CorpusRenderTest.moc"
