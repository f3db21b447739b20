#pragma once
// Cross-tabs: values of a data set laid out by row and column fields, with cell,
// header, total and corner memos that give each part its look.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fr3model/ComponentList.h"
#include "fr3model/Memo.h"

namespace frx {

enum class TfrxCrossFunction { cfNone, cfSum, cfMin, cfMax, cfAvg, cfCount };
enum class TfrxCrossSortOrder { soAscending, soDescending, soNone, soGrouping };

class TfrxCustomCrossView;

// The styling memos, cell functions and sort orders of a cross-tab: the document
// with root "cross" that the cross-tab keeps as its defined data "Memos".
class TfrxCrossMemos : public TfrxPersistent {
    FRX_CLASS_INFO
public:
    using TMemoList = TfrxComponentList<TfrxMemoView>;

    explicit TfrxCrossMemos(TfrxCustomCrossView& view) : FView(view) {}
    TfrxCrossMemos(const TfrxCrossMemos&) = delete;
    TfrxCrossMemos& operator=(const TfrxCrossMemos&) = delete;

    TMemoList Cell, CellHeader, Column, ColumnTotal, Corner, Row, RowTotal;

    // One ordinal per cell level, resp. per column and row memo; read ones
    // beyond the levels a cross-tab can have are dropped.
    std::vector<std::int64_t> CellFunctions() const;
    void SetCellFunctions(const std::vector<std::int64_t>& v);
    std::vector<std::int64_t> ColumnSort() const;
    void SetColumnSort(const std::vector<std::int64_t>& v);
    std::vector<std::int64_t> RowSort() const;
    void SetRowSort(const std::vector<std::int64_t>& v);

private:
    TfrxCustomCrossView& FView;
};

class TfrxCustomCrossView : public TfrxView {
    FRX_CLASS_INFO
public:
    static constexpr int kMaxLevels = 32;
    using TMemoList = TfrxCrossMemos::TMemoList;

    // Framed on all sides on white, with one cell, column and row level.
    explicit TfrxCustomCrossView(TfrxComponent* owner);

    double AddHeight = 0;
    double AddWidth = 0;
    bool AllowDuplicates = true;
    bool AutoSize = true;
    bool Border = true;
    int DefHeight = 0;
    bool DownThenAcross = false;
    int GapX = 3;
    int GapY = 3;
    bool JoinEqualCells = false;
    bool KeepTogether = false;
    bool KeepRowsTogether = false;
    int MaxWidth = 200;
    int MinWidth = 0;
    double NextCrossGap = 0;
    bool PlainCells = false;
    bool RepeatHeaders = true;
    bool ShowColumnHeader = true;
    bool ShowColumnTotal = true;
    bool ShowCorner = true;
    bool ShowRowHeader = true;
    bool ShowRowTotal = true;
    bool ShowTitle = true;
    bool SuppressNullRecords = true;
    std::string OnCalcHeight;
    std::string OnCalcWidth;
    std::string OnPrintCell;
    std::string OnPrintColumnHeader;
    std::string OnPrintRowHeader;

    // Per cell level, resp. per column and row level.
    std::array<TfrxCrossFunction, kMaxLevels> CellFunctions;
    std::array<TfrxCrossSortOrder, kMaxLevels> ColumnSort;
    std::array<TfrxCrossSortOrder, kMaxLevels> RowSort;

    // Each stores the count and adds the memos the new levels need; the memo
    // lists only grow. A count outside 0 to kMaxLevels throws std::out_of_range:
    // no cross-tab has more levels than it keeps functions and sort orders for.
    int CellLevels() const { return FCellLevels; }
    void SetCellLevels(int value);
    int ColumnLevels() const { return FColumnLevels; }
    void SetColumnLevels(int value);
    int RowLevels() const { return FRowLevels; }
    void SetRowLevels(int value);

    TfrxCustomCrossView* NextCross() const { return FNextCross; }
    void SetNextCross(TfrxCustomCrossView* v) { FNextCross = v; }

    // The styling memos; none of them is part of the component tree.
    const TMemoList& CellMemos() const { return FMemos.Cell; }
    const TMemoList& CellHeaderMemos() const { return FMemos.CellHeader; }
    const TMemoList& ColumnMemos() const { return FMemos.Column; }
    const TMemoList& ColumnTotalMemos() const { return FMemos.ColumnTotal; }
    const TMemoList& CornerMemos() const { return FMemos.Corner; }
    const TMemoList& RowMemos() const { return FMemos.Row; }
    const TMemoList& RowTotalMemos() const { return FMemos.RowTotal; }
    // All of them with the functions and sort orders, kept as defined data "Memos".
    const TfrxCrossMemos& Memos() const { return FMemos; }

private:
    void GrowMemoLists();

    int FCellLevels = 0;
    int FColumnLevels = 0;
    int FRowLevels = 0;
    TfrxCustomCrossView* FNextCross = nullptr;
    TfrxCrossMemos FMemos{*this};
};

// The cross-tab over the records of a data set.
class TfrxDBCrossView : public TfrxCustomCrossView {
    FRX_CLASS_INFO
public:
    using TfrxCustomCrossView::TfrxCustomCrossView;

    TStringList CellFields;    // one data field per cell level
    TStringList ColumnFields;  // per column level
    TStringList RowFields;     // per row level
};

}  // namespace frx
