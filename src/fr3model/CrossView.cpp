/*
 * Builds the default styling memos of a cross-tab and the property tables that persist the
 * cross-tab and its memo document. Each level setter checks the range 0 to kMaxLevels and then
 * grows every memo list to the size the current counts need, with memos created with defaults by
 * their role; the lists never shrink. The memo document's function and sort properties convert
 * between the cross-tab's fixed arrays and lists of ordinals, writing as many entries as the
 * levels or memo lists call for and dropping read entries past the arrays' end.
 */
#include "fr3model/CrossView.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "fr3model/ViewRows.h"

namespace frx {

namespace {

constexpr int kAllSides = ftLeft | ftRight | ftTop | ftBottom;

// How the memos of each list start out.
enum class MemoRole { Cell, CellHeader, Header, Total, Corner };

std::unique_ptr<TfrxMemoView> NewMemo(MemoRole role, std::size_t index) {
    // The memo is created without owner, since the memo lists live outside the component tree.
    auto m = std::make_unique<TfrxMemoView>(nullptr);
    // No styling memo can be deleted, and header memos cannot be edited either.
    m->SetRestrictions(role == MemoRole::Header ? rfDontDelete | rfDontEdit : rfDontDelete);
    m->Frame().Typ = kAllSides;
    m->VAlign = TfrxVAlign::vaCenter;
    switch (role) {
        case MemoRole::Cell: m->HAlign = TfrxHAlign::haRight; break;
        case MemoRole::CellHeader: break;
        case MemoRole::Header:
        case MemoRole::Corner: m->HAlign = TfrxHAlign::haCenter; break;
        case MemoRole::Total:
            m->HAlign = TfrxHAlign::haCenter;
            // The first total memo of a list, at index 0, reads "Grand Total"; the later ones read
            // "Total".
            m->SetText(index == 0 ? "Grand Total" : "Total");
            m->Font().SetStyle(fsBold);
            break;
    }
    // Only total memos evaluate expressions in their text.
    m->AllowExpressions = role == MemoRole::Total;
    return m;
}

// Ordinals of the first `count` entries.
template <class Array>
std::vector<std::int64_t> OrdinalsOf(const Array& values, std::size_t count) {
    std::vector<std::int64_t> out;
    // `count` is capped at the array size, so at most kMaxLevels ordinals are written.
    count = std::min(count, values.size());
    for (std::size_t i = 0; i < count; ++i) out.push_back(static_cast<std::int64_t>(values[i]));
    return out;
}

template <class Array>
void SetOrdinals(Array& values, const std::vector<std::int64_t>& ordinals) {
    using Value = typename Array::value_type;
    // Copies as many entries as both sides have: extra read ordinals are dropped, and entries past
    // the read ones keep their current values.
    for (std::size_t i = 0; i < std::min(ordinals.size(), values.size()); ++i)
        values[i] = static_cast<Value>(ordinals[i]);
}

void GrowTo(TfrxCustomCrossView::TMemoList& list, int size, MemoRole role) {
    while (list.size() < static_cast<std::size_t>(std::max(size, 0))) list.push_back(NewMemo(role, list.size()));
}

}  // namespace

using CM = TfrxCrossMemos;
const ClassInfo& TfrxCrossMemos::StaticClassInfo() {
    static const PropInfo props[] = {
        Components<&CM::Cell>("cellmemos"),
        Components<&CM::CellHeader>("cellheadermemos"),
        Components<&CM::Column>("columnmemos"),
        Components<&CM::ColumnTotal>("columntotalmemos"),
        Components<&CM::Corner>("cornermemos"),
        Components<&CM::Row>("rowmemos"),
        Components<&CM::RowTotal>("rowtotalmemos"),
        Ordinals<&CM::CellFunctions, &CM::SetCellFunctions>("cellfunctions"),
        Ordinals<&CM::ColumnSort, &CM::SetColumnSort>("columnsort"),
        Ordinals<&CM::RowSort, &CM::SetRowSort>("rowsort"),
    };
    // The memo document has no parent class; its properties are the seven memo lists and the three
    // ordinal arrays.
    static const ClassInfo& info = *new ClassInfo("cross", nullptr, props);
    return info;
}

std::vector<std::int64_t> TfrxCrossMemos::CellFunctions() const {
    // One function per cell level; a negative count gives none.
    return OrdinalsOf(FView.CellFunctions, static_cast<std::size_t>(std::max(FView.CellLevels(), 0)));
}
void TfrxCrossMemos::SetCellFunctions(const std::vector<std::int64_t>& v) { SetOrdinals(FView.CellFunctions, v); }
// The sort entries follow the memo list sizes, not the current levels: once 3 column levels are
// reduced to 1, the three column memos remain, so three sort orders are still written.
std::vector<std::int64_t> TfrxCrossMemos::ColumnSort() const { return OrdinalsOf(FView.ColumnSort, Column.size()); }
void TfrxCrossMemos::SetColumnSort(const std::vector<std::int64_t>& v) { SetOrdinals(FView.ColumnSort, v); }
std::vector<std::int64_t> TfrxCrossMemos::RowSort() const { return OrdinalsOf(FView.RowSort, Row.size()); }
void TfrxCrossMemos::SetRowSort(const std::vector<std::int64_t>& v) { SetOrdinals(FView.RowSort, v); }

using X = TfrxCustomCrossView;
const ClassInfo& TfrxCustomCrossView::StaticClassInfo() {
    static const PropInfo props[] = {
        Float<&X::AddHeight>("AddHeight"),
        Float<&X::AddWidth>("AddWidth"),
        Bool<&X::AllowDuplicates>("AllowDuplicates", true),
        Bool<&X::AutoSize>("AutoSize", true),
        Bool<&X::Border>("Border", true),
        Int<&X::CellLevels, &X::SetCellLevels>("CellLevels", 1),
        Int<&X::ColumnLevels, &X::SetColumnLevels>("ColumnLevels", 1),
        Int<&X::DefHeight>("DefHeight", 0),
        Bool<&X::DownThenAcross>("DownThenAcross"),
        Int<&X::GapX>("GapX", 3),
        Int<&X::GapY>("GapY", 3),
        Bool<&X::JoinEqualCells>("JoinEqualCells", false),
        Bool<&X::KeepTogether>("KeepTogether", false),
        Bool<&X::KeepRowsTogether>("KeepRowsTogether", false),
        Int<&X::MaxWidth>("MaxWidth", 200),
        Int<&X::MinWidth>("MinWidth", 0),
        Ref<&X::NextCross, &X::SetNextCross>("NextCross"),
        Float<&X::NextCrossGap>("NextCrossGap"),
        Bool<&X::PlainCells>("PlainCells", false),
        Bool<&X::RepeatHeaders>("RepeatHeaders", true),
        Int<&X::RowLevels, &X::SetRowLevels>("RowLevels", 1),
        Bool<&X::ShowColumnHeader>("ShowColumnHeader", true),
        Bool<&X::ShowColumnTotal>("ShowColumnTotal", true),
        Bool<&X::ShowCorner>("ShowCorner", true),
        Bool<&X::ShowRowHeader>("ShowRowHeader", true),
        Bool<&X::ShowRowTotal>("ShowRowTotal", true),
        Bool<&X::ShowTitle>("ShowTitle", true),
        Bool<&X::SuppressNullRecords>("SuppressNullRecords", true),
        Str<&X::OnCalcHeight>("OnCalcHeight"),
        Str<&X::OnCalcWidth>("OnCalcWidth"),
        Str<&X::OnPrintCell>("OnPrintCell"),
        Str<&X::OnPrintColumnHeader>("OnPrintColumnHeader"),
        Str<&X::OnPrintRowHeader>("OnPrintRowHeader"),
        InData(Nested<&X::Memos, nullptr>("Memos")),
    };
    static const ClassInfo& info = *new ClassInfo("TfrxCustomCrossView", &TfrxView::StaticClassInfo(), props);
    return info;
}

using D = TfrxDBCrossView;
const ClassInfo& TfrxDBCrossView::StaticClassInfo() {
    static const PropInfo props[] = {
        Strings<&D::CellFields>("CellFields"),
        Strings<&D::ColumnFields>("ColumnFields"),
        view_rows::DataSet,
        view_rows::DataSetName,
        Strings<&D::RowFields>("RowFields"),
    };
    // Only the data-set cross-tab registers a factory; the base class registers none.
    static const ClassInfo& info = *new ClassInfo("TfrxDBCrossView", &TfrxCustomCrossView::StaticClassInfo(), props,
                                &CreateComponent<TfrxDBCrossView>);
    return info;
}

TfrxCustomCrossView::TfrxCustomCrossView(TfrxComponent* owner) : TfrxView(owner) {
    CellFunctions.fill(TfrxCrossFunction::cfSum);
    ColumnSort.fill(TfrxCrossSortOrder::soAscending);
    RowSort.fill(TfrxCrossSortOrder::soAscending);
    Frame().Typ = kAllSides;
    FillHolder().SetColor(16777215);  // white
    // The counts start at 0, so each setter grows the lists for the counts set so far; after all
    // three, there are 4 cell memos, 2 cell headers, 1 memo in each header and total list, and 4
    // corner memos.
    SetCellLevels(1);
    SetColumnLevels(1);
    SetRowLevels(1);
}

namespace {

int CheckedLevels(int value) {
    // 0 and kMaxLevels are both accepted; the setters store a value only after this check, so a
    // throwing call leaves the count unchanged.
    if (value < 0 || value > TfrxCustomCrossView::kMaxLevels)
        throw std::out_of_range("cross-tab levels " + std::to_string(value) + " outside 0 to " +
                                std::to_string(TfrxCustomCrossView::kMaxLevels));
    return value;
}

}  // namespace

void TfrxCustomCrossView::SetCellLevels(int value) {
    FCellLevels = CheckedLevels(value);
    GrowMemoLists();
}

void TfrxCustomCrossView::SetColumnLevels(int value) {
    FColumnLevels = CheckedLevels(value);
    GrowMemoLists();
}

void TfrxCustomCrossView::SetRowLevels(int value) {
    FRowLevels = CheckedLevels(value);
    GrowMemoLists();
}

void TfrxCustomCrossView::GrowMemoLists() {
    // The cell memo count is cell levels times (row levels + 1) times (column levels + 1): for 2,
    // 2 and 3 levels that is 2 × 3 × 4 = 24.
    GrowTo(FMemos.Cell, FCellLevels * (FRowLevels + 1) * (FColumnLevels + 1), MemoRole::Cell);
    GrowTo(FMemos.CellHeader, (std::max(FRowLevels, FColumnLevels) + 1) * FCellLevels, MemoRole::CellHeader);
    // Header and total lists keep at least one memo, even at zero levels.
    GrowTo(FMemos.Column, std::max(FColumnLevels, 1), MemoRole::Header);
    GrowTo(FMemos.ColumnTotal, std::max(FColumnLevels, 1), MemoRole::Total);
    GrowTo(FMemos.Row, std::max(FRowLevels, 1), MemoRole::Header);
    GrowTo(FMemos.RowTotal, std::max(FRowLevels, 1), MemoRole::Total);
    // Row levels + 3 corner memos: 4 corner memos for one row level.
    GrowTo(FMemos.Corner, FRowLevels + 3, MemoRole::Corner);
}

}  // namespace frx
