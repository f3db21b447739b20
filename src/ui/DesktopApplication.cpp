/*
 * Sets the names that key the application's settings. It also catches any std::exception thrown
 * out of an event handler and shows the general error over the active window, so the exception
 * does not escape the event loop.
 */
#include "ui/DesktopApplication.h"

#include "ui/GeneralError.h"

namespace frx::ui {

DesktopApplication::DesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("frf2fr3"));
    setApplicationName(QStringLiteral("frf2fr3-gui"));
    setApplicationDisplayName(QStringLiteral("frf2fr3"));
}

bool DesktopApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowGeneralError(activeWindow(), error, {});
        return false;
    }
}

}  // namespace frx::ui
