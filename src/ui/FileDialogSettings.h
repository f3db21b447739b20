#pragma once
// How the file dialogs' stored settings become what Qt's dialogs take.
#include <QString>

namespace frx::ui {

// "Text|pattern|Text|pattern" as the windows keep it, in Qt's "Text (pattern);;…"
// form. Off Windows "*.*" would miss files without an extension, so it becomes "*".
QString QtFileFilter(const QString& pairs);
// The dialog's initial folder when it exists, else the user's home folder
// (the default "D:" exists only on Windows).
QString DialogStartFolder(const QString& initialDir);

}  // namespace frx::ui
