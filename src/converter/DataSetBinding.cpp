/*
 * Connects the report's data bands and DB cross views to data sets by resolving their FR2 data set
 * names through the report's name scope. Each data set that gets bound is added to the report's
 * DataSets once. A band is bound to the component its name finds. A cross view is bound to the
 * enabled, user-named FR3 wrapper of the application component it names, so a cross view whose
 * source has no such wrapper stays unbound.
 */
#include <stdexcept>

#include "converter/ComponentPath.h"
#include "converter/ConvertState.h"
#include "converter/FieldReference.h"
#include "converter/Passes.h"
#include "fr3model/CrossView.h"
#include "fr3model/DBDataSet.h"
#include "fr3model/DataBand.h"
#include "fr3model/Report.h"

namespace frx {

namespace {

// FR2 names data sets of dialog forms so; FR3 finds them by user name alone.
constexpr std::string_view kDialogDataSetPrefix = "DialogForm._";

// Returns early when the data set is already listed, so bands and cross views that share a data
// set list it only once.
void AddToReportDataSets(TfrxReport& report, TfrxDataSet* dataSet) {
    for (const auto& item : report.DataSets)
        if (item->DataSet() == dataSet) return;
    report.DataSets.Add(dataSet);
}

TfrxDataSet* FindBandDataSet(const NameScope& scope, TfrxDataBand& band) {
    const std::string name = band.DataSetName();
    // Example: "DialogForm._Query1" becomes "Query1"; the band then resolves that name itself, and
    // whatever DataSet() returns, possibly null, is what gets bound.
    if (name.starts_with(kDialogDataSetPrefix)) {
        band.SetDataSetName(name.substr(kDialogDataSetPrefix.size()));
        return band.DataSet();
    }
    TfrxComponent* found = FindComponentByPath(scope, name);
    // A name that finds nothing leaves the band unbound. A name that finds a component of another
    // kind stops the conversion with an error naming that component's class.
    if (!found) return nullptr;
    auto* dataSet = frxCast<TfrxDataSet>(found);
    if (!dataSet)
        throw std::runtime_error(band.Name() + " names \"" + name + "\" as its data set, but that is a " +
                                 std::string(found->ClassName()));
    return dataSet;
}

void BindDataBand(TfrxConvertState& state, const NameScope& scope, TfrxDataBand& band) {
    if (TfrxDataSet* dataSet = FindBandDataSet(scope, band)) {
        band.SetDataSet(dataSet);
        AddToReportDataSets(state.Report, dataSet);
    }
}

void BindCrossView(TfrxConvertState& state, const NameScope& scope, TfrxDBCrossView& cross) {
    // The cast yields null for a missing component or one of another kind, and FindDBDatasetFor
    // then returns null as well.
    const auto* source = frxCast<TDataAccessDataSet>(FindComponentByPath(scope, cross.DataSetName()));
    if (TfrxDBDataset* wrapper = FindDBDatasetFor(scope.Globals, source)) {
        cross.SetDataSet(wrapper);
        AddToReportDataSets(state.Report, wrapper);
    }
}

}  // namespace

void BindDataSets(TfrxConvertState& state) {
    const NameScope scope = NameScopeOf(state);
    for (TfrxComponent* object : state.Report.AllObjects()) {
        if (auto* band = frxCast<TfrxDataBand>(object))
            BindDataBand(state, scope, *band);
        else if (auto* cross = frxCast<TfrxDBCrossView>(object))
            BindCrossView(state, scope, *cross);
    }
}

}  // namespace frx
