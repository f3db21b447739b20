/*
 * Registers the hyperlink's persisted properties and hands the class info AtDefaults. That
 * predicate reports a hyperlink whose every value is still at its default.
 */
#include "fr3model/Hyperlink.h"

#include "fr3model/PropTable.h"

namespace frx {

FRX_ENUM_INFO(kHyperlinkKindInfo, "hkURL", "hkAnchor", "hkPageNumber", "hkDetailReport", "hkDetailPage", "hkCustom");

using H = TfrxHyperlink;
const ClassInfo& TfrxHyperlink::StaticClassInfo() {
    static const PropInfo props[] = {
        Enum<&H::Kind>("Kind", kHyperlinkKindInfo, 0),
        Str<&H::DetailReport>("DetailReport"),
        Str<&H::DetailPage>("DetailPage"),
        Str<&H::Expression>("Expression"),
        Str<&H::ReportVariable>("ReportVariable"),
        Str<&H::TabCaption>("TabCaption"),
        Str<&H::Value>("Value"),
        Str<&H::ValuesSeparator>("ValuesSeparator", StoredIf<&H::IsValuesSeparatorStored>()),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxHyperlink", nullptr, props, nullptr,
                                                  MemberPredicate<&H::AtDefaults>());
    return info;
}

// True only when Kind is hkURL, all six text fields are empty and ValuesSeparator is still ";".
// Setting any one value makes it false.
bool TfrxHyperlink::AtDefaults() const {
    return Kind == TfrxHyperlinkKind::hkURL && DetailReport.empty() && DetailPage.empty() && Expression.empty() &&
           ReportVariable.empty() && TabCaption.empty() && Value.empty() && !IsValuesSeparatorStored();
}

}  // namespace frx
