/*
 * Builds the property list's editor for each row from the row's kind. The edited text is handed
 * back through a callback instead of being written to the model.
 */
#include "ui/PropertyDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace frx::ui {

PropertyDelegate::PropertyDelegate(std::function<const PropertyRow*(int)> rowAt,
                                   std::function<void(int, const QString&)> apply, QObject* parent)
    : QStyledItemDelegate(parent), FRowAt(std::move(rowAt)), FApply(std::move(apply)) {}

QWidget* PropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    const PropertyRow* row = FRowAt(index.row());
    // A missing or non-editable row gets no editor, so the view does not start editing it.
    if (!row || !IsEditable(*row)) return nullptr;
    // Only enumerations offer choices, so sets are typed as text such as "[a,b]".
    if (const QStringList choices = Choices(*row); !choices.isEmpty()) {
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        return box;
    }
    if (IsMultiLine(*row)) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setMinimumHeight(80);
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    if (IsSecret(*row)) edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void PropertyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const PropertyRow* row = FRowAt(index.row());
    if (!row) return;
    const QString text = PropertyText(*row);
    // The numeric text of an out-of-range enumeration matches no item, so the box stays on its
    // current item.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
        lines->setPlainText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(text);
}

void PropertyDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
    QString text;
    if (auto* box = qobject_cast<QComboBox*>(editor))
        text = box->currentText();
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(editor))
        text = lines->toPlainText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
        text = line->text();
    // The model is never written here. FApply receives the list row and the text, and it alone
    // decides what changes.
    FApply(index.row(), text);
}

}  // namespace frx::ui
