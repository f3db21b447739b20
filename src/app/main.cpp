// frf2fr3-gui: the desktop application; with --render it draws templates into
// PNG files instead.
#include "app/RenderCommand.h"
#include "converter/FR2Compatibility.h"
#include "platform/LocaleCodePages.h"
#include "ui/CodePageBox.h"
#include "ui/DesktopApplication.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"

int main(int argc, char** argv) {
    // Render mode is checked first, so it sets up no desktop application, language or window.
    if (WantsRender(argc, argv)) return RunRender(argc, argv);
    frx::ui::DesktopApplication application(argc, argv);
    frx::ui::InstallLanguage(application, frx::ui::ChooseLanguage(application.arguments(), QLocale::system()));
    frx::ConvertOptions fr2Options = frx::DefaultConvertOptions();
    fr2Options.AnsiCodePage = frx::ui::ChosenCodePage();
    fr2Options.OemCodePage = frx::OemCodePageFor(fr2Options.AnsiCodePage);
    // The scope lives until main returns and so covers the whole event loop; its options carry the
    // OEM page derived from the chosen ANSI page.
    const frx::FR2CompatibilityScope fr2Compatibility(fr2Options);
    frx::ui::MainWindow window;
    window.show();
    return application.exec();
}
