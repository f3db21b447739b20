/*
 * Turns the dialogs' stored "text|pattern" filter pairs into Qt's filter string. It also picks a
 * start folder that exists.
 */
#include "ui/FileDialogSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace frx::ui {

QString QtFileFilter(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    // A trailing text without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts[i];
        QString pattern = parts[i + 1];
#ifndef Q_OS_WIN
        if (pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");
#endif
        const QString suffix = u'(' + pattern + u')';
        // e.g. "Report|*.fr3" becomes "Report (*.fr3)". A text that already ends in "(*.fr3)" is
        // left as it is.
        filters << (text.endsWith(suffix) ? text : text + u' ' + suffix);
    }
    return filters.join(QStringLiteral(";;"));
}

QString DialogStartFolder(const QString& initialDir) {
    return QFileInfo(initialDir).isDir() ? initialDir : QDir::homePath();
}

}  // namespace frx::ui
