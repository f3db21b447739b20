/*
 * Base class for the modal, zoomable template windows. SetZoom clamps the value and passes it to
 * the subclass's ApplyZoom. Size and zoom are read from the settings under the window's key when
 * RestoreSizeAndZoom is called, and written back in done, the path that accept and reject both
 * take when the dialog closes.
 */
#include "ui/TemplateDialog.h"

#include <QToolBar>
#include <algorithm>

#include "ui/PageCanvas.h"
#include "ui/WindowSettings.h"

namespace frx::ui {

TemplateDialog::TemplateDialog(const QString& settingsKey, QWidget* parent) : QDialog(parent), FSettingsKey(settingsKey) {
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
}

void TemplateDialog::SetZoom(double zoom) {
    // Clamping makes repeated zoom-in or zoom-out stop at kMaxZoom or kMinZoom instead of running
    // away.
    FZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    ApplyZoom(FZoom);
}

QToolBar* TemplateDialog::NewZoomToolBar() {
    auto* toolBar = new QToolBar;
    toolBar->addAction(TemplateDialog::tr("适合宽度"), this, &TemplateDialog::FitWidth);
    // The lambdas use `this` as their context object. The tool bar is made without a parent, so
    // the caller must place it.
    toolBar->addAction("100%", this, [this] { SetZoom(1); });
    toolBar->addAction(TemplateDialog::tr("放大"), this, [this] { SetZoom(FZoom * kZoomStep); });
    toolBar->addAction(TemplateDialog::tr("缩小"), this, [this] { SetZoom(FZoom / kZoomStep); });
    return toolBar;
}

void TemplateDialog::RestoreSizeAndZoom(QSize preferred) {
    RestoreWindowSize(this, FSettingsKey, preferred);
    // SavedZoom gives 1 when nothing usable is stored.
    SetZoom(SavedZoom(FSettingsKey, 1));
}

void TemplateDialog::done(int result) {
    // Size and zoom are saved before QDialog::done hides the window.
    SaveWindowSize(this, FSettingsKey);
    SaveZoom(FSettingsKey, FZoom);
    QDialog::done(result);
}

}  // namespace frx::ui
