/*
 * Reads an FR2 template's bytes, converts them into a report model while logging every record, and
 * saves the model as ".fr3". Failures to read the source throw. Failures in conversion or saving
 * are caught into the result. Warnings and log text are built from the same log list afterwards.
 */
#include "ui/TemplateConversion.h"

#include <QFile>
#include <QTextStream>
#include <sstream>

#include "cli/RecordLogText.h"
#include "converter/Convert.h"
#include "converter/RecoveredErrors.h"
#include "fr3model/Report.h"
#include "fr3xml/ReportSaving.h"
#include "platform/LocaleCodePages.h"
#include "ui/GeneralError.h"

namespace frx::ui {

namespace {

QByteArray ReadTemplate(const QString& source) {
    QFile file(source);
    // This throws before the try block, so an unreadable source is not turned into Error but
    // reaches the caller as an exception.
    if (!file.open(QIODevice::ReadOnly)) throw FileError(source, file.errorString());
    return file.readAll();
}

QString LogText(const ConvertLogList& log) {
    std::ostringstream text;
    for (const RecordLogEntry& entry : log.Entries) PrintRecord(text, entry);
    return QString::fromStdString(text.str());
}

}  // namespace

TemplateConversion ConvertTemplateFile(const QString& source, const QString& target, int codePage) {
    const QByteArray data = ReadTemplate(source);
    ConvertOptions options = DefaultConvertOptions();
    options.AnsiCodePage = codePage;
    // The OEM code page is derived from the ANSI one, so the caller passes only one code page.
    options.OemCodePage = OemCodePageFor(codePage);
    ConvertLogList log;
    // The log is filled as conversion runs, so warnings and log text come back even when
    // conversion or saving throws.
    options.Log = &log;
    TemplateConversion result;
    try {
        TfrxReport report(nullptr, options.Clock);
        ConvertFR2Report(report, std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), data.size()),
                         options);
        // Saving is reached only when conversion did not throw.
        SaveReportToFile(report, std::filesystem::path(target.toStdU16String()));
    } catch (const std::exception& error) {
        result.Error = QString::fromUtf8(error.what());
    }
    // One log entry can yield several recovered-error lines, and each becomes its own warning.
    for (const RecordLogEntry& entry : log.Entries)
        for (const std::string& line : RecoveredErrorLines(entry)) result.Warnings << QString::fromStdString(line);
    result.Log = LogText(log);
    return result;
}

}  // namespace frx::ui
