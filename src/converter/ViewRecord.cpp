/*
 * Reads the field block that opens each FR2 object record into the state's view record and copies
 * it onto the FR3 components the readers create. ReadViewRecord must run first, because
 * ApplyNameAndBounds, ApplyViewAppearance and ApplyDisplayFormat all read state.View.
 * LogViewFields, LogCreated, LogNote and LogWarning write to the state's current log entry and do
 * nothing when there is none.
 */
#include "converter/ViewRecord.h"

#include "converter/Fr2Versions.h"
#include "converter/ObjectScript.h"
#include "converter/ReaderState.h"
#include "fr3model/Errors.h"
#include "fr3model/Memo.h"
#include "fr3model/Report.h"

namespace frx {

namespace {

// Copies the block into the log entry, with text lines decoded by the ANSI code page, so the log
// shows the object as read; skipped when no entry is open.
void LogViewFields(TfrxReaderState& state) {
    if (!state.Entry()) return;
    const TFR2ViewRecord& v = state.View;
    ViewLogFields& f = state.Entry()->View;
    state.Entry()->HasView = true;
    f.Name = v.Name;
    f.Left = v.x, f.Top = v.y, f.Width = v.dx, f.Height = v.dy;
    f.Flags = v.Flags;
    f.FrameTyp = v.FrameTyp;
    f.FrameWidth = v.FrameWidth;
    f.FrameColor = v.FrameColor;
    f.FrameStyle = v.FrameStyle;
    f.FillColor = v.FillColor;
    f.Text.clear();
    for (const std::string& line : v.MemoBytes) f.Text.push_back(state.Stream.Ansi().Decode(line));
    f.Script = v.Script.Lines;
}

}  // namespace

void ReadViewRecord(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    TFR2ViewRecord& v = state.View;
    // The reset comes first, so fields an older version does not store keep their defaults: not
    // named, visible, version 0 and band alignment 0.
    v = TFR2ViewRecord();
    if (state.Version() >= Fr2Version::CountedText) {
        v.Name = s.ReadFRString();
        v.Named = true;
    }
    if (state.Version() >= Fr2Version::RecordPositions) {
        v.HVersion = s.ReadByte();
        v.LVersion = s.ReadByte();
    }
    v.x = s.ReadInt();
    v.y = s.ReadInt();
    v.dx = s.ReadInt();
    v.dy = s.ReadInt();
    v.Flags = s.ReadWord();
    v.FrameTyp = s.ReadWord();
    const std::int32_t frameWidth = s.ReadInt();
    v.FrameColor = s.ReadInt();
    v.FrameStyle = s.ReadWord();
    v.FillColor = s.ReadInt();
    v.Format = static_cast<std::uint32_t>(s.ReadInt());
    v.FormatStr = s.ReadFRString();
    v.MemoBytes = s.ReadFRMemoBytes();
    if (state.Version() >= Fr2Version::CountedText) {
        s.ReadFRMemo(v.Script);
        v.Visible = s.ReadWord() != 0;
    }
    if (state.Version() >= Fr2Version::RecordPositions) {
        s.ReadWord();  // restrictions: not used
        v.Tag = s.ReadFRString();
        s.ReadInt();  // gaps: not used
        s.ReadInt();
    }
    // HVersion stays 0 unless the record-positions version stored it, so older records never read
    // this byte.
    if (v.HVersion >= Fr2MajorVersion::BandAlign) v.BandAlign = s.ReadByte();
    // A stored width above 10 is taken as thousandths: 2000 gives 2.0 and 11 gives 0.011, while 1
    // to 10 stay as they are.
    v.FrameWidth = frameWidth > 10 ? frameWidth / 1000.0 : frameWidth;
    LogViewFields(state);
}

std::optional<std::string> FirstMemoLine(const TfrxReaderState& state) {
    const std::vector<std::string>& lines = state.View.MemoBytes;
    if (lines.empty()) return std::nullopt;
    return state.Stream.Ansi().Decode(lines.front());
}

// Works per byte for ASCII and per UTF-8 sequence otherwise, so the result has one "_" per
// replaced character. For example, "Поле1" becomes "____1", and "1a" becomes "_a" because a digit
// may not come first.
std::string MakeValidName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool first = true;
    for (std::size_t i = 0; i < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // One character: an ASCII byte, or a whole UTF-8 sequence.
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        len = std::min(len, name.size() - i);
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool ok = len == 1 && (letter || (!first && c >= '0' && c <= '9'));
        if (ok)
            out += static_cast<char>(c);
        else
            out.append(len == 4 ? 2 : 1, '_');  // a character outside the BMP counts twice
        i += len;
        first = false;
    }
    return out;
}

// SetName throws EDuplicateName for a name in use; the component then gets a generated name, and
// the note records both the FR2 name and the mapped name.
void ApplyFR2Name(TfrxReaderState& state, TfrxComponent& component, const std::string& fr2Name) {
    const std::string name = MakeValidName(fr2Name);
    try {
        component.SetName(name);
    } catch (const EDuplicateName&) {
        // Two FR2 names (Chinese ones, say) that map to the same text: keep the
        // object and its whole record under a generated name.
        component.CreateUniqueName();
        LogNote(state, "renamed \"" + fr2Name + "\" to " + component.Name() + ": \"" + name + "\" is already used");
    }
}

void ApplyNameAndBounds(TfrxReaderState& state, TfrxComponent& component) {
    const TFR2ViewRecord& v = state.View;
    if (!v.Named)
        component.CreateUniqueName();
    else
        ApplyFR2Name(state, component, v.Name);
    component.SetLeft(v.x + state.OffsetX());
    component.SetTop(v.y + state.OffsetY());
    component.SetWidth(v.dx);
    component.SetHeight(v.dy);
    component.SetVisible(v.Visible);
    LogCreated(state, component);
}

void ApplyViewAppearance(TfrxReaderState& state, TfrxView& view) {
    const TFR2ViewRecord& v = state.View;
    // FR2 frame bits: right, bottom, left, top.
    int typ = 0;
    if (v.FrameTyp & 1) typ |= ftRight;
    if (v.FrameTyp & 2) typ |= ftBottom;
    if (v.FrameTyp & 4) typ |= ftLeft;
    if (v.FrameTyp & 8) typ |= ftTop;
    TfrxFrame& frame = view.Frame();
    // The bits are OR-ed in, so lines already set on the frame stay; FrameTyp 5 adds the right and
    // left lines.
    frame.Typ |= typ;
    frame.SetWidth(v.FrameWidth);
    frame.SetColor(v.FrameColor);
    frame.SetStyle(static_cast<TfrxFrameStyle>(v.FrameStyle & 0xFF));
    view.FillHolder().SetColor(v.FillColor);
    // Values 0 to 5 are cast directly, 6 and 7 are mapped, and anything above 7 leaves the view's
    // alignment as it was.
    if (v.BandAlign <= 5)
        view.Align = static_cast<TfrxAlign>(v.BandAlign);
    else if (v.BandAlign == 6)
        view.Align = TfrxAlign::baNone;  // FR2 "top"
    else if (v.BandAlign == 7)
        view.Align = TfrxAlign::baClient;  // FR2 "rest"
    if (const PropInfo* tag = FindProp(view, "TagStr"); tag && tag->Set) tag->Set(view, PropValue(v.Tag));
    WriteObjectScript(state, view, kOnBeforePrintHead);
}

// Format packs the kind in bits 24 to 27, the sub-kind in bits 16 to 23, the decimals in bits 8 to
// 15 and the decimal separator in the low byte. For example, 0x0102022C gives the numeric format
// "%2.2f" with "," as separator.
void ApplyDisplayFormat(TfrxReaderState& state, TfrxCustomMemoView& memo) {
    const TFR2ViewRecord& v = state.View;
    const int kind = static_cast<int>((v.Format >> 24) & 0x0F);
    const int sub = static_cast<int>((v.Format >> 16) & 0xFF);
    const std::string decimals = std::to_string((v.Format >> 8) & 0xFF);
    if (kind > 4) return;
    TfrxFormat format;
    // A sub-kind below the list's size picks from the list, one equal to the size takes the
    // record's own FormatStr, and a larger one leaves FormatStr empty; for dates, sub-kind 4 uses
    // FormatStr.
    auto pick = [&](std::initializer_list<const char*> fixed) {
        if (sub >= 0 && static_cast<std::size_t>(sub) < fixed.size())
            format.FormatStr = fixed.begin()[sub];
        else if (static_cast<std::size_t>(sub) == fixed.size())
            format.FormatStr = v.FormatStr;
    };
    switch (kind) {
        case 0:
            format.Kind = TfrxFormatKind::fkText;
            break;
        case 1: {
            format.Kind = TfrxFormatKind::fkNumeric;
            switch (sub) {
                case 0: format.FormatStr = "%2." + decimals + "g"; break;
                case 2: format.FormatStr = "%2." + decimals + "f"; break;
                case 3: format.FormatStr = "%2." + decimals + "n"; break;
                // Sub-kind 1 and every other unlisted value fall back to "%g", without the
                // decimals.
                default: format.FormatStr = "%g"; break;
            }
            // FR2 kept the separator as one byte of the ANSI code page. A 0 byte
            // is no character, and a NUL cannot be written to XML at all.
            const char separator = static_cast<char>(v.Format & 0xFF);
            if (separator == '\0')
                LogNote(state, "number format without decimal separator: FR3's default is used");
            else
                format.DecimalSeparator = state.Stream.Ansi().Decode(std::string_view(&separator, 1));
            break;
        }
        case 2:
            format.Kind = TfrxFormatKind::fkDateTime;
            pick({"dd.mm.yy", "dd.mm.yyyy", "d mmm yyyy", "dd-mm-yyyy"});
            break;
        case 3:
            format.Kind = TfrxFormatKind::fkDateTime;
            pick({"hh:nn:ss", "h:nn:ss", "hh:nn", "h:nn"});
            break;
        case 4:
            format.Kind = TfrxFormatKind::fkBoolean;
            pick({"0,1", "\u5D36?\u5286", "_,X", "False,True"});
            break;
    }
    // A format with nothing but defaults writes nothing: the memo keeps none.
    const bool isDefault = format.Kind == TfrxFormatKind::fkText && format.FormatStr.empty() &&
                           format.DecimalSeparator.empty() && format.ThousandSeparator.empty();
    if (!isDefault) memo.SetDisplayFormat(format);
}

// Each created component is appended, so a record that creates several lists them all;
// RecordHeadline shows the last one.
void LogCreated(TfrxReaderState& state, const TfrxComponent& component) {
    if (!state.Entry()) return;
    state.Entry()->Result = RecordLogEntry::Outcome::Created;
    state.Entry()->Created.push_back(std::string(component.ClassName()) + " " + component.Name());
}

// A note is kept only when no log is set or the log asks for notes.
void LogNote(TfrxReaderState& state, std::string note) {
    const ConvertLog* log = state.Options.Log;
    if (state.Entry() && (!log || log->KeepsNotes())) state.Entry()->Notes.push_back(std::move(note));
}

void LogWarning(TfrxReaderState& state, std::string warning) {
    if (state.Entry()) state.Entry()->Warnings.push_back(std::move(warning));
}

}  // namespace frx
