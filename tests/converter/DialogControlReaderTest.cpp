/*
 * Tests the reading of FR2 dialog controls and the FR3 controls, OnClick scripts and log entries
 * that result. WriteControl lays down the view record, then the common part (colour, enabled flag
 * and font), then a per-class Body callback, so each case supplies only its class-specific bytes.
 * Records written without a next-record position, followed by another control, prove that a reader
 * consumed exactly its record. The fixture fixes the clock to kNow so that date controls give
 * predictable values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fr3model/ButtonControls.h"
#include "fr3model/DBLookupControl.h"
#include "fr3model/Font.h"
#include "fr3model/ListControls.h"
#include "fr3model/TextControls.h"
#include "support/Fr2Records.h"
#include "support/RecordReaderTest.h"

namespace frx {
namespace {

using test::Fr2Builder;
using test::ViewRecordFields;
using Lines = std::vector<std::string>;

// The common control part after the view record, and the record's own fields.
struct ControlFields {
    ViewRecordFields View;
    std::int32_t Color = clBtnFace;
    bool Enabled = true;
    std::string FontName = "Tahoma";
    std::int32_t FontSize = 8;
    std::uint16_t FontStyle = 0;
    std::int32_t FontColor = 0;
    // Charset 1 is written unless a test sets another; the representative button expects
    // Font.Charset="1" back.
    std::uint16_t FontCharset = 1;
    // Holds the class-specific bytes that follow the font; the default writes nothing.
    std::function<void(Fr2Builder&)> Body = [](Fr2Builder&) {};
};

// Fixed position 16,24 and size 120x21. The out-of-range test checks Left 16 to show that the
// common part is kept when the body fails.
ControlFields Control(std::string name, std::function<void(Fr2Builder&)> body) {
    ControlFields f;
    f.View.Name = std::move(name);
    f.View.X = 16;
    f.View.Y = 24;
    f.View.Width = 120;
    f.View.Height = 21;
    f.Body = std::move(body);
    return f;
}

// Without `seekNext` the next-record position stays 0, so the loop reads on
// where the reader stopped: the reader must consume exactly its record.
void WriteControl(Fr2Builder& b, const std::string& className, const ControlFields& f, std::uint8_t page = 0,
                  bool seekNext = true) {
    const std::size_t nextAt = test::BeginAddInRecord(b, className, page);
    test::WriteViewRecord(b, f.View);
    // Order matters: colour as Int, enabled as one byte, then font name, size, style word, colour
    // and charset.
    b.Int(f.Color).Byte(f.Enabled ? 1 : 0);
    b.CountedString(f.FontName).Int(f.FontSize).Word(f.FontStyle).Int(f.FontColor).Word(f.FontCharset);
    f.Body(b);
    if (seekNext) test::EndObjectRecord(b, nextAt);
}

// Counted memo: the count, then each line with a byte telling whether another follows.
void CountedMemo(Fr2Builder& b, const Lines& lines) {
    b.Word(static_cast<std::uint16_t>(lines.size()));
    // An empty memo still writes a zero byte after the zero count, and the reader must consume
    // that byte too.
    if (lines.empty()) {
        b.Byte(0);
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        b.Word(static_cast<std::uint16_t>(lines[i].size())).Bytes(lines[i]);
        // Each line except the last is followed by 1; the last is followed by 0.
        b.Byte(i + 1 < lines.size() ? 1 : 0);
    }
}

// A date-time with a time of day, so that midnight is visible.
constexpr TDateTime kNow = 45000.75;

class DialogControlReaderTest : public test::RecordReaderTest {
protected:
    // Every test in this fixture reads the same fixed clock value, kNow.
    DialogControlReaderTest() { options.Clock = [] { return kNow; }; }

    // The only object on the page, which must be a T.
    template <class T>
    T& OnlyControl() const {
        return Only<T, TfrxComponent>();
    }
};

TEST_F(DialogControlReaderTest, EachClassNameCreatesItsControlAndReadsExactlyItsRecord) {
    struct Case {
        std::string ClassName;
        std::string_view Created;
        std::function<void(Fr2Builder&)> Body;
    };
    // Class names appear in several letter cases, so the lookup of a class ignores case. Each body
    // holds exactly the bytes its reader takes at version 2.1.
    const Case cases[] = {
        {"TfrLabelControl", "TfrxLabelControl", [](Fr2Builder& b) { b.Byte(0).Byte(1).CountedString("L").Byte(0); }},
        {"TFREDITCONTROL", "TfrxEditControl", [](Fr2Builder& b) { b.CountedString("E").Byte(0); }},
        {"tfrmemocontrol", "TfrxMemoControl", [](Fr2Builder& b) { b.CountedString("M").Byte(0); }},
        {"TfrButtonControl", "TfrxButtonControl", [](Fr2Builder& b) { b.CountedString("OK").Word(1); }},
        {"TfrCheckBoxControl", "TfrxCheckBoxControl", [](Fr2Builder& b) { b.Byte(0).Byte(1).CountedString("C"); }},
        {"TfrRadioButtonControl", "TfrxRadioButtonControl",
         [](Fr2Builder& b) { b.Byte(1).Byte(0).CountedString("R"); }},
        {"TfrListBoxControl", "TfrxListBoxControl", [](Fr2Builder& b) { CountedMemo(b, {"a", "b"}); }},
        {"TfrComboBoxControl", "TfrxComboBoxControl", [](Fr2Builder& b) { CountedMemo(b, {"x"}); b.Byte(2); }},
        {"TfrDateEditControl", "TfrxDateEditControl", [](Fr2Builder& b) { b.Byte(1); }},
        {"TfrDBLookupControl", "TfrxDBLookupComboBox",
         [](Fr2Builder& b) { b.CountedString("D").CountedString("K").CountedString("L"); }},
        // Both FR2 lookup classes, in any letter case.
        {"TFRIBXLOOKUPCONTROL", "TfrxDBLookupComboBox",
         [](Fr2Builder& b) { b.CountedString("D").CountedString("K").CountedString("L"); }},
        {"TfrIbxLookupControl", "TfrxDBLookupComboBox",
         [](Fr2Builder& b) { b.CountedString("D").CountedString("K").CountedString("L"); }},
        {"tfrbdelookupcontrol", "TfrxDBLookupComboBox",
         [](Fr2Builder& b) { b.CountedString("D").CountedString("K").CountedString("L"); }},
        {"TFRBDELOOKUPCONTROL", "TfrxDBLookupComboBox",
         [](Fr2Builder& b) { b.CountedString("D").CountedString("K").CountedString("L"); }},
    };
    Fr2Builder b = test::DialogStream(25);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ControlFields f = Control("C" + std::to_string(i), cases[i].Body);
        f.View.LVersion = 1;  // 2.1: the combo box stores its style
        // No control in this loop has a next-record position, so every control is found only if
        // all the readers before it consumed exactly their records.
        WriteControl(b, cases[i].ClassName, f, 0, /*seekNext=*/false);
    }
    Convert(b);

    const auto controls = Objects();
    ASSERT_EQ(controls.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].ClassName);
        EXPECT_EQ(controls[i]->ClassName(), cases[i].Created);
        EXPECT_EQ(controls[i]->Name(), "C" + std::to_string(i));
        EXPECT_EQ(Entry(10, i).Result, RecordLogEntry::Outcome::Created);
    }
}

TEST_F(DialogControlReaderTest, CommonPartGivesNamePositionColourStateAndFont) {
    Fr2Builder b = test::DialogStream(25);
    ControlFields f = Control("Amount", [](Fr2Builder& b) { b.CountedString("12").Byte(1); });
    f.View.X = 7;
    f.View.Y = 301;
    f.View.Width = 97;
    f.View.Height = 23;
    f.View.FrameTyp = 15;         // dialog controls take no frame,
    f.View.FillColor = 0x00FF00;  // fill
    f.View.Tag = "t";             // or tag from the view record
    f.Color = 0x00FFFF;
    f.Enabled = false;
    f.FontName = "Courier New";
    f.FontSize = 12;
    f.FontStyle = 0x03;  // FR2: italic, bold
    f.FontColor = 0x0000FF;
    f.FontCharset = 204;
    WriteControl(b, "TfrEditControl", f);
    Convert(b);

    const auto& edit = OnlyControl<TfrxEditControl>();
    EXPECT_EQ(edit.Name(), "Amount");
    // A dialog page has no margins to take off: FR2 coordinates stay.
    EXPECT_EQ(edit.Left(), 7);
    EXPECT_EQ(edit.Top(), 301);
    EXPECT_EQ(edit.Width(), 97);
    EXPECT_EQ(edit.Height(), 23);
    EXPECT_EQ(edit.Color(), 0x00FFFF);
    EXPECT_FALSE(edit.Enabled);
    EXPECT_FALSE(edit.ParentFont());
    EXPECT_EQ(edit.Font().Name(), "Courier New");
    EXPECT_EQ(edit.Font().Size(), 12);
    EXPECT_EQ(edit.Font().Style(), fsBold | fsItalic);
    EXPECT_EQ(edit.Font().Color(), 0x0000FF);
    EXPECT_EQ(edit.Font().Charset(), 204);
    // The view record's tag is not taken, so Tag stays 0.
    EXPECT_EQ(edit.Tag(), 0);
    // The edit body is the text followed by one byte, and that byte 1 makes the control ReadOnly.
    EXPECT_EQ(edit.Text, "12");
    EXPECT_TRUE(edit.ReadOnly);
    // The view record holds no script, so the report script stays the empty begin/end frame.
    EXPECT_TRUE(report.ScriptText.Lines == (Lines{"begin", "", "end."}));
}

TEST_F(DialogControlReaderTest, ScriptBecomesTheOnClickProcedure) {
    Fr2Builder b = test::DialogStream(25);
    ControlFields f = Control("Hint", [](Fr2Builder& b) { b.Byte(2).Byte(0).CountedString("Click me").Byte(1); });
    f.View.Script = {"begin", "  Hint.Caption := 'x';", "end"};
    WriteControl(b, "TfrLabelControl", f);
    Convert(b);

    const auto& label = OnlyControl<TfrxLabelControl>();
    // The view script is wrapped in a procedure named after the control plus "OnClick". Its lines
    // sit inside "with Hint, Engine do", and the procedure goes before the main begin/end block.
    EXPECT_EQ(label.OnClick, "HintOnClick");
    EXPECT_EQ(report.ScriptText.Lines,
              (Lines{"procedure HintOnClick(Sender: TfrxComponent);", "begin", "  with Hint, Engine do", "  begin",
                     "  Hint.Caption := 'x';", "  end", "end;", "", "begin", "", "end."}));
    // Following the byte layout of this body, alignment byte 2 gives taCenter, the next byte 0
    // gives AutoSize false, and the byte after the caption, 1, gives WordWrap true.
    EXPECT_EQ(label.Alignment, TAlignment::taCenter);
    EXPECT_FALSE(label.AutoSize);
    EXPECT_EQ(label.Caption, "Click me");
    EXPECT_TRUE(label.WordWrap);
}

TEST_F(DialogControlReaderTest, ButtonModalResultPicksCancelAndDefault) {
    struct Case {
        std::uint16_t ModalResult;
        bool Cancel, Default;
    };
    // ModalResult 1 sets Default and 2 sets Cancel. Any other value, 0 included, sets neither, and
    // the value itself is always kept.
    for (const Case& c : {Case{1, false, true}, Case{2, true, false}, Case{6, false, false}, Case{0, false, false}}) {
        SCOPED_TRACE(c.ModalResult);
        Fr2Builder b = test::DialogStream(25);
        WriteControl(b, "TfrButtonControl",
                     Control("Button1", [&](Fr2Builder& b) { b.CountedString("Go").Word(c.ModalResult); }));
        Convert(b);
        const auto& button = OnlyControl<TfrxButtonControl>();
        EXPECT_EQ(button.Caption, "Go");
        EXPECT_EQ(button.ModalResult, c.ModalResult);
        EXPECT_EQ(button.Cancel, c.Cancel);
        EXPECT_EQ(button.Default, c.Default);
    }
}

TEST_F(DialogControlReaderTest, ComboBoxStyleDependsOnTheObjectVersion) {
    struct Case {
        int StreamVersion;
        std::uint8_t HVersion, LVersion;
        int StyleByte;  // -1: none stored
        TComboBoxStyle Style;
    };
    // Up to 2.0 the style byte leaves out csSimple, so 0 is csDropDown, 1 csDropDownList and 3
    // csOwnerDrawVariable. From 2.1 it counts from csSimple, so 1 is csSimple and 4
    // csOwnerDrawVariable. Version 1.0, and a stream without object versions, store no byte and
    // give csDropDown.
    const Case cases[] = {
        {25, 1, 0, -1, TComboBoxStyle::csDropDown},  // 1.0 has no style byte
        {25, 1, 1, 1, TComboBoxStyle::csDropDownList},
        {25, 2, 0, 1, TComboBoxStyle::csDropDownList},  // up to 2.0 csSimple is left out
        {25, 2, 0, 0, TComboBoxStyle::csDropDown},
        {25, 2, 0, 3, TComboBoxStyle::csOwnerDrawVariable},
        {25, 2, 1, 1, TComboBoxStyle::csSimple},
        {25, 2, 1, 0, TComboBoxStyle::csDropDown},
        {25, 2, 1, 4, TComboBoxStyle::csOwnerDrawVariable},
        {23, 0, 0, -1, TComboBoxStyle::csDropDown},  // no object versions at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stream " << c.StreamVersion << " object " << int(c.HVersion) << "."
                                        << int(c.LVersion) << " style " << c.StyleByte);
        Fr2Builder b = test::DialogStream(c.StreamVersion);
        ControlFields f = Control("Choice", [&](Fr2Builder& b) {
            CountedMemo(b, {"one", "two"});
            if (c.StyleByte >= 0) b.Byte(static_cast<std::uint8_t>(c.StyleByte));
        });
        f.View.HVersion = c.HVersion;
        f.View.LVersion = c.LVersion;
        // The next record starts right where the reader stops.
        WriteControl(b, "TfrComboBoxControl", f, 0, /*seekNext=*/false);
        // After is named correctly only if the combo box reader took the style byte exactly when
        // one was stored.
        WriteControl(b, "TfrButtonControl", Control("After", [](Fr2Builder& b) { b.CountedString("").Word(0); }));
        Convert(b);

        const auto controls = Objects();
        ASSERT_EQ(controls.size(), 2u);
        const auto* combo = frxCast<TfrxComboBoxControl>(controls[0]);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->Items(), (TStringList{"one", "two"}));
        EXPECT_EQ(combo->Style, c.Style);
        EXPECT_EQ(controls[1]->Name(), "After");
    }
}

TEST_F(DialogControlReaderTest, DateEditorIsSetToMidnight) {
    Fr2Builder b = test::DialogStream(25);
    WriteControl(b, "TfrDateEditControl", Control("From", [](Fr2Builder& b) { b.Byte(1); }));
    Convert(b);
    const auto& edit = OnlyControl<TfrxDateEditControl>();
    // Format byte 1 gives dfLong, and the date is kNow cut to midnight: trunc(45000.75) is 45000,
    // with time 0.
    EXPECT_EQ(edit.DateFormat, TDTDateFormat::dfLong);
    EXPECT_EQ(edit.Time(), 0.0);
    EXPECT_EQ(edit.Date(), std::trunc(kNow));
}

TEST_F(DialogControlReaderTest, TextAndChoiceControlsTakeTheirFields) {
    Fr2Builder b = test::DialogStream(25);
    // Both CR LF and a bare LF split lines, so "a\r\nb\nc" gives three lines, and the trailing 0
    // leaves ReadOnly false.
    WriteControl(b, "TfrMemoControl", Control("Note", [](Fr2Builder& b) { b.CountedString("a\r\nb\nc").Byte(0); }));
    // Alignment byte 0 gives taLeftJustify here and 1 gives taRightJustify for the radio button;
    // the following byte 1 sets the checked state.
    WriteControl(b, "TfrCheckBoxControl", Control("Box", [](Fr2Builder& b) { b.Byte(0).Byte(1).CountedString("On"); }));
    WriteControl(b, "TfrRadioButtonControl",
                 Control("Radio", [](Fr2Builder& b) { b.Byte(1).Byte(1).CountedString("\xC4r"); }));
    WriteControl(b, "TfrListBoxControl", Control("List", [](Fr2Builder& b) { CountedMemo(b, {"x", "", "z"}); }));
    // A zero count followed by its single zero byte gives an empty item list.
    WriteControl(b, "TfrListBoxControl", Control("Empty", [](Fr2Builder& b) { CountedMemo(b, {}); }));
    WriteControl(b, "TfrDBLookupControl", Control("Lookup", [](Fr2Builder& b) {
                     b.CountedString("Customers").CountedString("ID").CountedString("Name");
                 }));
    Convert(b);

    const auto controls = Objects();
    ASSERT_EQ(controls.size(), 6u);
    const auto& memo = *frxCast<TfrxMemoControl>(controls[0]);
    EXPECT_EQ(memo.Lines, (TStringList{"a", "b", "c"}));
    EXPECT_FALSE(memo.ReadOnly);
    const auto& box = *frxCast<TfrxCheckBoxControl>(controls[1]);
    EXPECT_EQ(box.Alignment, TAlignment::taLeftJustify);
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(box.Caption, "On");
    const auto& radio = *frxCast<TfrxRadioButtonControl>(controls[2]);
    EXPECT_EQ(radio.Alignment, TAlignment::taRightJustify);
    EXPECT_TRUE(radio.Checked);
    EXPECT_EQ(radio.Caption, "\u00C4r");  // decoded from the ANSI page
    EXPECT_EQ(frxCast<TfrxListBoxControl>(controls[3])->Items, (TStringList{"x", "", "z"}));
    EXPECT_TRUE(frxCast<TfrxListBoxControl>(controls[4])->Items.Empty());
    // No data set of that name: the name stays as written.
    const auto& lookup = *frxCast<TfrxDBLookupComboBox>(controls[5]);
    EXPECT_EQ(lookup.DataSetName(), "Customers");
    EXPECT_EQ(lookup.KeyField(), "ID");
    EXPECT_EQ(lookup.ListField(), "Name");
}

TEST_F(DialogControlReaderTest, OutOfRangeValueIsARecordErrorAndTheControlStays) {
    struct Case {
        std::string ClassName;
        std::function<void(Fr2Builder&)> Body;
        std::string_view Error;
    };
    // Each body puts one byte outside the range its reader accepts, and the last field of the
    // expected error text names that byte.
    const Case cases[] = {
        {"TfrLabelControl", [](Fr2Builder& b) { b.Byte(3).Byte(0).CountedString("L").Byte(0); }, "alignment 3"},
        {"TfrCheckBoxControl", [](Fr2Builder& b) { b.Byte(200).Byte(1).CountedString("C"); }, "alignment 200"},
        {"TfrRadioButtonControl", [](Fr2Builder& b) { b.Byte(3).Byte(1).CountedString("R"); }, "alignment 3"},
        {"TfrComboBoxControl", [](Fr2Builder& b) { CountedMemo(b, {"x"}); b.Byte(5); }, "combo box style 5"},
        {"TfrDateEditControl", [](Fr2Builder& b) { b.Byte(2); }, "date format 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ClassName);
        Fr2Builder b = test::DialogStream(25);
        ControlFields f = Control("Bad", c.Body);
        f.View.LVersion = 1;
        f.FontName = "Arial";
        WriteControl(b, c.ClassName, f);
        WriteControl(b, "TfrButtonControl", Control("Next", [](Fr2Builder& b) { b.CountedString("").Word(0); }));
        Convert(b);

        const auto controls = Objects();
        ASSERT_EQ(controls.size(), 2u);
        // What was read before the bad byte is kept.
        EXPECT_EQ(controls[0]->Name(), "Bad");
        EXPECT_EQ(controls[0]->Font().Name(), "Arial");
        EXPECT_EQ(controls[0]->Left(), 16);
        // The bad byte marks the record as an error, yet the control stays on the page and the
        // following record is still read.
        EXPECT_EQ(Entry(10).Result, RecordLogEntry::Outcome::Error);
        EXPECT_NE(Entry(10).Error.find(c.Error), std::string::npos) << Entry(10).Error;
        EXPECT_EQ(controls[1]->Name(), "Next");
    }
}

TEST_F(DialogControlReaderTest, OutOfRangeAlignmentLeavesTheLabelAsItWas) {
    Fr2Builder b = test::DialogStream(25);
    WriteControl(b, "TfrLabelControl",
                 Control("Bad", [](Fr2Builder& b) { b.Byte(3).Byte(0).CountedString("Never").Byte(1); }));
    Convert(b);
    const auto& label = OnlyControl<TfrxLabelControl>();
    // Reading stops at the bad alignment byte before any label field is set. Alignment, AutoSize
    // and Caption therefore keep their defaults, and "Never" is not applied.
    EXPECT_EQ(label.Alignment, TAlignment::taLeftJustify);
    EXPECT_TRUE(label.AutoSize);
    EXPECT_EQ(label.Caption, "");
}

TEST_F(DialogControlReaderTest, WritesARepresentativeButton) {
    Fr2Builder b = test::DialogStream(25);
    ControlFields f = Control("OkButton", [](Fr2Builder& b) { b.CountedString("&OK").Word(1); });
    f.View.X = 210;
    f.View.Y = 140;
    f.View.Width = 75;
    f.View.Height = 25;
    f.Color = clBtnFace;
    f.FontName = "MS Sans Serif";
    f.FontSize = 8;
    f.FontStyle = 0x02;  // bold
    f.View.Script = {"ModalResult := mrOk;"};
    WriteControl(b, "TfrButtonControl", f);
    // In the written attributes, font size 8 becomes Font.Height -11, FR2 style 0x02 becomes
    // Font.Style 1, and the & in the caption is escaped.
    Convert(b);

    // A button has no colour of its own to write.
    EXPECT_EQ(Attrs(OnlyControl<TfrxButtonControl>()),
              " Left=\"210\" Top=\"140\" Width=\"75\" Height=\"25\" Font.Charset=\"1\" Font.Color=\"0\""
              " Font.Height=\"-11\" Font.Name=\"MS Sans Serif\" Font.Style=\"1\" ParentFont=\"False\""
              " ShowHint=\"True\" Caption=\"&#38;OK\" Default=\"True\" ModalResult=\"1\""
              " OnClick=\"OkButtonOnClick\"");
    // The one-line script gets the same procedure wrapping as longer scripts, named
    // OkButtonOnClick after the control.
    EXPECT_EQ(report.ScriptText.Lines,
              (Lines{"procedure OkButtonOnClick(Sender: TfrxComponent);", "begin", "  with OkButton, Engine do",
                     "  begin", "ModalResult := mrOk;", "  end", "end;", "", "begin", "", "end."}));
}

}  // namespace
}  // namespace frx
