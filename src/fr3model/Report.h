#pragma once
// The report root: options, script, data sets in use, variables, and its pages
// as children.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fr3model/Component.h"
#include "fr3model/DataSetItems.h"
#include "fr3model/DataSetLink.h"
#include "fr3model/NameIndex.h"
#include "fr3model/ReportOptions.h"
#include "fr3model/ReportScript.h"
#include "fr3model/Variables.h"
#include "platform/Clock.h"
#include "platform/Evaluator.h"

namespace frx {

class TfrxPage;

class TfrxReport : public TfrxComponent {
    FRX_CLASS_INFO
public:
    static constexpr const char* kVersion = "5.3.16";

    explicit TfrxReport(TfrxComponent* owner = nullptr, TClock clock = {});
    ~TfrxReport() override;

    // Pages are the report's direct children, in the order they were added.
    TfrxPage* Pages(std::size_t index) const;
    std::size_t PagesCount() const { return Objects().size(); }

    // Every descendant by name; kept current by the component tree.
    TfrxNameIndex& Names() { return FNames; }
    const TfrxNameIndex& Names() const { return FNames; }

    // Frees every page and object and resets what a new report holds.
    void Clear() override;

    // Where Clear takes the creation date from; a conversion may fix it.
    void SetClock(TClock clock);
    TDateTime Now() const;

    std::string Version() const { return kVersion; }
    void SetVersion(const std::string&) {}  // always the model's own version
    std::string ParentReport;
    TfrxDataSet* DataSet() const { return FDataSet.DataSet(); }
    void SetDataSet(TfrxDataSet* value) { FDataSet.SetDataSet(value); }
    std::string DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(std::string value) { FDataSet.SetName(Report(), std::move(value)); }
    bool DotMatrixReport = false;
    TfrxEngineOptions EngineOptions;
    std::string IniFile = "\\Software\\Veda Rudevod";
    bool OldStyleProgress = false;
    TfrxComponent* Preview = nullptr;
    TfrxPreviewOptions PreviewOptions;
    TfrxPrintOptions PrintOptions;
    TfrxReportOptions ReportOptions;
    std::string ScriptLanguage = "PascalScript";
    TStringList ScriptText;
    bool ShowProgress = true;
    bool StoreInDFM = true;
    std::string OnRunDialogs;
    std::string OnStartReport;
    std::string OnStopReport;
    std::string OnReportPrint;

    TfrxReportDataSets DataSets{this};
    TfrxVariables Variables;
    bool HasDataSets() const { return DataSets.Count() > 0; }
    bool HasVariables() const { return Variables.Count() > 0; }
    std::vector<std::string> SystemVariables;
    // What the last loading could not apply or read, one message each.
    std::vector<std::string> Errors;

    // Run time. A host that runs the report prepares its script first: the
    // script's functions are registered anew, its language's grammar taken,
    // and the FR2 hooks may add functions of their own.
    TfrxEngine Engine;
    TfrxScript Script;
    void PrepareScript();
    // The value of a name: the FR2 hooks first (a non-empty value ends the
    // look-up), then the report's variables (text values are expressions),
    // data fields (DataSet."Field"), and the script's variables unless a hook
    // answers the script's unknown names. None when nothing resolves.
    std::optional<TValue> LookUpValue(std::string_view name);
    // The script's value function, "function Get(Name: String): Variant": the
    // look-up, then the FR2 hook for the script's unknown names; without that
    // hook an unknown name is an EEvaluationError.
    TValue ScriptGet(std::string_view name);
    // The report's expression evaluator: names go through LookUpValue.
    TValue Calc(std::string_view expression);
    // The same inside the running script program: its variables and
    // registered functions are names too.
    TValue CalcInScript(std::string_view expression);

private:
    TValue Evaluate(std::string_view expression, NameLookup lookup);

    int FEvaluationDepth = 0;
    TfrxNameIndex FNames;
    TClock FClock;
    TfrxDataSetLink FDataSet;
};

}  // namespace frx
