/*
 * Reads an FR2 cross-tab add-in record into an FR3 database cross-tab. Flags and widths come
 * first, with later blocks present only from certain minor versions on. Then the first four text
 * lines, decoded with the ANSI code page, set the data set and the row, column and cell fields. A
 * "+" on a row or column item shows the total memo of its level, and a "+" suffix on a cell item
 * picks the aggregate function. Items past the cross-tab's level limit are dropped with a note,
 * and a record with fewer than four text lines leaves the fields unset.
 */
#include "converter/CrossViewReader.h"

#include <array>
#include <optional>

#include "converter/Fr2Versions.h"
#include "converter/NewView.h"
#include "converter/ReaderState.h"
#include "converter/RecordReaders.h"
#include "fr3model/CrossView.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// Text lines: data set, row fields, column fields, cell fields.
constexpr std::size_t kFieldLineCount = 4;

struct NamedFunction {
    std::string_view Name;
    TfrxCrossFunction Function;
};
constexpr std::array kCellFunctions{
    NamedFunction{"sum", TfrxCrossFunction::cfSum},     NamedFunction{"avg", TfrxCrossFunction::cfAvg},
    NamedFunction{"min", TfrxCrossFunction::cfMin},     NamedFunction{"max", TfrxCrossFunction::cfMax},
    NamedFunction{"count", TfrxCrossFunction::cfCount},
};

// Compares exactly against a suffix CellFunctionName already lower-cased. For example, "Qty+Avg"
// gives "avg" and cfAvg, while "Qty+median" matches nothing and the caller logs it.
std::optional<TfrxCrossFunction> CellFunctionByName(std::string_view name) {
    for (const NamedFunction& f : kCellFunctions)
        if (f.Name == name) return f.Function;
    return std::nullopt;
}

// FR3 keeps functions and sort orders for a fixed number of levels; items
// beyond that have nowhere to go.
std::vector<std::string> FieldItems(TfrxReaderState& state, const std::string& line, std::string_view what) {
    std::vector<std::string> items = SplitFieldLine(line);
    const auto max = static_cast<std::size_t>(TfrxCustomCrossView::kMaxLevels);
    // Cutting here keeps each level count set from this vector within kMaxLevels, and it also
    // bounds the indexes into the total memos and cell functions.
    if (items.size() > max) {
        LogNote(state, std::string(what) + ": " + std::to_string(items.size()) + " items, only the first " +
                           std::to_string(max) + " kept");
        items.resize(max);
    }
    return items;
}

// Row or column fields. The total memo i + 1 sums up level i, so the mark of
// the last item has no memo to act on.
void ApplyHeaderFields(const std::vector<std::string>& items, TStringList& fields,
                       const TfrxCustomCrossView::TMemoList& totalMemos) {
    fields.Clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        fields.Add(SplitFieldName(items[i]));
        // With items "Region+" and "City", memo 1 is shown for Region, and City, the last item,
        // touches no memo.
        if (i + 1 < items.size()) totalMemos.at(i + 1)->SetVisible(HasTotalMark(items[i]));
    }
}

void ApplyCellFields(TfrxReaderState& state, const std::vector<std::string>& items, TfrxDBCrossView& cross) {
    cross.CellFields.Clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        cross.CellFields.Add(SplitFieldName(items[i]));
        const std::string name = CellFunctionName(items[i]);
        // An item without "+" keeps the cross-tab's default function for that level.
        if (name.empty()) continue;
        if (const auto function = CellFunctionByName(name))
            cross.CellFunctions[i] = *function;
        else
            LogNote(state, "cell field \"" + items[i] + "\": unknown function \"" + name + "\", the default kept");
    }
}

void ApplyFieldLines(TfrxReaderState& state, TfrxDBCrossView& cross, const std::vector<std::string>& lines) {
    // The data set name is set as decoded, with no change to its form.
    cross.SetDataSetName(lines[0]);

    const auto rows = FieldItems(state, lines[1], "row fields");
    cross.SetRowLevels(static_cast<int>(rows.size()));
    ApplyHeaderFields(rows, cross.RowFields, cross.RowTotalMemos());

    const auto columns = FieldItems(state, lines[2], "column fields");
    cross.SetColumnLevels(static_cast<int>(columns.size()));
    ApplyHeaderFields(columns, cross.ColumnFields, cross.ColumnTotalMemos());

    const auto cells = FieldItems(state, lines[3], "cell fields");
    cross.SetCellLevels(static_cast<int>(cells.size()));
    ApplyCellFields(state, cells, cross);
}

}  // namespace

std::vector<std::string> SplitFieldLine(std::string_view line) {
    std::vector<std::string> items;
    while (!line.empty()) {
        const std::size_t end = line.find(';');
        items.emplace_back(line.substr(0, end));
        // With "A;B;", the line is empty after the last ";" and the loop stops, giving A and B;
        // "A;;B" gives A, an empty item and B.
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    }
    return items;
}

std::string SplitFieldName(std::string_view item) { return std::string(item.substr(0, item.find('+'))); }

bool HasTotalMark(std::string_view item) { return item.find('+') != std::string_view::npos; }

std::string CellFunctionName(std::string_view item) {
    const std::size_t plus = item.find('+');
    if (plus == std::string_view::npos) return {};
    const std::string suffix = LowerAscii(item.substr(plus + 1));
    // "Qty+" gives "sum" and "Qty+Max" gives "max".
    return suffix.empty() ? "sum" : suffix;
}

void ReadCrossView(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    auto& cross = ReadNewView<TfrxDBCrossView>(state);

    cross.Border = s.ReadBool();         // FR2 InternalFrame
    cross.RepeatHeaders = s.ReadBool();  // FR2 RepeatCaptions
    cross.GapY = 1;
    cross.SetVisible(true);
    s.ReadBool();  // ShowHeader: not used

    // Each optional block is read only when the minor version reaches its threshold, in this
    // order, so the byte layout follows the version.
    const int minor = state.View.LVersion;
    if (minor >= Fr2MinorVersion::CrossGrandTotal) {
        // FR2 stores one flag, which here turns on both the column and the row grand totals.
        const bool grandTotal = s.ReadBool();
        cross.ShowColumnTotal = grandTotal;
        cross.ShowRowTotal = grandTotal;
        cross.MaxWidth = s.ReadInt();  // FR2 DataWidth
        s.ReadInt();                    // HeaderWidth: not used
    }
    if (minor >= Fr2MinorVersion::CrossDictionary) {
        s.ReadCountedString();  // Dictionary: not used
        s.ReadInt();            // MaxNameLen: not used
    }
    if (minor >= Fr2MinorVersion::CrossDataCaption) s.ReadCountedString();  // DataCaption: not used

    const std::vector<std::string>& raw = state.View.MemoBytes;
    // When there are fewer than four lines, the data set and fields stay as the new view left them
    // and no note is logged.
    if (raw.size() < kFieldLineCount) return;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kFieldLineCount; ++i) lines.push_back(s.Ansi().Decode(raw[i]));
    ApplyFieldLines(state, cross, lines);
}

}  // namespace frx
