#pragma once
// The application's general error message: an error that escapes a window's
// handler is shown, naming the file it concerns, and the program goes on.
#include <QString>
#include <exception>
#include <stdexcept>

class QWidget;

namespace frx::ui {

// A file that could not be opened or read, with the system's reason.
class FileError : public std::runtime_error {
public:
    FileError(const QString& file, const QString& reason);
    const QString& File() const { return file_; }
    const QString& Reason() const { return reason_; }

private:
    QString file_;
    QString reason_;
};

// The message's text for what `error` says; `file` is the one the handler was
// working on, used when the error names none.
QString GeneralErrorText(const std::exception& error, const QString& file);
void ShowGeneralError(QWidget* parent, const std::exception& error, const QString& file);

// Runs a handler's work; what it throws goes to the general error message.
template <class Work>
void RunHandler(QWidget* parent, const QString& file, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ShowGeneralError(parent, error, file);
    }
}

}  // namespace frx::ui
