#pragma once
// The desktop application: its names (which key its settings) and the last
// guard of the general error message for errors no handler caught.
#include <QApplication>

namespace frx::ui {

class DesktopApplication : public QApplication {
public:
    DesktopApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace frx::ui
