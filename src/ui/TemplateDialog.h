#pragma once
// What the FR2 and FR3 windows share: modal, sized to fit the screen, a zoom
// with its tool bar, and size and zoom remembered between openings.
#include <QDialog>

class QToolBar;

namespace frx::ui {

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    double Zoom() const { return FZoom; }
    void SetZoom(double zoom);
    // The zoom at which the page shown fills the window's width.
    virtual void FitWidth() = 0;

protected:
    TemplateDialog(const QString& settingsKey, QWidget* parent);
    // "适合宽度", "100%", "放大", "缩小".
    QToolBar* NewZoomToolBar();
    // The remembered size (or `preferred`) and zoom; call once the widgets exist.
    void RestoreSizeAndZoom(QSize preferred);
    // Hands the zoom to the canvases.
    virtual void ApplyZoom(double zoom) = 0;
    void done(int result) override;

private:
    QString FSettingsKey;
    double FZoom = 1;
};

}  // namespace frx::ui
