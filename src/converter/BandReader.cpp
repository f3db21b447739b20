#include "converter/RecordReaders.h"

#include <array>
#include <charconv>

#include "converter/Expressions.h"
#include "converter/Fr2Error.h"
#include "converter/Fr2Versions.h"
#include "converter/ObjectScript.h"
#include "converter/ReaderState.h"
#include "fr3model/Bands.h"
#include "fr3model/DataBand.h"
#include "fr3model/GroupBand.h"
#include "fr3model/Page.h"

namespace frx {

namespace {


struct BandClass {
    const ClassInfo& (*Info)();
    bool Vertical;  // the cross bands print across the page
};

// Indexed by the FR2 band type (the low byte of the record's FrameTyp).
constexpr std::array<BandClass, 22> kFR2BandClasses{{
    {&TfrxReportTitle::StaticClassInfo, false},    // report title
    {&TfrxReportSummary::StaticClassInfo, false},  // report summary
    {&TfrxPageHeader::StaticClassInfo, false},     // page header
    {&TfrxPageFooter::StaticClassInfo, false},     // page footer
    {&TfrxHeader::StaticClassInfo, false},         // master header
    {&TfrxMasterData::StaticClassInfo, false},     // master data
    {&TfrxFooter::StaticClassInfo, false},         // master footer
    {&TfrxHeader::StaticClassInfo, false},         // detail header
    {&TfrxDetailData::StaticClassInfo, false},     // detail data
    {&TfrxFooter::StaticClassInfo, false},         // detail footer
    {&TfrxHeader::StaticClassInfo, false},         // sub-detail header
    {&TfrxSubdetailData::StaticClassInfo, false},  // sub-detail data
    {&TfrxFooter::StaticClassInfo, false},         // sub-detail footer
    {&TfrxOverlay::StaticClassInfo, false},        // overlay
    {&TfrxColumnHeader::StaticClassInfo, false},   // column header
    {&TfrxColumnFooter::StaticClassInfo, false},   // column footer
    {&TfrxGroupHeader::StaticClassInfo, false},    // group header
    {&TfrxGroupFooter::StaticClassInfo, false},    // group footer
    {&TfrxHeader::StaticClassInfo, true},          // cross header
    {&TfrxMasterData::StaticClassInfo, true},      // cross data
    {&TfrxFooter::StaticClassInfo, true},          // cross footer
    {&TfrxChild::StaticClassInfo, false},          // child
}};

// FR2 child bands are named in FR2 terms; the child band itself got the valid
// form of its name, so the reference is looked up under that form.
void LinkChildBand(TfrxReaderState& state, TfrxBand& band, const std::string& childName) {
    if (!FindProp(band, "Child")) {
        LogNote(state, "child band \"" + childName + "\" dropped: " + std::string(band.ClassName()) +
                           " has no child band");
        return;
    }
    AddFixup(state, band, "Child", MakeValidName(childName));
}

void ReadBandFields(TfrxReaderState& state, TfrxBand& band) {
    Fr2Stream& s = state.Stream;
    const std::string childName = s.ReadCountedString();
    if (!childName.empty()) LinkChildBand(state, band, childName);
    const std::int32_t columns = s.ReadInt();
    const std::int32_t columnWidth = s.ReadInt();
    const std::int32_t columnGap = s.ReadInt();
    s.ReadInt();  // new column after: not used
    if (state.View.ObjectVersion() >= Fr2ObjectVersion::BandMaster) s.ReadCountedString();  // master band: not used
    if (auto* data = frxCast<TfrxDataBand>(&band)) {
        data->Columns = columns;
        data->ColumnWidth = columnWidth;
        data->ColumnGap = columnGap;
    }
}

int ParseRecordCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end)
        throw Fr2Error("data band source '" + text + "' is neither a data set nor a record count");
    return value;
}

// FR2 names the data set, or gives a fixed number of records in its place.
void ApplyDataSource(TfrxDataBand& band, const std::string& source) {
    if (!source.empty() && source[0] >= '1' && source[0] <= '9')
        band.SetRowCount(ParseRecordCount(source));
    else
        band.SetDataSetName(source);
}

// Each option takes the bit's value, so a clear bit overrides the FR3 default.
void ApplyBandFlags(TfrxBand& band, unsigned flags) {
    const auto bit = [flags](int n) { return (flags >> n & 1) != 0; };
    band.Stretched = bit(0);
    band.StartNewPage = bit(1);
    band.PrintChildIfInvisible = bit(7);
    band.AllowSplit = bit(3);
    if (auto* data = frxCast<TfrxDataBand>(&band)) data->PrintIfDetailEmpty = bit(2);
    if (frxCast<TfrxPageHeader>(&band)) band.PrintOnFirstPage = bit(4);
    if (auto* footer = frxCast<TfrxPageFooter>(&band)) {
        footer->PrintOnFirstPage = bit(4);
        footer->PrintOnLastPage = bit(5);
    }
    if (frxCast<TfrxHeader>(&band) || frxCast<TfrxGroupHeader>(&band)) band.ReprintOnNewPage = bit(6);
}

}  // namespace

void ReadBandView(TfrxReaderState& state) {
    ReadViewRecord(state);
    const TFR2ViewRecord& v = state.View;
    const std::size_t type = v.FrameTyp & 0xFF;
    if (type >= kFR2BandClasses.size()) {
        LogNote(state, "band type " + std::to_string(type) + " has no FR3 band class: band skipped");
        if (state.Entry()) state.Entry()->Result = RecordLogEntry::Outcome::Skipped;
        return;
    }
    const BandClass& bandClass = kFR2BandClasses[type];
    auto* band = static_cast<TfrxBand*>(&bandClass.Info().Create()(*state.Page()));
    if (bandClass.Vertical) band->Vertical = true;
    ApplyNameAndBounds(state, *band);
    WriteObjectScript(state, *band, kOnBeforePrintHead);

    if (state.Version() >= Fr2Version::RecordPositions) ReadBandFields(state, *band);
    // FR2 keeps the data source in the format text in every stream version.
    if (auto* data = frxCast<TfrxDataBand>(band)) ApplyDataSource(*data, v.FormatStr);
    ApplyBandFlags(*band, v.Flags);
    if (auto* group = frxCast<TfrxGroupHeader>(band))
        group->Condition = ConvertExpression(NameScopeOf(state), v.FormatStr);
}

}  // namespace frx
