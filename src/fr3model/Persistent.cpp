#include "fr3model/Persistent.h"

#include "fr3model/PropTable.h"
#include "platform/TextUtil.h"

namespace frx {

FRX_ENUM_INFO(kBooleanInfo, "False", "True");

int EnumInfo::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameTextAscii(Names[i], name)) return static_cast<int>(i);
    return -1;
}

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base, std::span<const PropInfo> own,
                     Factory factory)
    : FName(name), FBase(base), FFactory(factory) {
    if (base) FProps = base->FProps;
    for (const PropInfo& p : own) {
        bool replaced = false;
        for (auto& existing : FProps) {
            if (existing->Name == p.Name) {
                existing = &p;
                replaced = true;
                break;
            }
        }
        if (!replaced) FProps.push_back(&p);
    }
}

const PropInfo* ClassInfo::FindProp(std::string_view name) const {
    for (const PropInfo* p : FProps)
        if (SameTextAscii(p->Name, name)) return p;
    return nullptr;
}

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->FBase)
        if (c == &other) return true;
    return false;
}

const PropInfo* FindProp(const TfrxPersistent& obj, std::string_view name) {
    return obj.GetClassInfo().FindProp(name);
}

}  // namespace frx
