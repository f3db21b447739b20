#pragma once
// The first steps of every reader of a view record.
#include "converter/ConvertState.h"
#include "converter/ViewRecord.h"
#include "fr3model/Page.h"

namespace frx {

// Reads the common view record and creates a view of class TView on the state's
// page with its name, bounds and appearance.
template <class TView>
TView& ReadNewView(TfrxConvertState& state) {
    ReadViewRecord(state);
    auto* view = new TView(state.Page);
    ApplyNameAndBounds(state, *view);
    ApplyViewAppearance(state, *view);
    return *view;
}

}  // namespace frx
