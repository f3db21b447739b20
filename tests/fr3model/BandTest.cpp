/*
 * Tests the band classes of the report model through a fixture holding a report with one report
 * page and one data page. Bands go on the report page and data sets on the data page, and each
 * gets a unique name generated from its class. Most tests compare the serializer's attribute
 * string verbatim, so defaults, omitted attributes and attribute order are all part of what is
 * checked. Other tests cover the Child and DataSet references: refusal of cycles, clearing when
 * the target is destroyed, lookup by user name, and the order of each class's published property
 * table.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "fr3model/Bands.h"
#include "fr3model/DataBand.h"
#include "fr3model/DataSet.h"
#include "fr3model/GroupBand.h"
#include "fr3model/Page.h"
#include "fr3model/PropTable.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3xml/Serializer.h"

namespace frx {
namespace {

// A data set of the report that bands can refer to.
class TfrxTestDataSet : public TfrxDataSet {
    // Declares the class-info hook that is defined just below, so the generic factories and the
    // serializer can handle this test-only data set.
    FRX_CLASS_INFO
public:
    using TfrxDataSet::TfrxDataSet;
};

// The function-local static is built once, on first call. It names the class, links it to
// TfrxDataSet's info as its base, and supplies a factory that creates a TfrxTestDataSet.
const ClassInfo& TfrxTestDataSet::StaticClassInfo() {
    static const ClassInfo info("TfrxTestDataSet", &TfrxDataSet::StaticClassInfo(), {},
                                &CreateComponent<TfrxTestDataSet>);
    return info;
}

// Attributes that every freshly created band writes first: a brush fill and four zero gaps. Tests
// prepend this to their expectations.
constexpr std::string_view kNewBandCommon =
    " FillType=\"ftBrush\" FillGap.Top=\"0\" FillGap.Left=\"0\" FillGap.Bottom=\"0\" FillGap.Right=\"0\"";

class BandTest : public ::testing::Test {
protected:
    // Adds a band of type T to the report page and names it from its class, so the first
    // TfrxMasterData becomes MasterData1.
    template <class T>
    T* NewBand() {
        auto* band = &page->template Add<T>();
        band->CreateUniqueName();
        return band;
    }

    // The user name set here is what DataSetName reports and what name lookups match against. The
    // component name is separate and comes from the class, giving TestDataSet1.
    TfrxTestDataSet* NewDataSet(const std::string& userName) {
        auto* ds = &dataPage->Add<TfrxTestDataSet>();
        ds->CreateUniqueName();
        ds->SetUserName(userName);
        return ds;
    }

    // Builds a serializer bound to the report on each call. The returned string starts with a
    // space before the first attribute, and every expectation below is written that way.
    std::string Attrs(const TfrxPersistent& obj) const { return TfrxXMLSerializer(&report).ObjToXML(obj); }

    // Members initialise in declaration order, so report must come before page and dataPage, which
    // are created inside it.
    TfrxReport report;
    TfrxReportPage* page = &report.Add<TfrxReportPage>();
    TfrxDataPage* dataPage = &report.Add<TfrxDataPage>();
};

// A bare master data band writes ColumnWidth, ColumnGap and RowCount even at zero but omits
// Columns, DataSet and DataSetName.
TEST_F(BandTest, NewMasterDataWritesFillGapsColumnsAndRowCountButNoReferences) {
    auto* band = NewBand<TfrxMasterData>();
    // The arguments are left, top, width and height, as the expected Left="0" Top="20"
    // Width="718.11" Height="18.9" shows. The attributes come out in table order, not in the order
    // they were set.
    band->SetBounds(0, 20, 718.11, 18.9);

    EXPECT_EQ(band->Name(), "MasterData1");
    EXPECT_EQ(Attrs(*band), std::string(kNewBandCommon) +
                                " Height=\"18.9\" Left=\"0\" Top=\"20\" Width=\"718.11\""
                                " ColumnWidth=\"0\" ColumnGap=\"0\" RowCount=\"0\"");
}

// DataSet is written as the component name, TestDataSet1, while DataSetName is written as the user
// name, Customers.
TEST_F(BandTest, MasterDataWithDataSetOfTheReportWritesReferenceAndUserName) {
    TfrxTestDataSet* customers = NewDataSet("Customers");
    auto* band = NewBand<TfrxMasterData>();
    band->SetDataSet(customers);
    band->Columns = 2;
    band->ColumnWidth = 340.5;
    band->Filter = "Customers.Active = 1";
    band->PrintIfDetailEmpty = true;

    EXPECT_EQ(band->DataSetName(), "Customers");
    EXPECT_EQ(Attrs(*band), std::string(kNewBandCommon) +
                                " Height=\"0\" Left=\"0\" Top=\"0\" Width=\"0\""
                                " Columns=\"2\" ColumnWidth=\"340.5\" ColumnGap=\"0\" DataSet=\"TestDataSet1\""
                                " DataSetName=\"Customers\" Filter=\"Customers.Active = 1\""
                                " PrintIfDetailEmpty=\"True\" RowCount=\"0\"");

    // Unbinding the data set also empties the reported name.
    band->SetDataSet(nullptr);
    EXPECT_EQ(band->DataSetName(), "");
}

// PrintOnFirstPage is true by default and is written only once it is cleared.
TEST_F(BandTest, PageHeaderWritesPrintOnFirstPageOnlyWhenCleared) {
    auto* band = NewBand<TfrxPageHeader>();
    band->SetHeight(30);
    const std::string common = std::string(kNewBandCommon) + " Height=\"30\" Left=\"0\" Top=\"0\" Width=\"0\"";

    EXPECT_EQ(band->Name(), "PageHeader1");
    EXPECT_EQ(Attrs(*band), common);
    band->PrintOnFirstPage = false;
    EXPECT_EQ(Attrs(*band), common + " PrintOnFirstPage=\"False\"");
}

// A page footer writes both print flags only when they are false.
TEST_F(BandTest, PageFooterStartsPrintingOnFirstAndLastPage) {
    auto* band = NewBand<TfrxPageFooter>();
    band->PrintOnFirstPage = false;
    band->PrintOnLastPage = false;
    EXPECT_EQ(Attrs(*band), std::string(kNewBandCommon) +
                                " Height=\"0\" Left=\"0\" Top=\"0\" Width=\"0\""
                                " PrintOnFirstPage=\"False\" PrintOnLastPage=\"False\"");
}

// The child is created first, so it is Child1. Vertical sits between Top and Width among the
// common attributes, OnBeforePrint follows Width, and the group options follow in the class's
// table order.
TEST_F(BandTest, GroupHeaderWritesItsOptionsInTableOrder) {
    auto* child = NewBand<TfrxChild>();
    auto* band = NewBand<TfrxGroupHeader>();
    band->SetChild(child);
    band->Condition = "Orders.Year";
    band->DrillDown = true;
    band->KeepTogether = true;
    band->ReprintOnNewPage = true;
    band->OutlineText = "Orders.Year";
    band->StartNewPage = true;
    band->DrillName = "Years";
    band->Vertical = true;
    band->OnBeforePrint = "GroupHeader1OnBeforePrint";

    EXPECT_EQ(band->Name(), "GroupHeader1");
    EXPECT_EQ(Attrs(*band), std::string(kNewBandCommon) +
                                " Height=\"0\" Left=\"0\" Top=\"0\" Vertical=\"True\" Width=\"0\""
                                " OnBeforePrint=\"GroupHeader1OnBeforePrint\" Child=\"Child1\""
                                " Condition=\"Orders.Year\" DrillDown=\"True\" KeepTogether=\"True\""
                                " ReprintOnNewPage=\"True\" OutlineText=\"Orders.Year\""
                                " StartNewPage=\"True\" DrillName=\"Years\"");
}

// last is created first and so takes Child1; band becomes Child2 and writes Child="Child1". The
// nonzero gaps replace the zeros of kNewBandCommon.
TEST_F(BandTest, ChildBandWritesItsOwnChildAndOptions) {
    auto* last = NewBand<TfrxChild>();
    auto* band = NewBand<TfrxChild>();
    band->SetChild(last);
    band->AllowSplit = true;
    band->Stretched = true;
    band->FillGap.Top = 1;
    band->FillGap.Left = 2;
    band->FillGap.Bottom = 3;
    band->FillGap.Right = 4;

    EXPECT_EQ(band->Name(), "Child2");
    EXPECT_EQ(Attrs(*band),
              " FillType=\"ftBrush\" FillGap.Top=\"1\" FillGap.Left=\"2\" FillGap.Bottom=\"3\" FillGap.Right=\"4\""
              " Height=\"0\" Left=\"0\" Top=\"0\" Width=\"0\" AllowSplit=\"True\" Child=\"Child1\""
              " Stretched=\"True\"");
}

// Setting the fill type the band already has keeps the fill object. Switching to another type
// replaces it, and switching back creates a fresh brush with its own default colour.
TEST_F(BandTest, ChangingFillTypeReplacesTheFill) {
    auto* band = NewBand<TfrxReportTitle>();
    // Re-reads Fill() on each call, because SetFillType may put a different fill object in place.
    auto brushColor = [band] { return frxCast<TfrxBrushFill>(&band->Fill())->BackColor; };
    frxCast<TfrxBrushFill>(&band->Fill())->BackColor = 255;
    band->SetFillType(TfrxFillType::ftBrush);
    EXPECT_EQ(brushColor(), 255);
    const std::string brushAttrs = Attrs(*band);
    // A non-default BackColor shows up as Fill.BackColor straight after FillType.
    EXPECT_TRUE(brushAttrs.starts_with(" FillType=\"ftBrush\" Fill.BackColor=\"255\" FillGap.Top=")) << brushAttrs;

    band->SetFillType(TfrxFillType::ftGradient);
    ASSERT_NE(frxCast<TfrxGradientFill>(&band->Fill()), nullptr);
    EXPECT_EQ(Attrs(*band), " FillType=\"ftGradient\" Fill.GradientStyle=\"gsHorizontal\" FillGap.Top=\"0\""
                            " FillGap.Left=\"0\" FillGap.Bottom=\"0\" FillGap.Right=\"0\""
                            " Height=\"0\" Left=\"0\" Top=\"0\" Width=\"0\"");

    band->SetFillType(TfrxFillType::ftBrush);
    // The brush made after the gradient has the default colour, not the 255 set earlier, so the
    // old setting is lost.
    EXPECT_EQ(brushColor(), 0x1FFFFFFF);
}

// Changing any font property clears ParentFont. All five Font attributes are then written, along
// with ParentFont="False".
TEST_F(BandTest, OwnFontIsWrittenWithParentFontFalse) {
    auto* band = NewBand<TfrxColumnHeader>();
    band->Font().SetName("Tahoma");

    EXPECT_FALSE(band->ParentFont());
    EXPECT_EQ(Attrs(*band), std::string(kNewBandCommon) +
                                " Font.Charset=\"1\" Font.Color=\"0\" Font.Height=\"-13\" Font.Name=\"Tahoma\""
                                " Font.Style=\"0\" Height=\"0\" Left=\"0\" ParentFont=\"False\" Top=\"0\""
                                " Width=\"0\"");
}

// Builds the chain b→c→d. Each case would close a loop: c→b and d→b lead back to b, d→c leads back
// to c, and b→b points at itself.
TEST_F(BandTest, CircularChildReferencesAreRefused) {
    auto* b = NewBand<TfrxChild>();
    auto* c = NewBand<TfrxChild>();
    auto* d = NewBand<TfrxChild>();
    b->SetChild(c);
    c->SetChild(d);

    struct Case {
        TfrxBand* band;
        TfrxChild* child;
    };
    for (const Case& k : {Case{c, b}, Case{d, b}, Case{d, c}, Case{b, b}}) {
        SCOPED_TRACE(k.band->Name() + " -> " + k.child->Name());
        // Saved so the test can check that a refused SetChild leaves the earlier child in place.
        TfrxChild* before = k.band->Child();
        try {
            k.band->SetChild(k.child);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Circular child reference is not allowed");
        }
        EXPECT_EQ(k.band->Child(), before);
    }
    // After every refusal the original chain is still intact and ends at d.
    EXPECT_EQ(b->Child(), c);
    EXPECT_EQ(c->Child(), d);
    EXPECT_EQ(d->Child(), nullptr);
}

// Re-pointing the header to second must drop its tie to first, so destroying first afterwards
// leaves header->Child() at second.
TEST_F(BandTest, MovingTheChildReferenceForgetsTheOldChild) {
    auto* header = NewBand<TfrxHeader>();
    auto* first = NewBand<TfrxChild>();
    auto* second = NewBand<TfrxChild>();
    header->SetChild(first);
    header->SetChild(second);

    // Components are destroyed through their parent's DestroyChild.
    first->Parent()->DestroyChild(*first);
    EXPECT_EQ(header->Child(), second);
    header->SetChild(nullptr);
    EXPECT_EQ(header->Child(), nullptr);
}

// One child shared by two bands. Destroying it must null both references, and the serialized title
// must then have no Child attribute at all.
TEST_F(BandTest, DestroyingAChildClearsEveryReferenceToIt) {
    auto* title = NewBand<TfrxReportTitle>();
    auto* footer = NewBand<TfrxGroupFooter>();
    auto* child = NewBand<TfrxChild>();
    title->SetChild(child);
    footer->SetChild(child);

    child->Parent()->DestroyChild(*child);
    EXPECT_EQ(title->Child(), nullptr);
    EXPECT_EQ(footer->Child(), nullptr);
    EXPECT_EQ(Attrs(*title).find("Child"), std::string::npos);
}

// Destroying header must release its reference to child; otherwise the later destruction of child
// would reach a band that no longer exists.
TEST_F(BandTest, DestroyingABandReleasesItsChild) {
    auto* header = NewBand<TfrxHeader>();
    auto* other = NewBand<TfrxFooter>();
    auto* child = NewBand<TfrxChild>();
    header->SetChild(child);
    other->SetChild(child);
    header->Parent()->DestroyChild(*header);

    child->Parent()->DestroyChild(*child);  // must not touch the destroyed header
    EXPECT_EQ(other->Child(), nullptr);
}

// Fix-ups and the reader set references by name through the tables; a name that
// resolves to a component of the wrong class sets none.
TEST_F(BandTest, ReferenceRowsTakeOnlyTheirOwnClass) {
    // FindProp returns the rows used by name-based reference fixing. Set takes a PropValue
    // wrapping a TfrxPersistent pointer.
    auto* band = NewBand<TfrxMasterData>();
    auto* child = NewBand<TfrxChild>();
    TfrxTestDataSet* orders = NewDataSet("Orders");
    const PropInfo* childRow = FindProp(*band, "Child");
    const PropInfo* dataSetRow = FindProp(*band, "DataSet");
    ASSERT_NE(childRow, nullptr);
    ASSERT_NE(dataSetRow, nullptr);

    childRow->Set(*band, PropValue(static_cast<TfrxPersistent*>(child)));
    dataSetRow->Set(*band, PropValue(static_cast<TfrxPersistent*>(orders)));
    EXPECT_EQ(band->Child(), child);
    EXPECT_EQ(band->DataSetName(), "Orders");
    // A child set as its own child is circular and throws, even when set through the table row.
    EXPECT_THROW(FindProp(*child, "Child")->Set(*child, PropValue(static_cast<TfrxPersistent*>(child))),
                 std::invalid_argument);

    // A footer in the Child row and a TfrxChild in the DataSet row do not keep the earlier
    // reference; both end up null.
    childRow->Set(*band, PropValue(static_cast<TfrxPersistent*>(NewBand<TfrxFooter>())));
    dataSetRow->Set(*band, PropValue(static_cast<TfrxPersistent*>(child)));
    EXPECT_EQ(band->Child(), nullptr);
    EXPECT_EQ(band->DataSet(), nullptr);
}

// On an unbound band, a name that matches no data set is kept and written as DataSetName with no
// DataSet attribute.
TEST_F(BandTest, DataSetNameWithoutMatchKeepsNameOrEarlierDataSet) {
    auto* unbound = NewBand<TfrxDetailData>();
    unbound->SetDataSetName("Missing");
    EXPECT_EQ(unbound->DataSet(), nullptr);
    EXPECT_EQ(unbound->DataSetName(), "Missing");
    const std::string attrs = Attrs(*unbound);
    EXPECT_NE(attrs.find(" DataSetName=\"Missing\""), std::string::npos) << attrs;
    EXPECT_EQ(attrs.find(" DataSet="), std::string::npos) << attrs;

    TfrxTestDataSet* orders = NewDataSet("Orders");
    auto* bound = NewBand<TfrxSubdetailData>();
    bound->SetDataSet(orders);
    // On a bound band, a name that matches nothing leaves the data set and its name unchanged.
    bound->SetDataSetName("Missing");
    EXPECT_EQ(bound->DataSet(), orders);
    EXPECT_EQ(bound->DataSetName(), "Orders");
}

// "ORDERS" finds the data set whose user name is Orders, and DataSetName then reports the stored
// spelling.
TEST_F(BandTest, DataSetNameFindsTheReportsDataSetIgnoringCase) {
    TfrxTestDataSet* orders = NewDataSet("Orders");
    auto* band = NewBand<TfrxMasterData>();
    band->SetDataSetName("ORDERS");
    EXPECT_EQ(band->DataSet(), orders);
    EXPECT_EQ(band->DataSetName(), "Orders");

    // An empty name unbinds the band.
    band->SetDataSetName("");
    EXPECT_EQ(band->DataSet(), nullptr);
}

// The query is also registered in report.DataSets. Its user name is matched ignoring case, spaces
// included, and destroying the query clears the band's DataSet.
TEST_F(BandTest, DataBandOverAQueryNamesTheQueryAndItsUserName) {
    auto* query = &dataPage->Add<TfrxADOQuery>();
    query->CreateUniqueName();
    query->SetUserName("Open orders");
    report.DataSets.Add(query);

    auto* band = NewBand<TfrxMasterData>();
    band->SetDataSetName("open ORDERS");
    EXPECT_EQ(band->DataSet(), query);
    const std::string attrs = Attrs(*band);
    EXPECT_NE(attrs.find(" DataSet=\"ADOQuery1\" DataSetName=\"Open orders\""), std::string::npos) << attrs;

    query->Parent()->DestroyChild(*query);
    EXPECT_EQ(band->DataSet(), nullptr);
}

// RowCount is stored as the virtual data source's RecordCount and is written as the last
// attribute.
TEST_F(BandTest, RowCountIsTheRecordCountOfTheVirtualSource) {
    auto* band = NewBand<TfrxMasterData>();
    band->SetRowCount(5);
    EXPECT_EQ(band->VirtualDataSource().RecordCount, 5);
    const std::string attrs = Attrs(*band);
    EXPECT_TRUE(attrs.ends_with(" RowCount=\"5\"")) << attrs;
}

// Covers every band class registered through StaticClassInfo.
TEST_F(BandTest, FactoriesGiveUniqueNamesFromTheClassName) {
    const ClassInfo* classes[] = {
        &TfrxReportTitle::StaticClassInfo(),  &TfrxReportSummary::StaticClassInfo(),
        &TfrxPageHeader::StaticClassInfo(),   &TfrxPageFooter::StaticClassInfo(),
        &TfrxHeader::StaticClassInfo(),       &TfrxFooter::StaticClassInfo(),
        &TfrxColumnHeader::StaticClassInfo(), &TfrxColumnFooter::StaticClassInfo(),
        &TfrxGroupHeader::StaticClassInfo(),  &TfrxGroupFooter::StaticClassInfo(),
        &TfrxChild::StaticClassInfo(),        &TfrxOverlay::StaticClassInfo(),
        &TfrxNullBand::StaticClassInfo(),     &TfrxDataBand::StaticClassInfo(),
        &TfrxMasterData::StaticClassInfo(),   &TfrxDetailData::StaticClassInfo(),
        &TfrxSubdetailData::StaticClassInfo(), &TfrxDataBand4::StaticClassInfo(),
        &TfrxDataBand5::StaticClassInfo(),    &TfrxDataBand6::StaticClassInfo(),
    };
    for (const ClassInfo* info : classes) {
        // The stem is the class name after its first four characters. TfrxMasterData gives
        // MasterData, and TfrxDataBand4 gives DataBand4, so its first instance is named
        // DataBand41.
        const std::string stem(info->Name().substr(4));
        SCOPED_TRACE(stem);
        // Create() returns a factory; calling it with the page makes the page the new component's
        // parent.
        TfrxComponent* first = &info->Create()(*page);
        TfrxComponent* second = &info->Create()(*page);
        first->CreateUniqueName();
        second->CreateUniqueName();
        EXPECT_EQ(first->ClassName(), info->Name());
        EXPECT_EQ(first->Parent(), page);
        EXPECT_EQ(first->Name(), stem + "1");
        EXPECT_EQ(second->Name(), stem + "2");
    }
}

// What each class publishes after the eighteen properties every band has.
TEST(BandTables, ClassesPublishTheirOwnPropertiesInOrder) {
    // Every band class starts its table with these eighteen rows, in this order, with the events
    // last.
    const std::vector<std::string_view> common = {
        "Name",   "Tag",        "Description", "FillType", "Fill",    "FillGap",
        "Font",   "Height",     "Left",        "ParentFont", "Restrictions", "Top",
        "Vertical", "Visible",  "Width",       "OnAfterCalcHeight", "OnAfterPrint", "OnBeforePrint",
    };
    const std::vector<std::string_view> titleLike = {"AllowSplit",            "Child",        "KeepChild",
                                                     "PrintChildIfInvisible", "StartNewPage", "Stretched"};
    const std::vector<std::string_view> data = {
        "AllowSplit",   "Child",        "Columns",      "ColumnWidth",  "ColumnGap",
        "DataSet",      "DataSetName",  "FooterAfterEach", "Filter",    "KeepChild",
        "KeepFooter",   "KeepHeader",   "KeepTogether", "OutlineText",  "PrintChildIfInvisible",
        "PrintIfDetailEmpty", "RowCount", "StartNewPage", "Stretched",  "OnMasterDetail",
    };
    struct Case {
        const ClassInfo& info;
        std::vector<std::string_view> own;
    };
    const Case cases[] = {
        {TfrxReportTitle::StaticClassInfo(), titleLike},
        {TfrxReportSummary::StaticClassInfo(), titleLike},
        {TfrxChild::StaticClassInfo(), titleLike},
        {TfrxPageHeader::StaticClassInfo(), {"Child", "PrintChildIfInvisible", "PrintOnFirstPage", "Stretched"}},
        {TfrxPageFooter::StaticClassInfo(), {"PrintOnFirstPage", "PrintOnLastPage"}},
        {TfrxHeader::StaticClassInfo(),
         {"AllowSplit", "Child", "KeepChild", "PrintChildIfInvisible", "ReprintOnNewPage", "StartNewPage",
          "Stretched"}},
        {TfrxFooter::StaticClassInfo(), {"AllowSplit", "Child", "KeepChild", "PrintChildIfInvisible", "Stretched"}},
        {TfrxColumnHeader::StaticClassInfo(), {"Child", "Stretched"}},
        {TfrxColumnFooter::StaticClassInfo(), {}},
        {TfrxGroupHeader::StaticClassInfo(),
         {"AllowSplit", "Child", "Condition", "DrillDown", "ExpandDrillDown", "KeepChild", "KeepTogether",
          "ReprintOnNewPage", "OutlineText", "PrintChildIfInvisible", "ResetPageNumbers", "ShowFooterIfDrillDown",
          "ShowChildIfDrillDown", "StartNewPage", "Stretched", "DrillName"}},
        {TfrxGroupFooter::StaticClassInfo(),
         {"AllowSplit", "Child", "HideIfSingleDataRecord", "KeepChild", "PrintChildIfInvisible", "Stretched"}},
        {TfrxOverlay::StaticClassInfo(), {"PrintOnTop"}},
        {TfrxNullBand::StaticClassInfo(), {}},
        {TfrxDataBand::StaticClassInfo(), data},
        {TfrxMasterData::StaticClassInfo(), data},
        {TfrxDetailData::StaticClassInfo(), data},
        {TfrxSubdetailData::StaticClassInfo(), data},
        {TfrxDataBand4::StaticClassInfo(), data},
        {TfrxDataBand5::StaticClassInfo(), data},
        {TfrxDataBand6::StaticClassInfo(), data},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.info.Name());
        // The own properties come after the common ones, with no interleaving.
        std::vector<std::string_view> expected = common;
        expected.insert(expected.end(), k.own.begin(), k.own.end());
        std::vector<std::string_view> actual;
        // Props() lists the inherited rows before the class's own rows.
        for (const PropInfo* p : k.info.Props()) actual.push_back(p->Name);
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace
}  // namespace frx
