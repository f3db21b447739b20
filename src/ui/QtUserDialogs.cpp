// The real dialogs.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/TemplateWindows.h"
#include "ui/UserDialogs.h"

namespace frx::ui {

namespace {

// Each override hands its call straight to a blocking Qt dialog or to a template-window function,
// and the message boxes take the application's display name as their title.
class QtUserDialogs : public UserDialogs {
public:
    void Message(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
    }

    void MessageWithDetails(QWidget* parent, const QString& text, const QString& details) override {
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
        // The "详情" button is added only when there are details, so an empty `details` gives a
        // plain box with just OK.
        QPushButton* detailsButton =
            details.isEmpty() ? nullptr : box.addButton(QObject::tr("详情"), QMessageBox::ActionRole);
        box.exec();
        // After exec returns, clickedButton shows which button ended the box; the details then
        // open in a second, separate text dialog with the same parent.
        if (detailsButton && box.clickedButton() == detailsButton) Text(parent, QObject::tr("详情"), details);
    }

    void Error(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, QApplication::applicationDisplayName(), text);
    }

    void Text(QWidget* parent, const QString& title, const QString& text) override {
        // The dialog lives on the stack and the view, buttons and layout are parented to it, so
        // all of them go when Text returns.
        QDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.resize(720, 480);
        auto* view = new QPlainTextEdit(text, &dialog);
        view->setReadOnly(true);
        // No wrapping keeps long log lines whole, to be read by scrolling sideways.
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
        // Only rejected is connected: the Close button has the reject role, so it and Escape both
        // end exec.
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(view);
        layout->addWidget(buttons);
        dialog.exec();
    }

    QString ChooseFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, folder, filter);
    }

    QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                           const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    }

    QString ChooseFolder(QWidget* parent, const QString& title) override {
        return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
    }

    void OpenFr2Window(QWidget* parent, const QString& path, int codePage) override {
        // The ui:: qualification calls the free function of the same name instead of recursing
        // into this override.
        ui::OpenFr2Window(parent, path, codePage);
    }
    void OpenFr3Window(QWidget* parent, const QString& path, int codePage) override {
        ui::OpenFr3Window(parent, path, codePage);
    }
};

// The real dialogs live for the whole program; `current` starts out pointing at them.
QtUserDialogs realDialogs;
UserDialogs* current = &realDialogs;

}  // namespace

UserDialogs& Dialogs() { return *current; }

// A null argument falls back to the real dialogs, so `current` is never null and Dialogs() can
// always dereference it.
void UseDialogs(UserDialogs* dialogs) { current = dialogs ? dialogs : &realDialogs; }

}  // namespace frx::ui
