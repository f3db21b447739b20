/*
 * Maps FR2 object records to their readers. Object types go through one table and add-in records
 * through another, keyed by class name. Both lookups scan their table in order and return the
 * first match, or nullptr when none matches. The record loop then either fails for streams without
 * next-record positions or marks the record skipped.
 */
#include "converter/RecordReaders.h"

#include <array>

#include "platform/TextUtil.h"

namespace frx {

namespace {

struct TypedReader {
    int RecordType;
    RecordReader Read;
};
struct NamedReader {
    std::string_view ClassName;
    RecordReader Read;
};

// Readers of view records by object type; add-in objects by their class name below.
constexpr std::array kObjectReaders{
    TypedReader{0, &ReadMemoView},
    TypedReader{1, &ReadPictureView},
    TypedReader{2, &ReadBandView},
    TypedReader{3, &ReadSubReportView},
    TypedReader{4, &ReadLineView},
};
// "TfrRichView" and "TfrRxRichView" share one reader. BDE lookup controls arrive here as
// "TfrDBLookupControl" after the record loop renames them.
constexpr std::array kAddInReaders{
    NamedReader{"TfrLabelControl", &ReadLabelControl},
    NamedReader{"TfrEditControl", &ReadEditControl},
    NamedReader{"TfrMemoControl", &ReadMemoControl},
    NamedReader{"TfrButtonControl", &ReadButtonControl},
    NamedReader{"TfrCheckBoxControl", &ReadCheckBoxControl},
    NamedReader{"TfrRadioButtonControl", &ReadRadioButtonControl},
    NamedReader{"TfrListBoxControl", &ReadListBoxControl},
    NamedReader{"TfrComboBoxControl", &ReadComboBoxControl},
    NamedReader{"TfrDateEditControl", &ReadDateEditControl},
    NamedReader{"TfrDBLookupControl", &ReadDBLookupControl},
    NamedReader{"TfrCrossView", &ReadCrossView},
    NamedReader{"TfrBarCodeView", &ReadBarCodeView},
    NamedReader{"TfrChartView", &ReadChartView},
    NamedReader{"TfrCheckBoxView", &ReadCheckBoxView},
    NamedReader{"TfrOLEView", &ReadOLEView},
    NamedReader{"TfrRichView", &ReadRichView},
    NamedReader{"TfrRxRichView", &ReadRichView},
    NamedReader{"TfrShapeView", &ReadShapeView},
    NamedReader{"TfrRoundRectView", &ReadRoundRectView},
    // BDE components have no FR3 counterpart and get no reader.
    NamedReader{"TfrADODatabase", &ReadADODatabase},
    NamedReader{"TfrADOTable", &ReadADOTable},
    NamedReader{"TfrADOQuery", &ReadADOQuery},
    NamedReader{"TfrIBXDatabase", &ReadIBXDatabase},
    NamedReader{"TfrIBXTable", &ReadIBXTable},
    NamedReader{"TfrIBXQuery", &ReadIBXQuery},
};

}  // namespace

RecordReader FindObjectReader(int recordType) {
    for (const auto& r : kObjectReaders)
        if (r.RecordType == recordType) return r.Read;
    return nullptr;
}

RecordReader FindAddInReader(std::string_view className) {
    for (const auto& r : kAddInReaders)
        if (SameTextAscii(r.ClassName, className)) return r.Read;
    return nullptr;
}

}  // namespace frx
