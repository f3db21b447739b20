#pragma once
// Pages drawn into images at a scale, and the --render mode that writes them
// as PNG files.
#include <QImage>
#include <QString>
#include <QStringList>

namespace frx {
class TfrxPage;
}

namespace frx::render {

struct Fr2Page;

QImage RenderPage(const TfrxPage& page, double scale);
QImage RenderFr2Page(const Fr2Page& page, double scale);
// Both images next to each other, tops aligned.
QImage SideBySide(const QImage& left, const QImage& right);

struct RenderRequest {
    QString Input;      // ".frf" or ".fr3"
    QString OutputDir;  // created if missing
    int CodePage = 0;   // 0: the locale's
    double Scale = 1;
};

// One PNG per page: for ".frf" inputs "<base>-fr2-N.png" (the FR2 drawing),
// "<base>-fr3-N.png" (its conversion) and "<base>-both-N.png"; for ".fr3"
// inputs "<base>-fr3-N.png". Returns the files written; throws on failure.
QStringList RenderTemplate(const RenderRequest& request);

}  // namespace frx::render
