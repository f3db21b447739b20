/*
 * Reads a template file's bytes, recognises FR2 files by a case-insensitive ".frf" suffix, and
 * loads either kind into a new report model. LoadReportFile checks for the FR2 loading hook before
 * it opens the file. It then reads every byte through ReadTemplateBytes and passes them as text to
 * LoadReportFromBytes. A failed load becomes a std::runtime_error that carries the report's last
 * recorded error, or a generic reason when none was recorded.
 */
#include "ui/render/ReportFile.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <string_view>

#include "converter/Convert.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportLoading.h"

namespace frx::render {

std::vector<std::uint8_t> ReadTemplateBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // readAll alone does not reveal a read that stopped part way, so the device's error state is
    // checked once reading has finished.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    return {bytes.begin(), bytes.end()};
}

bool IsFr2Path(const QString& path) { return QFileInfo(path).suffix().compare("frf", Qt::CaseInsensitive) == 0; }

std::unique_ptr<TfrxReport> LoadReportFile(const QString& path, int codePage) {
    // Without the hook an FR2 stream would be read as XML and fail for no good reason.
    if (IsFr2Path(path) && !(frxFR2Events() && frxFR2Events()->OnLoad))
        throw std::logic_error("FR2 templates load only through the installed FR2 loading hook");
    const std::vector<std::uint8_t> bytes = ReadTemplateBytes(path);
    auto report = std::make_unique<TfrxReport>();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A code page of 0 or below falls back to the default conversion options' ANSI code page; any
    // positive value, such as 1251, is passed on unchanged.
    if (!LoadReportFromBytes(*report, text, codePage > 0 ? codePage : DefaultConvertOptions().AnsiCodePage))
        throw std::runtime_error(report->Errors.empty() ? "the file could not be loaded" : report->Errors.back());
    return report;
}

}  // namespace frx::render
