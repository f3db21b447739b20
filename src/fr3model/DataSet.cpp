/*
 * Implements the data components and the process-wide registry behind looking up data sets by
 * name. A data set adds itself to the registry on construction and removes itself on destruction,
 * both under the registry's lock. User names change under that same lock, and frxFindDataSet holds
 * it while comparing each data set's fixed owning report and user name.
 */
#include "fr3model/DataSet.h"

#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "fr3model/PropTable.h"
#include "fr3model/References.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// Every live data set of the process, in registration order. Reports on several
// threads share it, so every access holds the lock.
struct DataSetRegistry {
    std::mutex Lock;
    std::vector<TfrxDataSet*> Items;
};

// The static local is created on first use in a thread-safe way.
DataSetRegistry& Registry() {
    static DataSetRegistry registry;
    return registry;
}

FRX_ENUM_INFO(kRangeBeginInfo, "rbFirst", "rbCurrent");
FRX_ENUM_INFO(kRangeEndInfo, "reLast", "reCurrent", "reCount");

}  // namespace

using DC = TfrxDialogComponent;
const ClassInfo& TfrxDialogComponent::StaticClassInfo() {
    static const PropInfo props[] = {
        InData(Int<&DC::DataLeft, &DC::SetDataLeft>("pLeft", {}, StoredIf<&DC::IsInReport>())),
        InData(Int<&DC::DataTop, &DC::SetDataTop>("pTop", {}, StoredIf<&DC::IsInReport>())),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDialogComponent", &TfrxReportComponent::StaticClassInfo(),
                                                  props);
    return info;
}

TfrxDialogComponent::TfrxDialogComponent(TfrxComponent* owner) : TfrxReportComponent(owner) {
    SetWidth(28);
    SetHeight(28);
}

// The report the component sits in and the report that owns it are searched;
// while a report tears its tree down the component is already out of the tree,
// so only the report's own references are visited.
TfrxDialogComponent::~TfrxDialogComponent() { frxClearReferencesToDestroyed(*this); }

// std::nearbyint rounds in the current rounding mode, which by default is to nearest with ties to
// even. So a Left of 60.5 is written as 60, and 61.5 as 62.
std::int64_t TfrxDialogComponent::DataLeft() const { return static_cast<std::int64_t>(std::nearbyint(Left())); }

std::int64_t TfrxDialogComponent::DataTop() const { return static_cast<std::int64_t>(std::nearbyint(Top())); }

using D = TfrxDataSet;
const ClassInfo& TfrxDataSet::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&D::Enabled>("Enabled", true),
        Enum<&D::RangeBegin>("RangeBegin", kRangeBeginInfo, 0),
        Enum<&D::RangeEnd>("RangeEnd", kRangeEndInfo, 0),
        Int<&D::RangeEndCount>("RangeEndCount", 0),
        Str<&D::UserName, &D::SetUserName>("UserName"),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxDataSet", &TfrxDialogComponent::StaticClassInfo(), props);
    return info;
}

// The owning report is captured once, from the owner. A data set created without an owner has
// none, so it can match look-ups from any report.
TfrxDataSet::TfrxDataSet(TfrxComponent* owner) : TfrxDialogComponent(owner), FOwningReport(owner ? owner->Report() : nullptr) {
    DataSetRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    r.Items.push_back(this);
}

TfrxDataSet::~TfrxDataSet() {
    DataSetRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    std::erase(r.Items, this);
}

void TfrxDataSet::StoreUserName(std::string value) {
    std::lock_guard guard(Registry().Lock);
    FUserName = std::move(value);
}

void TfrxDataSet::SetName(std::string value) {
    TfrxDialogComponent::SetName(std::move(value));
    // Only an empty user name is filled. Renaming the component later keeps the user name copied
    // from its first name.
    if (FUserName.empty()) StoreUserName(Name());
}

TValue TfrxDataSet::Value(std::string_view) const { return TNull{}; }

TfrxFieldType TfrxDataSet::FieldType(std::string_view) const { return TfrxFieldType::fftString; }

void TfrxDataSet::SetUserName(std::string value) {
    if (IsBlank(value)) throw std::invalid_argument("无效属性值");
    StoreUserName(std::move(value));
}

TfrxDataSet* frxFindDataSet(const TfrxReport* report, TfrxDataSet* current, std::string_view name) {
    if (name.empty()) return nullptr;
    // With no report, no search runs, and the current data set is kept even if its name differs.
    if (!report) return current;
    DataSetRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    for (TfrxDataSet* ds : r.Items) {
        // Data sets owned by another report are skipped, while unowned ones stay candidates. The
        // first match in registration order wins.
        if (ds->FOwningReport && ds->FOwningReport != report) continue;
        if (SameTextAscii(ds->FUserName, name)) return ds;
    }
    return current;
}

TfrxDataSet* frxFindDataSet(const TfrxComponent& asking, TfrxDataSet* current, std::string_view name) {
    return frxFindDataSet(asking.Report(), current, name);
}

}  // namespace frx
