/*
 * Tests WriteObjectScript, which turns the script lines in the conversion state's view into an
 * event procedure appended to the report's script text, and sets the object's event property to
 * that procedure's name. The head constant passed by the caller picks the event and with it the
 * procedure suffix. Each procedure wraps the script in a with-block on the object and Engine and
 * ends with a blank line, so calls accumulate blocks in call order. An object that lacks the event
 * is refused before anything is written, and an empty script writes nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "converter/ObjectScript.h"
#include "fr3model/ButtonControls.h"
#include "fr3model/DBDataSet.h"
#include "fr3model/DataBand.h"
#include "fr3model/Memo.h"
#include "support/ConvertStateFixture.h"

namespace frx {
namespace {

using Lines = std::vector<std::string>;

// Mixes the fixture's state, report and page into the test so SetScript and Script act on the same
// conversion the calls under test read and write.
class ScriptTest : public ::testing::Test, protected test::ConvertStateFixture {
protected:
    void SetScript(Lines lines) { state.View.Script.Lines = std::move(lines); }
    const Lines& Script() const { return report.ScriptText.Lines; }
};

TEST_F(ScriptTest, ProcedureLayout) {
    const Lines head = {"procedure Memo1OnBeforePrint(Sender: TfrxComponent);", "begin", "  with Memo1, Engine do",
                        "  begin"};
    struct Case {
        Lines script;
        Lines tail;  // after the head
    };
    // An unwrapped script is copied line for line and closed by the four fixed lines; a wrapped
    // one loses its first line, and its last line, with ";" appended, stands in for the
    // procedure's final "end;", e.g. {"begin", "  A := 1;", "end"} gives "  A := 1;", "  end",
    // "end;".
    const Case cases[] = {
        {{"Visible := False;"}, {"Visible := False;", "  end", "end;", ""}},
        {{"a;", "b;"}, {"a;", "b;", "  end", "end;", ""}},
        {{"a;", "b;", "c;"}, {"a;", "b;", "c;", "  end", "end;", ""}},
        // wrapped in begin ... end: the script's own last line closes the procedure
        {{"begin", "  A := 1;", "end"}, {"  A := 1;", "  end", "end;", ""}},
        {{"begin", "  A := 1;", "  B := 2;", "end"}, {"  A := 1;", "  B := 2;", "  end", "end;", ""}},
        {{"begin", "end"}, {"  end", "end;", ""}},
        {{"begin"}, {"  end", "begin;", ""}},
        // only exactly "begin" counts as wrapped
        {{" begin", "  A := 1;", "end"}, {" begin", "  A := 1;", "end", "  end", "end;", ""}},
        {{"BEGIN", "end"}, {"BEGIN", "end", "  end", "end;", ""}},
        {{""}, {"", "  end", "end;", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.script));
        // A fresh fixture per case keeps the script text empty at the start, so the expected lines
        // are exactly head plus tail.
        test::ConvertStateFixture f;
        auto* memo = &f.page->Add<TfrxMemoView>();
        memo->SetName("Memo1");
        f.state.View.Script.Lines = c.script;
        WriteObjectScript(f.state, *memo, kOnBeforePrintHead);
        Lines expected = head;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(f.report.ScriptText.Lines, expected);
        // The procedure name is the object name followed by the event, here "Memo1" plus
        // "OnBeforePrint".
        EXPECT_EQ(memo->OnBeforePrint(), "Memo1OnBeforePrint");
    }
}

TEST_F(ScriptTest, NoScriptLinesNoProcedure) {
    auto* memo = &page->Add<TfrxMemoView>();
    memo->SetName("Memo1");
    WriteObjectScript(state, *memo, kOnBeforePrintHead);
    // Without script lines neither a procedure nor an event name is written, so the event stays
    // empty.
    EXPECT_TRUE(Script().empty());
    EXPECT_EQ(memo->OnBeforePrint(), "");
}

TEST_F(ScriptTest, EachObjectKindGetsItsEvent) {
    page->SetName("Page1");
    auto* band = &page->Add<TfrxMasterData>();
    band->SetName("MasterData1");
    auto* dialog = &report.Add<TfrxDialogPage>();
    dialog->SetName("DialogPage1");
    auto* button = &dialog->Add<TfrxButtonControl>();
    button->SetName("Button1");

    SetScript({"x := 1;"});
    WriteObjectScript(state, *page, kOnBeforePrintHead);
    WriteObjectScript(state, *band, kOnBeforePrintHead);
    WriteObjectScript(state, *dialog, kOnShowHead);
    WriteObjectScript(state, *button, kOnClickHead);

    EXPECT_EQ(page->OnBeforePrint, "Page1OnBeforePrint");
    EXPECT_EQ(band->OnBeforePrint, "MasterData1OnBeforePrint");
    EXPECT_EQ(dialog->OnShow, "DialogPage1OnShow");
    EXPECT_EQ(button->OnClick, "Button1OnClick");
    // Four calls give four eight-line blocks, in the order the calls were made.
    const Lines expected = {
        "procedure Page1OnBeforePrint(Sender: TfrxComponent);", "begin", "  with Page1, Engine do", "  begin",
        "x := 1;", "  end", "end;", "",
        "procedure MasterData1OnBeforePrint(Sender: TfrxComponent);", "begin", "  with MasterData1, Engine do",
        "  begin", "x := 1;", "  end", "end;", "",
        "procedure DialogPage1OnShow(Sender: TfrxComponent);", "begin", "  with DialogPage1, Engine do", "  begin",
        "x := 1;", "  end", "end;", "",
        "procedure Button1OnClick(Sender: TfrxComponent);", "begin", "  with Button1, Engine do", "  begin",
        "x := 1;", "  end", "end;", "",
    };
    EXPECT_EQ(Script(), expected);
}

TEST_F(ScriptTest, ComponentWithoutTheEventIsRefused) {
    auto* dataSet = &page->Add<TfrxDBDataset>();
    dataSet->SetName("Orders");
    SetScript({"x := 1;"});
    // A dataset has no OnBeforePrint event; the throw comes before any line is appended, which the
    // empty script text confirms.
    EXPECT_THROW(WriteObjectScript(state, *dataSet, kOnBeforePrintHead), std::invalid_argument);
    EXPECT_TRUE(Script().empty());
}

}  // namespace
}  // namespace frx
