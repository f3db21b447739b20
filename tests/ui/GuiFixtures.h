#pragma once
// Scratch folders, corpus templates and dropped files for the window tests.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>


namespace frx::test {

// A fresh folder that is the process's current folder while the object lives.
class CurrentScratchFolder {
public:
    CurrentScratchFolder();
    ~CurrentScratchFolder();
    QString Path() const { return folder_.path(); }
    QString File(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// A template of the shared corpus ("folder/file.frf").
QString CorpusTemplate(const QString& name);
// Copies a corpus template to `target`.
void CopyCorpusTemplate(const QString& name, const QString& target);
// A template that ends a few bytes into its stream header.
void WriteCutShortTemplate(const QString& target);
QByteArray ReadWholeFile(const QString& path);
void WriteWholeFile(const QString& path, const QByteArray& bytes);
// The window's control of that name; the test stops when there is none.
template <class Widget>
Widget* Child(QWidget* window, const char* name) {
    auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
    if (!widget) qFatal("no %s", name);
    return widget;
}

// Drops the files onto `widget` as a file manager would.
void DropFiles(QWidget* widget, const QStringList& paths);

}  // namespace frx::test
