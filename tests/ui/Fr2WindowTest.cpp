// The FR2 window: one row per record, the selected record outlined, damaged
// records marked, and the comparison with the conversion.
#include <QComboBox>
#include <QProcess>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

#include "GuiFixtures.h"
#include "GuiTest.h"
#include "RecordingDialogs.h"
#include "support/Fr2Records.h"
#include "ui/Fr2Window.h"
#include "ui/Language.h"
#include "ui/PageCanvas.h"
#include "ui/TemplateWindows.h"
#include "ui/UiTestSupport.h"
#include "ui/render/Fr2PageDrawing.h"
#include "ui/render/ReportFile.h"

using namespace frx;

namespace {

// Reads the file's bytes, parses them with the given code page and hands the template to the
// window. The zoom is set to 1 because remembersItsSizeAndZoom shows a zoom carrying over between
// windows; page points then map to fixed widget points.
std::unique_ptr<ui::Fr2Window> OpenWindow(const QString& file, int codePage) {
    auto t = render::ReadFr2Template(render::ReadTemplateBytes(file), codePage);
    auto window = std::make_unique<ui::Fr2Window>(std::move(t), file);
    window->SetZoom(1);
    return window;
}

std::unique_ptr<ui::Fr2Window> OpenStream(const test::Fr2Builder& b) {
    const auto data = b.Data();
    // In-memory streams are read with code page 1252 under the name test.frf.
    auto window = std::make_unique<ui::Fr2Window>(render::ReadFr2Template(data, 1252), "test.frf");
    window->SetZoom(1);
    return window;
}

// The record offsets `frf2fr3 dump` lists, the passes' notes left out.
QStringList DumpedOffsets(const QString& file, int codePage) {
    QProcess dump;
    // Runs the command-line tool's dump on the same file and code page, waiting up to 60 seconds.
    // A timeout returns a marker that cannot match a window column, so the comparison fails with a
    // readable message.
    dump.start(FRF2FR3_CLI, {"dump", file, "--codepage", QString::number(codePage)});
    if (!dump.waitForFinished(60000)) return {"<dump did not finish>"};
    QStringList offsets;
    for (const QString& line : QString::fromUtf8(dump.readAllStandardOutput()).split('\n'))
        if (line.startsWith('@') && !line.contains("after reading")) offsets << line.mid(1).section(' ', 0, 0);
    return offsets;
}

QStringList Column(QTableWidget* table, int column) {
    QStringList cells;
    // Requires an item in every cell of the column.
    for (int row = 0; row < table->rowCount(); ++row) cells << table->item(row, column)->text();
    return cells;
}

// An 80 by 20 memo at (x, y) with one line of text, "text".
test::ViewRecordFields Memo(std::string name, std::int32_t x, std::int32_t y) {
    test::ViewRecordFields v;
    v.Name = std::move(name);
    v.X = x, v.Y = y, v.Width = 80, v.Height = 20;
    v.Memo = {"text"};
    return v;
}

}  // namespace

class Fr2WindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each test gets a fresh recorder, so the Errors it counts are only its own.
    void init() { dialogs_ = std::make_unique<test::RecordingDialogs>(); }
    void cleanup() { dialogs_.reset(); }

    void recordListHasOneRowPerDumpedRecord_data() {
        test::AddThreeScriptsRows();
    }
    void recordListHasOneRowPerDumpedRecord() {
        QFETCH(QString, name);
        QFETCH(int, codePage);
        const QString file = test::CorpusTemplate(name);
        auto window = OpenWindow(file, codePage);
        const QStringList dumped = DumpedOffsets(file, codePage);
        // More than ten records keeps the comparison from passing on a near-empty list.
        QVERIFY(dumped.size() > 10);
        // Column 0 of the record list holds the offsets, compared in order with the dump's.
        QCOMPARE(Column(window->Records(), 0), dumped);
    }

    void selectedRecordIsOutlinedOnItsPage() {
        test::Fr2Builder b = test::ReportStream(25);
        test::WriteMemoRecord(b, Memo("First", 40, 40));
        test::WriteMemoRecord(b, Memo("Second", 200, 100));
        b.Byte(253);
        auto window = OpenStream(b);
        window->resize(1400, 900);
        // Column 3 holds object names. The memo cannot be on row 0, because the stream's own
        // records come first.
        const int row = Column(window->Records(), 3).indexOf("Second");
        QVERIFY(row > 0);
        window->Records()->selectRow(row);
        // Row indices match the template's Records, so the selected row's record gives the
        // expected offset.
        QCOMPARE(window->SelectedOffset(), window->Template().Records[static_cast<std::size_t>(row)].Offset);
        auto* canvas = qobject_cast<ui::PageCanvas*>(window->findChildren<ui::PageCanvas*>().value(0));
        QVERIFY(canvas);
        const QImage image = canvas->grab().toImage();
        const QColor selection(0, 120, 215);
        // (200, 100) is the selected memo's top-left corner, where the outline is drawn in the
        // selection blue, within a tolerance of 60. The corner of the unselected memo at (40, 40)
        // must not show that colour.
        QVERIFY(test::IsNear(image.pixelColor(canvas->ToWidget(QPointF(200, 100)).toPoint()), selection, 60));
        QVERIFY(!test::IsNear(image.pixelColor(canvas->ToWidget(QPointF(40, 40)).toPoint()), selection, 60));
    }

    void unreadableRecordsAreMarkedWithTheirError() {
        test::Fr2Builder b = test::ReportStream(25);
        test::WriteMemoRecord(b, Memo("Fine", 10, 10));
        // The object record names page 3, which the stream does not have, so it cannot be read.
        const std::size_t nextAt = test::BeginObjectRecord(b, 7, 3);  // no page 3
        test::EndObjectRecord(b, nextAt);
        b.Byte(253);
        auto window = OpenStream(b);
        const QStringList results = Column(window->Records(), 5);
        int errors = 0;
        for (int row = 0; row < results.size(); ++row) {
            // Column 5 holds each record's result. A row is an error exactly when its result
            // starts with the error prefix, and those rows alone get the light red background in
            // column 0.
            const bool error = results[row].startsWith("错误: ");
            errors += error;
            QCOMPARE(window->Records()->item(row, 0)->background().color() == QColor(255, 210, 210), error);
        }
        // Only the record naming page 3 is an error.
        QCOMPARE(errors, 1);
    }

    // The strict conversion stops at a record it cannot read; that record is
    // marked with why, and those before it stay listed.
    void recordThatEndedTheConversionIsMarked() {
        test::Fr2Builder b = test::ReportStream(25);
        test::WriteMemoRecord(b, Memo("Fine", 10, 10));
        // The bad record starts where the byte 100 is written, right after the memo.
        const std::size_t badAt = b.Size();
        b.Byte(100);  // no record type
        auto window = OpenStream(b);
        const QStringList offsets = Column(window->Records(), 0), results = Column(window->Records(), 5);
        // There are three rows: the records before the memo, the memo, and the record that stopped
        // the conversion, which is listed at the offset of the byte 100.
        QCOMPARE(offsets.size(), 3);
        QCOMPARE(offsets.last(), QString::number(badAt));
        // The abort message numbers the bad record 3 and gives its type, 100.
        QVERIFY2(results.last().startsWith("转换中止: Error in frf file: record 3 (type 100)"), qPrintable(results.last()));
        for (int row = 0; row < offsets.size(); ++row)
            QCOMPARE(window->Records()->item(row, 0)->background().color() == QColor(255, 210, 210), row == 2);
        // The memo before it keeps its own result, without the abort note.
        QVERIFY(!results[1].contains("转换中止"));
    }

    void comparisonListsRenamedObjects() {
        // Two objects named alike: the conversion renames the second.
        test::Fr2Builder b = test::ReportStream(25);
        test::WriteMemoRecord(b, Memo("Twin", 10, 10));
        test::WriteMemoRecord(b, Memo("Twin", 10, 50));
        test::WriteMemoRecord(b, Memo("Alone", 10, 90));
        b.Byte(253);
        auto window = OpenStream(b);
        window->ShowComparison(0);
        QTableWidget* changes = window->Changes();
        // The table has one row, for the second Twin only. The first Twin and Alone keep their
        // names and places. Column 0 is the FR2 name, column 1 the new name, and column 2 the kind
        // of change.
        QCOMPARE(changes->rowCount(), 1);
        QCOMPARE(changes->item(0, 0)->text(), QString("Twin"));
        QVERIFY(changes->item(0, 1)->text() != "Twin");
        QVERIFY(!changes->item(0, 1)->text().isEmpty());
        QCOMPARE(changes->item(0, 2)->text(), QString("改名"));
    }

    void comparisonOfACorpusTemplateWithANameCollision() {
        // Code page 936 reads this template's Chinese names.
        auto window = OpenWindow(test::CorpusTemplate("bravesoftdz-r3pos/frfSalesOrder_针孔（210※140）标准样式.frf"), 936);
        window->ShowComparison(0);
        const QStringList fr2 = Column(window->Changes(), 0), fr3 = Column(window->Changes(), 1);
        // The band 分组脚1 is one of the renamed objects; its new name is expected to be
        // GroupFooter1.
        const int row = fr2.indexOf("分组脚1");
        QVERIFY(row >= 0);
        QCOMPARE(fr3[row], QString("GroupFooter1"));
        QVERIFY(window->Changes()->item(row, 2)->text().contains("改名"));
        // The conversion keeps every place and size on this page (margins
        // and band-relative places included): the two renamed bands are all.
        QCOMPARE(window->Changes()->rowCount(), 2);
    }

    void remembersItsSizeAndZoom() {
        test::Fr2Builder b = test::ReportStream(25);
        b.Byte(253);
        const auto data = b.Data();
        {
            // The first window is accepted and destroyed inside its own block before the second
            // opens. The second, opened on a different file name, starts with the zoom and size
            // set on the first.
            ui::Fr2Window first(render::ReadFr2Template(data, 1252), "a.frf");
            first.SetZoom(2);
            first.resize(640, 480);
            first.accept();
        }
        ui::Fr2Window second(render::ReadFr2Template(data, 1252), "b.frf");
        QCOMPARE(second.Zoom(), 2.0);
        QCOMPARE(second.size(), QSize(640, 480));
    }

    void speaksEnglishWhenAsked() {
        // English is installed before the window is built. The translators are removed afterwards
        // so later tests run without them; the texts checked were set when the window was built.
        QVERIFY(ui::InstallLanguage(*QCoreApplication::instance(), ui::Language::English));
        test::Fr2Builder b = test::ReportStream(25);
        test::WriteMemoRecord(b, Memo("Only", 10, 10));
        b.Byte(253);
        auto window = OpenStream(b);
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QCOMPARE(window->Records()->horizontalHeaderItem(0)->text(), QString("Offset"));
        QCOMPARE(window->Tabs()->tabText(0), QString("Page 1"));
        QCOMPARE(window->Tabs()->tabText(1), QString("Compare"));
        QCOMPARE(window->findChild<QToolBar*>()->actions().value(0)->text(), QString("Fit width"));
    }

    void damagedTemplateGoesToTheGeneralErrorMessage() {
        // The cut-short file is opened through OpenFr2Window with no parent. Exactly one error is
        // recorded, and it names the file.
        test::CurrentScratchFolder folder;
        const QString file = folder.File("cut.frf");
        test::WriteCutShortTemplate(file);
        ui::OpenFr2Window(nullptr, file, 1250);
        QCOMPARE(dialogs_->Errors.size(), 1);
        QVERIFY2(dialogs_->Errors[0].contains("cut.frf"), qPrintable(dialogs_->Errors[0]));
    }

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
};

FRX_GUI_TEST(Fr2WindowTest);
#include "Fr2WindowTest.moc"
