/*
 * An event filter for one line edit, owned by that edit. It accepts drags that carry at least one
 * local file. On a drop it feeds each file path to the edit in turn and runs the callback after
 * each one.
 */
#include "ui/FileDrop.h"

#include <QDir>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

namespace frx::ui {

namespace {

QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (!data) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files << QDir::toNativeSeparators(url.toLocalFile());
    return files;
}

}  // namespace

FileDrop::FileDrop(QLineEdit* edit, std::function<void()> dropped)
    : QObject(edit), edit_(edit), dropped_(std::move(dropped)) {
    edit_->setAcceptDrops(true);
    edit_->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_) return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Returning false leaves the event to the edit's own handling.
        if (DroppedFiles(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedFiles(drop->mimeData());
        if (files.isEmpty()) return false;
        edit_->clear();
        for (const QString& file : files) {
            // For example, a 300-character path keeps only its first 254 characters.
            edit_->setText(file.left(kDroppedPathLength));
            dropped_();
        }
        drop->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

}  // namespace frx::ui
