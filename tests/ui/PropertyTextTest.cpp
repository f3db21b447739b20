// The property list's text forms on real conversions: every property of
// every component shows, and setting each editable one to what it shows
// changes nothing that is saved.
#include <QTest>

#include "GuiTest.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "support/Corpus.h"
#include "ui/PropertyText.h"
#include "ui/render/Fr2Template.h"

using namespace frx;

class PropertyTextTest : public QObject {
    Q_OBJECT
private slots:
    // For every corpus template, each editable property is set to the text it shows. The test then
    // requires the report to save byte for byte as before, so showing and parsing round-trip for
    // every editable property.
    void shownValuesSetBackUnchanged() {
        const auto files = test::CorpusFiles();
        QVERIFY(!files.empty());
        int rows = 0;
        for (const test::CorpusFile& file : files) {
            auto t = render::ReadFr2Template(test::ReadBytes(file.Path), file.CodePage);
            // A template that cannot be read is skipped rather than failed, since only successful
            // conversions are under test.
            if (!t.Error.empty()) continue;
            TfrxReport& report = *t.Report;
            const std::string before = SaveReportToString(report);
            std::vector<TfrxComponent*> all = report.AllObjects();
            // The report is added to the list so that its own property rows are walked along with
            // those of its objects.
            all.push_back(&report);
            for (TfrxComponent* c : all)
                for (const ui::PropertyRow& row : ui::PropertyRows(*c)) {
                    const QString text = ui::PropertyText(row);
                    ui::DisplayText(row);
                    if (!ui::IsEditable(row)) continue;
                    ui::SetPropertyText(row, text);
                    // The text must also read back identically right after the set, before the
                    // whole-report comparison.
                    QCOMPARE(ui::PropertyText(row), text);
                    ++rows;
                }
            QVERIFY2(SaveReportToString(report) == before, file.Name.c_str());
        }
        // The corpus must yield more than 10000 editable rows, so the test fails if the corpus
        // shrinks or most properties stop being editable.
        QVERIFY(rows > 10000);
    }

    void textForms_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("colour") << "Frame.Color" << "#102030" << "#102030";
        // Each row pairs an input with its displayed form. Colour names are accepted in any case
        // and shown in their usual spelling.
        QTest::newRow("no colour") << "Fill.BackColor" << "clnone" << "clNone";
        QTest::newRow("system colour") << "Fill.ForeColor" << "$FF00000F" << "$FF00000F";
        // Set members are shown without spaces and in a fixed order, whatever order they were
        // entered in.
        QTest::newRow("set") << "Frame.Typ" << "[ftTop, ftLeft]" << "[ftLeft,ftTop]";
        QTest::newRow("empty set") << "Frame.Typ" << "[]" << "[]";
        // An enumeration value may be entered by its ordinal, and it is shown by name.
        QTest::newRow("enumeration by number") << "HAlign" << "2" << "haCenter";
        QTest::newRow("float") << "GapX" << "0.1" << "0.1";
        // A trailing newline is kept, so text ending in an empty line round-trips.
        QTest::newRow("text with empty last line") << "Text" << "a\n" << "a\n";
        QTest::newRow("empty text") << "Text" << "" << "";
    }
    void textForms() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        TfrxReport report;
        TfrxMemoView memo(&report);
        // Rows are matched by their dotted path. The first match decides the result and returns,
        // and QFAIL is reached only if no row has that path.
        for (const ui::PropertyRow& row : ui::PropertyRows(memo))
            if (QString::fromStdString(row.Path) == path) {
                ui::SetPropertyText(row, text);
                QCOMPARE(ui::PropertyText(row), shown);
                return;
            }
        QFAIL("no such property");
    }

    // A view's hyperlink and hint live in a block made on the first edit; an
    // edit must never reach the shared empty values other views read.
    void editsReachOnlyTheirOwnView() {
        // set == 2 below proves that both paths exist among the edited memo's rows. The untouched
        // memo shares the report and must still read empty values.
        TfrxReport report;
        TfrxMemoView edited(&report);
        const TfrxMemoView untouched(&report);
        int set = 0;
        for (const ui::PropertyRow& row : ui::PropertyRows(edited)) {
            const QString path = QString::fromStdString(row.Path);
            if (path == "Hyperlink.Value" || path == "Hint") {
                ui::SetPropertyText(row, "x");
                ++set;
            }
        }
        QCOMPARE(set, 2);
        QCOMPARE(edited.Hyperlink().Value, std::string("x"));
        QCOMPARE(edited.Hint(), std::string("x"));
        QCOMPARE(untouched.Hyperlink().Value, std::string());
        QCOMPARE(untouched.Hint(), std::string());
        // A memo created after the edit must also see empty values.
        QCOMPARE(TfrxMemoView(&report).Hyperlink().Value, std::string());
    }
};

FRX_GUI_TEST(PropertyTextTest);
#include "PropertyTextTest.moc"
