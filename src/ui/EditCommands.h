#pragma once
// The undoable edits of the FR3 window: a property set as text, and bounds
// changed with the mouse.
#include <QRectF>
#include <QUndoCommand>
#include <functional>

namespace frx {
class TfrxComponent;
}

namespace frx::ui {

// Both are pushed once the edit has been made (and so checked): the first redo
// does nothing. The property is found again by its path at each step: nested
// objects (a fill) may have been replaced in between.
class PropertyCommand : public QUndoCommand {
public:
    PropertyCommand(TfrxComponent* component, std::string path, QString before, QString after,
                    std::function<void()> changed);
    void undo() override;
    void redo() override;

private:
    void Apply(const QString& text);
    TfrxComponent* FComponent;
    std::string FPath;
    QString FBefore, FAfter;
    std::function<void()> FChanged;
    bool FApplied = true;
};

class BoundsCommand : public QUndoCommand {
public:
    BoundsCommand(TfrxComponent* component, QRectF before, QRectF after, std::function<void()> changed);
    void undo() override;
    void redo() override;

private:
    TfrxComponent* FComponent;
    QRectF FBefore, FAfter;
    std::function<void()> FChanged;
    bool FApplied = true;
};

// Left, Top, Width and Height as one rectangle.
QRectF BoundsOf(const TfrxComponent& component);

}  // namespace frx::ui
