/*
 * Stands in for the program's user dialogs during tests: it answers each call without showing
 * anything, records the call's arguments in public lists, and answers file and folder choices from
 * queues the test fills beforehand. The constructor installs the object through UseDialogs and the
 * destructor clears it again, so the recording lasts exactly as long as the object. A test fills
 * NextFiles or NextFolders, runs the window code, and then reads Messages, Errors, FileDialogs,
 * Opened and the other lists.
 */
#pragma once
// Answers the windows' dialogs without showing them, and records what they were asked.
#include <QList>
#include <QString>
#include <QStringList>

#include "ui/UserDialogs.h"

namespace frx::test {

class RecordingDialogs : public ui::UserDialogs {
public:
    struct OpenedWindow {
        QString Kind;  // "FR2" or "FR3"
        QString Path;
        int CodePage = 0;
    };

    // Installing here and clearing to null in the destructor means only one instance should be
    // alive at a time; when any instance is destroyed, no dialogs stay installed.
    RecordingDialogs() { ui::UseDialogs(this); }
    ~RecordingDialogs() override { ui::UseDialogs(nullptr); }

    void Message(QWidget*, const QString& text) override { Messages << text; }
    // Messages gets the text from both Message and MessageWithDetails, but only MessageWithDetails
    // adds to Details. The two lists therefore line up index by index only when no plain Message
    // came in between.
    void MessageWithDetails(QWidget*, const QString& text, const QString& details) override {
        Messages << text;
        Details << details;
    }
    void Error(QWidget*, const QString& text) override { Errors << text; }
    // The title and text are stored as one entry joined by a newline, so a check compares against
    // "title\ntext".
    void Text(QWidget*, const QString& title, const QString& text) override { Texts << title + u'\n' + text; }
    // ChooseFile and ChooseSaveFile record into the same FileDialogs list and take from the same
    // NextFiles queue. Answers are therefore used in call order across both kinds of dialog.
    QString ChooseFile(QWidget*, const QString& title, const QString& folder, const QString& filter) override {
        FileDialogs << QStringList{title, folder, filter};
        return NextFiles.isEmpty() ? QString() : NextFiles.takeFirst();
    }
    QString ChooseSaveFile(QWidget*, const QString& title, const QString& suggested, const QString& filter) override {
        FileDialogs << QStringList{title, suggested, filter};
        return NextFiles.isEmpty() ? QString() : NextFiles.takeFirst();
    }
    // Only the title is recorded, because this dialog is given nothing else.
    QString ChooseFolder(QWidget*, const QString& title) override {
        FolderDialogTitles << title;
        return NextFolders.isEmpty() ? QString() : NextFolders.takeFirst();
    }
    // The window is only recorded as a kind, path and code page triple. Nothing is opened, so a
    // test can check which window a file would reach.
    void OpenFr2Window(QWidget*, const QString& path, int codePage) override { Opened.append({"FR2", path, codePage}); }
    void OpenFr3Window(QWidget*, const QString& path, int codePage) override { Opened.append({"FR3", path, codePage}); }

    QStringList Messages, Details, Errors, Texts, FolderDialogTitles;
    QList<QStringList> FileDialogs;  // title, start folder or suggested file, filter
    QList<OpenedWindow> Opened;
    QStringList NextFiles, NextFolders;  // answers, in order; empty = cancelled
};

}  // namespace frx::test
