#include "ui/render/ReportFile.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "fr3model/Report.h"
#include "ui/render/Fr2Template.h"

namespace frx::render {

std::vector<std::uint8_t> ReadTemplateBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error(file.errorString().toStdString());
    return {bytes.begin(), bytes.end()};
}

bool IsFr2Path(const QString& path) { return QFileInfo(path).suffix().compare("frf", Qt::CaseInsensitive) == 0; }

LoadedReport LoadReportFile(const QString& path, int codePage) {
    const std::vector<std::uint8_t> bytes = ReadTemplateBytes(path);
    LoadedReport loaded;
    if (!IsFr2Path(path))
        throw std::runtime_error("this build reads FR2 templates (\".frf\") only");
    Fr2Template t = ReadFr2Template(bytes, codePage);
    if (!t.Error.empty()) throw std::runtime_error(t.Error);
    for (const RecordLogEntry& r : t.Records) {
        if (r.Result == RecordLogEntry::Outcome::Error) loaded.Warnings.push_back("@" + std::to_string(r.Offset) + ": " + r.Error);
        for (const std::string& note : r.Notes) loaded.Warnings.push_back("@" + std::to_string(r.Offset) + ": " + note);
    }
    loaded.Warnings.insert(loaded.Warnings.end(), t.PassNotes.begin(), t.PassNotes.end());
    loaded.Report = std::move(t.Report);
    return loaded;
}

}  // namespace frx::render
