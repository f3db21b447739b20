#pragma once
// The first steps of every reader of a view record.
#include "converter/ReaderState.h"
#include "converter/ViewRecord.h"
#include "fr3model/Page.h"

namespace frx {

// Reads the common view record and creates a component of class T on the
// state's page with its name and bounds.
template <class T>
T& ReadNewComponent(TfrxReaderState& state) {
    ReadViewRecord(state);
    T& component = state.Page()->template Add<T>();
    ApplyNameAndBounds(state, component);
    return component;
}

// The same for a view, which also takes its appearance.
template <class TView>
TView& ReadNewView(TfrxReaderState& state) {
    TView& view = ReadNewComponent<TView>(state);
    ApplyViewAppearance(state, view);
    return view;
}

}  // namespace frx
