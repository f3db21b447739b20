// The main window, driven as a user drives it.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

#include "GuiFixtures.h"
#include "GuiTest.h"
#include "RecordingDialogs.h"
#include "ui/CodePageBox.h"
#include "ui/FileListBox.h"
#include "ui/MainWindow.h"

using namespace frx::test;
using frx::ui::MainWindow;

namespace {

// Template used by several tests; decodesWithTheChosenCodePage relies on its Polish text.
const QString kPolishTemplate = QStringLiteral("michalgw-amibook/kartotw.frf");

// Text colour of the result mark label, which the tests expect to be red after a failure and green
// after a success.
QColor MarkColor(QWidget* window) {
    return Child<QLabel>(window, "Label2")->palette().color(QPalette::WindowText);
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private:
    // Rebuilt by init for each test function and torn down by cleanup in reverse order: window,
    // then dialog recorder, then scratch folder, so the window is gone before the process leaves
    // the folder holding its config.ini.
    std::unique_ptr<CurrentScratchFolder> folder_;
    std::unique_ptr<RecordingDialogs> dialogs_;
    std::unique_ptr<MainWindow> window_;

    QLineEdit* Source() { return Child<QLineEdit>(window_.get(), "LabeledEdit1"); }
    QLineEdit* Design() { return Child<QLineEdit>(window_.get(), "LabeledEdit2"); }
    QString Target() { return Child<QLabel>(window_.get(), "Label1")->text(); }
    QString Mark() { return Child<QLabel>(window_.get(), "Label2")->text(); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(window_.get(), name); }
    // The old window is destroyed before the new one is created, so whatever it saved is on disk
    // when the new one reads its settings.
    void Restart() {
        window_.reset();
        window_ = std::make_unique<MainWindow>();
        window_->show();
    }

private slots:
    void init() {
        // Clears settings left by an earlier test function so each one starts from defaults.
        QSettings().clear();
        folder_ = std::make_unique<CurrentScratchFolder>();
        dialogs_ = std::make_unique<RecordingDialogs>();
        window_ = std::make_unique<MainWindow>();
        window_->show();
    }
    void cleanup() {
        window_.reset();
        dialogs_.reset();
        folder_.reset();
    }

    // Pins the starting layout: window size, titles, labels, sample geometries, the 22-line notes
    // text, an empty target and mark, and all six buttons enabled.
    void startsWithTheControlsInPlace() {
        QCOMPARE(window_->size(), QSize(780, 357));
        QCOMPARE(Child<QGroupBox>(window_.get(), "GroupBox1")->title(), QStringLiteral("转换格式"));
        QCOMPARE(Child<QGroupBox>(window_.get(), "GroupBox2")->title(), QStringLiteral("设计报表"));
        QCOMPARE(Child<QLabel>(window_.get(), "LabeledEdit1Label")->text(), QStringLiteral("FR2文件路径"));
        QCOMPARE(Child<QLabel>(window_.get(), "LabeledEdit2Label")->text(), QStringLiteral("文件路径"));
        QCOMPARE(Source()->geometry(), QRect(14, 34, 417, 21));
        QCOMPARE(Button("Button2")->text(), QStringLiteral("转换"));
        QCOMPARE(Button("Button6")->geometry(), QRect(222, 107, 119, 44));
        QCOMPARE(Button("Button6")->text(), QStringLiteral("批量转换"));
        QCOMPARE(Button("Button4")->text(), QStringLiteral("设计FR2(*.frf)"));
        QCOMPARE(Button("Button5")->text(), QStringLiteral("设计FR3(*.fr3)"));
        const QStringList notes = Child<QPlainTextEdit>(window_.get(), "Memo1")->toPlainText().split(u'\n');
        QCOMPARE(notes.size(), 22);
        QCOMPARE(notes[12], QStringLiteral("比如  [SUM([cdsWorkerSale.\"F_MONEY\"])]"));
        QCOMPARE(notes[18], QStringLiteral(" "));
        QCOMPARE(notes[21], QStringLiteral("5.本程序支持拖放文件"));
        QVERIFY(Target().isEmpty());
        QVERIFY(Mark().isEmpty());
        for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6"})
            QVERIFY2(Button(name)->isEnabled(), name);
    }

    // The target replaces an extension of any case with ".fr3" or appends it when there is none,
    // e.g. "/x/REPORT.FRF" gives "/x/REPORT.fr3".
    void showsTheTargetAsTheTextChanges_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("target");
        QTest::newRow("frf") << "/x/report.frf" << "/x/report.fr3";
        QTest::newRow("upper case") << "/x/REPORT.FRF" << "/x/REPORT.fr3";
        QTest::newRow("no extension") << "/x/report" << "/x/report.fr3";
    }
    void showsTheTargetAsTheTextChanges() {
        QFETCH(QString, typed);
        QFETCH(QString, target);
        QTest::keyClicks(Source(), typed);
        QCOMPARE(Target(), target);
        // An empty source still shows the bare extension.
        Source()->selectAll();
        QTest::keyClick(Source(), Qt::Key_Delete);
        QCOMPARE(Target(), QStringLiteral(".fr3"));
    }

    void convertsAndMarksTheResult() {
        const QString good = folder_->File(QStringLiteral("good.frf"));
        const QString bad = folder_->File(QStringLiteral("bad.frf"));
        CopyCorpusTemplate(kPolishTemplate, good);
        WriteCutShortTemplate(bad);

        // A truncated template fails: red cross mark, a tooltip with the reason, no .fr3 written,
        // no error dialog, the source path copied to the design field, and all buttons still
        // enabled.
        Source()->setText(bad);
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        QCOMPARE(Mark(), QStringLiteral("\u2718"));
        QCOMPARE(MarkColor(window_.get()), QColor(0xFF, 0, 0));
        const QString tip = Child<QLabel>(window_.get(), "Label2")->toolTip();
        QVERIFY2(!tip.isEmpty(), "the red mark says why");
        QVERIFY(!QFile::exists(folder_->File(QStringLiteral("bad.fr3"))));
        QCOMPARE(Design()->text(), bad);
        QVERIFY(Button("Button4")->isEnabled());
        QVERIFY(Button("Button5")->isEnabled());
        QVERIFY(Button("Button2")->isEnabled());
        QVERIFY(dialogs_->Errors.isEmpty());

        // The details link opens one text dialog with a log naming the source path and the
        // tooltip's first line.
        auto* details = Child<QLabel>(window_.get(), "DetailsLink");
        QVERIFY(details->isVisible());
        emit details->linkActivated(QStringLiteral("log"));
        QCOMPARE(dialogs_->Texts.size(), 1);
        QVERIFY(dialogs_->Texts[0].contains(bad));
        QVERIFY(dialogs_->Texts[0].contains(tip.section(u'\n', 0, 0)));

        // A later success gives a green check and real XML output, but the design field keeps the
        // earlier path.
        Source()->setText(good);
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        QCOMPARE(Mark(), QStringLiteral("\u2714"));
        QCOMPARE(MarkColor(window_.get()), QColor(0, 0x80, 0));
        QVERIFY(ReadWholeFile(folder_->File(QStringLiteral("good.fr3"))).startsWith("<?xml"));
        QCOMPARE(Design()->text(), bad);
    }

    // Dropping onto the source field updates the target just as typing does.
    void convertsADroppedTemplate() {
        const QString source = folder_->File(QStringLiteral("dropped.frf"));
        CopyCorpusTemplate(QStringLiteral("CIT072020-Selsovet/StruBase.frf"), source);
        DropFiles(Source(), {source});
        QCOMPARE(Target(), folder_->File(QStringLiteral("dropped.fr3")));
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        QCOMPARE(Mark(), QStringLiteral("\u2714"));
        QVERIFY(ReadWholeFile(folder_->File(QStringLiteral("dropped.fr3"))).startsWith("<?xml"));
    }

    // Although the target shows for any extension, Convert does nothing for an upper-case ".FRF"
    // or an extensionless file: no mark, no output, no error dialog.
    void convertsOnlyFrfFiles() {
        for (const QString name : {"upper.FRF", "noext"}) {
            CopyCorpusTemplate(kPolishTemplate, folder_->File(name));
            Source()->setText(folder_->File(name));
            QTest::mouseClick(Button("Button2"), Qt::LeftButton);
            QVERIFY(Mark().isEmpty());
            // section(u'.', 0, 0) turns "upper.FRF" into "upper" and "noext" stays as is, so the
            // files checked are upper.fr3 and noext.fr3.
            QVERIFY(!QFile::exists(folder_->File(name.section(u'.', 0, 0) + QStringLiteral(".fr3"))));
        }
        QVERIFY(dialogs_->Errors.isEmpty());
    }

    // A source that cannot be opened gives exactly one error dialog naming the path, no mark, and
    // leaves Convert enabled.
    void reportsASourceThatCannotBeOpened() {
        const QString missing = folder_->File(QStringLiteral("missing.frf"));
        Source()->setText(missing);
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        QCOMPARE(dialogs_->Errors.size(), 1);
        QVERIFY2(dialogs_->Errors[0].contains(missing), qPrintable(dialogs_->Errors[0]));
        QVERIFY(Mark().isEmpty());
        QVERIFY(Button("Button2")->isEnabled());
    }

    // Button4 is enabled only while the design path ends in lower-case ".frf", whether the path
    // was typed, browsed or dropped; Button5 stays enabled for ".fr3".
    void enablesTheFr2ButtonForFrfFiles() {
        // typed
        QTest::keyClicks(Design(), QStringLiteral("/x/a.fr3"));
        QVERIFY(!Button("Button4")->isEnabled());
        QVERIFY(Button("Button5")->isEnabled());
        Design()->clear();
        QTest::keyClicks(Design(), QStringLiteral("/x/a.frf"));
        QVERIFY(Button("Button4")->isEnabled());
        Design()->clear();
        QVERIFY(!Button("Button4")->isEnabled());
        // browsed
        dialogs_->NextFiles << folder_->File(QStringLiteral("b.FRF"));
        QTest::mouseClick(Button("Button3"), Qt::LeftButton);
        QCOMPARE(Design()->text(), folder_->File(QStringLiteral("b.FRF")));
        QVERIFY(!Button("Button4")->isEnabled());
        QCOMPARE(dialogs_->FileDialogs.last()[0], QStringLiteral("选择一个报表文件"));
        QCOMPARE(dialogs_->FileDialogs.last()[2], QStringLiteral("FR2报表(*.frf);;FR3报表(*.fr3);;所有文件(*.*) (*)"));
        // dropped
        DropFiles(Design(), {folder_->File(QStringLiteral("c.frf"))});
        QVERIFY(Button("Button4")->isEnabled());
        // With two files dropped the field takes the last, so Button4 follows d.fr3 and turns off.
        DropFiles(Design(), {folder_->File(QStringLiteral("c.frf")), folder_->File(QStringLiteral("d.fr3"))});
        QCOMPARE(Design()->text(), folder_->File(QStringLiteral("d.fr3")));
        QVERIFY(!Button("Button4")->isEnabled());
        QVERIFY(Button("Button5")->isEnabled());
    }

    // Both design buttons hand the design path and the CodePageBox's code page to the opened
    // window; with an empty path Button5 opens nothing, so the count stays at 2.
    void opensTheTemplateWindows() {
        window_->findChild<frx::ui::CodePageBox*>()->SetCodePage(1250);
        Design()->setText(QStringLiteral("/x/a.frf"));
        QTest::mouseClick(Button("Button4"), Qt::LeftButton);
        QTest::mouseClick(Button("Button5"), Qt::LeftButton);
        QCOMPARE(dialogs_->Opened.size(), 2);
        QCOMPARE(dialogs_->Opened[0].Kind, QStringLiteral("FR2"));
        QCOMPARE(dialogs_->Opened[1].Kind, QStringLiteral("FR3"));
        for (const auto& opened : dialogs_->Opened) {
            QCOMPARE(opened.Path, QStringLiteral("/x/a.frf"));
            QCOMPARE(opened.CodePage, 1250);
        }
        Design()->clear();
        QTest::mouseClick(Button("Button5"), Qt::LeftButton);
        QCOMPARE(dialogs_->Opened.size(), 2);
    }

    // Of several dropped files the last wins, and dropping leaves OpenDialog1's starting folder at
    // "D:".
    void takesTheLastOfSeveralDroppedFiles() {
        const QStringList files{QStringLiteral("/a/one.frf"), QStringLiteral("/a/two.frf"), QStringLiteral("/b/three.frf")};
        DropFiles(Source(), files);
        QCOMPARE(Source()->text(), files[2]);
        QCOMPARE(Target(), QStringLiteral("/b/three.fr3"));
        QCOMPARE(window_->OpenDialog1InitialDir(), QStringLiteral("D:"));

        // A path of 1 + 300 + 4 = 305 characters is cut to its first 254 characters.
        const QString longPath = u'/' + QString(300, u'p') + QStringLiteral(".frf");
        DropFiles(Source(), {longPath});
        QCOMPARE(Source()->text(), longPath.left(254));
    }

    // The folder name holds a backslash to check escaping, and a stale section is written first to
    // check it does not survive.
    void remembersTheDialogFoldersInConfigIni() {
        WriteWholeFile(folder_->File(QStringLiteral("config.ini")), "[Stale]\nKey=1\n");
        const QString odd = folder_->File(QStringLiteral("we\\ird"));
        QVERIFY(QDir().mkpath(odd));
        dialogs_->NextFiles << odd + QStringLiteral("/a.frf");
        QTest::mouseClick(Button("Button1"), Qt::LeftButton);
        QCOMPARE(Source()->text(), odd + QStringLiteral("/a.frf"));
        QCOMPARE(Target(), odd + QStringLiteral("/a.fr3"));
        QCOMPARE(dialogs_->FileDialogs.last()[1], QDir::homePath());  // "D:" is no folder here
        QCOMPARE(dialogs_->FileDialogs.last()[2], QStringLiteral("FR2报表(*.frf);;所有文件(*.*) (*)"));

        // After a restart config.ini is rewritten whole: the stale section is gone, OpenDialog1
        // stores the chosen folder quoted with each backslash doubled, OpenDialog2 keeps "D:", and
        // the new window reads the folder back and opens the next dialog there.
        Restart();
        QString escaped = odd;
        escaped.replace(u'\\', QStringLiteral("\\\\"));
        QCOMPARE(ReadWholeFile(folder_->File(QStringLiteral("config.ini"))),
                 ("[Main]\nVersion=2\n\n"
                  "[OpenDialog1: TcxPropertiesStoreComponent]\n=\nInitialDir=\"" + escaped + "\"\n\n"
                  "[OpenDialog2: TcxPropertiesStoreComponent]\n=\nInitialDir=\"D:\"\n")
                     .toUtf8());
        QCOMPARE(window_->OpenDialog1InitialDir(), odd);
        QCOMPARE(window_->OpenDialog2InitialDir(), QStringLiteral("D:"));
        QTest::mouseClick(Button("Button1"), Qt::LeftButton);
        QCOMPARE(dialogs_->FileDialogs.last()[1], odd);
    }

    // A quoted value is unescaped, so C:\\rep in the file reads as C:\rep, even from a version 1
    // file with CRLF line ends; an unquoted value is kept with its backslashes doubled; a missing
    // file or key gives "D:".
    void readsConfigIniOfOtherVersions_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("folder1");
        QTest::addColumn<QString>("folder2");
        QTest::newRow("version 1") << QByteArray("[Main]\r\nVersion=1\r\n[OpenDialog1: TcxPropertiesStoreComponent]\r\n"
                                                 "=\r\nInitialDir=\"C:\\\\rep\"\r\n")
                                   << "C:\\rep" << "D:";
        QTest::newRow("unquoted") << QByteArray("[Main]\nVersion=2\n[OpenDialog2: TcxPropertiesStoreComponent]\n"
                                                "InitialDir=C:\\\\rep\n")
                                  << "D:" << "C:\\\\rep";
        QTest::newRow("no file") << QByteArray() << "D:" << "D:";
    }
    void readsConfigIniOfOtherVersions() {
        QFETCH(QByteArray, file);
        QFETCH(QString, folder1);
        QFETCH(QString, folder2);
        // The window from init is destroyed first, so nothing it writes on the way out overwrites
        // the file prepared here.
        window_.reset();
        QFile::remove(folder_->File(QStringLiteral("config.ini")));
        if (!file.isEmpty()) WriteWholeFile(folder_->File(QStringLiteral("config.ini")), file);
        window_ = std::make_unique<MainWindow>();
        QCOMPARE(window_->OpenDialog1InitialDir(), folder1);
        QCOMPARE(window_->OpenDialog2InitialDir(), folder2);
    }

    // The same bytes decoded under code page 1252 give ³ and ¹ where code page 1250 gives the
    // Polish ł and ą.
    void decodesWithTheChosenCodePage() {
        const QString source = folder_->File(QStringLiteral("kartotw.frf"));
        const QString target = folder_->File(QStringLiteral("kartotw.fr3"));
        CopyCorpusTemplate(kPolishTemplate, source);
        const QString polish = QStringLiteral("Płaca naliczona za miesiąc");
        const QString western = QStringLiteral("P\u00B3aca naliczona za miesi\u00B9c");

        auto* codePage = window_->findChild<frx::ui::CodePageBox*>(QStringLiteral("CodePageBox"));
        codePage->SetCodePage(1252);
        Source()->setText(source);
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        QCOMPARE(Mark(), QStringLiteral("\u2714"));
        QVERIFY(QString::fromUtf8(ReadWholeFile(target)).contains(western));

        // The 1250 choice is made before Restart, so the test checks it survives into the new
        // window.
        codePage->SetCodePage(1250);
        Restart();
        codePage = window_->findChild<frx::ui::CodePageBox*>(QStringLiteral("CodePageBox"));
        QCOMPARE(codePage->CodePage(), 1250);
        Source()->setText(source);
        QTest::mouseClick(Button("Button2"), Qt::LeftButton);
        const QString text = QString::fromUtf8(ReadWholeFile(target));
        QVERIFY(text.contains(polish));
        QVERIFY(!text.contains(western));
    }

    // Button6 runs the batch window modally, so each inspection is queued with a zero-delay timer
    // to run inside that modal loop.
    void opensAFreshBatchWindowEachTime() {
        const QString chosen = folder_->File(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(chosen));
        dialogs_->NextFolders << chosen;
        QStringList seen;
        const auto inspectAndClose = [&] {
            QWidget* batch = QApplication::activeModalWidget();
            QVERIFY(batch && batch == window_->Batch());
            seen << Child<QLabel>(batch, "LinkLabel1")->text() + u'|' + Child<QLabel>(batch, "LinkLabel2")->text() +
                        u'|' + Child<frx::ui::FileListBox>(batch, "FileListBox1")->Folder();
            // Button1 opens the folder dialog, which answers with the queued folder; the second
            // round must still show empty labels and the current folder, so that choice is not
            // carried over.
            QTest::mouseClick(Child<QPushButton>(batch, "Button1"), Qt::LeftButton);
            batch->close();
        };
        QTimer::singleShot(0, this, inspectAndClose);
        QTest::mouseClick(Button("Button6"), Qt::LeftButton);
        // Once closed, the batch window is gone, so the next click builds a new one.
        QVERIFY(!window_->Batch());
        QTimer::singleShot(0, this, [&] {
            // A code page chosen in the batch window is the main window's too.
            QApplication::activeModalWidget()->findChild<frx::ui::CodePageBox*>()->SetCodePage(1257);
            inspectAndClose();
        });
        QTest::mouseClick(Button("Button6"), Qt::LeftButton);
        // The 1257 set inside the second batch window is now the main window's code page.
        QCOMPARE(window_->findChild<frx::ui::CodePageBox*>()->CodePage(), 1257);
        const QString fresh = QStringLiteral("||") + QDir::currentPath();
        QCOMPARE(seen, QStringList({fresh, fresh}));
        // One folder dialog title per Button1 click, one click in each round.
        QCOMPARE(dialogs_->FolderDialogTitles, QStringList({QStringLiteral("选择一个目录"), QStringLiteral("选择一个目录")}));
    }
};

FRX_GUI_TEST(MainWindowTest);
#include "MainWindowTest.moc"
