#pragma once
// The undoable edits of the FR3 window: a property set as text, bounds
// changed with the mouse, and the report's other texts (script, variables).
#include <QRectF>
#include <QString>
#include <QUndoCommand>
#include <functional>
#include <string>

namespace frx {
class TfrxComponent;
}

namespace frx::ui {

// An edit pushed once it has been made (and so checked): the first redo,
// which the undo stack runs on push, does nothing; later ones run Redo.
class MadeEditCommand : public QUndoCommand {
public:
    void redo() final;

protected:
    virtual void Redo() = 0;

private:
    bool FMade = true;
};

// The property is found again by its path at each step: nested objects (a
// fill) may have been replaced in between.
class PropertyCommand : public MadeEditCommand {
public:
    PropertyCommand(TfrxComponent* component, std::string path, QString before, QString after,
                    std::function<void()> changed);
    void undo() override;

protected:
    void Redo() override;

private:
    void Apply(const QString& text);
    TfrxComponent* FComponent;
    std::string FPath;
    QString FBefore, FAfter;
    std::function<void()> FChanged;
};

class BoundsCommand : public MadeEditCommand {
public:
    BoundsCommand(TfrxComponent* component, QRectF before, QRectF after, std::function<void()> changed);
    void undo() override;

protected:
    void Redo() override;

private:
    TfrxComponent* FComponent;
    QRectF FBefore, FAfter;
    std::function<void()> FChanged;
};

// A text of the report outside the property list (its script, a variable's
// name or value), set by `apply`. Consecutive commands with the same
// `mergeId` (not -1) become one, so that typing is undone as a whole.
class TextCommand : public MadeEditCommand {
public:
    TextCommand(const QString& label, QString before, QString after, std::function<void(const QString&)> apply,
                int mergeId = -1);
    int id() const override { return FMergeId; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;

protected:
    void Redo() override;

private:
    QString FBefore, FAfter;
    std::function<void(const QString&)> FApply;
    int FMergeId;
};

// Left, Top, Width and Height as one rectangle.
QRectF BoundsOf(const TfrxComponent& component);

}  // namespace frx::ui
