#pragma once
// Editors of the property list: a choice list for enumerations, a masked
// line for passwords, several lines for text and string lists, one line
// otherwise. The edited text goes to the window, which applies it.
#include <QStyledItemDelegate>
#include <functional>

#include "ui/PropertyText.h"

namespace frx::ui {

class PropertyDelegate : public QStyledItemDelegate {
public:
    // `rowAt` gives the property row of a list row; `apply` takes the new text.
    PropertyDelegate(std::function<const PropertyRow*(int)> rowAt, std::function<void(int, const QString&)> apply,
                     QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::function<const PropertyRow*(int)> FRowAt;
    std::function<void(int, const QString&)> FApply;
};

}  // namespace frx::ui
