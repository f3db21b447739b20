#pragma once
// Everything the windows show modally (messages, file and folder choosers, the
// template windows) goes through one replaceable object, so tests can answer
// them; the application uses the real dialogs.
#include <QString>
#include <QStringList>

class QWidget;

namespace frx::ui {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    virtual void Message(QWidget* parent, const QString& text) = 0;
    // A message with a "详情" button that shows `details` when there are any.
    virtual void MessageWithDetails(QWidget* parent, const QString& text, const QString& details) = 0;
    // The application's general error message.
    virtual void Error(QWidget* parent, const QString& text) = 0;
    // A long read-only text, such as a conversion log.
    virtual void Text(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen file, or empty when cancelled. `filter` is in Qt's form.
    virtual QString ChooseFile(QWidget* parent, const QString& title, const QString& folder, const QString& filter) = 0;
    // The file to write, or empty when cancelled; `suggested` is the path offered first.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                   const QString& filter) = 0;
    // The chosen folder, or empty when cancelled.
    virtual QString ChooseFolder(QWidget* parent, const QString& title) = 0;
    virtual void OpenFr2Window(QWidget* parent, const QString& path, int codePage) = 0;
    virtual void OpenFr3Window(QWidget* parent, const QString& path, int codePage) = 0;
};

// The dialogs in use: the real ones unless replaced.
UserDialogs& Dialogs();
// Replaces them until called again (nullptr restores the real ones); the caller keeps ownership.
void UseDialogs(UserDialogs* dialogs);

}  // namespace frx::ui
