/*
 * Reads the class-named dialog control records of an FR2 stream into FR3 controls on the reader's
 * current page. Each per-class reader calls NewControl, which reads the common view record,
 * creates the control on the page and fills the shared control part. The reader then takes the
 * class's own fields from the stream in their stored order. Enumerated bytes are range-checked, so
 * a value beyond its enumeration fails the record with Fr2Error.
 */
#include "converter/DialogControlReader.h"

#include <string>
#include <string_view>

#include "converter/FontBlock.h"
#include "converter/Fr2Error.h"
#include "converter/Fr2Versions.h"
#include "converter/ObjectScript.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/ButtonControls.h"
#include "fr3model/DBLookupControl.h"
#include "fr3model/ListControls.h"
#include "fr3model/Page.h"
#include "fr3model/TextControls.h"

namespace frx {

namespace {

// Object versions (major × 10 + minor) of the combo box record: from 1.1 it
// stores a style; up to 2.0 that style leaves out csSimple.

constexpr int kModalResultOk = 1;
constexpr int kModalResultCancel = 2;

// An ordinal of an enumeration whose last value is `last`; anything beyond it
// is no value of the enumeration and spoils the record.
template <class E>
E CheckedOrdinal(int value, E last, std::string_view what) {
    // Both ends are inclusive: with last = taCenter, ordinals 0 through static_cast<int>(taCenter)
    // pass, and any other value throws with `what` and the value in the message.
    if (value < 0 || value > static_cast<int>(last))
        throw Fr2Error(std::string(what) + " " + std::to_string(value) + " is out of range");
    return static_cast<E>(value);
}

TAlignment ReadAlignment(Fr2Stream& s) {
    return CheckedOrdinal(s.ReadByte(), TAlignment::taCenter, "alignment");
}

// Creates the control on the state's page and reads the common part into it.
template <class T>
T& NewControl(TfrxReaderState& state) {
    // The stream fixes this order: the view record comes first and the control part follows, so
    // creating the control between the two reads consumes nothing extra.
    ReadViewRecord(state);
    T& control = state.Page()->template Add<T>();
    ReadDialogControl(state, control);
    return control;
}

}  // namespace

void ReadDialogControl(TfrxReaderState& state, TfrxDialogControl& control) {
    Fr2Stream& s = state.Stream;
    ApplyNameAndBounds(state, control);
    control.SetColor(s.ReadInt());
    control.Enabled = s.ReadBool();
    ReadFont(s, control.Font());
    WriteObjectScript(state, control, kOnClickHead);
}

void ReadLabelControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& label = NewControl<TfrxLabelControl>(state);
    // Each read consumes the next field, so these lines must follow the record's layout; swapping
    // two of them misreads every field after them.
    label.Alignment = ReadAlignment(s);
    label.AutoSize = s.ReadBool();
    label.Caption = s.ReadCountedString();
    label.WordWrap = s.ReadBool();
}

void ReadEditControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& edit = NewControl<TfrxEditControl>(state);
    edit.Text = s.ReadCountedString();
    edit.ReadOnly = s.ReadBool();
}

void ReadMemoControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& memo = NewControl<TfrxMemoControl>(state);
    memo.SetText(s.ReadCountedString());
    memo.ReadOnly = s.ReadBool();
}

void ReadButtonControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& button = NewControl<TfrxButtonControl>(state);
    button.Caption = s.ReadCountedString();
    button.ModalResult = s.ReadWord();
    // The modal result sets the keys: 2 makes this the Cancel button and 1 makes it the Default
    // button; any other value sets neither.
    button.Cancel = button.ModalResult == kModalResultCancel;
    button.Default = button.ModalResult == kModalResultOk;
}

void ReadCheckBoxControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& box = NewControl<TfrxCheckBoxControl>(state);
    box.Alignment = ReadAlignment(s);
    box.SetChecked(s.ReadBool());
    box.Caption = s.ReadCountedString();
}

void ReadRadioButtonControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& button = NewControl<TfrxRadioButtonControl>(state);
    button.Alignment = ReadAlignment(s);
    button.Checked = s.ReadBool();
    button.Caption = s.ReadCountedString();
}

void ReadListBoxControl(TfrxReaderState& state) {
    auto& list = NewControl<TfrxListBoxControl>(state);
    state.Stream.ReadCountedMemo(list.Items);
}

void ReadComboBoxControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& combo = NewControl<TfrxComboBoxControl>(state);
    TStringList items;
    s.ReadCountedMemo(items);
    combo.SetItems(items);

    const int version = state.View.ObjectVersion();
    // Records older than ComboStyle end after the items, so no style byte is read and the control
    // keeps its default style.
    if (version < Fr2ObjectVersion::ComboStyle) return;
    int style = s.ReadByte();
    // Older records number the styles without csSimple, so each non-zero value moves up by one: a
    // stored 1 becomes 2, and 0 stays 0. The range check runs after this shift.
    if (version < Fr2ObjectVersion::ComboSimpleStyle && style != 0) ++style;
    combo.Style = CheckedOrdinal(style, TComboBoxStyle::csOwnerDrawVariable, "combo box style");
}

void ReadDateEditControl(TfrxReaderState& state) {
    auto& edit = NewControl<TfrxDateEditControl>(state);
    edit.DateFormat = CheckedOrdinal(state.Stream.ReadByte(), TDTDateFormat::dfLong, "date format");
    // Only the format byte is stored; the time is set to 0 rather than read.
    edit.SetTime(0);
}

void ReadDBLookupControl(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& lookup = NewControl<TfrxDBLookupComboBox>(state);
    // The three counted strings come in this order: data set name, key field, list field.
    lookup.SetDataSetName(s.ReadCountedString());
    lookup.SetKeyField(s.ReadCountedString());
    lookup.SetListField(s.ReadCountedString());
}

}  // namespace frx
