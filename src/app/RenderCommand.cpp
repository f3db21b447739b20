/*
 * Handles the GUI program's render mode. WantsRender scans the raw arguments for --render before
 * any Qt object exists, and RunRender creates a GUI application, offscreen unless a platform is
 * already chosen, and hands it to Render. Render turns the options into a RenderRequest, rejects
 * bad values with a usage line and exit 2, prints each PNG path RenderTemplate returns, and turns
 * an exception into a message and exit 1.
 */
#include "app/RenderCommand.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ui/render/PageImages.h"

namespace {

int Render(QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws every page of a template into PNG files.");
    parser.addHelpOption();
    parser.addOption({"render", "The template to draw (.frf or .fr3).", "FILE"});
    parser.addOption({"o", "Folder of the PNG files.", "DIR"});
    parser.addOption({"codepage", "Windows code page of an .frf template's text.", "N"});
    parser.addOption({"scale", "Pixels per 96-dpi pixel (default 1).", "S"});
    // Qt's process prints help and exits on --help, and exits with an error on an unknown option,
    // before any request is built.
    parser.process(app);
    frx::render::RenderRequest request;
    request.Input = parser.value("render");
    request.OutputDir = parser.value("o");
    bool ok = true;
    // Both numbers share ok, so scale is parsed only when the code page parsed.
    if (parser.isSet("codepage")) request.CodePage = parser.value("codepage").toInt(&ok);
    if (ok && parser.isSet("scale")) request.Scale = parser.value("scale").toDouble(&ok);
    // Scale must lie in (0, 8]: 0.5 and 8 pass, while 0 and 9 print usage and return 2.
    if (!ok || request.OutputDir.isEmpty() || request.Scale <= 0 || request.Scale > 8) {
        std::fputs("usage: frf2fr3-gui --render FILE -o DIR [--codepage N] [--scale S]\n", stderr);
        return 2;
    }
    try {
        for (const QString& file : frx::render::RenderTemplate(request)) std::printf("%s\n", qPrintable(file));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "frf2fr3-gui: %s: %s\n", qPrintable(request.Input), e.what());
        return 1;
    }
    return 0;
}

}  // namespace

bool WantsRender(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--render") return true;
    return false;
}

int RunRender(int argc, char** argv) {
    // Drawing needs fonts but no display.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return Render(app);
}
