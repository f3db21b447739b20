/*
 * Undo commands for a property, for bounds, and for the report's other texts. Each keeps the value
 * before and after the edit. Undo applies the before value, each later redo applies the after
 * value, and each then runs its change or apply callback. Property and bounds commands hold raw
 * pointers to their component.
 */
#include "ui/EditCommands.h"

#include <stdexcept>

#include "fr3model/Component.h"
#include "ui/PropertyText.h"

namespace frx::ui {

void MadeEditCommand::redo() {
    // The first redo comes from QUndoStack::push, after the edit has already been made, so it is
    // skipped once.
    if (FMade) {
        FMade = false;
        return;
    }
    Redo();
}

PropertyCommand::PropertyCommand(TfrxComponent* component, std::string path, QString before, QString after,
                                 std::function<void()> changed)
    : FComponent(component), FPath(std::move(path)), FBefore(std::move(before)), FAfter(std::move(after)),
      FChanged(std::move(changed)) {
    setText(QString::fromStdString(FComponent->Name() + "." + FPath));
}

void PropertyCommand::Apply(const QString& text) {
    // When no row has the stored path, nothing is set, but FChanged still runs.
    for (const PropertyRow& row : PropertyRows(*FComponent))
        if (row.Path == FPath) {
            SetPropertyText(row, text);
            break;
        }
    FChanged();
}

void PropertyCommand::undo() { Apply(FBefore); }
void PropertyCommand::Redo() { Apply(FAfter); }

BoundsCommand::BoundsCommand(TfrxComponent* component, QRectF before, QRectF after, std::function<void()> changed)
    : FComponent(component), FBefore(before), FAfter(after), FChanged(std::move(changed)) {
    setText(QString::fromStdString(FComponent->Name()));
}

void BoundsCommand::undo() {
    FComponent->SetBounds(FBefore.x(), FBefore.y(), FBefore.width(), FBefore.height());
    FChanged();
}

void BoundsCommand::Redo() {
    FComponent->SetBounds(FAfter.x(), FAfter.y(), FAfter.width(), FAfter.height());
    FChanged();
}

TextCommand::TextCommand(const QString& label, QString before, QString after, std::function<void(const QString&)> apply,
                         int mergeId)
    : FBefore(std::move(before)), FAfter(std::move(after)), FApply(std::move(apply)), FMergeId(mergeId) {
    setText(label);
}

bool TextCommand::mergeWith(const QUndoCommand* other) {
    // Called only for commands of the same id.
    FAfter = static_cast<const TextCommand*>(other)->FAfter;
    return true;
}

void TextCommand::undo() { FApply(FBefore); }
void TextCommand::Redo() { FApply(FAfter); }

QRectF BoundsOf(const TfrxComponent& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

}  // namespace frx::ui
