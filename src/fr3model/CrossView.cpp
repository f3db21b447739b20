#include "fr3model/CrossView.h"

#include <algorithm>

#include "fr3model/Filer.h"
#include "fr3model/Report.h"
#include "fr3model/ViewRows.h"
#include "fr3xml/Serializer.h"
#include "fr3xml/XmlDocument.h"

namespace frx {

namespace {

constexpr int kAllSides = ftLeft | ftRight | ftTop | ftBottom;

// How the memos of each list start out.
enum class MemoRole { Cell, CellHeader, Header, Total, Corner };

std::unique_ptr<TfrxMemoView> NewMemo(MemoRole role, std::size_t index) {
    auto m = std::make_unique<TfrxMemoView>(nullptr);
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
            m->SetText(index == 0 ? "Grand Total" : "Total");
            m->Font().SetStyle(fsBold);
            break;
    }
    m->AllowExpressions = role == MemoRole::Total;
    return m;
}

void GrowTo(TfrxCustomCrossView::TMemoList& list, int size, MemoRole role) {
    while (list.size() < static_cast<std::size_t>(std::max(size, 0))) list.push_back(NewMemo(role, list.size()));
}

}  // namespace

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
    };
    static const ClassInfo info("TfrxCustomCrossView", &TfrxView::StaticClassInfo(), props);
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
    static const ClassInfo info("TfrxDBCrossView", &TfrxCustomCrossView::StaticClassInfo(), props,
                                &CreateComponent<TfrxDBCrossView>);
    return info;
}

TfrxCustomCrossView::TfrxCustomCrossView(TfrxComponent* owner) : TfrxView(owner) {
    CellFunctions.fill(TfrxCrossFunction::cfSum);
    ColumnSort.fill(TfrxCrossSortOrder::soAscending);
    RowSort.fill(TfrxCrossSortOrder::soAscending);
    Frame().Typ = kAllSides;
    FillHolder().SetColor(16777215);  // white
    SetCellLevels(1);
    SetColumnLevels(1);
    SetRowLevels(1);
}

void TfrxCustomCrossView::SetCellLevels(int value) {
    FCellLevels = value;
    GrowMemoLists();
}

void TfrxCustomCrossView::SetColumnLevels(int value) {
    FColumnLevels = value;
    GrowMemoLists();
}

void TfrxCustomCrossView::SetRowLevels(int value) {
    FRowLevels = value;
    GrowMemoLists();
}

void TfrxCustomCrossView::GrowMemoLists() {
    GrowTo(FCellMemos, FCellLevels * (FRowLevels + 1) * (FColumnLevels + 1), MemoRole::Cell);
    GrowTo(FCellHeaderMemos, (std::max(FRowLevels, FColumnLevels) + 1) * FCellLevels, MemoRole::CellHeader);
    GrowTo(FColumnMemos, std::max(FColumnLevels, 1), MemoRole::Header);
    GrowTo(FColumnTotalMemos, std::max(FColumnLevels, 1), MemoRole::Total);
    GrowTo(FRowMemos, std::max(FRowLevels, 1), MemoRole::Header);
    GrowTo(FRowTotalMemos, std::max(FRowLevels, 1), MemoRole::Total);
    GrowTo(FCornerMemos, FRowLevels + 3, MemoRole::Corner);
}

std::string TfrxCustomCrossView::SaveMemos() const {
    TfrxXMLDocument doc;
    TfrxXMLItem& root = doc.Root();
    root.Name = "cross";
    auto addMemos = [this, &root](const char* name, const TMemoList& memos) {
        TfrxXMLItem& list = root.Add(name);
        for (const auto& memo : memos) TfrxXMLSerializer(Report()).WriteRootComponent(*memo, true, list.Add());
    };
    addMemos("cellmemos", FCellMemos);
    addMemos("cellheadermemos", FCellHeaderMemos);
    addMemos("columnmemos", FColumnMemos);
    addMemos("columntotalmemos", FColumnTotalMemos);
    addMemos("cornermemos", FCornerMemos);
    addMemos("rowmemos", FRowMemos);
    addMemos("rowtotalmemos", FRowTotalMemos);
    // Each entry as an "item" element whose attribute text is the ordinal alone.
    auto addOrdinals = [&root](const char* name, const auto& values, std::size_t count) {
        TfrxXMLItem& list = root.Add(name);
        count = std::min(count, values.size());
        for (std::size_t i = 0; i < count; ++i) list.Add("item").Text = std::to_string(static_cast<int>(values[i]));
    };
    addOrdinals("cellfunctions", CellFunctions, static_cast<std::size_t>(std::max(FCellLevels, 0)));
    addOrdinals("columnsort", ColumnSort, FColumnMemos.size());
    addOrdinals("rowsort", RowSort, FRowMemos.size());
    return doc.SaveToString();
}

void TfrxCustomCrossView::DefineProperties(TFiler& filer) const {
    filer.DefineBinaryProperty("Memos", true, [this](std::string& out) { out = SaveMemos(); });
}

}  // namespace frx
