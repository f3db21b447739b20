#pragma once
// What the template windows remember between openings: size and zoom.
#include <QSize>
#include <QString>

class QWidget;

namespace frx::ui {

// The remembered size, or `preferred`, never larger than the screen's free area.
void RestoreWindowSize(QWidget* window, const QString& key, QSize preferred);
void SaveWindowSize(const QWidget* window, const QString& key);
double SavedZoom(const QString& key, double fallback);
void SaveZoom(const QString& key, double zoom);

}  // namespace frx::ui
