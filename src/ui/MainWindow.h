#pragma once
// The main window: converts one FR2 template, opens templates in the template
// windows, and opens the batch window.
#include <QPointer>
#include <QWidget>

#include "ui/BatchWindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace frx::ui {

class CodePageBox;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Stores the dialogs' folders in "config.ini".
    ~MainWindow() override;

    const QString& OpenDialog1InitialDir() const { return openDialog1Dir_; }
    const QString& OpenDialog2InitialDir() const { return openDialog2Dir_; }
    BatchWindow* Batch() const { return batch_; }

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void ShowConversionLog();

private:
    // Runs a file dialog into `edit`; false when cancelled.
    bool Browse(QLineEdit* edit, QString& initialDir, const QString& filter);
    void LabeledEdit1Change();
    void ApplyDesignerButtonRule();
    void RestoreFolders();
    void StoreFolders() const;

    QLineEdit* labeledEdit1_;
    QLabel* label1_;
    QLabel* label2_;
    QLabel* detailsLink_;
    QPushButton* button2_;
    CodePageBox* codePage_;
    QLineEdit* labeledEdit2_;
    QPushButton* button4_;
    QPushButton* button5_;
    QString openDialog1Dir_;
    QString openDialog2Dir_;
    QString conversionLog_;
    QPointer<BatchWindow> batch_;
};

}  // namespace frx::ui
