#pragma once
// The desktop's debug log: what a Windows build would send to the debugger
// output. Shown with QT_LOGGING_RULES="frf2fr3.desktop.debug=true".
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
