// Every registered class, in a small report holding one object of it whose
// published properties (nested objects, collections, defined data) are all
// changed from their initial values, is written, read back and written again
// without a byte changing but the data page that loading adds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fr3model/Band.h"
#include "fr3model/Bands.h"
#include "fr3model/ChartView.h"
#include "fr3model/ClassRegistry.h"
#include "fr3model/Collection.h"
#include "fr3model/ComponentList.h"
#include "fr3model/CrossView.h"
#include "fr3model/DataPageRule.h"
#include "fr3model/DataSet.h"
#include "fr3model/Database.h"
#include "fr3model/DialogControl.h"
#include "fr3model/Memo.h"
#include "fr3model/OLEView.h"
#include "fr3model/Page.h"
#include "fr3model/PictureView.h"
#include "fr3model/Query.h"
#include "fr3model/Report.h"
#include "fr3model/RichView.h"
#include "fr3model/Table.h"
#include "fr3xml/ReportLoading.h"
#include "fr3xml/ReportSaving.h"
#include "support/ImageFiles.h"

namespace frx {
namespace {

// Text that needs escaping, non-ASCII letters and a tab.
const std::string kOddText = "v<&>\"'\t\xC3\xA9\xE4\xB8\xAD";

// Changes every property of an object it can reach to a value other than the one it holds. It
// walks the class's property table, descends into nested objects, collection items and listed
// components, and fills references with other objects of the report passed in, which must outlive
// the perturber.
class Perturber {
public:
    explicit Perturber(TfrxReport& report) : FReport(report) {}

    // Gives every settable row of `obj` a value other than the one it holds.
    void Perturb(TfrxPersistent& obj, int depth = 0) {
        // Bounds the descent: Perturb changes objects at depths 0 to 4 and returns at once from
        // depth 5, so objects further down keep their initial values.
        if (depth > 4) return;
        // Both tables are walked in turn: the published properties first, then the nested rows.
        for (const PropInfo* prop : obj.GetClassInfo().Props()) PerturbRow(obj, *prop, depth);
        for (const PropInfo* row : obj.GetClassInfo().NestedRows()) PerturbRow(obj, *row, depth);
        // The text is set after the rows, so it replaces whatever a Text row was given; it holds
        // an empty line and ends in CR LF, so line breaks are written and read back too.
        if (auto* c = frxCast<TfrxComponent>(&obj); c && c->TextAttribute())
            c->SetTextAttribute("first line " + kOddText + "\r\n\r\nthird\r\n");
    }

private:
    void PerturbRow(TfrxPersistent& obj, const PropInfo& prop, int depth) {
        // The current value is read first: nested objects, collections and lists are changed
        // through it, and scalar rows derive their new value from it.
        const PropValue current = prop.Get(obj);
        // A nested object is changed in place and never replaced; a null nested object is skipped.
        if (prop.Kind == PropKind::Class && prop.Role == ClassRole::Nested) {
            if (TfrxPersistent* nested = current.AsObject()) Perturb(*nested, depth + 1);
            return;
        }
        if (prop.Kind == PropKind::Collection) {
            // Two items: memos write a single format or highlight as properties.
            TfrxCollectionBase& items = *current.AsCollection();
            // Items are appended after any already there, and each new item is perturbed one level
            // deeper.
            for (int i = 0; i < 2; ++i) Perturb(items.AddItem(), depth + 1);
            return;
        }
        if (prop.Kind == PropKind::ComponentList) {
            const TfrxComponentListBase& list = *current.AsComponents();
            // The list hands out const items; they are changed in place through const_cast.
            for (std::size_t i = 0; i < list.Count(); ++i)
                Perturb(const_cast<TfrxComponent&>(list.ItemAt(i)), depth + 1);
            return;
        }
        // Rows without a setter keep their value; the three kinds above change objects in place
        // and need no setter.
        if (!prop.Set) return;
        if (prop.Kind == PropKind::Class) {  // a reference: the first helper it takes
            // Every object of the report except obj itself is tried, in AllObjects order. A
            // candidate counts only when the setter does not throw and reading the row back gives
            // that candidate; if none passes, the row keeps its value.
            for (TfrxComponent* candidate : FReport.AllObjects()) {
                if (candidate == &obj) continue;
                if (TrySet(obj, prop, PropValue(static_cast<TfrxPersistent*>(candidate))) &&
                    prop.Get(obj).AsObject() == candidate)
                    return;
            }
            return;
        }
        // Declared outside the switch because next may hold a pointer to it until TrySet runs
        // below.
        TStringList lines;
        PropValue next;
        switch (prop.Kind) {
            // Integers move by two, e.g. 0 becomes 2.
            case PropKind::Integer: next = PropValue(current.AsInt() + 2); break;
            // Chars alternate between 'x' and 'y', so the new value differs whatever the old one
            // was.
            case PropKind::Char: next = PropValue(std::int64_t{current.AsInt() == 'x' ? 'y' : 'x'}); break;
            case PropKind::Enum:
                // Enums step to the next name and wrap around: with three names, ordinal 2 becomes
                // (2 + 1) % 3 = 0.
                next = PropValue(std::int64_t((current.AsInt() + 1) % std::int64_t(prop.Enum->Names.size())));
                break;
            // Sets flip their lowest bit: mask 0 becomes 1, and mask 5 becomes 4.
            case PropKind::Set: next = PropValue(current.AsInt() ^ 1); break;
            // Floats add 1.5, e.g. 0 becomes 1.5.
            case PropKind::Float: next = PropValue(current.AsFloat() + 1.5); break;
            // Strings become the row's name followed by kOddText, so each row gets a distinct
            // value that needs escaping when written.
            case PropKind::String: next = PropValue(std::string(prop.Name) + kOddText); break;
            case PropKind::Variant: next = PropValue(TVariant(std::string(prop.Name) + kOddText)); break;
            case PropKind::StringList:
                lines.SetText("one " + kOddText + "\r\n\r\nthree\r\n");
                next = PropValue(static_cast<const TStringList*>(&lines));
                break;
            default: return;  // bytes and ordinal lists: the class fillers below
        }
        // The result is not needed: a refused value just leaves the row as it was.
        TrySet(obj, prop, next);
    }

    // Setters refuse values their class does not take; such a row keeps its value.
    static bool TrySet(TfrxPersistent& obj, const PropInfo& prop, const PropValue& value) {
        try {
            prop.Set(obj, value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    TfrxReport& FReport;
};

// The defined data of the classes that have some, by element name; several
// variants of one class each give a fixture of their own.
using Filler = std::function<void(TfrxComponent&)>;
// Built on first call and kept for the whole run, so each Fixture can point at an entry. Equal
// keys keep their insertion order, which fixes the numbering Fixtures gives them.
const std::multimap<std::string, Filler>& ClassFillers() {
    static const std::multimap<std::string, Filler> fillers = {
        {"TfrxPictureView", [](TfrxComponent& c) { frxCast<TfrxPictureView>(&c)->Picture().SetGraphic(TGraphicKind::Bitmap, test::BitmapFile(2, 3)); }},
        {"TfrxPictureView", [](TfrxComponent& c) { frxCast<TfrxPictureView>(&c)->Picture().SetGraphic(TGraphicKind::Metafile, test::EnhancedMetafileFile(20, 30)); }},
        {"TfrxPictureView", [](TfrxComponent& c) { frxCast<TfrxPictureView>(&c)->Picture().SetGraphic(TGraphicKind::Icon, test::IconFile(16, 16)); }},
        {"TfrxPictureView", [](TfrxComponent& c) { frxCast<TfrxPictureView>(&c)->Picture().SetGraphic(TGraphicKind::JPEGImage, test::JpegFile(4, 4)); }},
        {"TfrxRichView", [](TfrxComponent& c) { frxCast<TfrxRichView>(&c)->RichText = "{\\rtf1 \\b x\\b0 \xC3\xA9}"; }},
        {"TfrxOLEView", [](TfrxComponent& c) { frxCast<TfrxOLEView>(&c)->OleContainer().SetObject(1, std::string("st\0rage", 7)); }},
        {"TfrxChartView", [](TfrxComponent& c) {
             auto& chart = *frxCast<TfrxChartView>(&c);
             // Two empty series are appended to the chart.
             chart.Chart().Series.push_back({});
             chart.Chart().Series.push_back({});
         }},
        {"TfrxDBCrossView", [](TfrxComponent& c) {
             auto& cross = *frxCast<TfrxDBCrossView>(&c);
             // Two row levels are set before the sort of row level 1 is changed.
             cross.SetRowLevels(2);
             cross.CellFunctions[0] = TfrxCrossFunction::cfCount;
             cross.RowSort[1] = TfrxCrossSortOrder::soDescending;
             cross.CellMemos()[0]->SetText("cell " + kOddText);
         }},
        {"TfrxADOQuery", [](TfrxComponent& c) {
             auto& query = *frxCast<TfrxADOQuery>(&c);
             TStringList sql;
             // The statement names :p and :q; ParamByName runs only after SetSQL has taken that
             // statement.
             sql.SetText("select * from t where a = :p and b = :q");
             query.SetSQL(sql);
             query.ParamByName("q").Expression = "1 + 2";
         }},
        {"TfrxIBXQuery", [](TfrxComponent& c) {
             auto& query = *frxCast<TfrxIBXQuery>(&c);
             TStringList sql;
             sql.SetText("select :a from t");
             query.SetSQL(sql);
             // The parameter's expression is kOddText in single quotes.
             query.ParamByName("a").Expression = "'" + kOddText + "'";
         }},
    };
    return fillers;
}

struct Fixture {
    const ClassInfo* Class;
    const Filler* Fill;  // none: the properties alone
    // The test name gtest shows, e.g. TfrxPictureView_2 for the second picture filler.
    std::string Label;
};

// gtest prints a parameter through this overload, here as its label.
void PrintTo(const Fixture& f, std::ostream* os) { *os << f.Label; }

// Each registered class yields one fixture without a filler, then one per filler: TfrxPictureView
// gives TfrxPictureView plus TfrxPictureView_1 to TfrxPictureView_4.
std::vector<Fixture> Fixtures() {
    std::vector<Fixture> out;
    for (const ClassInfo* info : RegisteredClasses()) {
        const std::string name(info->Name());
        const auto [from, to] = ClassFillers().equal_range(name);
        out.push_back({info, nullptr, name});
        int n = 0;
        // &it->second points into the static multimap, so it stays valid while the tests run.
        for (auto it = from; it != to; ++it) out.push_back({info, &it->second, name + "_" + std::to_string(++n)});
    }
    return out;
}

// Where an object of the class lives, below the helpers every fixture has: a
// report page with a child band and a memo, a dialog page, a data page with a
// database and a table. The report itself is the object of its own class.
TfrxComponent& PlaceObject(TfrxReport& report, const ClassInfo& info) {
    // For a report class no object is created: the report under test is itself the object.
    if (info.InheritsFrom(TfrxReport::StaticClassInfo())) return report;
    // The first matching class picks the parent. Pages go straight under the report, dialog
    // controls on Dialog1, dialog components on Data, and everything else on Page1.
    const char* parent = info.InheritsFrom(TfrxPage::StaticClassInfo())              ? nullptr
                         : info.InheritsFrom(TfrxDialogControl::StaticClassInfo())   ? "Dialog1"
                         : info.InheritsFrom(TfrxDialogComponent::StaticClassInfo()) ? "Data"
                                                                                     : "Page1";
    // The class's factory builds the object under its parent; the names looked up are those
    // AddHelpers gives, so AddHelpers must run first.
    TfrxComponent& c = info.Create()(parent ? *report.FindObject(parent) : report);
    c.CreateUniqueName();
    return c;
}

// Adds the data page first, then the report page, then the dialog page. PlaceObject finds them by
// these names, and the Perturber picks references among the objects they hold.
void AddHelpers(TfrxReport& report) {
    auto& data = report.Add<TfrxDataPage>();
    data.SetName("Data");
    data.Add<TfrxADODatabase>().SetName("Base1");
    data.Add<TfrxADOTable>().SetName("Table1");
    auto& page = report.Add<TfrxReportPage>();
    page.SetName("Page1");
    page.Add<TfrxChild>().SetName("Child1");
    page.Add<TfrxMemoView>().SetName("Helper1");
    report.Add<TfrxDialogPage>().SetName("Dialog1");
}

class ClassRoundTrip : public ::testing::TestWithParam<Fixture> {};

TEST_P(ClassRoundTrip, WrittenReadAndWrittenAgainGivesTheSameBytes) {
    const Fixture& fixture = GetParam();
    // Every report in this test uses the same fixed clock, so the dates written agree between the
    // reports compared.
    TfrxReport report(nullptr, [] { return 45000.5; });
    AddHelpers(report);
    TfrxComponent& object = PlaceObject(report, *fixture.Class);
    // Properties are changed first and the filler runs after, so the walk cannot overwrite the
    // defined data the filler sets.
    Perturber(report).Perturb(object);
    if (fixture.Fill) (*fixture.Fill)(object);

    const std::string written = SaveReportToString(report);
    {
        // A report built the same way but left unchanged must save differently; otherwise the walk
        // changed nothing and the round trip would prove little.
        TfrxReport plain(nullptr, [] { return 45000.5; });
        AddHelpers(plain);
        PlaceObject(plain, *fixture.Class);
        ASSERT_NE(SaveReportToString(plain), written) << "nothing was changed";
    }
    // Loading adds a data page, so the expected text is saved after adding one to the original,
    // while written keeps the bytes from before.
    frxEnsureDataPage(report);
    const std::string expected = SaveReportToString(report);
    TfrxReport loaded(nullptr, [] { return 45000.5; });
    ASSERT_TRUE(LoadReportFromBytes(loaded, written));
    // Loading must list no error, so every attribute written was accepted on the way back.
    EXPECT_TRUE(loaded.Errors.empty()) << ::testing::PrintToString(loaded.Errors);
    const std::string saved = SaveReportToString(loaded);
    EXPECT_EQ(saved, expected);

    // A second load and save of the reloaded text must give it back unchanged, now that it already
    // holds the data page.
    TfrxReport again(nullptr, [] { return 45000.5; });
    ASSERT_TRUE(LoadReportFromBytes(again, saved));
    EXPECT_EQ(SaveReportToString(again), saved);
}

// Each fixture becomes its own test, named by its label.
INSTANTIATE_TEST_SUITE_P(EveryClass, ClassRoundTrip, ::testing::ValuesIn(Fixtures()),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return info.param.Label; });

}  // namespace
}  // namespace frx
