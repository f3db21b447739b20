#pragma once
// Files dropped onto an edit box: the box is cleared, then takes each dropped
// file's path in turn (the last of several wins), and `dropped` runs after each.
#include <QObject>
#include <functional>

class QLineEdit;

namespace frx::ui {

// Older installations received at most this many characters of a dropped path.
constexpr qsizetype kDroppedPathLength = 254;

class FileDrop : public QObject {
    Q_OBJECT
public:
    FileDrop(QLineEdit* edit, std::function<void()> dropped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    std::function<void()> dropped_;
};

}  // namespace frx::ui
