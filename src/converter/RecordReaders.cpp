#include "converter/RecordReaders.h"

#include <array>

#include "converter/AddInViewReaders.h"
#include "converter/BandReader.h"
#include "converter/CrossViewReader.h"
#include "converter/MemoReader.h"
#include "fr3model/TextUtil.h"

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

// Readers register here as the record families are built.
constexpr std::array kObjectReaders{
    TypedReader{0, &ReadMemoView},
    TypedReader{2, &ReadBandView},
};
constexpr std::array kAddInReaders{
    NamedReader{"TfrCrossView", &ReadCrossView},
    NamedReader{"TfrBarCodeView", &ReadBarCodeView},
    NamedReader{"TfrChartView", &ReadChartView},
    NamedReader{"TfrCheckBoxView", &ReadCheckBoxView},
    NamedReader{"TfrOLEView", &ReadOLEView},
    NamedReader{"TfrRichView", &ReadRichView},
    NamedReader{"TfrRxRichView", &ReadRichView},
    NamedReader{"TfrShapeView", &ReadShapeView},
    NamedReader{"TfrRoundRectView", &ReadRoundRectView},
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
