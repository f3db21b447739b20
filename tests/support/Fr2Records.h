#pragma once
// Writes FR2 records for tests: the common view record every object record
// begins with, object-record framing and plain report and dialog pages, each in the
// layout of the builder's stream version.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/Fr2Builder.h"

namespace frx::test {

// The fields of the common view record. Those a version does not store are
// not written: Name, Script and Visible from 23; HVersion, LVersion,
// Restrictions, Tag and the gaps from 24; BandAlign when HVersion > 1.
struct ViewRecordFields {
    std::string Name;
    std::uint8_t HVersion = 2;
    std::uint8_t LVersion = 1;
    std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
    std::uint16_t Flags = 0;
    std::uint16_t FrameTyp = 0;     // the band type for bands
    std::int32_t FrameWidth = 1;    // above 10: thousandths of a pixel
    std::int32_t FrameColor = 0;
    std::uint16_t FrameStyle = 0;
    std::int32_t FillColor = 0x1FFFFFFF;
    std::uint32_t Format = 0;
    std::string FormatStr;          // the data source or group condition for bands
    std::vector<std::string> Memo;
    std::vector<std::string> Script;
    bool Visible = true;
    std::uint16_t Restrictions = 0;
    std::string Tag;
    std::int32_t GapX = 2, GapY = 1;
    std::uint8_t BandAlign = 0;
};

void WriteViewRecord(Fr2Builder& b, const ViewRecordFields& v);

// The fields of a memo record after the common view record.
struct MemoBodyFields {
    std::string FontName = "Arial";
    std::int32_t FontSize = 10;
    std::uint16_t FontStyle = 0;  // FR2 bits: 0 italic, 1 bold, 2 underline, 3 strike-out
    std::int32_t FontColor = 0;
    std::int32_t Alignment = 0;
    std::uint16_t Charset = 0;
    std::uint16_t HighlightStyle = 0;
    std::int32_t HighlightColor = 0;
    std::int32_t HighlightFill = 0x1FFFFFFF;
    std::string HighlightCondition;
    std::int32_t LineSpacing = 2, CharSpacing = 0;  // from version 24
};

void WriteMemoBody(Fr2Builder& b, const MemoBodyFields& m = {});

// A whole memo record: framing, view record and memo body.
void WriteMemoRecord(Fr2Builder& b, const ViewRecordFields& v, const MemoBodyFields& m = {}, std::uint8_t page = 0);

// The band fields after the common view record (stored from version 24).
struct BandFields {
    ViewRecordFields View;  // FrameTyp holds the band type
    std::string ChildBand;
    std::int32_t Columns = 0, ColumnWidth = 0, ColumnGap = 0, NewColumnAfter = 0;
    std::string Master;  // stored for object versions above 20
};

// A whole band record on the first page. With `seekNext` false the
// next-record position stays 0, so the record loop goes on where the reader
// stopped: the reader must consume exactly its record.
void WriteBand(Fr2Builder& b, const BandFields& f, bool seekNext = true);

// The record-type byte, the page index and, from version 24, a next-record
// position to be patched by EndObjectRecord. Returns where that position is
// (0 below version 24).
std::size_t BeginObjectRecord(Fr2Builder& b, std::uint8_t type, std::uint8_t page);
// The same for an add-in record (type 10), whose class name precedes the page index.
std::size_t BeginAddInRecord(Fr2Builder& b, std::string_view className, std::uint8_t page);
void EndObjectRecord(Fr2Builder& b, std::size_t nextRecordAt);

// The version byte and a stream header: not printing to the default printer,
// no double pass, printer "Default".
Fr2Builder StreamHeader(int version);
// Page margins as FR2 stores them: left, top, right, bottom in units of 5/18 mm.
using PageMargins = std::array<std::int32_t, 4>;

// An A4 portrait report page named `name` (from version 24), by default with
// all margins 0, so that without printer margins FR2 coordinates stay FR3
// coordinates.
void WriteReportPage(Fr2Builder& b, const std::string& name = "Page1", const PageMargins& margins = {});
// A dialog page named `name`; FR2 streams store dialog forms from version 24
// on, so older ones get a report page.
void WriteDialogPage(Fr2Builder& b, const std::string& name = "Dialog1");

// A stream header and one report page "Page1", ready for the records on it.
Fr2Builder ReportStream(int version, const PageMargins& margins = {});
// A stream header and one dialog page "Dialog1" (a report page before version 24).
Fr2Builder DialogStream(int version);

}  // namespace frx::test
