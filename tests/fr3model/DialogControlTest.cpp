/*
 * Checks the controls of a dialog page: the attributes each one writes when new and after changes,
 * the order of its published properties, and the values it takes from its page. The fixture's
 * report is built with a clock that returns kFixedNow, so date editors start from a known date.
 * Some controls take their colour from the page, and the font and ShowHint follow the page or the
 * enclosing control until they are set on the control itself. The lookup combo box tests bind the
 * control to data sets by user name. They also translate its fields through the aliases of a data
 * set the report has in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fr3model/ButtonControls.h"
#include "fr3model/DBDataSet.h"
#include "fr3model/DBLookupControl.h"
#include "fr3model/ListControls.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "fr3model/TextControls.h"
#include "fr3xml/Serializer.h"
#include "support/PublishedNames.h"

namespace frx {
namespace {

constexpr TDateTime kFixedNow = 45000.75;

struct DialogControls : ::testing::Test {
    // The second argument supplies the report's current date-time, so new date editors start at
    // kFixedNow.
    TfrxReport report{nullptr, [] { return kFixedNow; }};
    TfrxDialogPage* page = &report.Add<TfrxDialogPage>();

    // Serializes the attributes the component writes, leaving out its Name.
    std::string Attributes(const TfrxComponent& c) const { return TfrxXMLSerializer(&report).ObjToXML(c); }
};

// The attributes every new control on a dialog page starts with.
std::string NewBounds(const char* width, const char* height) {
    // Controls on a dialog page start with the hint on, so ShowHint="True" is part of every new
    // control's attributes here.
    return std::string(" Left=\"0\" Top=\"0\" Width=\"") + width + "\" Height=\"" + height + "\" ShowHint=\"True\"";
}

// One row of the initial-state table: the class to create, the name it should receive and the
// attributes it should write.
struct NewControlCase {
    const ClassInfo& info;
    std::string name;
    std::string attributes;
};

TEST_F(DialogControls, NewControlsOnADialogPageWriteTheirInitialState) {
    // window and btnFace hold the colour attributes for the two starting colours the controls
    // write.
    const std::string window = " Color=\"-16777211\"";
    const std::string btnFace = " Color=\"-16777201\"";
    const std::vector<NewControlCase> cases = {
        {TfrxLabelControl::StaticClassInfo(), "Label1", NewBounds("0", "0") + btnFace},
        {TfrxEditControl::StaticClassInfo(), "Edit1",
         NewBounds("121", "21") + window + " MaxLength=\"0\" PasswordChar=\"0\""},
        {TfrxMemoControl::StaticClassInfo(), "Memo1",
         NewBounds("185", "89") + window + " Lines.Text=\"\" MaxLength=\"0\""},
        {TfrxButtonControl::StaticClassInfo(), "Button1", NewBounds("75", "25")},
        {TfrxCheckBoxControl::StaticClassInfo(), "CheckBox1", NewBounds("97", "17") + btnFace},
        {TfrxRadioButtonControl::StaticClassInfo(), "RadioButton1", NewBounds("113", "17") + btnFace},
        {TfrxListBoxControl::StaticClassInfo(), "ListBox1", NewBounds("121", "97") + window + " Items.Text=\"\""},
        {TfrxComboBoxControl::StaticClassInfo(), "ComboBox1",
         NewBounds("145", "21") + window + " Items.Text=\"\" ItemIndex=\"-1\""},
        {TfrxDateEditControl::StaticClassInfo(), "DateEdit1",
         NewBounds("145", "21") + window + " Date=\"45000.75\" Time=\"0.75\" WeekNumbers=\"False\""},
        {TfrxDBLookupComboBox::StaticClassInfo(), "DBLookupComboBox1",
         NewBounds("145", "21") + " DropDownWidth=\"0\" DropDownRows=\"7\""},
    };
    for (const NewControlCase& c : cases) {
        // Created through the class's factory, as a reader would.
        TfrxComponent* control = &c.info.Create()(*page);
        // Each control is the first of its class on the page, so it gets its base name followed by
        // 1.
        control->CreateUniqueName();
        // SCOPED_TRACE adds the case's name to any failure message.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control->Name(), c.name);
        EXPECT_EQ(Attributes(*control), c.attributes);
    }
}

TEST(DialogControlTables, PropertiesArePublishedInWritingOrder) {
    using test::PublishedNames;
    // Each list ends in a space, so common, own and the event strings join into one
    // space-separated list.
    const std::string common =
        "Name Tag Description Left Top Width Height Font GroupIndex ParentFont Enabled Hint ShowHint Visible ";
    const std::string keys = "OnKeyDown OnKeyPress OnKeyUp ";
    const std::string mouse = "OnMouseDown OnMouseMove OnMouseUp ";
    // own holds each class's published names after the common ones, in the order in which they are
    // written.
    const struct {
        const ClassInfo& info;
        std::string own;
    } cases[] = {
        {TfrxLabelControl::StaticClassInfo(),
         "Alignment AutoSize Caption Color WordWrap OnClick OnDblClick " + mouse},
        {TfrxEditControl::StaticClassInfo(),
         "Color MaxLength PasswordChar ReadOnly TabStop Text OnChange OnClick OnDblClick OnEnter OnExit " + keys +
             mouse},
        {TfrxMemoControl::StaticClassInfo(),
         "Color Lines MaxLength ReadOnly ScrollBars TabStop WordWrap OnChange OnClick OnDblClick OnEnter OnExit " +
             keys + mouse},
        {TfrxButtonControl::StaticClassInfo(),
         "Cancel Caption Default ModalResult WordWrap TabStop OnClick OnEnter OnExit " + keys + mouse},
        {TfrxCheckBoxControl::StaticClassInfo(),
         "Alignment Caption Checked AllowGrayed State TabStop WordWrap Color OnClick OnEnter OnExit " + keys + mouse},
        {TfrxRadioButtonControl::StaticClassInfo(),
         "Alignment Caption Checked TabStop WordWrap Color OnClick OnDblClick OnEnter OnExit " + keys + mouse},
        {TfrxListBoxControl::StaticClassInfo(),
         "Color Items TabStop OnClick OnDblClick OnEnter OnExit " + keys + mouse},
        {TfrxComboBoxControl::StaticClassInfo(),
         "Color Items Style TabStop Text ItemIndex OnChange OnClick OnDblClick OnEnter OnExit " + keys},
        {TfrxDateEditControl::StaticClassInfo(),
         "Color Date DateFormat Kind TabStop Time WeekNumbers OnChange OnClick OnDblClick OnEnter OnExit " + keys},
        {TfrxDBLookupComboBox::StaticClassInfo(),
         "AutoOpenDataSet DataSet DataSetName ListField KeyField DropDownWidth DropDownRows OnClick OnDblClick "
         "OnEnter OnExit " +
             keys + mouse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.info.Name()));
        // PublishedNames joins the class's published properties, so the check compares both which
        // names appear and their order.
        EXPECT_EQ(PublishedNames(c.info), common + c.own);
    }
}

TEST_F(DialogControls, ConvertedSettingsAreWrittenInTableOrder) {
    auto* label = &page->Add<TfrxLabelControl>();
    label->Alignment = TAlignment::taCenter;
    label->AutoSize = false;
    label->Caption = "Name:";
    label->WordWrap = true;
    label->Enabled = false;
    label->OnClick = "Label1OnClick";
    // Enabled is one of the common properties and so comes before ShowHint, and the label's own
    // settings follow in table order. Color is written even though it was not changed.
    EXPECT_EQ(Attributes(*label),
              " Left=\"0\" Top=\"0\" Width=\"0\" Height=\"0\" Enabled=\"False\" ShowHint=\"True\""
              " Alignment=\"taCenter\" AutoSize=\"False\" Caption=\"Name:\" Color=\"-16777201\" WordWrap=\"True\""
              " OnClick=\"Label1OnClick\"");

    auto* button = &page->Add<TfrxButtonControl>();
    button->Caption = "Cancel";
    button->ModalResult = 2;
    button->Cancel = true;
    EXPECT_EQ(Attributes(*button),
              NewBounds("75", "25") + " Cancel=\"True\" Caption=\"Cancel\" ModalResult=\"2\"");

    auto* memo = &page->Add<TfrxMemoControl>();
    // Both CR LF and a lone LF split lines, which gives three lines that are written back joined
    // with CR LF entities.
    memo->SetText("first\r\nsecond\nthird");
    memo->ReadOnly = true;
    EXPECT_EQ(memo->Lines, (TStringList{"first", "second", "third"}));
    EXPECT_EQ(Attributes(*memo), NewBounds("185", "89") +
                                     " Color=\"-16777211\" Lines.Text=\"first&#13;&#10;second&#13;&#10;third\""
                                     " MaxLength=\"0\" ReadOnly=\"True\"");
}

TEST_F(DialogControls, CheckedAndStateAreOneValue) {
    auto* box = &page->Add<TfrxCheckBoxControl>();
    box->SetChecked(true);
    EXPECT_EQ(box->State, TCheckBoxState::cbChecked);
    EXPECT_EQ(Attributes(*box),
              NewBounds("97", "17") + " Checked=\"True\" State=\"cbChecked\" Color=\"-16777201\"");
    // A grayed state does not count as checked, so Checked is derived from State rather than
    // stored.
    box->State = TCheckBoxState::cbGrayed;
    EXPECT_FALSE(box->Checked());
    box->SetChecked(false);
    EXPECT_EQ(box->State, TCheckBoxState::cbUnchecked);
}

TEST_F(DialogControls, ControlsWithoutOwnColourFollowTheirPage) {
    auto* label = &page->Add<TfrxLabelControl>();
    auto* edit = &page->Add<TfrxEditControl>();
    // The label was added before this change and the radio button after it, yet both show the new
    // colour. The edit keeps clWindow, its own starting colour.
    page->Color = 0xFFFFFF;
    auto* radio = &page->Add<TfrxRadioButtonControl>();
    EXPECT_EQ(label->Color(), 0xFFFFFF);
    EXPECT_EQ(radio->Color(), 0xFFFFFF);
    EXPECT_EQ(edit->Color(), clWindow);
    // 0xFFFFFF is written in decimal as 16777215.
    EXPECT_NE(Attributes(*label).find(" Color=\"16777215\""), std::string::npos);

    label->SetColor(0xFF);
    // Once set, the label's own colour no longer follows the page.
    page->Color = clBtnFace;
    EXPECT_EQ(label->Color(), 0xFF);
}

TEST_F(DialogControls, ShowHintFollowsTheWindowUntilSet) {
    auto* onDialog = &page->Add<TfrxButtonControl>();
    // A control placed on another control inherits the outer control's hint setting.
    auto* onButton = &onDialog->Add<TfrxButtonControl>();
    auto* onReportPage = &report.Add<TfrxReportPage>().Add<TfrxButtonControl>();
    TfrxButtonControl alone(nullptr);
    EXPECT_TRUE(onDialog->ShowHint());
    EXPECT_TRUE(onButton->ShowHint());
    // Only a dialog page turns hints on. On a report page or with no parent they stay off, and
    // False is then written.
    EXPECT_FALSE(onReportPage->ShowHint());
    EXPECT_FALSE(alone.ShowHint());
    EXPECT_NE(Attributes(alone).find(" ShowHint=\"False\""), std::string::npos);

    onDialog->SetShowHint(false);
    // Turning the outer control's hint off also reaches the nested one, which has no setting of
    // its own.
    EXPECT_FALSE(onButton->ShowHint());
    EXPECT_NE(Attributes(*onDialog).find(" ShowHint=\"False\""), std::string::npos);
}

TEST_F(DialogControls, FontIsThePagesUntilChanged) {
    auto* edit = &page->Add<TfrxEditControl>();
    EXPECT_TRUE(edit->ParentFont());
    EXPECT_EQ(edit->Font().Name(), "Tahoma");
    EXPECT_EQ(edit->Font().Size(), 8);

    // Changing any part of the font detaches it from the page, so the whole font and
    // ParentFont="False" are written.
    edit->Font().SetSize(12);
    EXPECT_FALSE(edit->ParentFont());
    EXPECT_EQ(Attributes(*edit),
              " Left=\"0\" Top=\"0\" Width=\"121\" Height=\"21\" Font.Charset=\"1\" Font.Color=\"0\""
              " Font.Height=\"-16\" Font.Name=\"Tahoma\" Font.Style=\"0\" ParentFont=\"False\" ShowHint=\"True\""
              " Color=\"-16777211\" MaxLength=\"0\" PasswordChar=\"0\"");

    // Setting ParentFont back copies the page font again, which undoes the size change.
    edit->SetParentFont(true);
    EXPECT_EQ(edit->Font().Size(), 8);
}

TEST_F(DialogControls, TenthEditIsEdit10) {
    // Nine edits take Edit1 to Edit9, so the next free number is 10.
    for (int i = 0; i < 9; ++i) (&page->Add<TfrxEditControl>())->CreateUniqueName();
    auto* tenth = &page->Add<TfrxEditControl>();
    tenth->CreateUniqueName();
    EXPECT_EQ(tenth->Name(), "Edit10");
}

TEST_F(DialogControls, ComboBoxSelectionShowsTheItem) {
    auto* combo = &page->Add<TfrxComboBoxControl>();
    combo->SetItems(TStringList{"red", "green"});
    // Selecting an index also copies that item into Text, and both are written.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text, "green");
    EXPECT_EQ(Attributes(*combo), NewBounds("145", "21") +
                                      " Color=\"-16777211\" Items.Text=\"red&#13;&#10;green\" Text=\"green\""
                                      " ItemIndex=\"1\"");
    // An index past the last item gives -1 rather than being clamped.
    combo->SetItemIndex(2);
    EXPECT_EQ(combo->ItemIndex(), -1);
    combo->SetItemIndex(0);
    // Replacing the items drops the selection, even though index 0 would still exist.
    combo->SetItems(TStringList{"blue"});
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST_F(DialogControls, DateEditorKeepsOneDateTime) {
    auto* date = &page->Add<TfrxDateEditControl>();
    // With the time set to 0, the value is the bare day number taken from kFixedNow.
    date->SetTime(0);  // as a converted date editor
    EXPECT_EQ(date->Date(), 45000.0);
    EXPECT_EQ(date->Time(), 0.0);
    date->SetTime(0.25);
    // Date() returns the whole date-time. SetDate keeps only the day 44000 from 44000.9 and adds
    // the current time 0.25, which gives 44000.25.
    date->SetDate(44000.9);
    EXPECT_EQ(date->Date(), 44000.25);
    EXPECT_EQ(date->Time(), 0.25);
}

// Members are initialized in declaration order, so customers exists before the lookup control is
// added to the page.
struct LookupComboBox : DialogControls {
    TfrxDBDataset* customers = MakeDataSet("Customers");
    TfrxDBLookupComboBox* lookup = &page->Add<TfrxDBLookupComboBox>();

    // Adds a database data set to the page with a unique component name and the given user name.
    TfrxDBDataset* MakeDataSet(const std::string& userName) {
        auto* ds = &page->Add<TfrxDBDataset>();
        ds->CreateUniqueName();
        ds->SetUserName(userName);
        return ds;
    }
};

TEST_F(LookupComboBox, DataSetNameFindsTheDataSet) {
    // The name is matched without regard to case and read back in the data set's own spelling.
    lookup->SetDataSetName("customers");
    EXPECT_EQ(lookup->DataSet(), customers);
    EXPECT_EQ(lookup->DataSetName(), "Customers");
    // An unknown name leaves the current data set bound.
    lookup->SetDataSetName("Nobody");
    EXPECT_EQ(lookup->DataSet(), customers);

    TfrxDBDataset* orders = MakeDataSet("Orders");
    lookup->SetDataSet(orders);
    EXPECT_EQ(lookup->DataSetName(), "Orders");
    // DataSet is written as the component name and DataSetName as the user name.
    EXPECT_EQ(Attributes(*lookup),
              NewBounds("145", "21") + " DataSet=\"" + orders->Name() +
                  "\" DataSetName=\"Orders\" DropDownWidth=\"0\" DropDownRows=\"7\"");

    // Destroying the bound data set clears both the pointer and the name the control holds.
    orders->Parent()->DestroyChild(*orders);
    EXPECT_EQ(lookup->DataSet(), nullptr);
    EXPECT_EQ(lookup->DataSetName(), "");
}

TEST_F(LookupComboBox, DataSetRowTakesOnlyDatabaseDataSets) {
    const PropInfo& row = *lookup->GetClassInfo().FindProp("DataSet");
    auto* plain = &page->Add<TfrxCustomDBDataSet>();
    // Setting through the reflected property rejects a plain TfrxCustomDBDataSet and leaves the
    // control unbound, while the TfrxDBDataset below is accepted.
    row.Set(*lookup, PropValue(static_cast<TfrxPersistent*>(plain)));
    EXPECT_EQ(lookup->DataSet(), nullptr);
    row.Set(*lookup, PropValue(static_cast<TfrxPersistent*>(customers)));
    EXPECT_EQ(lookup->DataSet(), customers);
}

TEST_F(LookupComboBox, FieldsReadAsTheAliasesOfTheDataSetInUse) {
    customers->FieldAliases = TStringList{"CUST_NO=Number", "CUST_NAME=Customer"};
    // Adding the data set to report.DataSets puts it in use, and that is what turns on alias
    // translation below.
    report.DataSets.Add(customers);
    lookup->SetDataSetName("Customers");
    // The alias is matched without regard to case. The control stores the field CUST_NAME and
    // reads back its alias, "Customer".
    lookup->SetListField("customer");
    lookup->SetKeyField("Number");
    EXPECT_EQ(lookup->ListField(), "Customer");
    EXPECT_EQ(lookup->KeyField(), "Number");

    // Renaming an alias changes what is read, not the field the control keeps.
    customers->FieldAliases = TStringList{"CUST_NO=Number", "CUST_NAME=Client"};
    EXPECT_EQ(lookup->ListField(), "Client");
    customers->FieldAliases.Clear();
    // With no aliases, the stored field names themselves are read.
    EXPECT_EQ(lookup->ListField(), "CUST_NAME");
    EXPECT_EQ(lookup->KeyField(), "CUST_NO");
}

TEST_F(LookupComboBox, FieldsStayAsGivenWithoutADataSetInUse) {
    customers->FieldAliases = TStringList{"CUST_NAME=Customer"};
    // The data set is bound but not listed in report.DataSets, so no alias is applied when the
    // field is set.
    lookup->SetDataSetName("Customers");  // found, but not among the data sets in use
    lookup->SetListField("Customer");
    EXPECT_EQ(lookup->ListField(), "Customer");
    report.DataSets.Add(customers);
    // The stored field is the literal "Customer", which has no alias, so listing the data set
    // afterwards changes nothing.
    EXPECT_EQ(lookup->ListField(), "Customer");  // "Customer" is taken as a field name
}

}  // namespace
}  // namespace frx
