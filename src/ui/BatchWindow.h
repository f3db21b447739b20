#pragma once
// The batch window: converts every FR2 template of one folder into another
// folder, and opens listed templates in the template windows.
#include <QDialog>

class QLabel;
class QProgressBar;

namespace frx::ui {

class CodePageBox;
class FileListBox;

class BatchWindow : public QDialog {
    Q_OBJECT
public:
    explicit BatchWindow(QWidget* parent);

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FileListBox1MouseUp(Qt::MouseButton button, const QPoint& position);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ChooseFolder(FileListBox* list, QLabel* label);

    QLabel* linkLabel1_;
    FileListBox* fileListBox1_;
    QLabel* linkLabel2_;
    FileListBox* fileListBox2_;
    QProgressBar* progressBar1_;
    CodePageBox* codePage_;
    bool running_ = false;
};

}  // namespace frx::ui
