/*
 * Keeps window sizes and zooms in the default QSettings under "<key>/size" and "<key>/zoom". The
 * readers check what comes back before using it.
 */
#include "ui/WindowSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include "ui/PageCanvas.h"

namespace frx::ui {

void RestoreWindowSize(QWidget* window, const QString& key, QSize preferred) {
    QSize size = QSettings().value(key + "/size", preferred).toSize();
    // A window not yet on a screen is measured against the primary screen; with no screen at all
    // the size is left unbounded.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // Each dimension is bounded separately: a stored 2000×900 on an available 1920×1040 becomes
    // 1920×900.
    if (screen) size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
}

void SaveWindowSize(const QWidget* window, const QString& key) { QSettings().setValue(key + "/size", window->size()); }

double SavedZoom(const QString& key, double fallback) {
    bool ok = false;
    const double zoom = QSettings().value(key + "/zoom", fallback).toDouble(&ok);
    // A stored value that is not a number or lies outside the zoom range gives `fallback`.
    return ok && zoom >= kMinZoom && zoom <= kMaxZoom ? zoom : fallback;
}

void SaveZoom(const QString& key, double zoom) { QSettings().setValue(key + "/zoom", zoom); }

}  // namespace frx::ui
