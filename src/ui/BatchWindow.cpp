/*
 * Lays out the batch dialog at fixed positions: a list of the *.frf files of a source folder, a
 * list of the *.fr3 files of a target folder, a progress bar and a start button. Start converts
 * each listed source file in turn. Each conversion runs on a worker thread while a nested event
 * loop keeps painting, and `running_` refuses a second start and any close until the run ends.
 * Failures are collected and reported together in one message after the last file. Releasing the
 * mouse over a source file opens that file: the left button opens the FR2 window, the right button
 * the FR3 window.
 */
#include "ui/BatchWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "ui/CodePageBox.h"
#include "ui/DesktopLog.h"
#include "ui/FileListBox.h"
#include "ui/GeneralError.h"
#include "ui/TargetPath.h"
#include "ui/TemplateConversion.h"
#include "ui/UserDialogs.h"
#include "ui/WidgetPlacing.h"

namespace frx::ui {

namespace {

// A sunken panel frame, so the label reads as a boxed field.
QLabel* PlaceLinkLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = Place<QLabel>(parent, name, geometry);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

// FileListBox needs its mask in the constructor, so it is created directly here and then given its
// name and geometry.
FileListBox* PlaceFileListBox(QWidget* parent, const char* name, const QString& mask, const QRect& geometry) {
    auto* list = new FileListBox(parent, mask);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(geometry);
    return list;
}

// Converts on another thread while this one keeps repainting; a source that
// cannot be opened fails like any other file.
TemplateConversion ConvertWhileRepainting(const QString& source, const QString& target, int codePage) {
    // Every std::exception thrown in the worker becomes a failed TemplateConversion whose Error
    // text names `source`. The failure therefore reaches the caller as data.
    QFuture<TemplateConversion> future = QtConcurrent::run([=] {
        try {
            return ConvertTemplateFile(source, target, codePage);
        } catch (const std::exception& error) {
            TemplateConversion failed;
            failed.Error = GeneralErrorText(error, source);
            return failed;
        }
    });
    QFutureWatcher<TemplateConversion> watcher;
    QEventLoop loop;
    // The watcher is connected before it gets the future, so a finish signal cannot be missed. The
    // isFinished check skips the loop for a task that has already ended.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(future);
    // ExcludeUserInputEvents lets painting and timers continue while clicks and keys wait. A close
    // request can still arrive, and closeEvent refuses it.
    if (!future.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    return future.result();
}

}  // namespace

BatchWindow::BatchWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MultiConvert_Form"));
    // The dialog deletes itself once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("批量转换"));
    setFont(WindowFont());
    setFixedSize(911, 567);

    auto* panel1 = Place<QWidget>(this, "Panel1", QRect(0, 0, 911, 441));
    auto* groupBox1 = PlaceGroupBox(panel1, "GroupBox1", tr("原文件"), QRect(5, 5, 400, 431));
    auto* button1 = PlaceButton(groupBox1, "Button1", tr("选择目录"), QRect(12, 16, 75, 25));
    linkLabel1_ = PlaceLinkLabel(groupBox1, "LinkLabel1", QRect(7, 50, 387, 24));
    fileListBox1_ = PlaceFileListBox(groupBox1, "FileListBox1", QStringLiteral("*.frf"), QRect(5, 79, 390, 347));

    auto* groupBox3 = PlaceGroupBox(panel1, "GroupBox3", tr("转换后"), QRect(441, 5, 465, 431));
    auto* button4 = PlaceButton(groupBox3, "Button4", tr("选择目录"), QRect(12, 16, 75, 25));
    // Stored 486 wide; what lies beyond the group's border was never visible.
    linkLabel2_ = PlaceLinkLabel(groupBox3, "LinkLabel2", QRect(7, 47, 453, 24));
    fileListBox2_ = PlaceFileListBox(groupBox3, "FileListBox2", QStringLiteral("*.fr3"), QRect(5, 79, 455, 347));

    progressBar1_ = Place<QProgressBar>(this, "ProgressBar1", QRect(0, 441, 911, 17));
    progressBar1_->setTextVisible(false);
    // This range only covers the idle bar; each run sets its own range.
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(0);
    auto* button3 = PlaceButton(this, "Button3", tr("开始转换>>>>>>"), QRect(36, 482, 193, 57));
    button3->setDefault(true);
    Place<QCheckBox>(this, "CheckBox1", QRect(310, 478, 189, 17))->setText(tr("转换函数中的方括号为尖括号"));
    Place<QLabel>(this, "CodePageLabel", QRect(310, 510, 70, 20))->setText(tr("代码页"));
    codePage_ = new CodePageBox(this);
    codePage_->setGeometry(380, 508, 170, 24);

    connect(button1, &QPushButton::clicked, this, &BatchWindow::Button1Click);
    // The target folder's button is wired to Button2Click.
    connect(button4, &QPushButton::clicked, this, &BatchWindow::Button2Click);
    connect(button3, &QPushButton::clicked, this, &BatchWindow::Button3Click);
    connect(fileListBox1_, &FileListBox::MouseUp, this, &BatchWindow::FileListBox1MouseUp);
}

void BatchWindow::ChooseFolder(FileListBox* list, QLabel* label) {
    const QString folder = Dialogs().ChooseFolder(this, tr("选择一个目录"));
    // An empty folder means the dialog was cancelled, so nothing changes.
    if (folder.isEmpty()) return;
    list->SetFolder(folder);
    // The label shows the folder and the file count, e.g. "C:\in  文件数量: 12".
    label->setText(list->Folder() + tr("  文件数量: ") + QString::number(list->count()));
}

void BatchWindow::Button1Click() { ChooseFolder(fileListBox1_, linkLabel1_); }

void BatchWindow::Button2Click() { ChooseFolder(fileListBox2_, linkLabel2_); }

void BatchWindow::Button3Click() {
    if (running_) return;
    // An empty label means no target folder was ever chosen. The source folder is then used, and
    // its label is set without a count.
    if (linkLabel2_->text().isEmpty()) {
        Dialogs().Message(this, tr("未选择目标目录，将使用源目录！"));
        fileListBox2_->SetFolder(fileListBox1_->Folder());
        linkLabel2_->setText(fileListBox1_->Folder());
    }
    QStringList names;
    // The names are copied first, so the loop walks a fixed list even though painting continues
    // during the run.
    for (int i = 0; i < fileListBox1_->count(); ++i) names << fileListBox1_->item(i)->text();
    // Qt draws an empty range as a busy bar, which would claim a run still going.
    progressBar1_->setRange(0, std::max(1, int(names.size())));
    progressBar1_->setValue(0);

    // Set before the first nested event loop and cleared after the last one.
    running_ = true;
    QString failed;
    QStringList reasons;
    for (const QString& name : names) {
        const QString source = fileListBox1_->PathOf(name);
        // The target file is the name given by Fr3TargetPath for the listed name, inside the
        // target list's folder.
        const QString target = fileListBox2_->PathOf(Fr3TargetPath(name));
        const TemplateConversion conversion = ConvertWhileRepainting(source, target, codePage_->CodePage());
        if (!conversion.Succeeded()) {
            // `failed` collects one path per line. `reasons` pairs each path with its error text.
            failed += source + u'\n';
            reasons << source + QStringLiteral(": ") + conversion.Error;
        }
        progressBar1_->setValue(progressBar1_->value() + 1);
        // Repaints the target list at once, while the run is still going.
        fileListBox2_->repaint();
    }
    running_ = false;
    // Called after every run, with empty texts when every file succeeded.
    Dialogs().MessageWithDetails(this, failed, reasons.join(u'\n'));
}

void BatchWindow::FileListBox1MouseUp(Qt::MouseButton button, const QPoint& position) {
    // Only the left and right buttons act, and nothing happens on an empty list.
    if (fileListBox1_->count() == 0 || (button != Qt::LeftButton && button != Qt::RightButton)) return;
    QListWidgetItem* item = fileListBox1_->itemAt(position);
    if (!item) return;  // below the last file
    fileListBox1_->setCurrentItem(item);
    const QString name = item->text().trimmed();
    const QString path = fileListBox1_->PathOf(name);
    qCDebug(lcDesktop).noquote() << name;
    qCDebug(lcDesktop).noquote() << path;
    RunHandler(this, path, [&] {
        // The right button opens the FR3 window, the left the FR2 window; both use the code page
        // currently chosen.
        if (button == Qt::RightButton)
            Dialogs().OpenFr3Window(this, path, codePage_->CodePage());
        else
            Dialogs().OpenFr2Window(this, path, codePage_->CodePage());
    });
}

void BatchWindow::closeEvent(QCloseEvent* event) {
    // Closing is refused while a run's nested event loops are active.
    if (running_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

}  // namespace frx::ui
