/*
 * Reads the FR2 dictionary record into the report's variables and replaces the variables the
 * report had. Newer records start with a marker word of -1 or -2 and hold three variable lists.
 * Older records hold a table of aliases followed by a memo of variable and category lines. In both
 * layouts the result is normalised so that category names carry a leading blank and variable names
 * do not.
 */
#include "converter/RecordReaders.h"

#include "converter/Fr2Names.h"
#include "converter/ReaderState.h"
#include "fr3model/Report.h"

namespace frx {

namespace {

void ReadVariableList(Fr2Stream& s, TfrxVariables& list) {
    // A zero or negative count reads nothing.
    const std::int32_t count = s.ReadInt();
    // Each entry holds at least two counted strings, so a count the rest of the
    // stream cannot fill fails on its first short read, not on allocation.
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name = s.ReadCountedString();
        list.SetVariable(name, TVariant(s.ReadCountedString()));
    }
}

// A length byte (0 to 255) followed by that many bytes, decoded with the stream's ANSI code page.
std::string ReadShortString(Fr2Stream& s) {
    const std::uint8_t n = s.ReadByte();
    return s.Ansi().Decode(s.ReadBytes(n));
}

TVariant AliasValue(int kind, std::int32_t index, const std::string& s1, const std::string& s2) {
    // Kind 1 yields a field reference s1."s2". Kind 2 yields s2 itself for index 1 and otherwise a
    // name from FR2SpecialVars. Unknown kinds and out-of-range indexes give an empty value.
    if (kind == 1) return TVariant(s1 + ".\"" + s2 + "\"");
    if (kind == 2) {
        if (index == 1) return TVariant(s2);
        if (index >= 0 && index < static_cast<std::int32_t>(FR2SpecialVars.size()))
            return TVariant(std::string(FR2SpecialVars[static_cast<std::size_t>(index)]));
    }
    return TVariant(std::string());
}

void ReadOldDictionary(Fr2Stream& s, TfrxVariables& result) {
    TfrxVariables aliases;
    const std::int32_t count = s.ReadInt();
    for (std::int32_t i = 0; i < count; ++i) {
        const int kind = s.ReadByte();
        const std::int32_t index = s.ReadInt();
        const std::string s1 = ReadShortString(s);
        const std::string s2 = ReadShortString(s);
        const std::string s3 = ReadShortString(s);
        // Keys get a leading blank so that they match the memo's variable lines, which start with
        // one.
        aliases.SetVariable(" " + s3, AliasValue(kind, index, s1, s2));
    }
    TStringList lines;
    s.ReadFRMemo(lines);
    for (const std::string& line : lines.Lines) {
        if (!line.empty() && line[0] != ' ')
            result.SetVariable(line, TVariant(std::string()));  // a category, old convention
        else
            result.SetVariable(line, aliases.GetVariable(line));
    }
}

void ToggleCategoryPrefix(TfrxVariables& list) {
    for (auto& item : list) {
        std::string& name = item->Name;
        if (name.empty()) continue;
        name = name[0] == ' ' ? name.substr(1) : " " + name;
    }
}

}  // namespace

void ReadDictionary(TfrxReaderState& state) {
    Fr2Stream& s = state.Stream;
    TfrxVariables result;
    // The word is read as signed so that the markers compare as -1 and -2.
    const auto marker = static_cast<std::int16_t>(s.ReadWord());
    if (marker == -1 || marker == -2) {
        TfrxVariables aliases, bandSources;
        ReadVariableList(s, result);
        // The aliases and band sources are read only to move past them; they are discarded.
        ReadVariableList(s, aliases);
        ReadVariableList(s, bandSources);
    } else {
        // No marker: the position steps back over the two bytes so the old layout is read from its
        // start.
        s.Seek(s.Position() - 2);
        ReadOldDictionary(s, result);
    }
    // Only the first entry decides: when it has no leading blank, every name is flipped, e.g.
    // ["Cat", " Sum"] becomes [" Cat", "Sum"]. An empty list, an empty first name or a first name
    // that already starts with a blank leaves every name unchanged.
    if (result.Count() > 0 && !result[0].Name.empty() && result[0].Name[0] != ' ') ToggleCategoryPrefix(result);
    state.Report.Variables = result;
}

}  // namespace frx
