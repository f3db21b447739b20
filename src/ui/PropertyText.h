#pragma once
// The property list's rows: a component's published properties walked from
// its class's table (nested objects such as Font and Frame as "Frame.Width"),
// each shown and edited as text.
#include <QString>
#include <string>
#include <vector>

namespace frx {
class TfrxComponent;
class TfrxPersistent;
struct PropInfo;
}  // namespace frx

namespace frx::ui {

struct PropertyRow {
    TfrxPersistent* Owner = nullptr;
    const PropInfo* Prop = nullptr;  // none for the text row
    std::string Path;                // "Frame.Width"; "Text" for the text row
};

std::vector<PropertyRow> PropertyRows(TfrxComponent& component);

// The value as it is edited: colours as "#RRGGBB" or "clNone", enumerations
// and sets by their identifiers, string lists one line each.
QString PropertyText(const PropertyRow& row);
// The same, with secrets (passwords) masked.
QString DisplayText(const PropertyRow& row);
bool IsEditable(const PropertyRow& row);
bool IsSecret(const PropertyRow& row);
bool IsMultiLine(const PropertyRow& row);
// The identifiers an enumeration offers; empty for other kinds.
QStringList Choices(const PropertyRow& row);
// Throws std::invalid_argument, naming the property, for text that is no value of its kind.
void SetPropertyText(const PropertyRow& row, const QString& text);

}  // namespace frx::ui
