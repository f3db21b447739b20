#pragma once
// A memo's conditional highlight: font, fill and frame applied while Condition holds.
#include <cstdint>
#include <string>

#include "fr3model/Collection.h"
#include "fr3model/Fill.h"
#include "fr3model/Font.h"
#include "fr3model/Frame.h"

namespace frx {

class TfrxHighlight : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    TfrxHighlight();
    // Copies everything but Active, which the report engine sets while printing.
    TfrxHighlight(const TfrxHighlight& other);
    TfrxHighlight& operator=(const TfrxHighlight& other);

    bool Active = false;
    bool ApplyFont = true;
    bool ApplyFill = true;
    bool ApplyFrame = false;
    TFont Font;  // red by default
    std::string Condition;
    TfrxFrame Frame;
    bool Visible = true;

    TfrxFillType FillType() const { return FFill.FillType(); }
    void SetFillType(TfrxFillType v) { FFill.SetFillType(v); }
    const TfrxCustomFill& Fill() const { return FFill.Fill(); }
    TfrxCustomFill& Fill() { return FFill.Fill(); }
    void SetFill(const TfrxCustomFill& v) { FFill.SetFill(v); }
    // The brush fill's back colour; none for other fills, where setting does nothing.
    std::int32_t Color() const;
    void SetColor(std::int32_t v) { FFill.SetColor(v); }

private:
    TfrxFillHolder FFill;
};

class TfrxHighlights : public TfrxCollection<TfrxHighlight> {};

}  // namespace frx
