#pragma once
// FR2 object scripts as event procedures of the FR3 report script.
#include <string_view>

namespace frx {

class TfrxComponent;
class TfrxReaderState;

// Head tails: the event's name and its parameters.
inline constexpr std::string_view kOnBeforePrintHead = "OnBeforePrint(Sender: TfrxComponent);";
inline constexpr std::string_view kOnShowHead = "OnShow(Sender: TfrxComponent);";
inline constexpr std::string_view kOnClickHead = "OnClick(Sender: TfrxComponent);";

// Appends to the report's ScriptText a procedure named after the component and
// the event of `headTail` that runs the record's script lines (View.Script)
// verbatim, and sets that event property of the component to the procedure's
// name. Nothing happens when the record has no script lines. Throws
// std::invalid_argument when the component has no such event property.
void WriteObjectScript(TfrxReaderState& state, TfrxComponent& component, std::string_view headTail);

}  // namespace frx
