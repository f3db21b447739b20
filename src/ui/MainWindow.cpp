/*
 * Builds the converter's fixed-size main window and wires its buttons to single-file conversion,
 * the template designer windows and the batch window. The first group's path edit drives label1_,
 * which shows the target path; Button2Click converts into whatever label1_ shows and records a
 * mark, a tooltip and a log. The second group's path decides which designer buttons are enabled.
 * The two browse folders are read from config.ini on construction and written back on destruction,
 * and handler errors reach the general error message through RunHandler.
 */
#include "ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>

#include "ui/BatchWindow.h"
#include "ui/CodePageBox.h"
#include "ui/ConfigIni.h"
#include "ui/DesktopLog.h"
#include "ui/FileDialogSettings.h"
#include "ui/FileDrop.h"
#include "ui/GeneralError.h"
#include "ui/TargetPath.h"
#include "ui/TemplateConversion.h"
#include "ui/UserDialogs.h"
#include "ui/WidgetPlacing.h"

namespace frx::ui {

namespace {

// A relative name, so the file is read and written in the current working directory.
const QString kConfigFile = QStringLiteral("config.ini");
const QString kDefaultInitialDir = QStringLiteral("D:");
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

// The caption label sits 18 pixels above the edit, as wide as it, and is named after the edit with
// "Label". It is the edit's buddy, so focus reaches the edit through the label.
QLineEdit* PlaceLabeledEdit(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* edit = Place<QLineEdit>(parent, name, geometry);
    auto* label = Place<QLabel>(parent, (QByteArray(name) + "Label").constData(),
                                QRect(geometry.left(), geometry.top() - 18, geometry.width(), 16));
    label->setText(caption);
    label->setBuddy(edit);
    return edit;
}

// The colour goes through the palette's WindowText role, which QLabel uses for its text.
void SetMark(QLabel* mark, const QString& text, const QColor& color) {
    QPalette palette = mark->palette();
    palette.setColor(QPalette::WindowText, color);
    mark->setPalette(palette);
    mark->setText(text);
}

// The log starts with "source -> target" in native separators. It then gives the error if the
// conversion failed, each warning, a blank line and the conversion's own log.
QString ConversionLogText(const QString& source, const QString& target, const TemplateConversion& conversion) {
    QStringList lines{QDir::toNativeSeparators(source) + QStringLiteral(" -> ") + QDir::toNativeSeparators(target)};
    if (!conversion.Succeeded()) lines << MainWindow::tr("错误: %1").arg(conversion.Error);
    for (const QString& warning : conversion.Warnings) lines << MainWindow::tr("警告: %1").arg(warning);
    lines << QString() << conversion.Log;
    return lines.join(u'\n');
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), openDialog1Dir_(kDefaultInitialDir), openDialog2Dir_(kDefaultInitialDir) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("frf2fr3"));
    setFont(WindowFont());
    setFixedSize(780, 357);

    auto* groupBox1 = PlaceGroupBox(this, "GroupBox1", tr("转换格式"), QRect(11, 8, 523, 153));
    labeledEdit1_ = PlaceLabeledEdit(groupBox1, "LabeledEdit1", tr("FR2文件路径"), QRect(14, 34, 417, 21));
    auto* button1 = PlaceButton(groupBox1, "Button1", tr("浏览"), QRect(442, 30, 45, 25));
    label1_ = Place<QLabel>(groupBox1, "Label1", QRect(16, 74, 415, 19));
    label2_ = Place<QLabel>(groupBox1, "Label2", QRect(442, 74, 20, 19));
    label2_->setFont(WindowFont(15));
    SetMark(label2_, QString(), kGreen);
    detailsLink_ = Place<QLabel>(groupBox1, "DetailsLink", QRect(464, 74, 50, 19));
    detailsLink_->setText(QStringLiteral("<a href=\"log\">%1</a>").arg(tr("详情")));
    detailsLink_->hide();
    button2_ = PlaceButton(groupBox1, "Button2", tr("转换"), QRect(54, 99, 113, 44));
    Place<QLabel>(groupBox1, "CodePageLabel", QRect(348, 98, 165, 16))->setText(tr("代码页"));
    codePage_ = new CodePageBox(groupBox1);
    codePage_->setGeometry(348, 116, 165, 24);

    auto* button6 = PlaceButton(this, "Button6", tr("批量转换"), QRect(222, 107, 119, 44));

    auto* groupBox2 = PlaceGroupBox(this, "GroupBox2", tr("设计报表"), QRect(8, 178, 523, 167));
    labeledEdit2_ = PlaceLabeledEdit(groupBox2, "LabeledEdit2", tr("文件路径"), QRect(14, 34, 417, 21));
    auto* button3 = PlaceButton(groupBox2, "Button3", tr("浏览"), QRect(442, 32, 45, 25));
    button4_ = PlaceButton(groupBox2, "Button4", tr("设计FR2(*.frf)"), QRect(34, 84, 175, 41));
    button5_ = PlaceButton(groupBox2, "Button5", tr("设计FR3(*.fr3)"), QRect(268, 88, 187, 41));

    auto* memo1 = Place<QPlainTextEdit>(this, "Memo1", QRect(540, 8, 229, 341));
    memo1->setPlainText(tr("1. 转换格式功能会保存文件到相同目录，\n"
                           "后缀\n"
                           "名从frf变为fr3\n"
                           "\n"
                           "2. frf文件（FR2的报表文件）可以\n"
                           "同时使用 FR2和FR3，4，\n"
                           "5来设计\n"
                           "\n"
                           "3. FR2和FR3的报表格式有\n"
                           "不同之处\n"
                           "\n"
                           "报表中的函数\n"
                           "比如  [SUM([cdsWorkerSale.\"F_MONEY\"])]\n"
                           "需要改为  [SUM\n"
                           "(<cdsWorkerSale.\"F_MONEY\">)]\n"
                           "\n"
                           "即表示字段的相关需要改为尖括号，外层\n"
                           "的不变\n"
                           " \n"
                           "4.目前已处理SUM函数\n"
                           "\n"
                           "5.本程序支持拖放文件"));

    connect(button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(labeledEdit1_, &QLineEdit::textChanged, this, &MainWindow::LabeledEdit1Change);
    connect(button2_, &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(detailsLink_, &QLabel::linkActivated, this, &MainWindow::ShowConversionLog);
    connect(button6, &QPushButton::clicked, this, &MainWindow::Button6Click);
    connect(labeledEdit2_, &QLineEdit::textChanged, this, &MainWindow::ApplyDesignerButtonRule);
    connect(button3, &QPushButton::clicked, this, &MainWindow::Button3Click);
    connect(button4_, &QPushButton::clicked, this, &MainWindow::Button4Click);
    connect(button5_, &QPushButton::clicked, this, &MainWindow::Button5Click);

    RestoreFolders();
    // Dropped files go through the same updates as typed or browsed paths.
    new FileDrop(labeledEdit1_, [this] { LabeledEdit1Change(); });
    new FileDrop(labeledEdit2_, [this] { ApplyDesignerButtonRule(); });
}

// Folders chosen during the session are saved when the window is destroyed.
MainWindow::~MainWindow() { StoreFolders(); }

// Button2Click writes to the path this label shows, so the label must follow every change of the
// source path.
void MainWindow::LabeledEdit1Change() { label1_->setText(Fr3TargetPath(labeledEdit1_->text())); }

void MainWindow::ApplyDesignerButtonRule() {
    // The FR2 designer is offered only for ".frf" paths; the FR3 designer accepts any path.
    button4_->setEnabled(PathExtension(labeledEdit2_->text()) == QStringLiteral(".frf"));
    button5_->setEnabled(true);
}

bool MainWindow::Browse(QLineEdit* edit, QString& initialDir, const QString& filter) {
    const QString file =
        Dialogs().ChooseFile(this, tr("选择一个报表文件"), DialogStartFolder(initialDir), QtFileFilter(filter));
    // An empty name means the dialog was cancelled, and the edit and folder stay as they were.
    if (file.isEmpty()) return false;
    edit->setText(file);
    // The folder is updated through the reference, so the next dialog starts there and the
    // destructor stores it.
    initialDir = FolderOfPath(file);
    return true;
}

void MainWindow::Button1Click() {
    if (Browse(labeledEdit1_, openDialog1Dir_, tr("FR2报表(*.frf)|*.frf|所有文件(*.*)|*.*"))) LabeledEdit1Change();
}

void MainWindow::Button2Click() {
    const QString source = labeledEdit1_->text();
    // Empty paths and other extensions are ignored without a message.
    if (source.isEmpty() || PathExtension(source) != QStringLiteral(".frf")) return;
    // The button is disabled while converting. RunHandler catches std::exception, so the button is
    // enabled again even when the conversion throws.
    button2_->setEnabled(false);
    RunHandler(this, source, [&] {
        const QString target = label1_->text();
        // Converts into the path label1_ shows, using the code page chosen in the box.
        const TemplateConversion conversion = ConvertTemplateFile(source, target, codePage_->CodePage());
        if (conversion.Succeeded()) {
            SetMark(label2_, QStringLiteral("\u2714"), kGreen);
            label2_->setToolTip(conversion.Warnings.join(u'\n'));
        } else {
            // On failure the tooltip lists the error before the warnings. The source path is also
            // copied into the design edit, whose textChanged signal updates the designer buttons.
            SetMark(label2_, QStringLiteral("\u2718"), kRed);
            label2_->setToolTip((QStringList{conversion.Error} + conversion.Warnings).join(u'\n'));
            labeledEdit2_->setText(source);
        }
        // When the conversion throws, the mark, tooltip and log keep the previous run's values,
        // and the error goes to the general error message.
        conversionLog_ = ConversionLogText(source, target, conversion);
        detailsLink_->show();
    });
    button2_->setEnabled(true);
}

void MainWindow::ShowConversionLog() { Dialogs().Text(this, tr("转换记录"), conversionLog_); }

void MainWindow::Button3Click() {
    if (Browse(labeledEdit2_, openDialog2Dir_, tr("FR2报表(*.frf)|*.frf|FR3报表(*.fr3)|*.fr3|所有文件(*.*)|*.*")))
        ApplyDesignerButtonRule();
}

void MainWindow::Button4Click() {
    const QString path = labeledEdit2_->text();
    if (path.isEmpty()) return;
    // Errors from opening the template are reported against this path by RunHandler.
    RunHandler(this, path, [&] { Dialogs().OpenFr2Window(this, path, codePage_->CodePage()); });
}

void MainWindow::Button5Click() {
    const QString path = labeledEdit2_->text();
    if (path.isEmpty()) return;
    RunHandler(this, path, [&] { Dialogs().OpenFr3Window(this, path, codePage_->CodePage()); });
}

void MainWindow::Button6Click() {
    if (!batch_) {
        // The window is created on first use without a parent. Its finished signal clears the
        // pointer, so the next click creates a new batch window, and reloads the code-page box.
        batch_ = new BatchWindow(nullptr);
        connect(batch_, &QDialog::finished, this, [this] {
            batch_ = nullptr;
            codePage_->Reload();
        });
    }
    // Runs modally, so this returns only when the batch window is closed.
    batch_->exec();
}

void MainWindow::RestoreFolders() {
    QFile file(kConfigFile);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.readAll();
    if (const auto dir = StoredInitialDir(text, QStringLiteral("OpenDialog1"))) openDialog1Dir_ = *dir;
    if (const auto dir = StoredInitialDir(text, QStringLiteral("OpenDialog2"))) openDialog2Dir_ = *dir;
}

void MainWindow::StoreFolders() const {
    QSaveFile file(kConfigFile);
    const QByteArray text = ConfigIniText(
        {{QStringLiteral("OpenDialog1"), openDialog1Dir_}, {QStringLiteral("OpenDialog2"), openDialog2Dir_}});
    // QSaveFile replaces config.ini only on a successful commit, so a failed write leaves the old
    // file. The failure is only logged, because this runs from the destructor.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        qCWarning(lcDesktop) << "cannot write" << QDir::current().absoluteFilePath(kConfigFile) << file.errorString();
}

}  // namespace frx::ui
