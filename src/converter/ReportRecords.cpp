#include "converter/ReportHeader.h"

#include "converter/ConvertState.h"
#include "fr3model/Report.h"

namespace frx {

void ReadStreamHeader(TfrxConvertState& state) {
    Fr2Stream& s = state.Stream;
    const bool printToDefault = s.ReadWord() != 0;
    state.Report.EngineOptions.DoublePass = s.ReadWord() != 0;
    std::string printer = s.ReadFRString();
    if (printToDefault || printer == "\x01") printer = "Default";
    state.Report.PrintOptions.Printer = std::move(printer);
}

}  // namespace frx
