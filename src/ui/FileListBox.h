#pragma once
// A list of the files of one folder that match a mask (without regard to case),
// sorted by name.
#include <QListWidget>

namespace frx::ui {

class FileListBox : public QListWidget {
    Q_OBJECT
public:
    // Starts on the process's current folder.
    FileListBox(QWidget* parent, const QString& mask);
    void SetFolder(const QString& folder);
    const QString& Folder() const { return folder_; }
    // The full path of a listed name.
    QString PathOf(const QString& name) const;

signals:
    void MouseUp(Qt::MouseButton button, const QPoint& position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString mask_;
    QString folder_;
};

}  // namespace frx::ui
