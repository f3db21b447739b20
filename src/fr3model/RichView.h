#pragma once
// Rich text: RTF shown as it is, with expressions in it filled in at run time.
#include <string>

#include "fr3model/View.h"

namespace frx {

class TfrxRichView : public TfrxStretcheable {
    FRX_CLASS_INFO
public:
    explicit TfrxRichView(TfrxComponent* owner) : TfrxStretcheable(owner) {}

    bool AllowExpressions = true;
    int Cursor = 0;
    std::string ExpressionDelimiters = "[,]";
    double GapX = 2;
    double GapY = 1;
    bool Wysiwyg = true;
    // The rich-text editor's content as RTF, kept as it was loaded.
    std::string RichText;

    // Where text that does not fit continues.
    TfrxRichView* FlowTo() const { return FFlowTo; }
    void SetFlowTo(TfrxRichView* v) { FFlowTo = v; }

    bool IsExpressionDelimitersStored() const { return ExpressionDelimiters != "[,]"; }


private:
    TfrxRichView* FFlowTo = nullptr;
};

}  // namespace frx
