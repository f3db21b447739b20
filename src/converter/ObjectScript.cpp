/*
 * Turns an object's FR2 script into an FR3 event procedure appended to the report script, and
 * points the object's event property at that procedure.
 */
#include "converter/ObjectScript.h"

#include <stdexcept>
#include <string>

#include "converter/ReaderState.h"
#include "fr3model/Component.h"
#include "fr3model/Report.h"

namespace frx {

void WriteObjectScript(TfrxReaderState& state, TfrxComponent& component, std::string_view headTail) {
    const std::vector<std::string>& lines = state.View.Script.Lines;
    if (lines.empty()) return;

    // The event name is the part of headTail before its parameter list; for example, "OnX(Sender)"
    // gives OnX.
    const std::string eventName(headTail.substr(0, headTail.find('(')));
    const PropInfo* event = FindProp(component, eventName);
    if (!event || !event->Set || event->Kind != PropKind::String)
        throw std::invalid_argument(std::string(component.ClassName()) + " has no event " + eventName);

    const std::string& name = component.Name();
    std::vector<std::string>& script = state.Report.ScriptText.Lines;
    script.push_back("procedure " + name + std::string(headTail));
    script.push_back("begin");
    script.push_back("  with " + name + ", Engine do");
    script.push_back("  begin");
    // An FR2 script wrapped in "begin" ... "end" closes the procedure with its
    // own last line.
    const bool wrapped = lines.front() == "begin";
    if (!wrapped) script.push_back(lines.front());
    // Middle lines are copied as they stand; the first and last lines are handled apart because
    // they may be the wrapping begin and end.
    if (lines.size() > 2) script.insert(script.end(), lines.begin() + 1, lines.end() - 1);
    if (wrapped) {
        script.push_back("  end");
        script.push_back(lines.back() + ";");
    } else {
        if (lines.size() > 1) script.push_back(lines.back());
        script.push_back("  end");
        script.push_back("end;");
    }
    script.push_back("");

    // The property gets the procedure's name, which is the component name followed by the event
    // name.
    event->Set(component, PropValue(name + eventName));
}

}  // namespace frx
