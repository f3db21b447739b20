// The FR3 window on corpus templates: tree, selection, property editing,
// moving with the mouse, undo, saving.
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QListWidget>
#include <QTabWidget>
#include <QUndoStack>
#include <set>

#include "GuiFixtures.h"
#include "GuiTest.h"
#include "RecordingDialogs.h"
#include "fr3model/Memo.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3model/Variables.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"
#include "support/Fr2Records.h"
#include "ui/Fr3Window.h"
#include "ui/PageCanvas.h"
#include "ui/PropertyText.h"
#include "ui/TemplateWindows.h"
#include "ui/UiTestSupport.h"
#include "ui/render/PageDrawing.h"
#include "ui/render/ReportFile.h"

using namespace frx;

namespace {

// A Chinese template with bands, many memos, lines and a rename.
const QString kSalesOrder = QStringLiteral("bravesoftdz-r3pos/frfSalesOrder_针孔（210※140）标准样式.frf");

// The corpus path serves both for loading and as the window's file name. Zoom 1 makes page points
// and widget points line up for the pixel and mouse checks below.
std::unique_ptr<ui::Fr3Window> OpenWindow(const QString& name, int codePage) {
    auto window = std::make_unique<ui::Fr3Window>(render::LoadReportFile(test::CorpusTemplate(name), codePage),
                                                  test::CorpusTemplate(name));
    window->SetZoom(1);
    return window;
}

// Returns the first memo, in AllObjects order, that has text and is wider than 20, or nullptr if
// there is none. The width leaves room for the corner and centre points used on it.
TfrxMemoView* FirstMemoWithText(TfrxReport& report) {
    for (TfrxComponent* c : report.AllObjects())
        if (auto* memo = frxCast<TfrxMemoView>(c); memo && !memo->Memo().Empty() && memo->Width() > 20) return memo;
    return nullptr;
}

// Each tree item stores its component's address under Qt::UserRole. The tree is searched item by
// item; nullptr means the component is not listed.
QTreeWidgetItem* TreeItemOf(QTreeWidget* tree, const TfrxComponent* c) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).value<void*>() == c) return *it;
    return nullptr;
}

// Column 0 holds the property path and column 1 the shown text. "<missing>" tells a property that
// is absent apart from one shown empty.
QString PropertyShown(QTableWidget* table, const QString& path) {
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == path) return table->item(row, 1)->text();
    return "<missing>";
}

// The page shown, as drawn on the screen.
QImage CanvasImage(ui::Fr3Window& window) { return window.Canvas(window.PageTabs()->currentIndex())->grab().toImage(); }

QPoint WidgetPoint(ui::PageCanvas* canvas, QPointF page) { return canvas->ToWidget(page).toPoint(); }

void SendMouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    // The event's button is always Qt::LeftButton, while buttons gives what is held: LeftButton on
    // press and move, NoButton on release. sendEvent delivers at once, so the model has changed
    // before the caller's next line.
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Every published property of the report (its script among them) and its
// components as the property list shows it, one line each, and the variables.
QStringList ModelLines(TfrxReport& report) {
    // The report comes first, then AllObjects in order, then the variables. Two loads of the same
    // structure give lines in the same order, which ChangedLines relies on.
    QStringList lines;
    std::vector<TfrxComponent*> components{&report};
    for (TfrxComponent* c : report.AllObjects()) components.push_back(c);
    for (TfrxComponent* c : components)
        for (const ui::PropertyRow& row : ui::PropertyRows(*c))
            lines << QString::fromStdString(std::string(c->ClassName()) + " " + c->Name() + " " + row.Path + " = ") + ui::PropertyText(row);
    for (const auto& v : report.Variables)
        lines << QString::fromStdString("variable " + v->Name + " = " + v->Value.ToText());
    return lines;
}

// The lines of `after` that differ from those of `before`; the structure must be the same.
QStringList ChangedLines(const QStringList& before, const QStringList& after) {
    // Lines are compared by position. Different counts give one marker line, so any comparison
    // with an expected list fails visibly.
    if (before.size() != after.size()) return {"<not the same components>"};
    QStringList changed;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) changed << after[i];
    return changed;
}

// Saves through the window's "另存为…" as the user would, the dialog answered with `path`.
void SaveThroughDialog(ui::Fr3Window& window, test::RecordingDialogs& dialogs, const QString& path) {
    // The action is found by its Chinese label. The path is queued as the dialog's answer, and an
    // empty queue after the trigger shows the dialog took it.
    QAction* saveAs = nullptr;
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == QStringLiteral("另存为…")) saveAs = action;
    QVERIFY(saveAs);
    dialogs.NextFiles << path;
    saveAs->trigger();
    QVERIFY(dialogs.NextFiles.isEmpty());
}

// The window on an ".fr3" copy of the template saved as `source`, so that
// what the window starts from is what a file holds.
std::unique_ptr<ui::Fr3Window> OpenSavedCopy(const QString& name, const QString& source) {
    // The corpus template is loaded with code page 936, written as .fr3 to source, then loaded
    // again from that file.
    SaveReportToFile(*render::LoadReportFile(test::CorpusTemplate(name), 936), source.toStdString());
    auto window = std::make_unique<ui::Fr3Window>(render::LoadReportFile(source, 936), source);
    window->SetZoom(1);
    return window;
}

// Returns -1 for a name not listed, which fails the callers' checks for a row above 0.
int VariableRow(ui::Fr3Window& window, const QString& name) {
    for (int row = 0; row < window.Variables()->rowCount(); ++row)
        if (window.Variables()->item(row, 0)->text() == name) return row;
    return -1;
}

// The saved file as the reader reads it.
QStringList ReadBack(const QString& path) {
    TfrxReport report;
    if (!LoadReportFromFile(report, path.toStdString(), false, 936)) return {"<unreadable>"};
    // Any loading warning becomes a single marker line, so a file that reads back with warnings
    // fails the line comparisons.
    if (!report.Errors.empty()) return {"<warnings: " + QString::fromStdString(report.Errors.front()) + ">"};
    return ModelLines(report);
}

}  // namespace

class Fr3WindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { dialogs_ = std::make_unique<test::RecordingDialogs>(); }
    void cleanup() { dialogs_.reset(); }

    void treeListsEveryObjectOfTheReport_data() {
        test::AddThreeScriptsRows();
    }
    void treeListsEveryObjectOfTheReport() {
        QFETCH(QString, name);
        QFETCH(int, codePage);
        auto window = OpenWindow(name, codePage);
        std::set<const void*> listed;
        for (QTreeWidgetItemIterator it(window->Tree()); *it; ++it)
            if (const void* c = (*it)->data(0, Qt::UserRole).value<void*>()) QVERIFY(listed.insert(c).second);
        // The tree must list exactly the report itself plus every object of AllObjects.
        std::set<const void*> expected{&window->Report()};
        for (TfrxComponent* c : window->Report().AllObjects()) expected.insert(c);
        QVERIFY(expected.size() > 20);
        QVERIFY(listed == expected);
        // There is one tab per page, the data page included.
        QCOMPARE(window->PageTabs()->count(), static_cast<int>(window->Report().PagesCount()));
        // The data page, which loading puts first, is not what the window opens on.
        QVERIFY(frxCast<TfrxDataPage>(window->Report().Pages(0)));
        // The current tab's index is taken as a page index, and that page must not be the data
        // page.
        QVERIFY(!frxCast<TfrxDataPage>(window->Report().Pages(static_cast<std::size_t>(window->PageTabs()->currentIndex()))));
    }

    void treeSelectionSelectsOnCanvasAndShowsProperties() {
        auto window = OpenWindow(kSalesOrder, 936);
        window->resize(1400, 900);
        TfrxMemoView* memo = FirstMemoWithText(window->Report());
        QVERIFY(memo);
        window->Tree()->setCurrentItem(TreeItemOf(window->Tree(), memo));
        QCOMPARE(window->Selected(), static_cast<TfrxComponent*>(memo));
        QCOMPARE(PropertyShown(window->Properties(), "Name"), QString::fromStdString(memo->Name()));
        // The Text property shows the memo's first line.
        QCOMPARE(PropertyShown(window->Properties(), "Text"), QString::fromStdString(memo->Memo()[0]));
        // The selection's outline sits on the memo's corner.
        const QImage image = CanvasImage(*window);
        const QPoint corner = WidgetPoint(window->Canvas(window->PageTabs()->currentIndex()),
                                          render::ObjectRect(*memo).topLeft());
        // In the grabbed canvas, the memo's top-left corner shows the selection blue within a
        // tolerance of 60.
        QVERIFY(test::IsNear(image.pixelColor(corner), QColor(0, 120, 215), 60));

        // And back: a click on another object selects it in the tree.
        TfrxComponent* other = nullptr;
        for (TfrxComponent* c : window->Report().AllObjects())
            if (frxCast<TfrxMemoView>(c) && c != memo && c->Page() == memo->Page() && c->Width() > 20 && c->Height() > 10) other = c;
        QVERIFY(other);
        ui::PageCanvas* canvas = window->Canvas(window->PageTabs()->currentIndex());
        const QPoint inside = WidgetPoint(canvas, render::ObjectRect(*other).center());
        QVERIFY(render::ObjectAt(*other->Page(), render::ObjectRect(*other).center()) == other);
        // A press and release with no move in between selects the object, and the tree's current
        // item follows.
        SendMouse(canvas, QEvent::MouseButtonPress, inside, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseButtonRelease, inside, Qt::NoButton);
        QCOMPARE(window->Selected(), other);
        QCOMPARE(window->Tree()->currentItem(), TreeItemOf(window->Tree(), other));
    }

    void editedTextAndFrameWidthChangeModelDrawingAndSavedFile() {
        QTemporaryDir folder;
        const QString source = folder.filePath("source.fr3");
        auto window = OpenSavedCopy(kSalesOrder, source);
        TfrxMemoView* memo = FirstMemoWithText(window->Report());
        window->Select(memo);
        // The model lines and the drawing are taken before any edit, as the baseline for the
        // checks below.
        const QStringList loaded = ModelLines(window->Report());
        const QImage drawnBefore = CanvasImage(*window);

        QVERIFY(window->EditProperty("Text", "Hello"));
        QVERIFY(window->EditProperty("Frame.Width", "3"));
        // Text comes back with CR LF after the line, while the property list shows only Hello.
        QCOMPARE(memo->Text(), std::string("Hello\r\n"));
        QCOMPARE(memo->Frame().Width(), 3.0);
        QCOMPARE(PropertyShown(window->Properties(), "Text"), QString("Hello"));
        QVERIFY(CanvasImage(*window) != drawnBefore);

        // The saved file reads back with the two changes and nothing else
        // changed (a frame's width is that of its four lines too; the text is
        // the memo's lines).
        const QString edited = folder.filePath("edited.fr3");
        SaveThroughDialog(*window, *dialogs_, edited);
        // The recorded save dialog's second entry is the path the window was opened from.
        QCOMPARE(dialogs_->FileDialogs.last()[1], source);
        const QString memoLine = QString::fromStdString("TfrxMemoView " + memo->Name() + " ");
        QStringList expected{memoLine + "Frame.Width = 3"};
        // Besides Frame.Width, each of the frame's four side lines takes width 3, listed in the
        // order ModelLines produces.
        for (const char* side : {"Left", "Top", "Right", "Bottom"}) expected << memoLine + "Frame." + side + "Line.Width = 3";
        expected << memoLine + "Memo = Hello" << memoLine + "Text = Hello";
        // ChangedLines must return exactly these lines in this order; any other difference fails.
        QCOMPARE(ChangedLines(loaded, ReadBack(edited)), expected);
        QVERIFY(dialogs_->Errors.isEmpty());

        // Undone and saved again, nothing has changed.
        window->UndoStack()->undo();
        window->UndoStack()->undo();
        const QString undone = folder.filePath("undone.fr3");
        SaveThroughDialog(*window, *dialogs_, undone);
        QCOMPARE(ChangedLines(loaded, ReadBack(undone)), QStringList());
    }

    void scriptAndVariablesAreEditedWithUndoAndSaved() {
        QTemporaryDir folder;
        auto window = OpenSavedCopy(kSalesOrder, folder.filePath("source.fr3"));
        const QStringList loaded = ModelLines(window->Report());
        const QString script = window->Script()->toPlainText();
        // The script view starts with the report's script, whose first line begins with "procedure
        // ".
        QVERIFY(script.startsWith("procedure "));

        // Typing is one edit, however many keys.
        window->Script()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(window->Script(), "{ checked }");
        // Eleven key clicks make a single undo entry. The typed text lands at the start of the
        // script's first line.
        QCOMPARE(window->UndoStack()->count(), 1);
        QCOMPARE(window->Report().ScriptText[0], std::string("{ checked }") + script.section('\n', 0, 0).toStdString());

        // The rows of two variables of this template. -1 for an absent name fails the check.
        const int bank = VariableRow(*window, "khyh"), address = VariableRow(*window, "dz");
        QVERIFY(bank > 0 && address > 0);
        // Setting a cell's text is the edit itself. Each such edit adds one undo entry, giving
        // three with the script edit.
        window->Variables()->item(bank, 1)->setText("'Bank'");
        window->Variables()->item(address, 0)->setText("Address");
        QCOMPARE(window->UndoStack()->count(), 3);
        QCOMPARE(window->Report().Variables.GetVariable("khyh").ToText(), std::string("'Bank'"));
        // The renamed variable keeps its index.
        QCOMPARE(window->Report().Variables.IndexOf("Address"), address);
        bool listed = false;  // the tree follows the name
        for (QTreeWidgetItemIterator it(window->Tree()); *it; ++it) listed |= (*it)->text(0) == "Address";
        QVERIFY(listed);

        // Categories have no value, and a variable needs a name.
        QVERIFY(!(window->Variables()->item(VariableRow(*window, " Variables"), 1)->flags() & Qt::ItemIsEditable));
        // An empty name is refused: one error, the old name restored in the cell, and no undo
        // entry added.
        window->Variables()->item(bank, 0)->setText("");
        QCOMPARE(dialogs_->Errors.size(), 1);
        QCOMPARE(window->Variables()->item(bank, 0)->text(), QString("khyh"));
        QCOMPARE(window->UndoStack()->count(), 3);

        const QString edited = folder.filePath("edited.fr3");
        SaveThroughDialog(*window, *dialogs_, edited);
        QStringList expected = loaded;
        // The expected lines are the loaded ones with three substitutions. The $ requires khyh's
        // loaded value to be empty, and dz keeps its value under its new name.
        expected.replaceInStrings(QRegularExpression("^TfrxReport  ScriptText = "), "TfrxReport  ScriptText = { checked }");
        expected.replaceInStrings(QRegularExpression("^variable khyh = $"), "variable khyh = 'Bank'");
        expected.replaceInStrings(QRegularExpression("^variable dz = "), "variable Address = ");
        QCOMPARE(ChangedLines(expected, ReadBack(edited)), QStringList());
        // Against the loaded lines, exactly three differ.
        QCOMPARE(ChangedLines(loaded, ReadBack(edited)).size(), 3);

        // Undone, the model, the views and the tree are as loaded.
        for (int i = 0; i < 3; ++i) window->UndoStack()->undo();
        QCOMPARE(ModelLines(window->Report()), loaded);
        QCOMPARE(window->Script()->toPlainText(), script);
        // khyh's value cell is empty again, as loaded.
        QCOMPARE(window->Variables()->item(bank, 1)->text(), QString());
        QCOMPARE(window->Variables()->item(address, 0)->text(), QString("dz"));
        listed = false;
        for (QTreeWidgetItemIterator it(window->Tree()); *it; ++it) listed |= (*it)->text(0) == "Address";
        QVERIFY(!listed);

        // The script is also the report's ScriptText property: each view follows the other.
        window->Select(&window->Report());
        window->Script()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(window->Script(), "//");
        // Typing in the script view shows at once in the ScriptText property.
        QVERIFY(PropertyShown(window->Properties(), "ScriptText").startsWith("//procedure "));
        QVERIFY(window->EditProperty("ScriptText", "begin\nend."));
        // An edit of the property replaces the script view's text, which gains a final newline.
        QCOMPARE(window->Script()->toPlainText(), QString("begin\nend.\n"));
        window->UndoStack()->undo();
        // Two undos, one for the property edit and one for the typing, bring back the loaded
        // script and model.
        window->UndoStack()->undo();
        QCOMPARE(window->Script()->toPlainText(), script);
        QCOMPARE(ModelLines(window->Report()), loaded);
    }

    void valuesAPropertyDoesNotTakeAreRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        // Each row gives a value its property cannot take: a word for a number, an unknown
        // enumeration name, and a colour with five hex digits.
        QTest::newRow("number") << "Frame.Width" << "wide";
        QTest::newRow("enumeration") << "HAlign" << "haSideways";
        QTest::newRow("colour") << "Font.Color" << "#12345";
    }
    void valuesAPropertyDoesNotTakeAreRefused() {
        QFETCH(QString, path);
        QFETCH(QString, text);
        auto window = OpenWindow(kSalesOrder, 936);
        TfrxMemoView* memo = FirstMemoWithText(window->Report());
        window->Select(memo);
        const QString shown = PropertyShown(window->Properties(), path);
        // A refusal returns false, records one error, leaves the shown text as it was and adds no
        // undo entry.
        QVERIFY(!window->EditProperty(path, text));
        QCOMPARE(dialogs_->Errors.size(), 1);
        QCOMPARE(PropertyShown(window->Properties(), path), shown);
        QCOMPARE(window->UndoStack()->count(), 0);
    }

    void enumerationsBooleansAndColoursAreEdited() {
        auto window = OpenWindow(kSalesOrder, 936);
        TfrxMemoView* memo = FirstMemoWithText(window->Report());
        window->Select(memo);
        QVERIFY(window->EditProperty("HAlign", "haRight"));
        QVERIFY(window->EditProperty("WordWrap", "False"));
        QVERIFY(window->EditProperty("Font.Color", "#FF0000"));
        QCOMPARE(memo->HAlign, TfrxHAlign::haRight);
        QCOMPARE(memo->WordWrap, false);
        QCOMPARE(memo->Font().Color(), 0x0000FF);  // TColor keeps red in the low byte
        // The colour is shown again as #FF0000, though stored with its bytes the other way round.
        QCOMPARE(PropertyShown(window->Properties(), "Font.Color"), QString("#FF0000"));
    }

    void draggingMovesAndResizesAndUndoes() {
        auto window = OpenWindow(kSalesOrder, 936);
        window->resize(1400, 900);
        TfrxMemoView* memo = FirstMemoWithText(window->Report());
        window->Select(memo);
        ui::PageCanvas* canvas = window->Canvas(window->PageTabs()->currentIndex());
        // Position and width before the drags, for the checks after the moves and after the undos.
        const double left = memo->Left(), top = memo->Top(), width = memo->Width();
        const QPoint from = WidgetPoint(canvas, render::ObjectRect(*memo).center());
        SendMouse(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseMove, from + QPoint(30, 20), Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseButtonRelease, from + QPoint(30, 20), Qt::NoButton);
        // At zoom 1, a drag of 30 by 20 widget points moves the memo by 30 and 20 page units. The
        // property list follows.
        QCOMPARE(memo->Left(), left + 30);
        QCOMPARE(memo->Top(), top + 20);
        QCOMPARE(PropertyShown(window->Properties(), "Left"), QString::number(left + 30));

        // The corner handle resizes.
        const QPoint corner = WidgetPoint(canvas, render::ObjectRect(*memo).bottomRight());
        SendMouse(canvas, QEvent::MouseButtonPress, corner, Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseMove, corner + QPoint(15, 0), Qt::LeftButton);
        SendMouse(canvas, QEvent::MouseButtonRelease, corner + QPoint(15, 0), Qt::NoButton);
        QCOMPARE(memo->Width(), width + 15);
        QCOMPARE(memo->Left(), left + 30);

        // Undo works in reverse: the first undo takes back the resize, the second the move.
        window->UndoStack()->undo();
        QCOMPARE(memo->Width(), width);
        window->UndoStack()->undo();
        QCOMPARE(memo->Left(), left);
        QCOMPARE(memo->Top(), top);
    }

    void passwordIsMaskedAndReportViewsAreFilled() {
        std::unique_ptr<TfrxReport> report = render::LoadReportFile(test::CorpusTemplate(kSalesOrder), 936);
        // The password is set before the window is built. Its row must exist and be filled, yet
        // neither it nor any other cell may show the word.
        report->ReportOptions.Password = "secret-word";
        ui::Fr3Window window(std::move(report), test::CorpusTemplate(kSalesOrder));
        window.Select(&window.Report());
        const QString shown = PropertyShown(window.Properties(), "ReportOptions.Password");
        QVERIFY(shown != "<missing>");
        QVERIFY(!shown.isEmpty());
        QVERIFY(!shown.contains("secret"));
        for (int row = 0; row < window.Properties()->rowCount(); ++row)
            QVERIFY(!window.Properties()->item(row, 1)->text().contains("secret"));
        // The script view is filled from the report's script.
        QVERIFY(window.Script()->toPlainText().contains("begin"));
    }

    // What loading passed over is listed, whichever kind of file it was.
    void loadingWarningsAreListed_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        // Two rows: an .fr3 file with an unknown attribute and an unknown element, and an .frf
        // stream whose object record names a page it lacks. Each must list the text given.
        QTest::newRow("fr3") << "unknown.fr3"
                             << QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport><TfrxReportPage Name=\"Page1\">"
                                           "<TfrxMemoView Name=\"Memo1\" Sparkle=\"9\" Text=\"a\"/><Glitter/>"
                                           "</TfrxReportPage></TfrxReport>")
                             << QStringList{"Sparkle=\"9\": unknown property", "TfrxReportPage.Glitter: unknown element"};
        test::Fr2Builder b = test::ReportStream(25);
        const std::size_t badAt = b.Size();
        // The record starts at badAt, and the offset BeginObjectRecord returns goes straight to
        // EndObjectRecord.
        test::EndObjectRecord(b, test::BeginObjectRecord(b, 7, 3));  // no page 3
        b.Byte(253);
        const auto data = b.Data();
        QTest::newRow("frf") << "recovered.frf" << QByteArray(reinterpret_cast<const char*>(data.data()), data.size())
                             << QStringList{QString("record 2 at offset %1 (type 7): ").arg(badAt)};
    }
    void loadingWarningsAreListed() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        test::CurrentScratchFolder folder;
        test::WriteWholeFile(folder.File(file), bytes);
        // Both kinds of file are loaded with code page 1252.
        ui::Fr3Window window(render::LoadReportFile(folder.File(file), 1252), folder.File(file));
        QStringList listed;
        for (int i = 0; i < window.Warnings()->count(); ++i) listed << window.Warnings()->item(i)->text();
        QCOMPARE(listed.size(), expected.size());
        // Each listed warning must contain its expected text, and they must come in the same
        // order.
        for (int i = 0; i < expected.size(); ++i) QVERIFY2(listed[i].contains(expected[i]), qPrintable(listed[i]));
    }

    // The FR3 window converts strictly: a damaged record ends the loading, and
    // the general error message names the record and where it starts.
    void damagedTemplateGoesToTheGeneralErrorMessage() {
        test::CurrentScratchFolder folder;
        test::Fr2Builder b = test::ReportStream(25);
        // The bad record starts where the byte 100 is written, right after the stream's first
        // record.
        const std::size_t badAt = b.Size();
        b.Byte(100);  // no record type
        const auto data = b.Data();
        test::WriteWholeFile(folder.File("bad.frf"), QByteArray(reinterpret_cast<const char*>(data.data()), data.size()));
        // The file is opened with no parent. The single error must name the file, the record, its
        // type and its offset.
        ui::OpenFr3Window(nullptr, folder.File("bad.frf"), 1252);
        QCOMPARE(dialogs_->Errors.size(), 1);
        const QString shown = dialogs_->Errors[0];
        QVERIFY2(shown.contains("bad.frf") && shown.contains(QString("record 2 (type 100) at offset %1").arg(badAt)),
                 qPrintable(shown));
    }

private:
    std::unique_ptr<test::RecordingDialogs> dialogs_;
};

FRX_GUI_TEST(Fr3WindowTest);
#include "Fr3WindowTest.moc"
