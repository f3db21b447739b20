#pragma once
// Where a click on a view in the preview leads.
#include <string>

#include "fr3model/Persistent.h"

namespace frx {

enum class TfrxHyperlinkKind { hkURL, hkAnchor, hkPageNumber, hkDetailReport, hkDetailPage, hkCustom };

class TfrxHyperlink : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    TfrxHyperlinkKind Kind = TfrxHyperlinkKind::hkURL;
    std::string DetailReport;
    std::string DetailPage;
    std::string Expression;
    std::string ReportVariable;
    std::string TabCaption;
    std::string Value;
    std::string ValuesSeparator = ";";

    bool IsValuesSeparatorStored() const { return ValuesSeparator != ";"; }
    // Nothing of it would be written.
    bool AtDefaults() const;
};

}  // namespace frx
