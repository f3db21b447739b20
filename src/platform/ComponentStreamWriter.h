#pragma once
// The binary component stream ("TPF0"), as platform components such as the chart
// save themselves: the signature, then per component its class name and name,
// its properties (name and tagged value) up to an end-of-list mark, its child
// components and another end-of-list mark. Names are short strings (one length
// byte); values use the tags of the binary property encoding.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace frx {

class TComponentStreamWriter {
public:
    TComponentStreamWriter();  // writes the signature

    // Starts a component; its properties follow.
    void BeginComponent(std::string_view className, std::string_view name);
    // Ends the property list; child components follow.
    void EndProperties();
    // Ends the child list and so the component.
    void EndComponent();

    void WriteInteger(std::string_view prop, std::int64_t value);
    void WriteBoolean(std::string_view prop, bool value);
    // An enumeration value or a named constant, by its identifier.
    void WriteIdent(std::string_view prop, std::string_view ident);
    // A string list, as a list of strings.
    void WriteStrings(std::string_view prop, const std::vector<std::string>& lines);

    const std::string& Bytes() const { return FBytes; }

private:
    void WriteShortString(std::string_view s);
    void WriteTag(std::uint8_t tag);

    std::string FBytes;
};

}  // namespace frx
