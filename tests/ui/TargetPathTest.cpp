// Names derived from a template's path, and the file dialogs' settings.
#include <QDir>
#include <QTest>

#include "GuiTest.h"
#include "ui/FileDialogSettings.h"
#include "ui/TargetPath.h"

using namespace frx::ui;

class TargetPathTest : public QObject {
    Q_OBJECT
private slots:
    void derivesTheTarget_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("target");
        // The extension keeps its leading point and its case. The target keeps the folder and
        // replaces only the last extension with a lower-case ".fr3".
        QTest::newRow("plain") << "/rep/a.frf" << ".frf" << "/rep" << "/rep/a.fr3";
        QTest::newRow("two points") << "/rep/a.b.frf" << ".frf" << "/rep" << "/rep/a.b.fr3";
        // Upper case ".FRF" is still replaced, and the target always ends in lower case.
        QTest::newRow("upper case") << "/x/REPORT.FRF" << ".FRF" << "/x" << "/x/REPORT.fr3";
        QTest::newRow("no extension") << "/rep/noext" << "" << "/rep" << "/rep/noext.fr3";
        // A point in a folder name is not an extension, so nothing is cut and ".fr3" is appended.
        QTest::newRow("point only in the folder") << "/re.p/noext" << "" << "/re.p" << "/re.p/noext.fr3";
        // An empty path yields no folder and the bare target ".fr3".
        QTest::newRow("empty") << "" << "" << "" << ".fr3";
        QTest::newRow("no folder") << "a.frf" << ".frf" << "" << "a.fr3";
        QTest::newRow("in the root") << "/a.frf" << ".frf" << "/" << "/a.fr3";
        // A trailing point counts as the extension "." and is replaced, which gives "a.fr3" rather
        // than "a..fr3".
        QTest::newRow("trailing point") << "/rep/a." << "." << "/rep" << "/rep/a.fr3";
    }
    void derivesTheTarget() {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QFETCH(QString, folder);
        QFETCH(QString, target);
        QCOMPARE(PathExtension(path), extension);
        QCOMPARE(FolderOfPath(path), folder);
        QCOMPARE(Fr3TargetPath(path), target);
    }

    void convertsDialogFilters_data() {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("filter");
        // Input is "text|pattern" pairs, and each pair becomes one Qt filter, joined with ";;".
        // Text that already ends in its pattern in parentheses is kept as it is. The pattern "*.*"
        // becomes "*", which is then appended in parentheses because the text names "(*.*)".
        QTest::newRow("source") << "FR2报表(*.frf)|*.frf|所有文件(*.*)|*.*" << "FR2报表(*.frf);;所有文件(*.*) (*)";
        QTest::newRow("template") << "FR2报表(*.frf)|*.frf|FR3报表(*.fr3)|*.fr3|所有文件(*.*)|*.*"
                                  << "FR2报表(*.frf);;FR3报表(*.fr3);;所有文件(*.*) (*)";
        // Text with no pattern of its own gets the pattern appended after a space.
        QTest::newRow("text without pattern") << "Reports|*.frf" << "Reports (*.frf)";
    }
    void convertsDialogFilters() {
        QFETCH(QString, pairs);
        QFETCH(QString, filter);
        QCOMPARE(QtFileFilter(pairs), filter);
    }

    void startsDialogsInAnExistingFolder() {
        // "D:" is not an existing folder here, so the start folder falls back to the home folder,
        // as it does for an empty path. An existing folder is kept.
        QCOMPARE(DialogStartFolder(QStringLiteral("D:")), QDir::homePath());
        QCOMPARE(DialogStartFolder(QString()), QDir::homePath());
        QCOMPARE(DialogStartFolder(QDir::tempPath()), QDir::tempPath());
    }
};

FRX_GUI_TEST(TargetPathTest);
#include "TargetPathTest.moc"
