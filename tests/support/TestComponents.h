#pragma once
// Small component classes for tests of the generic tree and writer.
#include "fr3model/PropTable.h"
#include "fr3model/View.h"

namespace frx::test {

// A plain view: its class name gives the base name "Probe".
class TfrxProbeView : public TfrxView {
    FRX_CLASS_INFO
public:
    explicit TfrxProbeView(TfrxComponent* owner) : TfrxView(owner) {}
};

inline const ClassInfo& TfrxProbeView::StaticClassInfo() {
    static const ClassInfo info("TfrxProbeView", &TfrxView::StaticClassInfo(), {}, &CreateComponent<TfrxProbeView>);
    return info;
}

}  // namespace frx::test
