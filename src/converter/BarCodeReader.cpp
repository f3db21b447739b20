/*
 * Reads an FR2 bar code record into a new FR3 bar code view. ReadNewView creates the view from the
 * common view record, then ReadBarCodeRec takes the add-in data in stored order. The first memo
 * line becomes the expression when it starts with '[' and plain text otherwise. The FR2 type index
 * picks a named entry from kFR2BarTypes and the angle is rounded to whole degrees; when either
 * stored value is out of range, a note is logged and the FR3 default stays.
 */
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/BarCodeView.h"

namespace frx {

namespace {

using T = TfrxBarcodeType;

// Pairs a type's FR2 name with its FR3 value; the name is used only in log notes.
struct NamedBarType {
    std::string_view Name;
    TfrxBarcodeType Type;
};

// FR2's bar code types in stored order. FR3 inserts bcCode128 and bcCodeEAN128
// into the same list, so the types are matched by name, not by ordinal.
constexpr std::array kFR2BarTypes{
    NamedBarType{"bcCode_2_5_interleaved", T::bcCode_2_5_interleaved},
    NamedBarType{"bcCode_2_5_industrial", T::bcCode_2_5_industrial},
    NamedBarType{"bcCode_2_5_matrix", T::bcCode_2_5_matrix},
    NamedBarType{"bcCode39", T::bcCode39},
    NamedBarType{"bcCode39Extended", T::bcCode39Extended},
    NamedBarType{"bcCode128A", T::bcCode128A},
    NamedBarType{"bcCode128B", T::bcCode128B},
    NamedBarType{"bcCode128C", T::bcCode128C},
    NamedBarType{"bcCode93", T::bcCode93},
    NamedBarType{"bcCode93Extended", T::bcCode93Extended},
    NamedBarType{"bcCodeMSI", T::bcCodeMSI},
    NamedBarType{"bcCodePostNet", T::bcCodePostNet},
    NamedBarType{"bcCodeCodabar", T::bcCodeCodabar},
    NamedBarType{"bcCodeEAN8", T::bcCodeEAN8},
    NamedBarType{"bcCodeEAN13", T::bcCodeEAN13},
    NamedBarType{"bcCodeUPC_A", T::bcCodeUPC_A},
    NamedBarType{"bcCodeUPC_E0", T::bcCodeUPC_E0},
    NamedBarType{"bcCodeUPC_E1", T::bcCodeUPC_E1},
    NamedBarType{"bcCodeUPC_Supp2", T::bcCodeUPC_Supp2},
    NamedBarType{"bcCodeUPC_Supp5", T::bcCodeUPC_Supp5},
    NamedBarType{"bcCodeEAN128A", T::bcCodeEAN128A},
    NamedBarType{"bcCodeEAN128B", T::bcCodeEAN128B},
    NamedBarType{"bcCodeEAN128C", T::bcCodeEAN128C},
};

// FR2 record TfrBarCodeRec.
struct BarCodeRec {
    bool CheckSum = false;
    bool ShowText = false;
    int BarType = 0;
    std::int32_t Modul = 0;
    double Ratio = 0;
    double Angle = 0;
};

// Field order follows the stored record; each read advances the stream, so reordering them would
// misread every later field.
BarCodeRec ReadBarCodeRec(Fr2Stream& s) {
    BarCodeRec r;
    r.CheckSum = s.ReadBool();
    r.ShowText = s.ReadBool();
    s.ReadByte();  // cCadr: not used
    r.BarType = s.ReadByte();
    r.Modul = s.ReadInt();
    r.Ratio = s.ReadDouble();
    r.Angle = s.ReadDouble();
    return r;
}

void ApplyBarType(TfrxReaderState& state, TfrxBarCodeView& barCode, int fr2Type) {
    if (fr2Type >= static_cast<int>(kFR2BarTypes.size())) {
        LogNote(state, "bar type " + std::to_string(fr2Type) + " is no FR2 bar code type; the FR3 default kept");
        return;
    }
    const NamedBarType& named = kFR2BarTypes[static_cast<std::size_t>(fr2Type)];
    barCode.BarType = named.Type;
    // When the FR3 ordinal differs from the FR2 index, the table has moved the type, and a note
    // records the translation.
    if (static_cast<int>(named.Type) != fr2Type)
        LogNote(state, "bar type " + std::to_string(fr2Type) + " (" + std::string(named.Name) +
                           ") translated by name to FR3 type " + std::to_string(static_cast<int>(named.Type)));
}

// Degrees rounded to the nearest integer, ties to even.
void ApplyRotation(TfrxReaderState& state, TfrxBarCodeView& barCode, double angle) {
    const double rounded = std::nearbyint(angle);
    // The negated test also catches NaN, for which both comparisons are false; an infinite or huge
    // angle would otherwise overflow the int cast.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
        LogNote(state, "bar code angle " + std::to_string(angle) + " is no usable rotation; rotation 0 kept");
        return;
    }
    barCode.Rotation = static_cast<int>(rounded);
}

}  // namespace

void ReadBarCodeView(TfrxReaderState& state) {
    auto& barCode = ReadNewView<TfrxBarCodeView>(state);

    BarCodeRec rec = ReadBarCodeRec(state.Stream);
    // A module of 1 halves the ratio before it becomes the zoom, so a stored ratio of 3 gives zoom
    // 1.5.
    if (rec.Modul == 1) rec.Ratio /= 2;
    if (auto line = FirstMemoLine(state)) {
        // A line opening with '[' is stored as the expression, anything else as literal text;
        // without a memo line neither is set.
        if (line->starts_with('['))
            barCode.Expression = std::move(*line);
        else
            barCode.Text = std::move(*line);
    }
    ApplyRotation(state, barCode, rec.Angle);
    barCode.CalcCheckSum = rec.CheckSum;
    ApplyBarType(state, barCode, rec.BarType);
    barCode.Zoom = rec.Ratio;
    barCode.ShowText = rec.ShowText;
}

}  // namespace frx
