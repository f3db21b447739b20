#pragma once
// The two template windows the main and batch windows open: the FR3 window
// (view and edit a report, save it as ".fr3") and the FR2 window (the ".frf"
// template itself, its records and the comparison with its conversion).
// Both are modal; a file that cannot be read is reported through the
// application's general error message.
#include <QString>

class QWidget;

namespace frx::ui {

// Loads the file as a report loads itself: ".fr3" through the reader, ".frf"
// through the FR2 loading hook, which converts it strictly. `codePage` is the
// Windows code page of 8-bit text.
void OpenFr3Window(QWidget* parent, const QString& path, int codePage);

// ".frf" only; never writes the file.
void OpenFr2Window(QWidget* parent, const QString& path, int codePage);

}  // namespace frx::ui
