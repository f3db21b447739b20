#pragma once
// A frame on a page that prints another report page in its place.
#include "fr3model/View.h"

namespace frx {

class TfrxReportPage;

class TfrxSubreport : public TfrxView {
    FRX_CLASS_INFO
public:
    explicit TfrxSubreport(TfrxComponent* owner);
    ~TfrxSubreport() override;

    // The page printed here (published as "Page"). Setting it also makes the
    // page know this sub-report, so that it is printed only through it.
    TfrxReportPage* SubPage() const { return FPage; }
    void SetSubPage(TfrxReportPage* page);

    bool PrintOnParent = false;

private:
    TfrxReportPage* FPage = nullptr;
};

}  // namespace frx
