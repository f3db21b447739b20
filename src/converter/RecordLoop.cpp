#include "converter/RecordLoop.h"

#include <cmath>

#include "converter/ConvertState.h"
#include "converter/Dictionary.h"
#include "converter/Fr2Error.h"
#include "converter/RecordReaders.h"
#include "converter/ReportRecords.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

enum RecordType : int {
    rtMemo = 0,
    rtAddIn = 10,
    rtReportInfo = 252,
    rtEndMarker = 253,
    rtDictionary = 254,
    rtPage = 255,
};
constexpr int kNextRecordVersion = 24;

// Class names that stand for another record kind.
struct ObjectHeader {
    int Type;
    std::string ClassName;
    bool FramedMemo = false;
};

void NormaliseClassName(ObjectHeader& h) {
    const std::string upper = UpperAscii(h.ClassName);
    if (upper == "TFRBDELOOKUPCONTROL" || upper == "TFRIBXLOOKUPCONTROL") {
        h.ClassName = "TfrDBLookupControl";
    } else if (upper == "TFRFRAMEDMEMOVIEW") {
        h.Type = rtMemo;
        h.FramedMemo = true;
    }
}

// Below the version with next-record positions nothing tells where a record
// without a reader ends: reading on would take its body for further records,
// so the conversion ends here.
class UnknownRecordSize : public Fr2Error {
public:
    UnknownRecordSize(int version, const ObjectHeader& h)
        : Fr2Error("FR2 stream version " + std::to_string(version) + ": cannot pass over the " +
                   (h.Type == rtAddIn ? "\"" + h.ClassName + "\" record" : "record of type " + std::to_string(h.Type)) +
                   ", its size is unknown") {}
};

void SelectPage(TfrxConvertState& state, int index) {
    TfrxPage* page = state.Report.Pages(static_cast<std::size_t>(index));
    state.Page = page;
    state.OffsetX = state.OffsetY = 0;
    if (auto* reportPage = frxCast<TfrxReportPage>(page)) {
        state.OffsetX = std::nearbyint(-reportPage->LeftMargin * kPixelsPerMm);
        state.OffsetY = std::nearbyint(-reportPage->TopMargin * kPixelsPerMm);
    }
}

// One object record after its type byte. Returns the next-record position, 0 when
// the stream carries none.
void ReadObjectRecord(TfrxConvertState& state, ObjectHeader& header, std::int64_t& nextRecord) {
    Fr2Stream& s = state.Stream;
    if (header.Type == rtAddIn) {
        header.ClassName = s.ReadFRString();
        NormaliseClassName(header);
    }
    const int pageIndex = s.ReadByte();
    if (state.Entry) {
        state.Entry->ClassName = header.ClassName;
        state.Entry->PageIndex = pageIndex;
    }
    const RecordReader read =
        header.Type == rtAddIn ? FindAddInReader(header.ClassName) : FindObjectReader(header.Type);
    if (!read && state.Version < kNextRecordVersion) throw UnknownRecordSize(state.Version, header);
    SelectPage(state, pageIndex);
    if (state.Version >= kNextRecordVersion) nextRecord = s.ReadInt();

    if (read)
        read(state);
    else if (state.Entry)
        state.Entry->Result = RecordLogEntry::Outcome::Skipped;
    if (header.FramedMemo) s.Skip(8);
}

// Moves to the next record; a position that does not lie after the record's start
// would read the same bytes again, so it ends the conversion.
void SeekNextRecord(Fr2Stream& s, std::uint64_t recordStart, std::int64_t nextRecord) {
    if (nextRecord < 0 || static_cast<std::uint64_t>(nextRecord) <= recordStart) throw Fr2Error("Error in frf file");
    s.Seek(static_cast<std::uint64_t>(nextRecord));
}

}  // namespace

namespace {

// Hands each record's log entry to the listener, if there is one.
class RecordLogScope {
public:
    RecordLogScope(TfrxConvertState& state, std::uint64_t offset, int type) : FState(state) {
        if (!state.Options.Log) return;
        FEntry.Offset = offset;
        FEntry.Type = type;
        state.Entry = &FEntry;
    }
    ~RecordLogScope() {
        if (!FState.Entry) return;
        FState.Entry = nullptr;
        FState.Options.Log->Record(FEntry);
    }
    RecordLogScope(const RecordLogScope&) = delete;
    RecordLogScope& operator=(const RecordLogScope&) = delete;

    RecordLogEntry* Entry() { return FState.Entry ? &FEntry : nullptr; }

private:
    TfrxConvertState& FState;
    RecordLogEntry FEntry;
};

}  // namespace

void ReadReportRecords(TfrxConvertState& state) {
    Fr2Stream& s = state.Stream;
    ReadStreamHeader(state);
    while (s.Position() < s.Size()) {
        const std::uint64_t recordStart = s.Position();
        const int type = s.ReadByte();
        RecordLogScope log(state, recordStart, type);
        if (type == rtPage) {
            ReadPage(state);
            continue;
        }
        if (type == rtReportInfo) {
            ReadReportInfo(state);
            return;
        }
        if (type == rtDictionary) {
            ReadDictionary(state);
            continue;
        }
        if (type == rtEndMarker) return;
        if (type > rtAddIn) throw Fr2Error("Error in frf file");

        ObjectHeader header{type, {}};
        std::int64_t nextRecord = 0;
        try {
            ReadObjectRecord(state, header, nextRecord);
        } catch (const UnknownRecordSize&) {
            throw;
        } catch (const std::exception& e) {
            if (RecordLogEntry* entry = log.Entry()) {
                entry->Result = RecordLogEntry::Outcome::Error;
                entry->Error = e.what();
            }
            if (state.Version < kNextRecordVersion) {
                // The rest of a record cut short by the end of the stream would
                // be taken for records.
                if (dynamic_cast<const Fr2EndOfStream*>(&e)) return;
                continue;
            }
            if (nextRecord == 0) {
                if (s.Remaining() < 4) return;  // the stream ends inside this record
                nextRecord = s.ReadInt();
            }
            SeekNextRecord(s, recordStart, nextRecord);
            continue;
        }
        if (nextRecord != 0) SeekNextRecord(s, recordStart, nextRecord);
    }
}

}  // namespace frx
