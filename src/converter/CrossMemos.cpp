#include "converter/CrossMemos.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "converter/ConvertState.h"
#include "converter/Expressions.h"
#include "fr3model/CrossView.h"
#include "fr3model/Report.h"
#include "fr3xml/Assign.h"

namespace frx {

namespace {

// Which memos of the cross-tab a design object styles.
enum class Part { ColumnHeaders, RowHeaders, ColumnTotals, RowTotals, GrandColumnTotal, GrandRowTotal, Cells };

struct DesignObject {
    std::string_view Prefix;  // followed by the cross-tab's name
    Part Targets;
};

// In copying order: the grand totals come after the totals they override.
constexpr std::array kDesignObjects{
    DesignObject{"ColumnHeaderMemo", Part::ColumnHeaders},
    DesignObject{"RowHeaderMemo", Part::RowHeaders},
    DesignObject{"ColumnTotalMemo", Part::ColumnTotals},
    DesignObject{"RowTotalMemo", Part::RowTotals},
    DesignObject{"GrandColumnTotalMemo", Part::GrandColumnTotal},
    DesignObject{"GrandRowTotalMemo", Part::GrandRowTotal},
    DesignObject{"CellMemo", Part::Cells},
};

constexpr int kAllSides = ftLeft | ftRight | ftTop | ftBottom;

struct PassContext {
    TfrxConvertState& State;
    NameScope Scope;
    std::vector<TfrxCustomMemoView*> Used;  // design objects, each once, deleted at the end
};

std::vector<TfrxMemoView*> FirstMemos(const TfrxCustomCrossView::TMemoList& list, int count) {
    std::vector<TfrxMemoView*> out;
    const std::size_t n = std::min(list.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < n; ++i) out.push_back(list[i].get());
    return out;
}

std::vector<TfrxMemoView*> TargetMemos(const TfrxDBCrossView& cross, Part part) {
    switch (part) {
        case Part::ColumnHeaders: return FirstMemos(cross.ColumnMemos(), cross.ColumnLevels());
        case Part::RowHeaders: return FirstMemos(cross.RowMemos(), cross.RowLevels());
        case Part::ColumnTotals: return FirstMemos(cross.ColumnTotalMemos(), cross.ColumnLevels());
        case Part::RowTotals: return FirstMemos(cross.RowTotalMemos(), cross.RowLevels());
        case Part::GrandColumnTotal: return FirstMemos(cross.ColumnTotalMemos(), 1);
        case Part::GrandRowTotal: return FirstMemos(cross.RowTotalMemos(), 1);
        case Part::Cells: return FirstMemos(cross.CellMemos(), cross.CellLevels());
    }
    return {};
}

// Once per design object, however many memos it styles: converting a condition
// again would also convert brackets the first conversion kept.
void PrepareDesign(PassContext& pass, TfrxCustomMemoView& design) {
    design.StretchMode = TfrxStretchMode::smDontStretch;
    for (auto& highlight : design.Highlights()) ConvertBareExpressions(pass.Scope, highlight->Condition);
}

// The design object named so, prepared and listed for deletion, when it is a
// text object; anything else of that name is no design and stays.
TfrxCustomMemoView* FindDesign(PassContext& pass, const std::string& name) {
    TfrxComponent* found = pass.State.Report.FindObject(name);
    if (!found) return nullptr;
    auto* design = frxCast<TfrxCustomMemoView>(found);
    if (!design) {
        LogNote(pass.State, name + " is a " + std::string(found->ClassName()) +
                                ", not a text object: not used as a cross-tab design");
        return nullptr;
    }
    if (std::ranges::find(pass.Used, design) == pass.Used.end()) {
        PrepareDesign(pass, *design);
        pass.Used.push_back(design);
    }
    return design;
}

// The target takes the design's look and text. It keeps its visibility: the
// reader hid the totals the field lines ask for none, and a design object may
// be hidden on the FR2 page.
void CopyCrossMemo(PassContext& pass, const TfrxCustomMemoView& design, TfrxMemoView& target) {
    const bool visible = target.Visible();
    for (const AttributeProblem& p : AssignComponent(target, design))
        LogNote(pass.State, design.Name() + ": " + p.Name + " not copied into the cross-tab: " + p.Reason);
    target.SetVisible(visible);
}

// Stacked cell levels form one framed block: the first level keeps the top
// line, the last the bottom line. Without FR2's internal frame the block gets
// every side from the design; either way FR3 then draws the cross-tab's border.
void CopyCellDesign(PassContext& pass, TfrxDBCrossView& cross, TfrxCustomMemoView& design) {
    if (!cross.Border) design.Frame().Typ = kAllSides;
    const std::vector<TfrxMemoView*> cells = TargetMemos(cross, Part::Cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CopyCrossMemo(pass, design, *cells[i]);
        int& typ = cells[i]->Frame().Typ;
        if (i > 0) typ &= ~ftTop;
        if (i + 1 < cells.size()) typ &= ~ftBottom;
    }
    cross.Border = true;
}

void ConvertCrossView(PassContext& pass, TfrxDBCrossView& cross) {
    for (const DesignObject& row : kDesignObjects) {
        TfrxCustomMemoView* design = FindDesign(pass, std::string(row.Prefix) + cross.Name());
        if (!design) continue;
        if (row.Targets == Part::Cells) {
            CopyCellDesign(pass, cross, *design);
            continue;
        }
        for (TfrxMemoView* target : TargetMemos(cross, row.Targets)) CopyCrossMemo(pass, *design, *target);
    }
}

}  // namespace

void ConvertCrossMemos(TfrxConvertState& state) {
    PassContext pass{state, NameScopeOf(state), {}};
    for (TfrxComponent* object : state.Report.AllObjects())
        if (auto* cross = frxCast<TfrxDBCrossView>(object)) ConvertCrossView(pass, *cross);
    for (TfrxCustomMemoView* design : pass.Used) design->Parent()->DestroyChild(*design);
}

}  // namespace frx
