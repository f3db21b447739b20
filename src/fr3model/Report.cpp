/*
 * Defines the report root's published properties, its construction and teardown, page access and
 * the reset to a new report. The constructor and the destructor both end in Clear. Clear first
 * clears the component tree through the base and then resets the report's own members. The
 * creation date comes from the clock given at construction, or from local time when none was
 * given.
 */
#include "fr3model/Report.h"

#include <stdexcept>

#include "fr3model/DataSet.h"
#include "fr3model/FR2Events.h"
#include "fr3model/Page.h"
#include "fr3model/PropTable.h"

namespace frx {

using R = TfrxReport;
// Datasets and Variables are written only while HasDataSets or HasVariables is true, so an empty
// report writes neither element.
const ClassInfo& TfrxReport::StaticClassInfo() {
    static const PropInfo props[] = {
        Str<&R::Version, &R::SetVersion>("Version"),
        Str<&R::ParentReport>("ParentReport"),
        Ref<&R::DataSet, &R::SetDataSet>("DataSet"),
        Str<&R::DataSetName, &R::SetDataSetName>("DataSetName"),
        Bool<&R::DotMatrixReport>("DotMatrixReport"),
        Nested<&R::EngineOptions>("EngineOptions"),
        Str<&R::IniFile>("IniFile"),
        Bool<&R::OldStyleProgress>("OldStyleProgress", false),
        Ref<&R::Preview>("Preview"),
        Nested<&R::PreviewOptions>("PreviewOptions"),
        Nested<&R::PrintOptions>("PrintOptions"),
        Nested<&R::ReportOptions>("ReportOptions"),
        Str<&R::ScriptLanguage>("ScriptLanguage"),
        Strings<&R::ScriptText>("ScriptText"),
        Bool<&R::ShowProgress>("ShowProgress", true),
        Bool<&R::StoreInDFM>("StoreInDFM", true),
        Str<&R::OnRunDialogs>("OnRunDialogs"),
        Str<&R::OnStartReport>("OnStartReport"),
        Str<&R::OnStopReport>("OnStopReport"),
        Str<&R::OnReportPrint>("OnReportPrint"),
        Items<&R::DataSets>("Datasets", PropPlace::Element, StoredIf<&R::HasDataSets>()),
        Items<&R::Variables>("Variables", PropPlace::Element, StoredIf<&R::HasVariables>()),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxReport", &TfrxComponent::StaticClassInfo(), props,
                                &CreateComponent<TfrxReport>);
    return info;
}

// FClock is set in the initializer list before the body runs. That order matters, because Clear
// calls Now to stamp ReportOptions.
TfrxReport::TfrxReport(TfrxComponent* owner, TClock clock) : TfrxComponent(owner), FClock(std::move(clock)) {
    IncludeStyle(csHandlesNestedProperties);
    Clear();
}

// Children are freed by Clear only after frxReportDestroyed has run.
TfrxReport::~TfrxReport() {
    frxReportDestroyed(*this);
    Clear();
}

void TfrxReport::SetClock(TClock clock) { FClock = std::move(clock); }

// An empty clock falls back to NowLocal.
TDateTime TfrxReport::Now() const { return FClock ? FClock() : NowLocal(); }

// The bound is the count of all direct children. For example, with two children, index 2 throws
// "List index out of bounds (2)".
TfrxPage* TfrxReport::Pages(std::size_t index) const {
    if (index >= Objects().size())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return frxCast<TfrxPage>(Objects()[index]);
}

// The base is cleared first, then data sets, variables and options. Engine and preview options
// reset only some of their fields, and ReportOptions gets both dates from Now.
void TfrxReport::Clear() {
    TfrxComponent::Clear();
    DataSets.Clear();
    Variables.Clear();
    EngineOptions.Clear();
    PreviewOptions.Clear();
    PrintOptions.Clear();
    ReportOptions.Clear(Now());
    FDataSet.SetDataSet(nullptr);
    DotMatrixReport = false;
    ParentReport.clear();
    ScriptLanguage = "PascalScript";
    // A new script holds three lines: begin, an empty line, end.
    ScriptText.Lines = {"begin", "", "end."};
    SystemVariables = {"Date", "Time", "Page", "Page#", "TotalPages", "TotalPages#", "Line", "Line#", "CopyName#"};
    OnRunDialogs.clear();
    OnStartReport.clear();
    OnStopReport.clear();
}

}  // namespace frx
