#include "converter/ViewRecord.h"

#include "converter/ConvertState.h"
#include "fr3model/Errors.h"
#include "fr3model/Report.h"

namespace frx {

namespace {

constexpr int kNamedVersion = 23;
constexpr int kObjectVersionVersion = 24;

void LogViewFields(TfrxConvertState& state) {
    if (!state.Entry) return;
    const TFR2ViewRecord& v = state.View;
    ViewLogFields& f = state.Entry->View;
    state.Entry->HasView = true;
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

void ReadViewRecord(TfrxConvertState& state) {
    Fr2Stream& s = state.Stream;
    TFR2ViewRecord& v = state.View;
    v = TFR2ViewRecord();
    if (state.Version >= kNamedVersion) {
        v.Name = s.ReadFRString();
        v.Named = true;
    }
    if (state.Version >= kObjectVersionVersion) {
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
    if (state.Version >= kNamedVersion) {
        s.ReadFRMemo(v.Script);
        v.Visible = s.ReadWord() != 0;
    }
    if (state.Version >= kObjectVersionVersion) {
        s.ReadWord();  // restrictions: not used
        v.Tag = s.ReadFRString();
        s.ReadInt();  // gaps: not used
        s.ReadInt();
    }
    if (v.HVersion > 1) v.BandAlign = s.ReadByte();
    v.FrameWidth = frameWidth > 10 ? frameWidth / 1000.0 : frameWidth;
    LogViewFields(state);
}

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

void ApplyNameAndBounds(TfrxConvertState& state, TfrxComponent& component) {
    const TFR2ViewRecord& v = state.View;
    if (!v.Named) {
        component.CreateUniqueName();
    } else {
        const std::string name = MakeValidName(v.Name);
        try {
            component.SetName(name);
        } catch (const EDuplicateName&) {
            // Two FR2 names (Chinese ones, say) that map to the same text: keep the
            // object and its whole record under a generated name.
            component.CreateUniqueName();
            LogNote(state, "renamed \"" + v.Name + "\" to " + component.Name() + ": \"" + name +
                               "\" is already used");
        }
    }
    component.SetLeft(v.x + state.OffsetX);
    component.SetTop(v.y + state.OffsetY);
    component.SetWidth(v.dx);
    component.SetHeight(v.dy);
    component.SetVisible(v.Visible);
    LogCreated(state, component);
}

void LogCreated(TfrxConvertState& state, const TfrxComponent& component) {
    if (!state.Entry) return;
    state.Entry->Result = RecordLogEntry::Outcome::Created;
    state.Entry->Created.push_back(std::string(component.ClassName()) + " " + component.Name());
}

void LogNote(TfrxConvertState& state, std::string note) {
    if (state.Entry) state.Entry->Notes.push_back(std::move(note));
}

}  // namespace frx
