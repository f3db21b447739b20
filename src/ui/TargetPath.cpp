/*
 * Splits a path by scanning its characters for the platform's delimiters, with no file-system
 * access. The extension and the folder are both measured against the last delimiter, and the
 * ".fr3" target is built from the extension.
 */
#include "ui/TargetPath.h"

namespace frx::ui {

namespace {

qsizetype LastDelimiter(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (IsPathDelimiter(path[i])) return i;
    return -1;
}

}  // namespace

bool IsPathDelimiter(QChar c) {
#ifdef Q_OS_WIN
    return c == u'\\' || c == u':';
#else
    return c == u'/';
#endif
}

QString PathExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    // A "." before the last delimiter belongs to a folder: in "a.b/file" the dot is at 1 and the
    // delimiter at 3, so the result is empty.
    return dot > LastDelimiter(path) ? path.mid(dot) : QString();
}

QString FolderOfPath(const QString& path) {
    const qsizetype delimiter = LastDelimiter(path);
    if (delimiter < 0) return {};
    // For "/x" the delimiter is at 0, and keeping one character gives "/" rather than an empty
    // folder.
    return path.left(delimiter == 0 ? 1 : delimiter);  // the root keeps its delimiter
}

QString Fr3TargetPath(const QString& path) {
    return path.left(path.size() - PathExtension(path).size()) + QStringLiteral(".fr3");
}

}  // namespace frx::ui
