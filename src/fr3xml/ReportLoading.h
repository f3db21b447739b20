#pragma once
// Loading a report from a stream or file. The loading hook for FR2 streams is
// offered the bytes first (frxLoadThroughFR2Events); otherwise the ".fr3"
// reader reads them. Afterwards the report gets its data page
// (frxEnsureDataPage). What could not be applied or read is listed in the
// report's Errors; nothing in a file is fatal except a stream that is no XML
// document ("Invalid file format").
#include <filesystem>
#include <istream>
#include <string_view>

namespace frx {

class TfrxReport;

// The ANSI code page of older ".fr3" documents when nothing else is known.
inline constexpr int kDefaultAnsiCodePage = 936;

// True when the report was read; false when reading failed, with the reason in
// the report's Errors. `ansiCodePage` is that of 8-bit text, handed to the
// loading hook too; 0 when not known: the hook keeps its own and an older
// document is read with kDefaultAnsiCodePage.
bool LoadReportFromBytes(TfrxReport& report, std::string_view bytes, int ansiCodePage = 0);
bool LoadReportFromStream(TfrxReport& report, std::istream& stream, int ansiCodePage = 0);
// A missing file throws std::runtime_error when `raiseIfNotFound`, else returns false.
bool LoadReportFromFile(TfrxReport& report, const std::filesystem::path& fileName, bool raiseIfNotFound,
                        int ansiCodePage = 0);

// The reading of an ".fr3" document alone, into a cleared report: no hook, no
// data page. Throws TfrxInvalidXMLException; everything else goes to Errors.
void ReadReportXml(TfrxReport& report, std::string_view bytes, int ansiCodePage);

}  // namespace frx
