#include "converter/RecordLoop.h"

#include <cmath>

#include "converter/ConvertState.h"
#include "converter/Fr2Error.h"
#include "converter/Fr2Versions.h"
#include "converter/RecordReaders.h"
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
    if (auto* reportPage = frxCast<TfrxReportPage>(page))
        state.SetPage(page, std::nearbyint(-reportPage->LeftMargin * kPixelsPerMm),
                      std::nearbyint(-reportPage->TopMargin * kPixelsPerMm));
    else
        state.SetPage(page);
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
    if (RecordLogEntry* entry = state.Entry()) {
        entry->ClassName = header.ClassName;
        entry->PageIndex = pageIndex;
    }
    const RecordReader read =
        header.Type == rtAddIn ? FindAddInReader(header.ClassName) : FindObjectReader(header.Type);
    if (!read && state.Version() < Fr2Version::RecordPositions) throw UnknownRecordSize(state.Version(), header);
    SelectPage(state, pageIndex);
    if (state.Version() >= Fr2Version::RecordPositions) nextRecord = s.ReadInt();

    if (read)
        read(state);
    else if (state.Entry())
        state.Entry()->Result = RecordLogEntry::Outcome::Skipped;
    if (header.FramedMemo) s.Skip(8);
}

std::string RecordText(int number, int type) {
    return "record " + std::to_string(number) + " (type " + std::to_string(type) + ")";
}

// The stream ends inside the record: what was read of it cannot be trusted, nor
// can the stream's end stand for the end of the template.
std::string CutShort(const Fr2Stream& s, int number, int type) {
    return "cut short at offset " + std::to_string(s.Size()) + " inside " + RecordText(number, type);
}

class FrfError : public Fr2Error {
public:
    FrfError(std::uint64_t offset, int number, int type, const std::string& what)
        : Fr2Error("Error in frf file: " + RecordText(number, type) + " at offset " + std::to_string(offset) + " " +
                   what) {}
};

// Moves to the next record. A position that does not lie after the record's start
// would read the same bytes again, so it ends the conversion; one past the end
// means the stream was cut short. Returns false when reading stops here.
bool SeekNextRecord(TfrxConvertState& state, std::uint64_t recordStart, std::int64_t nextRecord, int number,
                    int type) {
    Fr2Stream& s = state.Stream;
    if (nextRecord < 0 || static_cast<std::uint64_t>(nextRecord) <= recordStart)
        throw FrfError(recordStart, number, type,
                       "gives the next record's position as " + std::to_string(nextRecord));
    if (static_cast<std::uint64_t>(nextRecord) > s.Size()) {
        ReportDamage(state, CutShort(s, number, type));
        return false;
    }
    s.Seek(static_cast<std::uint64_t>(nextRecord));
    return true;
}

void ReadVersionAndHeader(TfrxConvertState& state) {
    Fr2Stream& s = state.Stream;
    try {
        const int version = s.ReadByte();
        if (version < Fr2Version::First || version > Fr2Version::Last)
            throw Fr2Error("stream version " + std::to_string(version) + " is not an FR2 version this tool reads (" +
                           std::to_string(Fr2Version::First) + "\u2013" + std::to_string(Fr2Version::Last) + ")");
        s.SetVersion(version);
        ReadStreamHeader(state);
    } catch (const Fr2EndOfStream&) {
        throw Fr2Error("cut short at offset " + std::to_string(s.Size()) + " inside the stream header");
    }
}

}  // namespace

namespace {

// Hands each record's log entry to the listener, if there is one.
class RecordLogScope {
public:
    RecordLogScope(TfrxConvertState& state, std::uint64_t offset, int type, int number) : FState(state) {
        if (!state.Options.Log) return;
        FEntry.Offset = offset;
        FEntry.Type = type;
        FEntry.Number = number;
        state.SetEntry(&FEntry);
    }
    ~RecordLogScope() {
        if (!FState.Entry()) return;
        FState.SetEntry(nullptr);
        FState.Options.Log->Record(FEntry);
    }
    RecordLogScope(const RecordLogScope&) = delete;
    RecordLogScope& operator=(const RecordLogScope&) = delete;

    RecordLogEntry* Entry() { return FState.Entry() ? &FEntry : nullptr; }
    void EndedConversion() {
        if (RecordLogEntry* entry = Entry()) entry->EndedConversion = true;
    }

private:
    TfrxConvertState& FState;
    RecordLogEntry FEntry;
};

}  // namespace

namespace {

// One object record after its type byte, with the loop's recovery from its
// errors. Returns false when reading stops here.
bool ReadObjectRecordRecovering(TfrxConvertState& state, RecordLogScope& log, std::uint64_t recordStart, int type,
                                int number) {
    Fr2Stream& s = state.Stream;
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
        const bool endReached = dynamic_cast<const Fr2EndOfStream*>(&e) != nullptr;
        if (state.Version() < Fr2Version::RecordPositions) {
            // Nothing tells where the record would have ended.
            if (!endReached) return true;
            ReportDamage(state, CutShort(s, number, type));
            return false;
        }
        if (nextRecord == 0) {
            if (s.Remaining() < 4) {
                ReportDamage(state, CutShort(s, number, type));
                return false;
            }
            nextRecord = s.ReadInt();
        }
        return SeekNextRecord(state, recordStart, nextRecord, number, type);
    }
    return nextRecord == 0 || SeekNextRecord(state, recordStart, nextRecord, number, type);
}

}  // namespace

namespace {

// One record after its type byte. Returns false when reading stops here.
bool ReadRecord(TfrxConvertState& state, RecordLogScope& log, std::uint64_t recordStart, int type, int number) {
    if (type == rtEndMarker) return false;
    if (type > rtAddIn && type != rtPage && type != rtReportInfo && type != rtDictionary)
        throw FrfError(recordStart, number, type, "has an unknown type");
    if (type <= rtAddIn) return ReadObjectRecordRecovering(state, log, recordStart, type, number);
    // Errors in these records end the conversion.
    try {
        if (type == rtPage) ReadPage(state);
        if (type == rtDictionary) ReadDictionary(state);
        if (type == rtReportInfo) {
            ReadReportInfo(state);
            return false;
        }
    } catch (const Fr2EndOfStream&) {
        throw Fr2Error(CutShort(state.Stream, number, type));
    }
    return true;
}

}  // namespace

void ReadReportRecords(TfrxConvertState& state) {
    Fr2Stream& s = state.Stream;
    ReadVersionAndHeader(state);
    for (int number = 1; s.Position() < s.Size(); ++number) {
        const std::uint64_t recordStart = s.Position();
        const int type = s.ReadByte();
        RecordLogScope log(state, recordStart, type, number);
        try {
            if (!ReadRecord(state, log, recordStart, type, number)) return;
        } catch (...) {
            // A listing of the records shows where the conversion stopped.
            log.EndedConversion();
            throw;
        }
    }
}

void ReportDamage(TfrxConvertState& state, std::string what) {
    if (!state.Options.Salvage) throw Fr2Error(what);
    state.Damage.push_back(std::move(what));
}

}  // namespace frx
