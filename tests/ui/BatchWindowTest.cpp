// The batch window: runs over folders of good and damaged templates, and the
// mouse opening listed templates.
#include <QCheckBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "GuiFixtures.h"
#include "GuiTest.h"
#include "RecordingDialogs.h"
#include "ui/BatchWindow.h"
#include "ui/CodePageBox.h"
#include "ui/FileListBox.h"

using namespace frx::test;
using frx::ui::BatchWindow;
using frx::ui::FileListBox;

namespace {

// A corpus template the tests expect to convert without a failure.
const QString kGoodTemplate = QStringLiteral("michalgw-amibook/kartotw.frf");

// Item texts in display order.
QStringList Listed(FileListBox* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

}  // namespace

class BatchWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<CurrentScratchFolder> folder_;
    std::unique_ptr<RecordingDialogs> dialogs_;
    // A QPointer turns null when the window is deleted, so deleting it in cleanup stays harmless.
    QPointer<BatchWindow> window_;
    QString sources_, targets_;

    FileListBox* Sources() { return Child<FileListBox>(window_, "FileListBox1"); }
    FileListBox* Targets() { return Child<FileListBox>(window_, "FileListBox2"); }
    QString Label(const char* name) { return Child<QLabel>(window_, name)->text(); }
    QProgressBar* Progress() { return Child<QProgressBar>(window_, "ProgressBar1"); }
    void Press(const char* name) { QTest::mouseClick(Child<QPushButton>(window_, name), Qt::LeftButton); }
    // Queues the folder the next folder dialog returns, then presses the button that opens it.
    void ChooseSources() {
        dialogs_->NextFolders << sources_;
        Press("Button1");
    }
    void ChooseTargets() {
        dialogs_->NextFolders << targets_;
        Press("Button4");
    }
    void ReleaseOver(Qt::MouseButton button, const QPoint& point) {
        // Item views get mouse events on their viewport, so the click goes there at a point in its
        // coordinates.
        QTest::mouseClick(Sources()->viewport(), button, {}, point);
    }

private slots:
    void init() {
        // Settings are cleared so that a code page saved by an earlier test cannot reach this one.
        QSettings().clear();
        folder_ = std::make_unique<CurrentScratchFolder>();
        dialogs_ = std::make_unique<RecordingDialogs>();
        sources_ = folder_->File(QStringLiteral("sources"));
        targets_ = folder_->File(QStringLiteral("targets"));
        QVERIFY(QDir().mkpath(sources_) && QDir().mkpath(targets_));
        window_ = new BatchWindow(nullptr);
        window_->show();
    }
    void cleanup() {
        // The window goes before the recording dialogs and the scratch folder it was used with.
        delete window_;
        dialogs_.reset();
        folder_.reset();
    }

    void startsWithTheControlsInPlace() {
        QCOMPARE(window_->size(), QSize(911, 567));
        QCOMPARE(window_->windowTitle(), QStringLiteral("批量转换"));
        QCOMPARE(Child<QPushButton>(window_, "Button3")->text(), QStringLiteral("开始转换>>>>>>"));
        QVERIFY(Child<QPushButton>(window_, "Button3")->isDefault());
        QCOMPARE(Child<QPushButton>(window_, "Button4")->text(), QStringLiteral("选择目录"));
        // Button2 must not exist at all.
        QVERIFY(!window_->findChild<QPushButton*>(QStringLiteral("Button2")));
        QCOMPARE(Child<QCheckBox>(window_, "CheckBox1")->text(), QStringLiteral("转换函数中的方括号为尖括号"));
        QVERIFY(Label("LinkLabel1").isEmpty());
        QVERIFY(Label("LinkLabel2").isEmpty());
        QCOMPARE(Sources()->Folder(), QDir::currentPath());
        QCOMPARE(Targets()->Folder(), QDir::currentPath());
        QCOMPARE(Progress()->value(), 0);
    }

    void listsMatchingFilesWithTheirCount() {
        // Only .frf files of any case are listed, sorted by name; the text file and the .fr3 file
        // are left out.
        for (const char* name : {"b.FRF", "a.frf", "c.frf", "notes.txt", "d.fr3"})
            WriteWholeFile(sources_ + u'/' + QString::fromLatin1(name), "x");
        ChooseSources();
        QCOMPARE(Listed(Sources()), QStringList({"a.frf", "b.FRF", "c.frf"}));
        // The label shows the folder, two spaces and the file count.
        QCOMPARE(Label("LinkLabel1"), sources_ + QStringLiteral("  文件数量: 3"));
        ChooseTargets();
        QCOMPARE(Label("LinkLabel2"), targets_ + QStringLiteral("  文件数量: 0"));

        // A cancelled choice changes nothing.
        Press("Button1");
        QCOMPARE(Label("LinkLabel1"), sources_ + QStringLiteral("  文件数量: 3"));
        QCOMPARE(dialogs_->FolderDialogTitles, QStringList(3, QStringLiteral("选择一个目录")));
    }

    void convertsAFolderAndListsTheFailures() {
        // Four sources: two good, one cut short and one that is not a template; an old a.fr3 waits
        // to be overwritten.
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/a.frf"));
        WriteCutShortTemplate(sources_ + QStringLiteral("/b.frf"));
        // For c.d.FRF only the last extension is replaced, so the target is c.d.fr3.
        CopyCorpusTemplate(QStringLiteral("CIT072020-Selsovet/StruBase.frf"), sources_ + QStringLiteral("/c.d.FRF"));
        WriteWholeFile(sources_ + QStringLiteral("/e.frf"), "not a template");
        WriteWholeFile(targets_ + QStringLiteral("/a.fr3"), "old");
        ChooseSources();
        ChooseTargets();
        Press("Button3");

        // The maximum is the number of sources, and failures still move the bar to the end.
        QCOMPARE(Progress()->maximum(), 4);
        QCOMPARE(Progress()->value(), 4);
        const QString b = sources_ + QStringLiteral("/b.frf"), e = sources_ + QStringLiteral("/e.frf");
        // One message lists each failing path followed by a newline; the details give one "path:
        // reason" line each, with a reason that is not empty.
        QCOMPARE(dialogs_->Messages, QStringList(b + u'\n' + e + u'\n'));
        const QStringList reasons = dialogs_->Details.value(0).split(u'\n');
        QCOMPARE(reasons.size(), 2);
        QVERIFY(reasons[0].startsWith(b + QStringLiteral(": ")) && reasons[0].size() > b.size() + 2);
        QVERIFY(reasons[1].startsWith(e + QStringLiteral(": ")) && reasons[1].size() > e.size() + 2);
        // The old content has been replaced by a converted template.
        QVERIFY(ReadWholeFile(targets_ + QStringLiteral("/a.fr3")).startsWith("<?xml"));
        QVERIFY(ReadWholeFile(targets_ + QStringLiteral("/c.d.fr3")).startsWith("<?xml"));
        QVERIFY(!QFile::exists(targets_ + QStringLiteral("/b.fr3")));
        QVERIFY(!QFile::exists(targets_ + QStringLiteral("/e.fr3")));
        // The target list is not read again.
        QCOMPARE(Listed(Targets()), QStringList({"a.fr3"}));
    }

    void usesTheSourceFolderWithoutATarget() {
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/a.frf"));
        ChooseSources();
        Press("Button3");
        // A warning first, then the run's summary, which is empty because nothing failed; the
        // target label and list switch to the source folder.
        QCOMPARE(dialogs_->Messages,
                 QStringList({QStringLiteral("未选择目标目录，将使用源目录！"), QString()}));
        QCOMPARE(Label("LinkLabel2"), sources_);
        QCOMPARE(Targets()->Folder(), sources_);
        QVERIFY(QFile::exists(sources_ + QStringLiteral("/a.fr3")));
        // One run with no failures leaves one empty detail text.
        QCOMPARE(dialogs_->Details, QStringList(QString()));
    }

    void runsOverAnEmptyFolder() {
        ChooseSources();
        ChooseTargets();
        Press("Button3");
        QCOMPARE(Progress()->value(), 0);
        // A QProgressBar with minimum equal to maximum shows a busy indicator, so the range must
        // stay open with no files.
        QVERIFY(Progress()->maximum() > Progress()->minimum());  // an empty bar, not a busy one
        QCOMPARE(dialogs_->Messages, QStringList(QString()));
    }

    // A file deleted after it was listed fails on its own; the run goes on.
    void goesOnAfterASourceThatCannotBeOpened() {
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/a.frf"));
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/b.frf"));
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/c.frf"));
        ChooseSources();
        ChooseTargets();
        // The file is removed after listing, so the run still covers three files and reports this
        // one as a failure, not as an error.
        QVERIFY(QFile::remove(sources_ + QStringLiteral("/b.frf")));
        Press("Button3");
        const QString b = sources_ + QStringLiteral("/b.frf");
        QCOMPARE(dialogs_->Messages, QStringList(b + u'\n'));
        QVERIFY(dialogs_->Details.value(0).startsWith(b + QStringLiteral(": ")));
        QVERIFY(dialogs_->Errors.isEmpty());
        QVERIFY(QFile::exists(targets_ + QStringLiteral("/a.fr3")));
        QVERIFY(QFile::exists(targets_ + QStringLiteral("/c.fr3")));
        QCOMPARE(Progress()->value(), 3);
    }

    void opensListedTemplatesByMouseButton() {
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/a.frf"));
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/b.frf"));
        // The chosen code page is handed to every template opened from the list.
        window_->findChild<frx::ui::CodePageBox*>()->SetCodePage(1251);
        ChooseSources();
        const QPoint second = Sources()->visualItemRect(Sources()->item(1)).center();
        // Debug output of the category is switched on; the release over the second item must log
        // its name and full path, which the test expects and keeps from printing.
        QLoggingCategory::setFilterRules(QStringLiteral("frf2fr3.desktop.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "b.frf");
        QTest::ignoreMessage(QtDebugMsg, qPrintable(sources_ + QStringLiteral("/b.frf")));
        ReleaseOver(Qt::LeftButton, second);
        // Switched off again so the later releases are not expected to log.
        QLoggingCategory::setFilterRules(QString());
        // Of three releases, the left opens as FR2, the right as FR3 and the middle opens nothing,
        // so Opened ends with two entries.
        ReleaseOver(Qt::RightButton, second);
        ReleaseOver(Qt::MiddleButton, second);
        QCOMPARE(dialogs_->Opened.size(), 2);
        QCOMPARE(dialogs_->Opened[0].Kind, QStringLiteral("FR2"));
        QCOMPARE(dialogs_->Opened[1].Kind, QStringLiteral("FR3"));
        for (const auto& opened : dialogs_->Opened) {
            QCOMPARE(opened.Path, sources_ + QStringLiteral("/b.frf"));
            QCOMPARE(opened.CodePage, 1251);
        }
        // The left release also selects the row it was over.
        QCOMPARE(Sources()->currentRow(), 1);
    }

    // Below the last file there is nothing to open, and nothing to complain about.
    void ignoresReleasesBelowTheLastFile() {
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/a.frf"));
        ChooseSources();
        // A point 40 pixels below the only item, shown by itemAt to hit no item.
        const QRect last = Sources()->visualItemRect(Sources()->item(0));
        const QPoint below(last.center().x(), last.bottom() + 40);
        QVERIFY(!Sources()->itemAt(below));
        ReleaseOver(Qt::LeftButton, below);
        ReleaseOver(Qt::RightButton, below);
        QVERIFY(dialogs_->Opened.isEmpty());
        QVERIFY(dialogs_->Errors.isEmpty());

        // The target folder is still empty, so choosing it as the source empties the list before
        // the release at (10, 5).
        ChooseTargets();  // empty folder
        dialogs_->NextFolders << targets_;
        Press("Button1");
        QCOMPARE(Sources()->count(), 0);
        ReleaseOver(Qt::LeftButton, QPoint(10, 5));
        QVERIFY(dialogs_->Opened.isEmpty());
        QVERIFY(dialogs_->Errors.isEmpty());
    }

    void decodesWithTheChosenCodePage() {
        CopyCorpusTemplate(kGoodTemplate, sources_ + QStringLiteral("/kartotw.frf"));
        window_->findChild<frx::ui::CodePageBox*>()->SetCodePage(1250);
        ChooseSources();
        ChooseTargets();
        Press("Button3");
        // Only decoding with code page 1250 yields this text in the UTF-8 output.
        QVERIFY(QString::fromUtf8(ReadWholeFile(targets_ + QStringLiteral("/kartotw.fr3")))
                    .contains(QStringLiteral("Płaca naliczona za miesiąc")));
        // A fresh window starts with 1250, so the chosen code page outlives the window that chose
        // it.
        delete window_;
        window_ = new BatchWindow(nullptr);
        QCOMPARE(window_->findChild<frx::ui::CodePageBox*>()->CodePage(), 1250);
    }
};

FRX_GUI_TEST(BatchWindowTest);
#include "BatchWindowTest.moc"
