#pragma once
// The template windows: an FR2 template or an FR3 one, shown modally.
#include <QString>

class QWidget;

namespace frx::ui {

void OpenFr2Window(QWidget* parent, const QString& path, int codePage);
void OpenFr3Window(QWidget* parent, const QString& path, int codePage);

}  // namespace frx::ui
