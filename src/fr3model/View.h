#pragma once
// Base of every printable object on a report page.
#include <cstdint>
#include <memory>
#include <string>

#include "fr3model/DataSetLink.h"
#include "fr3model/Fill.h"
#include "fr3model/Frame.h"
#include "fr3model/Hyperlink.h"
#include "fr3model/ReportComponent.h"

namespace frx {

class TfrxDataSet;

enum class TfrxAlign { baNone, baLeft, baRight, baCenter, baWidth, baBottom, baClient };
enum class TfrxShiftMode { smDontShift, smAlways, smWhenOverlapped };
enum TfrxVisibilityType { vsPreview = 1, vsExport = 2, vsPrint = 4 };  // set bit values
enum class TfrxStretchMode { smDontStretch, smActualHeight, smMaxHeight };

extern const EnumInfo kRestrictionInfo;

// Event handlers, hint, tag text and hyperlink: few views set any, so they live in a
// block of their own, made on the first change.
struct TfrxViewExtras {
    std::string OnAfterData;
    std::string OnAfterPrint;
    std::string OnBeforePrint;
    std::string OnMouseEnter;
    std::string OnMouseLeave;
    std::string OnMouseDown;
    std::string OnMouseMove;
    std::string OnMouseUp;
    std::string OnPreviewClick;
    std::string OnPreviewDblClick;
    std::string Hint;
    std::string TagStr;  // published by the classes that have it
    TfrxHyperlink Hyperlink;
};

// A text of the side block: empty while there is no block, and setting it
// empty makes none.
#define FRX_VIEW_EXTRA_TEXT(Name)                                                \
    const std::string& Name() const { return FExtras ? FExtras->Name : NoText(); } \
    void Set##Name(std::string v) {                                              \
        if (FExtras || !v.empty()) Extras().Name = std::move(v);                 \
    }

class TfrxView : public TfrxReportComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxView(TfrxComponent* owner) : TfrxReportComponent(owner) {}

    TfrxAlign Align = TfrxAlign::baNone;
    TfrxShiftMode ShiftMode = TfrxShiftMode::smAlways;
    FRX_VIEW_EXTRA_TEXT(OnAfterData)
    FRX_VIEW_EXTRA_TEXT(OnAfterPrint)
    FRX_VIEW_EXTRA_TEXT(OnBeforePrint)
    FRX_VIEW_EXTRA_TEXT(OnMouseEnter)
    FRX_VIEW_EXTRA_TEXT(OnMouseLeave)
    FRX_VIEW_EXTRA_TEXT(OnMouseDown)
    FRX_VIEW_EXTRA_TEXT(OnMouseMove)
    FRX_VIEW_EXTRA_TEXT(OnMouseUp)
    FRX_VIEW_EXTRA_TEXT(OnPreviewClick)
    FRX_VIEW_EXTRA_TEXT(OnPreviewDblClick)
    FRX_VIEW_EXTRA_TEXT(Hint)
    FRX_VIEW_EXTRA_TEXT(TagStr)
    bool ShowHint = false;
    int Visibility = vsPreview | vsExport | vsPrint;
    std::string DataField;

    bool Printable() const { return (Visibility & vsPrint) != 0; }
    void SetPrintable(bool v) { Visibility = v ? (Visibility | vsPrint) : (Visibility & ~vsPrint); }

    // Reading makes nothing; the non-const form makes the side block.
    const TfrxHyperlink& Hyperlink() const;
    TfrxHyperlink& Hyperlink() { return Extras().Hyperlink; }
    void SetHyperlink(const TfrxHyperlink& v) { Extras().Hyperlink = v; }

    const TfrxFrame& Frame() const { return FFrame; }
    TfrxFrame& Frame() { return FFrame; }
    void SetFrame(const TfrxFrame& v) { FFrame = v; }

    TfrxFillType FillType() const { return FFill.FillType(); }
    void SetFillType(TfrxFillType v) { FFill.SetFillType(v); }
    const TfrxCustomFill& Fill() const { return FFill.Fill(); }
    TfrxCustomFill& Fill() { return FFill.Fill(); }
    void SetFill(const TfrxCustomFill& v) { FFill.SetFill(v); }
    TfrxFillHolder& FillHolder() { return FFill; }
    const TfrxFillHolder& FillHolder() const { return FFill; }
    // The brush fill's style; bsClear for other fills, where setting does nothing.
    TBrushStyle BrushStyle() const;
    void SetBrushStyle(TBrushStyle v);

    TfrxDataSet* DataSet() const { return FDataSet.DataSet(); }
    void SetDataSet(TfrxDataSet* v) { FDataSet.SetDataSet(v); }
    std::string DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(std::string v) { FDataSet.SetName(Report(), std::move(v)); }

    // "@n" goes to page n, "#name" to an anchor, anything else to a URL.
    std::string URL() const { return {}; }
    void SetURL(std::string v);

private:
    TfrxViewExtras& Extras();
    static const std::string& NoText();

    std::unique_ptr<TfrxViewExtras> FExtras;
    TfrxFrame FFrame;
    TfrxFillHolder FFill;
    TfrxDataSetLink FDataSet;
};

#undef FRX_VIEW_EXTRA_TEXT

class TfrxStretcheable : public TfrxView {
    FRX_CLASS_INFO
public:
    explicit TfrxStretcheable(TfrxComponent* owner) : TfrxView(owner) {}
    TfrxStretchMode StretchMode = TfrxStretchMode::smDontStretch;
};

}  // namespace frx
