/*
 * Parses a field reference by finding the first `."`, trimming the field's last character, and
 * matching the prefix against the report's data set entries.
 */
#include "fr3model/DatasetAndField.h"

#include "fr3model/DataSet.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"

namespace frx {

DatasetAndField GetDatasetAndField(const TfrxReport& report, std::string_view text) {
    DatasetAndField out;
    const std::size_t split = text.find(".\"");
    // Without any `."`, both parts of the result stay empty.
    if (split == std::string_view::npos) return out;

    const std::string_view userName = text.substr(0, split);
    std::string_view field = text.substr(split + 2);
    // Drop the last character whole, even when it is not the closing quote.
    while (!field.empty() && (static_cast<unsigned char>(field.back()) & 0xC0) == 0x80) field.remove_suffix(1);
    // With `a."x"`, split is 1 and field is `x"`, so this leaves `x`; with `a."xé`, the loop drops
    // é's second byte and this line drops its first.
    if (!field.empty()) field.remove_suffix(1);
    out.Field = std::string(field);
    // Entries with no data set are skipped, and the search stops at the first match.
    for (const auto& item : report.DataSets) {
        TfrxDataSet* dataSet = item->DataSet();
        if (dataSet && SameTextAscii(dataSet->UserName(), userName)) {
            out.DataSet = dataSet;
            break;
        }
    }
    return out;
}

}  // namespace frx
