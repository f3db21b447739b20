#pragma once
// Base of everything placed on a page: views, bands, dialog controls, data components.
#include "fr3model/Component.h"

namespace frx {

class TfrxReportComponent : public TfrxComponent {
    FRX_CLASS_INFO
public:
    explicit TfrxReportComponent(TfrxComponent* owner) : TfrxComponent(owner) {}
};

}  // namespace frx
