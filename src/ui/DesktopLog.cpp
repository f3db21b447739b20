/*
 * Defines the desktop log category, which shows warnings and above by default.
 */
#include "ui/DesktopLog.h"

Q_LOGGING_CATEGORY(lcDesktop, "frf2fr3.desktop", QtWarningMsg)
