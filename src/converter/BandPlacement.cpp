#include <vector>

#include "converter/ConvertState.h"
#include "converter/Passes.h"
#include "fr3model/Band.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3model/View.h"

namespace frx {

namespace {

// Tops are floats: a view a hair above the band's top or below its bottom
// edge still belongs to it.
constexpr double kEdgeTolerance = 0.0001;

// One band against a snapshot of its page's objects. Vertical bands are left alone.
void MoveObjectsIntoBand(TfrxBand& band, const std::vector<TfrxComponent*>& snapshot) {
    if (band.Vertical) return;
    while (!band.Objects().empty()) {
        TfrxComponent* child = band.Objects().front();
        child->SetTop(child->AbsTop());
        child->SetParent(band.Parent());
    }
    const double top = band.Top();
    const double bottom = top + band.Height();
    for (TfrxComponent* object : snapshot) {
        auto* view = frxCast<TfrxView>(object);
        if (!view) continue;
        const double viewTop = view->AbsTop();
        if (viewTop < top - kEdgeTolerance || viewTop >= bottom + kEdgeTolerance) continue;
        view->SetTop(viewTop - top);
        view->SetParent(&band);
        auto* stretcheable = frxCast<TfrxStretcheable>(view);
        // Growing to the height of the band needs a band that grows.
        if (stretcheable && stretcheable->StretchMode == TfrxStretchMode::smMaxHeight && !band.Stretched)
            stretcheable->StretchMode = TfrxStretchMode::smDontStretch;
    }
}

}  // namespace

void MoveObjectsIntoBands(TfrxConvertState& state) {
    for (TfrxComponent* pageObject : std::vector<TfrxComponent*>(state.Report.Objects())) {
        auto* page = frxCast<TfrxPage>(pageObject);
        if (!page) continue;
        const std::vector<TfrxComponent*> snapshot = page->AllObjects();
        for (TfrxComponent* object : snapshot)
            if (auto* band = frxCast<TfrxBand>(object)) MoveObjectsIntoBand(*band, snapshot);
        for (TfrxComponent* object : snapshot)
            if (frxCast<TfrxView>(object) && object->Parent() == page)
                LogNote(state, object->Name() + " lies outside every band and stays on page " + page->Name());
    }
}

}  // namespace frx
