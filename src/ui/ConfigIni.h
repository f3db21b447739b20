#pragma once
// "config.ini": the file dialogs' last folders, in the layout older installations
// wrote and read, so an existing file keeps working.
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace frx::ui {

struct StoredFolder {
    QString Component;  // "OpenDialog1"
    QString Folder;     // its "InitialDir"
};

// The whole file: section "Main" with Version 2, then one section per component.
QByteArray ConfigIniText(const QList<StoredFolder>& folders);
// The component's "InitialDir" in the file's text; none when the section or key is missing.
std::optional<QString> StoredInitialDir(const QByteArray& text, const QString& component);

// Quoted, with backslashes doubled and line breaks and tabs escaped.
QString EncodeStoredValue(const QString& value);
// A quoted value loses its quotes and, for Version 1 or 2, its escapes;
// anything else is taken as it stands.
QString DecodeStoredValue(const QString& raw, std::optional<int> version);

}  // namespace frx::ui
