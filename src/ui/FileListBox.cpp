/*
 * Fills a list widget with the names of one folder's files that match its mask. It also re-emits
 * each mouse release with its button and position.
 */
#include "ui/FileListBox.h"

#include <QDir>
#include <QMouseEvent>

namespace frx::ui {

FileListBox::FileListBox(QWidget* parent, const QString& mask) : QListWidget(parent), mask_(mask) {
    SetFolder(QDir::currentPath());
}

void FileListBox::SetFolder(const QString& folder) {
    folder_ = QDir::toNativeSeparators(folder);
    clear();
    // entryList yields bare names; PathOf joins them back onto the stored folder.
    addItems(QDir(folder).entryList({mask_}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString FileListBox::PathOf(const QString& name) const {
    return QDir::toNativeSeparators(QDir::fromNativeSeparators(folder_) + u'/' + name);
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    // Emitted after the base handling, so the click's own selection change has already happened.
    emit MouseUp(event->button(), event->position().toPoint());
}

}  // namespace frx::ui
