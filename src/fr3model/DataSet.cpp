#include "fr3model/DataSet.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "fr3model/Filer.h"
#include "fr3model/PropTable.h"
#include "fr3model/Report.h"
#include "fr3model/TextUtil.h"

namespace frx {

namespace {

// Every live data set of the process, in registration order. Reports on several
// threads share it, so every access holds the lock.
struct DataSetRegistry {
    std::mutex Lock;
    std::vector<TfrxDataSet*> Items;
};

DataSetRegistry& Registry() {
    static DataSetRegistry registry;
    return registry;
}

FRX_ENUM_INFO(kRangeBeginInfo, "rbFirst", "rbCurrent");
FRX_ENUM_INFO(kRangeEndInfo, "reLast", "reCurrent", "reCount");

std::string Trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

}  // namespace

const ClassInfo& TfrxDialogComponent::StaticClassInfo() {
    static const ClassInfo info("TfrxDialogComponent", &TfrxReportComponent::StaticClassInfo(), {});
    return info;
}

TfrxDialogComponent::TfrxDialogComponent(TfrxComponent* owner) : TfrxReportComponent(owner) {
    SetWidth(28);
    SetHeight(28);
}

void TfrxDialogComponent::DefineProperties(TFiler& filer) {
    const bool underReport = Report() != nullptr;
    filer.DefineProperty("pLeft", underReport, [this](TBinaryPropertyWriter& w) {
        w.WriteInteger(static_cast<std::int64_t>(std::nearbyint(Left())));
    });
    filer.DefineProperty("pTop", underReport, [this](TBinaryPropertyWriter& w) {
        w.WriteInteger(static_cast<std::int64_t>(std::nearbyint(Top())));
    });
}

using D = TfrxDataSet;
const ClassInfo& TfrxDataSet::StaticClassInfo() {
    static const PropInfo props[] = {
        Bool<&D::Enabled>("Enabled", true),
        Enum<&D::RangeBegin>("RangeBegin", kRangeBeginInfo, 0),
        Enum<&D::RangeEnd>("RangeEnd", kRangeEndInfo, 0),
        Int<&D::RangeEndCount>("RangeEndCount", 0),
        Str<&D::UserName, &D::SetUserName>("UserName"),
    };
    static const ClassInfo info("TfrxDataSet", &TfrxDialogComponent::StaticClassInfo(), props);
    return info;
}

TfrxDataSet::TfrxDataSet(TfrxComponent* owner) : TfrxDialogComponent(owner) {
    DataSetRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    r.Items.push_back(this);
}

TfrxDataSet::~TfrxDataSet() {
    DataSetRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    std::erase(r.Items, this);
}

void TfrxDataSet::SetName(std::string value) {
    TfrxDialogComponent::SetName(std::move(value));
    if (FUserName.empty()) FUserName = Name();
}

void TfrxDataSet::SetUserName(std::string value) {
    if (Trimmed(value).empty()) throw std::invalid_argument("无效属性值");
    FUserName = std::move(value);
}

TfrxDataSet* frxFindDataSet(const TfrxComponent& asking, TfrxDataSet* current, std::string_view name) {
    if (name.empty()) return nullptr;
    const TfrxReport* report = asking.Report();
    if (!report) return current;
    DataSetRegistry& r = Registry();
    std::lock_guard guard(r.Lock);
    for (TfrxDataSet* ds : r.Items) {
        const TfrxReport* owner = ds->Report();
        if (owner && owner != report) continue;
        if (SameTextAscii(ds->UserName(), name)) return ds;
    }
    return current;
}

}  // namespace frx
