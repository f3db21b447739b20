/*
 * Reads an FR2 query's parameters block, where each entry holds a type index, an unused word and a
 * counted expression string. Entries are matched by position to the parameter items the query
 * already has. Each type index maps through a fixed table; an unknown one is logged and taken as
 * ftString. Each expression is rewritten to FR3 form.
 */
#include "converter/QueryParamsReader.h"

#include <array>

#include "converter/ReaderState.h"
#include "fr3model/Query.h"
#include "platform/TextUtil.h"

namespace frx {

namespace {

// FR2 stores a parameter's data type as an index into this list.
constexpr std::array kFR2ParamTypes{
    TFieldType::ftBCD,      TFieldType::ftBoolean, TFieldType::ftCurrency, TFieldType::ftDate,
    TFieldType::ftDateTime, TFieldType::ftInteger, TFieldType::ftFloat,    TFieldType::ftSmallint,
    TFieldType::ftString,   TFieldType::ftTime,    TFieldType::ftWord,
};

constexpr std::string_view kDateSuffix = ".date";

TFieldType ParamType(TfrxReaderState& state, const TfrxParamItem& item, std::size_t index) {
    if (index < kFR2ParamTypes.size()) return kFR2ParamTypes[index];
    LogNote(state, "parameter " + item.Name + ": unknown data type index " + std::to_string(index) +
                       ", ftString used");
    return TFieldType::ftString;
}

bool IsOneCharacter(std::string_view text) {
    if (text.empty()) return false;
    std::size_t pos = 0;
    // Advancing past one code point lands on the end only when the text held exactly one, even one
    // of several bytes.
    NextCodePoint(text, pos);
    return pos == text.size();
}

}  // namespace

std::string ParamExpressionFromFR2(std::string_view expression) {
    std::string e = LowerAscii(expression);
    const std::size_t date = e.find(kDateSuffix);
    // "[T.Date]" leaves only "]" after ".date", so it becomes "t.date"; "[T.Name]" becomes
    // "<t.name>", and "[T.Date1]" becomes "<t.date1>".
    if (date != std::string::npos && IsOneCharacter(std::string_view(e).substr(date + kDateSuffix.size()))) {
        if (e.starts_with('[')) e.erase(0, 1);
        if (e.ends_with(']')) e.pop_back();
    } else {
        if (e.starts_with('[')) e.front() = '<';
        if (e.ends_with(']')) e.back() = '>';
    }
    return e;
}

void ReadQueryParams(TfrxReaderState& state, TfrxCustomQuery& query) {
    Fr2Stream& s = state.Stream;
    TfrxParams& params = query.Params();
    const std::size_t count = s.ReadWord();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t typeIndex = s.ReadWord();
        s.ReadWord();  // not used
        const std::string expression = s.ReadCountedString();
        // Entries past the items are still read, so the stream ends up after the block; they only
        // add to the count in the note below.
        if (i >= params.Count()) continue;
        TfrxParamItem& item = params[i];
        item.DataType = ParamType(state, item, typeIndex);
        item.Expression = ParamExpressionFromFR2(expression);
    }
    if (count > params.Count())
        LogNote(state, std::to_string(count - params.Count()) + " parameter entries beyond the " +
                           std::to_string(params.Count()) + " parameters of the SQL text dropped");
}

}  // namespace frx
