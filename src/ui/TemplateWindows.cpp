// Until the template windows are drawn: a dialog naming the file.
#include "ui/TemplateWindows.h"

#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace frx::ui {

namespace {

void OpenTemplateDialog(QWidget* parent, const QString& title, const QString& path) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(path, &dialog));
    dialog.exec();
}

}  // namespace

void OpenFr2Window(QWidget* parent, const QString& path, int) { OpenTemplateDialog(parent, QStringLiteral("FR2"), path); }

void OpenFr3Window(QWidget* parent, const QString& path, int) { OpenTemplateDialog(parent, QStringLiteral("FR3"), path); }

}  // namespace frx::ui
