#pragma once
// Records that describe the report as a whole: the stream header, pages and the
// report information.
#include <string>
#include <string_view>

namespace frx {

class TfrxConvertState;

// The stream header after the version byte: print-to-default and double-pass
// flags and the printer name.
void ReadStreamHeader(TfrxConvertState& state);
// A page record (type 255): creates one report page or dialog page.
void ReadPage(TfrxConvertState& state);
// The report-information record (type 252).
void ReadReportInfo(TfrxConvertState& state);
// Decodes two hexadecimal digits per character; an odd last digit is ignored.
std::string HexToString(std::string_view hex);

}  // namespace frx
