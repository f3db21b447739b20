#include "fr3model/Subreport.h"

#include "fr3model/Page.h"
#include "fr3model/PropTable.h"

namespace frx {

using S = TfrxSubreport;
const ClassInfo& TfrxSubreport::StaticClassInfo() {
    static const PropInfo props[] = {
        Ref<&S::SubPage, &S::SetSubPage>("Page"),
        Bool<&S::PrintOnParent>("PrintOnParent", false),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxSubreport", &TfrxView::StaticClassInfo(), props,
                                &CreateComponent<TfrxSubreport>);
    return info;
}

TfrxSubreport::TfrxSubreport(TfrxComponent* owner) : TfrxView(owner) {
    Frame().Typ = ftLeft | ftRight | ftTop | ftBottom;
    FillHolder().SetColor(0xC0C0C0);  // silver
    TFont font;
    font.SetName("Tahoma");
    font.SetSize(8);
    SetFont(font);
}

TfrxSubreport::~TfrxSubreport() { SetSubPage(nullptr); }

void TfrxSubreport::SetSubPage(TfrxReportPage* page) {
    if (FPage && FPage->Subreport() == this) FPage->SetSubreport(nullptr);
    // A page knows one sub-report; an earlier one loses the page rather than
    // keep a page that does not know it.
    if (page && page->Subreport() && page->Subreport() != this) page->Subreport()->FPage = nullptr;
    FPage = page;
    if (FPage) FPage->SetSubreport(this);
}

}  // namespace frx
