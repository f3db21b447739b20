/*
 * Implements the lookups over class metadata. A ClassInfo starts from copies of its base's
 * attribute rows and nested rows, then lays its own table over them by name, so Props() and
 * NestedRows() hold the whole inherited table. FindProp and FindNestedRow scan those vectors with
 * a case-insensitive match. InheritsFrom walks the base chain.
 */
#include "fr3model/Persistent.h"

#include "fr3model/PropTable.h"
#include "platform/TextUtil.h"

namespace frx {

FRX_ENUM_INFO(kBooleanInfo, "False", "True");

int EnumInfo::IndexOf(std::string_view name) const {
    // Scans in ordinal order and returns the first match, so if a name appears twice the earlier
    // index wins.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameTextAscii(Names[i], name)) return static_cast<int>(i);
    return -1;
}

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base, std::span<const PropInfo> own,
                     Factory factory, StoredPredicate atDefaults)
    : FName(name), FBase(base), FFactory(factory), FAtDefaults(atDefaults) {
    if (base) {
        FProps = base->FProps;
        FNestedRows = base->FNestedRows;
    }
    for (const PropInfo& p : own) {
        // Each own row goes to the vector chosen by its Place. A row whose name exactly equals one
        // already there takes that row's slot, so a property published again keeps its base
        // position. For example, base [Left, Top] plus own Top gives [Left, own Top], and any
        // unmatched row is appended.
        auto& rows = p.Place == PropPlace::Attribute ? FProps : FNestedRows;
        bool replaced = false;
        for (auto& existing : rows) {
            if (existing->Name == p.Name) {
                existing = &p;
                replaced = true;
                break;
            }
        }
        if (!replaced) rows.push_back(&p);
    }
}

namespace {
const PropInfo* FindRow(const std::vector<const PropInfo*>& rows, std::string_view name) {
    for (const PropInfo* p : rows)
        if (SameTextAscii(p->Name, name)) return p;
    return nullptr;
}
}  // namespace

const PropInfo* ClassInfo::FindProp(std::string_view name) const { return FindRow(FProps, name); }

const PropInfo* ClassInfo::FindNestedRow(std::string_view name) const { return FindRow(FNestedRows, name); }

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    // Starts with the class itself, so a class counts as inheriting from itself.
    for (const ClassInfo* c = this; c; c = c->FBase)
        if (c == &other) return true;
    return false;
}

const PropInfo* FindProp(const TfrxPersistent& obj, std::string_view name) {
    return obj.GetClassInfo().FindProp(name);
}

}  // namespace frx
