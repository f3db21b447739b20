#include <algorithm>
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
// Moving keeps a view's absolute top up to rounding; the search for a band's
// views is this much wider and the exact test decides.
constexpr double kSearchSlack = 0.5;

// The page's views by their top when placement starts, so that each band
// finds its candidates by search instead of looking at every object.
class ViewsByTop {
public:
    explicit ViewsByTop(const std::vector<TfrxComponent*>& snapshot) {
        for (std::size_t i = 0; i < snapshot.size(); ++i)
            if (auto* view = frxCast<TfrxView>(snapshot[i])) FEntries.push_back({view->AbsTop(), i, view});
        std::ranges::sort(FEntries, {}, &Entry::Top);
    }

    // The views whose starting top lies within [top, bottom] widened by the
    // slack, in page order.
    std::vector<TfrxView*> Near(double top, double bottom) const {
        const auto first = std::ranges::lower_bound(FEntries, top - kSearchSlack, {}, &Entry::Top);
        const auto last = std::ranges::upper_bound(FEntries, bottom + kSearchSlack, {}, &Entry::Top);
        std::vector<const Entry*> found;
        for (auto it = first; it < last; ++it) found.push_back(&*it);
        std::ranges::sort(found, {}, &Entry::Order);
        std::vector<TfrxView*> views;
        for (const Entry* e : found) views.push_back(e->View);
        return views;
    }

private:
    struct Entry {
        double Top;
        std::size_t Order;
        TfrxView* View;
    };
    std::vector<Entry> FEntries;
};

// One band. Its children go back to the band's parent first; then every view
// whose top lies within the band moves into it, the later bands of the page
// taking a view from earlier ones. Vertical bands are left alone.
void MoveObjectsIntoBand(TfrxBand& band, const ViewsByTop& views, TfrxChildMoves& moves) {
    if (band.Vertical) return;
    for (TfrxComponent* child : band.Objects()) {
        if (child->Parent() != &band) continue;  // taken by an earlier band
        child->SetTop(child->AbsTop());
        moves.Move(*child, *band.Parent());
    }
    const double top = band.Top();
    const double bottom = top + band.Height();
    for (TfrxView* view : views.Near(top, bottom)) {
        const double viewTop = view->AbsTop();
        if (viewTop < top - kEdgeTolerance || viewTop >= bottom + kEdgeTolerance) continue;
        view->SetTop(viewTop - top);
        moves.Move(*view, band);
        auto* stretcheable = frxCast<TfrxStretcheable>(view);
        // Growing to the height of the band needs a band that grows.
        if (stretcheable && stretcheable->StretchMode == TfrxStretchMode::smMaxHeight && !band.Stretched)
            stretcheable->StretchMode = TfrxStretchMode::smDontStretch;
    }
}

}  // namespace

void MoveObjectsIntoBands(TfrxConvertState& state) {
    const auto pages = state.Report.Objects();
    for (TfrxComponent* pageObject : std::vector<TfrxComponent*>(pages.begin(), pages.end())) {
        auto* page = frxCast<TfrxPage>(pageObject);
        if (!page) continue;
        const std::vector<TfrxComponent*> snapshot = page->AllObjects();
        const ViewsByTop views(snapshot);
        TfrxChildMoves moves;
        for (TfrxComponent* object : snapshot)
            if (auto* band = frxCast<TfrxBand>(object)) MoveObjectsIntoBand(*band, views, moves);
        moves.Finish();
        for (TfrxComponent* object : snapshot)
            if (frxCast<TfrxView>(object) && object->Parent() == page)
                LogNote(state, object->Name() + " lies outside every band and stays on page " + page->Name());
    }
}

}  // namespace frx
