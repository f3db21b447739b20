/*
 * Helpers that let the window tests work in a throwaway current folder, copy or truncate templates
 * from the shared corpus, read and write whole files and simulate a file drop. The file helpers
 * stop the whole test program with qFatal on any failure instead of returning an error, so no test
 * goes on with a missing or half-written fixture.
 */
#include "GuiFixtures.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

namespace frx::test {

// previous_ is taken in the initializer list, before the current folder changes, so the destructor
// can return to it.
CurrentScratchFolder::CurrentScratchFolder() : previous_(QDir::currentPath()) {
    if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) qFatal("cannot enter a scratch folder");
}

CurrentScratchFolder::~CurrentScratchFolder() { QDir::setCurrent(previous_); }

QString CorpusTemplate(const QString& name) { return QStringLiteral(FRF2FR3_CORPUS_DIR "/") + name; }

void CopyCorpusTemplate(const QString& name, const QString& target) {
    WriteWholeFile(target, ReadWholeFile(CorpusTemplate(name)));
}

void WriteCutShortTemplate(const QString& target) {
    // Keeps only the first 12 bytes of a template that converts correctly, so the file starts
    // right but is cut short.
    WriteWholeFile(target, ReadWholeFile(CorpusTemplate(QStringLiteral("michalgw-amibook/kartotw.frf"))).left(12));
}

QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write fails just as a failed open does.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

void DropFiles(QWidget* widget, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // Both events hit the widget's centre; a refused drag-enter ends the helper through QVERIFY
    // before the drop is sent.
    const QPoint point = widget->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
}

}  // namespace frx::test
