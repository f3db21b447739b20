// frf2fr3-gui: the desktop application.
#include "ui/DesktopApplication.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    frx::ui::DesktopApplication application(argc, argv);
    frx::ui::InstallLanguage(application, frx::ui::ChooseLanguage(application.arguments(), QLocale::system()));
    frx::ui::MainWindow window;
    window.show();
    return application.exec();
}
