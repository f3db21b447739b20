#pragma once
// Names derived from a template's path: its extension, its folder, its ".fr3" target.
#include <QString>

namespace frx::ui {

// The path or drive delimiters of the platform: "\" and ":" on Windows, "/" elsewhere.
bool IsPathDelimiter(QChar c);
// From the last "." on, when that "." follows the last delimiter; else empty.
QString PathExtension(const QString& path);
// Everything up to the last delimiter, without it (the root keeps it); empty
// when there is none.
QString FolderOfPath(const QString& path);
// The path with its extension replaced by ".fr3" (appended when it has none).
QString Fr3TargetPath(const QString& path);

}  // namespace frx::ui
