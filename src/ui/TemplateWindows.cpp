/*
 * Each function loads the file first. Any exception is shown through ShowGeneralError and the
 * function returns without a window. Only after a successful load is the window built and run with
 * exec, which blocks until it closes.
 */
#include "ui/TemplateWindows.h"

#include "ui/Fr2Window.h"
#include "ui/Fr3Window.h"
#include "ui/GeneralError.h"
#include "ui/render/ReportFile.h"

namespace frx::ui {

void OpenFr3Window(QWidget* parent, const QString& path, int codePage) {
    std::unique_ptr<TfrxReport> report;
    try {
        report = render::LoadReportFile(path, codePage);
    } catch (const std::exception& e) {
        ShowGeneralError(parent, e, path);
        return;
    }
    // The report is moved into the window, which owns it from here on.
    Fr3Window window(std::move(report), path, parent);
    window.exec();
}

void OpenFr2Window(QWidget* parent, const QString& path, int codePage) {
    render::Fr2Template fr2;
    try {
        // The path kind is checked before any bytes are read, so a wrong file type never reaches
        // the FR2 reader.
        if (!render::IsFr2Path(path)) throw std::runtime_error("no FR2 template (\".frf\")");
        fr2 = render::ReadFr2Template(render::ReadTemplateBytes(path), codePage);
        // Nothing readable at all: the damage is the whole story.
        if (fr2.Pages().empty() && !fr2.Error.empty()) throw std::runtime_error(fr2.Error);
    } catch (const std::exception& e) {
        ShowGeneralError(parent, e, path);
        return;
    }
    Fr2Window window(std::move(fr2), path, parent);
    window.exec();
}

}  // namespace frx::ui
