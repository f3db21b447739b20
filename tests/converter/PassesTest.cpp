#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "converter/ComponentPath.h"
#include "converter/Convert.h"
#include "converter/ConvertLog.h"
#include "converter/PassLog.h"
#include "converter/Passes.h"
#include "fr3model/Bands.h"
#include "fr3model/CrossView.h"
#include "fr3model/DataBand.h"
#include "fr3model/GroupBand.h"
#include "fr3model/Memo.h"
#include "support/ConvertStateFixture.h"
#include "support/Fr2Records.h"
#include "support/TestApplication.h"
#include "support/TestComponents.h"

namespace frx {
namespace {

using Lines = std::vector<std::string>;

ConvertOptions WithApplication(const GlobalComponents& app) {
    ConvertOptions options;
    options.Globals = &app;
    return options;
}

// Form1 holds the report and owns Table1 (fields Amount and Photo), wrapped by
// the application's FR3 data set Sales, and Button1.
class PassesTest : public ::testing::Test {
protected:
    PassesTest() {
        app.Hold(f.report, form);
        table1 = &app.AddTable(form, "Table1", {"Amount", "Photo"});
        sales = &app.AddWrapper("Sales", table1);
        app.AddComponent(form, "Button1");
        f.state.SetEntry(&notes);
    }

    template <class T>
    T* Add(TfrxComponent* parent, double top, double height = 20) {
        auto* c = &parent->template Add<T>();
        c->CreateUniqueName();
        c->SetBounds(0, top, 100, height);
        return c;
    }

    test::TestApplication app;
    TfrxComponent& form = app.AddForm("Form1");
    TDataAccessTable* table1 = nullptr;
    TfrxDBDataset* sales = nullptr;
    test::ConvertStateFixture f{WithApplication(app)};
    RecordLogEntry notes;
};

bool Mentions(const RecordLogEntry& entry, std::string_view text) {
    for (const std::string& note : entry.Notes)
        if (note.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(PassesTest, ViewsMoveIntoTheBandThatHoldsTheirTop) {
    auto* band = Add<TfrxMasterData>(f.page, 100, 50);
    struct Case {
        double Top;
        bool InBand;
    };
    const Case cases[] = {
        {99.99995, true}, {100, true},  {149.9, true}, {150, true},  // the bottom edge belongs to the band
        {150.00005, true}, {99.9, false}, {150.1, false}, {0, false},
    };
    std::vector<TfrxMemoView*> memos;
    for (const Case& c : cases) memos.push_back(Add<TfrxMemoView>(f.page, c.Top));
    MoveObjectsIntoBands(f.state);

    for (std::size_t i = 0; i < memos.size(); ++i) {
        SCOPED_TRACE(cases[i].Top);
        EXPECT_EQ(memos[i]->Parent(), cases[i].InBand ? static_cast<TfrxComponent*>(band) : f.page);
        EXPECT_NEAR(memos[i]->Top(), cases[i].InBand ? cases[i].Top - 100 : cases[i].Top, 1e-9);
        EXPECT_EQ(Mentions(notes, memos[i]->Name() + " lies outside every band"), !cases[i].InBand);
    }
}

TEST_F(PassesTest, ViewCoveredByTwoBandsEndsInTheLaterOne) {
    auto* lower = Add<TfrxFooter>(f.page, 150, 40);
    auto* upper = Add<TfrxMasterData>(f.page, 100, 50);
    auto* shared = Add<TfrxMemoView>(f.page, 150);
    auto* onlyLower = Add<TfrxMemoView>(f.page, 170);
    MoveObjectsIntoBands(f.state);
    EXPECT_EQ(shared->Parent(), upper);  // created last, so it comes last
    EXPECT_EQ(shared->Top(), 50);
    EXPECT_EQ(onlyLower->Parent(), lower);
    EXPECT_EQ(onlyLower->Top(), 20);
}

TEST_F(PassesTest, VerticalBandsAreLeftAlone) {
    auto* cross = Add<TfrxMasterData>(f.page, 0, 500);
    cross->Vertical = true;
    auto* inside = Add<TfrxMemoView>(cross, 30);  // already a child: stays
    auto* onPage = Add<TfrxMemoView>(f.page, 200);
    auto* alsoInHeader = Add<TfrxMemoView>(f.page, 310);
    auto* header = Add<TfrxHeader>(f.page, 300, 40);
    MoveObjectsIntoBands(f.state);
    EXPECT_EQ(inside->Parent(), cross);
    EXPECT_EQ(inside->Top(), 30);
    EXPECT_EQ(onPage->Parent(), f.page);
    EXPECT_EQ(onPage->Top(), 200);
    EXPECT_EQ(alsoInHeader->Parent(), header);
    EXPECT_EQ(alsoInHeader->Top(), 10);
}

TEST_F(PassesTest, ChildrenOfABandArePlacedAgain) {
    auto* band = Add<TfrxMasterData>(f.page, 100, 50);
    auto* fits = Add<TfrxMemoView>(band, 10);
    auto* below = Add<TfrxMemoView>(band, 80);
    MoveObjectsIntoBands(f.state);
    EXPECT_EQ(fits->Parent(), band);
    EXPECT_EQ(fits->Top(), 10);
    EXPECT_EQ(below->Parent(), f.page);
    EXPECT_EQ(below->Top(), 180);
}

TEST_F(PassesTest, MaxHeightStretchNeedsAStretchedBand) {
    struct Case {
        bool BandStretched;
        TfrxStretchMode Mode, Expected;
    };
    const Case cases[] = {
        {false, TfrxStretchMode::smMaxHeight, TfrxStretchMode::smDontStretch},
        {true, TfrxStretchMode::smMaxHeight, TfrxStretchMode::smMaxHeight},
        {false, TfrxStretchMode::smActualHeight, TfrxStretchMode::smActualHeight},
    };
    for (const Case& c : cases) {
        test::ConvertStateFixture fixture;
        auto* band = Add<TfrxMasterData>(fixture.page, 100, 50);
        band->Stretched = c.BandStretched;
        auto* memo = Add<TfrxMemoView>(fixture.page, 110);
        memo->StretchMode = c.Mode;
        MoveObjectsIntoBands(fixture.state);
        EXPECT_EQ(memo->StretchMode, c.Expected);
    }
}

TEST_F(PassesTest, DataBandsBindToDataSetsOfTheApplication) {
    auto* orders = &form.Add<TfrxDBDataset>();
    orders->SetName("frxOrders");
    orders->SetUserName("Orders");
    auto* master = Add<TfrxMasterData>(f.page, 0);
    master->SetDataSetName("frxOrders");
    auto* detail = Add<TfrxDetailData>(f.page, 40);
    detail->SetDataSetName("frxOrders");
    auto* unknown = Add<TfrxDetailData>(f.page, 80);
    unknown->SetDataSetName("Nothing");
    BindDataSets(f.state);

    EXPECT_EQ(master->DataSet(), orders);
    EXPECT_EQ(master->DataSetName(), "Orders");
    EXPECT_EQ(detail->DataSet(), orders);
    EXPECT_EQ(unknown->DataSet(), nullptr);
    EXPECT_EQ(unknown->DataSetName(), "Nothing");
    ASSERT_EQ(f.report.DataSets.Count(), 1u);
    EXPECT_EQ(f.report.DataSets[0].DataSet(), orders);
}

TEST_F(PassesTest, DialogFormDataSetsAreFoundByUserName) {
    auto customers = std::make_unique<TfrxDBDataset>(nullptr);
    customers->SetUserName("Customers");
    std::vector<TfrxDataBand*> bands{Add<TfrxMasterData>(f.page, 0), Add<TfrxDetailData>(f.page, 40)};
    for (TfrxDataBand* band : bands) band->SetDataSetName("DialogForm._Customers");
    auto* otherCase = Add<TfrxDetailData>(f.page, 80);  // the prefix is compared case-sensitively
    otherCase->SetDataSetName("dialogform._Customers");
    BindDataSets(f.state);
    for (TfrxDataBand* band : bands) {
        EXPECT_EQ(band->DataSetName(), "Customers");
        EXPECT_EQ(band->DataSet(), customers.get());
    }
    EXPECT_EQ(otherCase->DataSetName(), "dialogform._Customers");
    EXPECT_EQ(otherCase->DataSet(), nullptr);
    ASSERT_EQ(f.report.DataSets.Count(), 1u);
    EXPECT_EQ(f.report.DataSets[0].DataSet(), customers.get());
}

TEST_F(PassesTest, DataBandNamingAnotherKindOfComponentEndsTheConversion) {
    auto* band = Add<TfrxMasterData>(f.page, 0);
    band->SetDataSetName("Button1");
    try {
        BindDataSets(f.state);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Button1"), std::string::npos);
    }
    band->SetDataSetName("Form1.Table1");
    app.FailLookups = true;
    EXPECT_THROW(BindDataSets(f.state), EClassNotFound);
}

TEST_F(PassesTest, CrossTabsBindToTheWrapperOfTheirDataSet) {
    auto* cross = Add<TfrxDBCrossView>(f.page, 0);
    cross->SetDataSetName("Table1");
    auto* notDataSet = Add<TfrxDBCrossView>(f.page, 100);
    notDataSet->SetDataSetName("Button1");
    BindDataSets(f.state);
    EXPECT_EQ(cross->DataSet(), sales);
    EXPECT_EQ(notDataSet->DataSet(), nullptr);
    ASSERT_EQ(f.report.DataSets.Count(), 1u);
    EXPECT_EQ(f.report.DataSets[0].DataSet(), sales);
}

TEST_F(PassesTest, VariableValuesBecomeFr3References) {
    auto add = [&](std::string name, TVariant value) {
        TfrxVariable& v = f.report.Variables.Add();
        v.Name = std::move(name);
        v.Value = std::move(value);
    };
    add(" Totals", TVariant());
    add("Amount", "Table1.\"Amount\"");
    add("Field", "DialogForm.Edit1");
    add("Count", TVariant(std::int64_t{42}));
    add("Text", "'plain'");
    ConvertVariableValues(f.state);

    const TVariant expected[] = {"", "Sales.\"Amount\"", "Edit1", "42", "'plain'"};
    ASSERT_EQ(f.report.Variables.Count(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(f.report.Variables[i].Value, expected[i]) << i;
}

TEST_F(PassesTest, BracketedDataFieldsBindToDataSetAndField) {
    f.report.DataSets.Add(sales);
    TfrxVariable& photo = f.report.Variables.Add();
    photo.Name = "PhotoVar";
    photo.Value = "Sales.\"Photo\"";
    struct Case {
        std::string DataField;
        bool Bound;
        std::string After;
    };
    const Case cases[] = {
        {"[Table1.\"Photo\"]", true, "Photo"},
        {"[Sales.\"Amount\"]", true, "Amount"},
        {"[photovar]", true, "Photo"},  // through the variable, ignoring case
        {"[Table1.\"Missing\"]", false, "[Table1.\"Missing\"]"},
        {"[Sales.\"\"]", false, "[Sales.\"\"]"},
        {"[", false, "["},
        {"Photo", false, "Photo"},  // not bracketed: not touched and not noted
    };
    std::vector<test::TfrxProbeView*> views;
    for (const Case& c : cases) {
        views.push_back(Add<test::TfrxProbeView>(f.page, 0));
        views.back()->DataField = c.DataField;
    }
    BindDataFields(f.state);
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(cases[i].DataField);
        EXPECT_EQ(views[i]->DataSet(), cases[i].Bound ? sales : nullptr);
        EXPECT_EQ(views[i]->DataField, cases[i].After);
    }
    EXPECT_EQ(notes.Notes.size(), 3u);  // the three bracketed fields left as they were
}

TEST(AggregateArgumentsToFR3, BracketsInsideAggregateArguments) {
    struct Case {
        std::string_view Text, Expected;
    };
    const Case cases[] = {
        {"[SUM([Table1.\"Amount\"])]", "[SUM(<Table1.\"Amount\">)]"},
        {"[sum([cdsMaster.\"summ\"])]", "[sum(<cdsMaster.\"summ\">)]"},
        {"[Sum([a])] [avg([b])] [COUNT([c])] [Min([d])] [max([e])]",
         "[Sum(<a>)] [avg(<b>)] [COUNT(<c>)] [Min(<d>)] [max(<e>)]"},
        {"[SUM([IBQTemp.\"DEBITO\"], MasterData1)]", "[SUM(<IBQTemp.\"DEBITO\">, MasterData1)]"},
        {"[sum([wiersze:podatek])]", "[sum(<wiersze:podatek>)]"},
        {"[SUM([Table1.\"Unit Price\"])]", "[SUM(<Table1.\"Unit Price\">)]"},  // blanks inside quotes
        {"[SUM ( [x] )]", "[SUM ( <x> )]"},
        {"Итого: [SUM([T.\"Сумма\"])]", "Итого: [SUM(<T.\"Сумма\">)]"},
        // Every aggregate of the memo, not only the first.
        {"[SUM([a]) + SUM([b])]", "[SUM(<a>) + SUM(<b>)]"},
        {"[SUM([a])]\r\n[SUM([b])]", "[SUM(<a>)]\r\n[SUM(<b>)]"},
        // Sub-expressions in parentheses, references in them in angle brackets.
        {"[SUM([<A>*(1-[B]/2)])]", "[SUM((<A>*(1-<B>/2)))]"},
        {"[SUM([[T.\"A\"]*2])]", "[SUM((<T.\"A\">*2))]"},
        {"[SUM(IIF([x] > 0, [x], 0))]", "[SUM(IIF(<x> > 0, <x>, 0))]"},
        // An aggregate inside a nested pair; the pair around it is no argument and stays.
        {"[([SUM([D.P.\"TW_SUMM\"])]-int([D.P.\"TW_SUMM\"]))]", "[([SUM(<D.P.\"TW_SUMM\">)]-int([D.P.\"TW_SUMM\"]))]"},
        // Brackets outside aggregate arguments are for the run-time layer.
        {"数量：[formatFloat('#0.##',[CHANGE_AMT])] 本页小计：￥:[sum([AMOUNT])]",
         "数量：[formatFloat('#0.##',[CHANGE_AMT])] 本页小计：￥:[sum(<AMOUNT>)]"},
        {"[a] [SUM([b])]", "[a] [SUM(<b>)]"},
        {"[IIF([x] > 0, 'a', 'b')]", "[IIF([x] > 0, 'a', 'b')]"},
        // Quoted text is no bracket, in and out of the arguments.
        {"[SUM([x], 'a[b]')]", "[SUM(<x>, 'a[b]')]"},
        {"[Format('SUM([x])', [y])]", "[Format('SUM([x])', [y])]"},
        {"Client's [SUM([x])]", "Client's [SUM(<x>)]"},
        // Names that only contain or resemble an aggregate.
        {"[SUM_DISTR]", "[SUM_DISTR]"},
        {"[MySum([x])]", "[MySum([x])]"},
        {"[Obj.Sum([x])]", "[Obj.Sum([x])]"},
        {"[SUMMA([x])]", "[SUMMA([x])]"},
        {"Total [SUM_X]", "Total [SUM_X]"},
        {"[COUNT(MasterData1)]", "[COUNT(MasterData1)]"},
        // Plain text is printed as it stands, and unbalanced text stays.
        {"SUM([x])", "SUM([x])"},
        {"[SUM(x)]", "[SUM(x)]"},
        {"SUM(x)] [y", "SUM(x)] [y"},
        {"[SUM([x)", "[SUM([x)"},
        {"[SUM([x]]", "[SUM([x]]"},
        {"[SUM('[x])]", "[SUM('[x])]"},
        {"SUM", "SUM"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(AggregateArgumentsToFR3(c.Text), c.Expected) << c.Text;
}

TEST(FirstNestedPairToAngles, ConvertsTheFirstReference) {
    struct Case {
        std::string_view Text, Expected;
    };
    const Case cases[] = {
        {"[SUM([Table1.\"Amount\"])]", "[SUM(<Table1.\"Amount\">)]"},
        {"[SUM([a]) + SUM([b])]", "[SUM(<a>) + SUM([b])]"},  // only the first reference
        {"Итого: [SUM([T.\"Сумма\"])]", "Итого: [SUM(<T.\"Сумма\">)]"},
        {"[SUM([[T.\"A\"]*2])]", "[SUM([<T.\"A\">*2])]"},
        {"[a] [SUM([b])]", "[a] [SUM(<b>)]"},  // the reference, not the first pair
        // Pairs at the outer level are expressions of their own and stay, and
        // no text is left with unbalanced brackets.
        {"[SUM_DISTR]", "[SUM_DISTR]"},
        {"Total [SUM_X]", "Total [SUM_X]"},
        {"SUM([x])", "SUM([x])"},
        {"[SUM(x)]", "[SUM(x)]"},
        {"SUM(x)] [y", "SUM(x)] [y"},
        {"[SUM([x)", "[SUM([x)"},
        {"SUM", "SUM"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstNestedPairToAngles(c.Text), c.Expected) << c.Text;
}

// Memos of every band and of the page, in any letter case; each changed memo is noted.
TEST_F(PassesTest, AggregateArgumentsOnEveryBandAndThePage) {
    std::vector<TfrxComponent*> parents{f.page};
    double top = 0;
    for (TfrxBand* band : std::initializer_list<TfrxBand*>{
             Add<TfrxFooter>(f.page, top += 40), Add<TfrxGroupFooter>(f.page, top += 40),
             Add<TfrxReportSummary>(f.page, top += 40), Add<TfrxColumnFooter>(f.page, top += 40),
             Add<TfrxPageFooter>(f.page, top += 40), Add<TfrxMasterData>(f.page, top += 40)})
        parents.push_back(band);
    const std::string_view names[] = {"SUM", "sum", "Sum", "avg", "COUNT", "mIn", "MAX"};
    std::vector<TfrxMemoView*> memos;
    for (TfrxComponent* parent : parents) {
        for (std::string_view name : names) {
            memos.push_back(Add<TfrxMemoView>(parent, 0));
            memos.back()->SetText("[" + std::string(name) + "([Table1.\"Amount\"])]");
        }
    }
    auto* twoLines = Add<TfrxMemoView>(parents[1], 0);
    twoLines->Memo().Lines = {"[SUM([Table1.\"Amount\"])]", "per page"};
    // Characters the 8-bit code page (1252 here) lacks survive.
    auto* greek = Add<TfrxMemoView>(parents[2], 0);
    greek->SetText("\u03A3 [SUM([Table1.\"Amount\"])]");
    // On a TfrxFooter with "SUM" the first nested pair turns as well, as it always did.
    auto* footerPair = Add<TfrxMemoView>(parents[1], 0);
    footerPair->SetText("[[T.\"SUMMA\"]] [SUM([a]) + SUM([b])] [IIF([c] > 0, 1, 0)]");
    auto* groupPair = Add<TfrxMemoView>(parents[2], 0);
    groupPair->SetText("[[T.\"SUMMA\"]]");
    auto* untouched = Add<TfrxMemoView>(parents[3], 0);
    untouched->SetText("[IIF([Table1.\"Amount\"] > 0, 1, 0)]");
    // A memo without expressions prints its brackets.
    auto* literal = Add<TfrxMemoView>(parents[1], 0);
    literal->SetText("[SUM([Table1.\"Amount\"])]");
    literal->AllowExpressions = false;
    ConvertAggregateArguments(f.state);

    for (std::size_t i = 0; i < memos.size(); ++i) {
        const std::string name(names[i % std::size(names)]);
        EXPECT_EQ(memos[i]->Memo().Lines, Lines{"[" + name + "(<Table1.\"Amount\">)]"}) << memos[i]->Parent()->Name();
    }
    EXPECT_EQ(twoLines->Memo().Lines, (Lines{"[SUM(<Table1.\"Amount\">)]", "per page"}));
    EXPECT_EQ(greek->Memo().Lines, Lines{"\u03A3 [SUM(<Table1.\"Amount\">)]"});
    EXPECT_EQ(footerPair->Memo().Lines, Lines{"[<T.\"SUMMA\">] [SUM(<a>) + SUM(<b>)] [IIF([c] > 0, 1, 0)]"});
    EXPECT_EQ(groupPair->Memo().Lines, Lines{"[[T.\"SUMMA\"]]"});
    EXPECT_EQ(untouched->Memo().Lines, Lines{"[IIF([Table1.\"Amount\"] > 0, 1, 0)]"});
    EXPECT_EQ(literal->Memo().Lines, Lines{"[SUM([Table1.\"Amount\"])]"});
    EXPECT_EQ(notes.Notes.size(), memos.size() + 3);
    memos.insert(memos.end(), {twoLines, greek, footerPair});
    for (const TfrxMemoView* memo : memos)
        EXPECT_TRUE(std::any_of(notes.Notes.begin(), notes.Notes.end(),
                                [&](const std::string& note) { return note.starts_with(memo->Name() + ": "); }))
            << memo->Name();
}

void WriteObject(test::Fr2Builder& b, std::uint8_t type, const test::ViewRecordFields& view,
                 const std::vector<std::string>& tail = {}) {
    const std::size_t nextAt = test::BeginObjectRecord(b, type, 0);
    test::WriteViewRecord(b, view);
    if (type == 0) test::WriteMemoBody(b);
    if (type == 2) b.CountedString(tail.empty() ? "" : tail[0]).Int(0).Int(0).Int(0).Int(0).CountedString("");
    test::EndObjectRecord(b, nextAt);
}

test::ViewRecordFields View(std::string name, std::uint16_t frameTyp, std::int32_t y, std::int32_t height) {
    test::ViewRecordFields v;
    v.Name = std::move(name);
    v.FrameTyp = frameTyp;
    v.Y = y;
    v.Width = 200;
    v.Height = height;
    return v;
}

TEST_F(PassesTest, DriverRunsThePassesInOrderAndLogsTheirNotes) {
    auto* orders = &form.Add<TfrxDBDataset>();
    orders->SetName("frxOrders");
    test::Fr2Builder b = test::ReportStream(25);
    test::ViewRecordFields data = View("Data", 5, 100, 40);
    data.FormatStr = "frxOrders";
    WriteObject(b, 2, data, {"More"});
    WriteObject(b, 2, View("Foot", 6, 160, 30));
    test::ViewRecordFields amount = View("Amount", 0, 110, 20);
    amount.Memo = {"[Table1.\"Amount\"]"};
    WriteObject(b, 0, amount);
    test::ViewRecordFields total = View("Total", 0, 165, 20);
    total.Memo = {"[SUM([Table1.\"Amount\"])]"};
    WriteObject(b, 0, total);
    WriteObject(b, 0, View("Stray", 0, 400, 20));
    WriteObject(b, 2, View("More", 21, 220, 20));

    ConvertLogList log;
    ConvertOptions options = WithApplication(app);
    options.Log = &log;
    TfrxReport report;
    app.Hold(report, form);
    const auto bytes = b.Data();
    ConvertFR2Report(report, bytes, options);

    auto* dataBand = frxCast<TfrxMasterData>(report.FindObject("Data"));
    auto* footBand = frxCast<TfrxFooter>(report.FindObject("Foot"));
    ASSERT_TRUE(dataBand && footBand);
    EXPECT_EQ(dataBand->Child(), report.FindObject("More"));
    EXPECT_EQ(dataBand->DataSet(), orders);
    ASSERT_EQ(report.DataSets.Count(), 1u);

    auto* amountMemo = frxCast<TfrxMemoView>(report.FindObject("Amount"));
    auto* totalMemo = frxCast<TfrxMemoView>(report.FindObject("Total"));
    ASSERT_TRUE(amountMemo && totalMemo);
    EXPECT_EQ(amountMemo->Parent(), dataBand);
    EXPECT_EQ(amountMemo->Top(), 10);
    EXPECT_EQ(totalMemo->Parent(), footBand);
    EXPECT_EQ(totalMemo->Memo().Lines, Lines{"[SUM(<Table1.\"Amount\">)]"});
    EXPECT_EQ(report.FindObject("Stray")->Parent(), report.Pages(0));

    ASSERT_FALSE(log.Entries.empty());
    const RecordLogEntry& passes = log.Entries.back();
    EXPECT_EQ(passes.Type, kPassesLogType);
    EXPECT_TRUE(Mentions(passes, "Stray lies outside every band"));
    EXPECT_TRUE(Mentions(passes, "Total: brackets in aggregate arguments put in FR3 form"));
}

}  // namespace
}  // namespace frx
