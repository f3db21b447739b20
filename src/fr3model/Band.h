#pragma once
// Base of the horizontal (or, for cross layouts, vertical) strips of a report
// page on which the printable objects sit.
#include <string>
#include <vector>

#include "fr3model/Fill.h"
#include "fr3model/FillGaps.h"
#include "fr3model/ReportComponent.h"

namespace frx {

class TfrxChild;

class TfrxBand : public TfrxReportComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxBand(TfrxComponent* owner) : TfrxReportComponent(owner) {}
    ~TfrxBand() override;

    TfrxFillType FillType() const { return FFill.FillType(); }
    void SetFillType(TfrxFillType v) { FFill.SetFillType(v); }
    const TfrxCustomFill& Fill() const { return FFill.Fill(); }
    TfrxCustomFill& Fill() { return FFill.Fill(); }
    void SetFill(const TfrxCustomFill& v) { FFill.SetFill(v); }

    // The band printed right after this one. Refuses a band whose own chain of
    // children leads back here; the reference goes when that band is destroyed.
    TfrxChild* Child() const { return FChild; }
    void SetChild(TfrxChild* value);

    TfrxFillGaps FillGap;
    bool Vertical = false;
    std::string OnAfterCalcHeight;
    std::string OnAfterPrint;
    std::string OnBeforePrint;

    // Options shared by several band classes; each class publishes those it uses.
    bool AllowSplit = false;
    bool KeepChild = false;
    bool KeepTogether = false;
    std::string OutlineText;
    bool PrintChildIfInvisible = false;
    bool PrintOnFirstPage = false;
    bool ReprintOnNewPage = false;
    bool StartNewPage = false;
    bool Stretched = false;

private:
    TfrxFillHolder FFill;
    TfrxChild* FChild = nullptr;
    std::vector<TfrxBand*> FParentBands;  // bands whose Child is this band
};

}  // namespace frx
