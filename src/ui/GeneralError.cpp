/*
 * Turns an exception that escapes a window's handler into one error dialog, and names a file when
 * one is known.
 */
#include "ui/GeneralError.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/UserDialogs.h"

namespace frx::ui {

FileError::FileError(const QString& file, const QString& reason)
    : std::runtime_error((file + QStringLiteral(": ") + reason).toStdString()), file_(file), reason_(reason) {}

// A FileError's own file and reason are used in place of the handler's file and what(), because
// what() already starts with the file. With no file the bare reason is shown; otherwise the file,
// in native separators, comes before the reason.
QString GeneralErrorText(const std::exception& error, const QString& file) {
    QString named = file;
    QString reason = QString::fromUtf8(error.what());
    if (const auto* fileError = dynamic_cast<const FileError*>(&error)) {
        named = fileError->File();
        reason = fileError->Reason();
    }
    if (named.isEmpty()) return reason;
    return QCoreApplication::translate("frx::ui::GeneralError", "文件 \"%1\": %2")
        .arg(QDir::toNativeSeparators(named), reason);
}

void ShowGeneralError(QWidget* parent, const std::exception& error, const QString& file) {
    Dialogs().Error(parent, GeneralErrorText(error, file));
}

}  // namespace frx::ui
