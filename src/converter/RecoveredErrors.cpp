/*
 * Turns a record's log entry into lines a user can act on, and collects them. RecordHeadline names
 * the record by number, offset, type, class and the object it made. RecoveredErrorLines puts that
 * headline before the recovered error and before each warning. RecoveredErrors::Record appends
 * those lines, then passes the entry on to the next log, if there is one. Notes never become
 * lines.
 */
#include "converter/RecoveredErrors.h"

#include "converter/PassLog.h"

namespace frx {

std::string RecordTypeName(int type) {
    switch (type) {
        case kPassesLogType: return "after reading: passes over the report";
        case 0: return "memo";
        case 1: return "picture";
        case 2: return "band";
        case 3: return "sub-report";
        case 4: return "line";
        case 10: return "add-in";
        case 252: return "report information";
        case 253: return "end marker";
        case 254: return "dictionary";
        case 255: return "page";
        default: return "type " + std::to_string(type);
    }
}

std::string RecordHeadline(const RecordLogEntry& e) {
    std::string text = "record ";
    // A number of 0 or less is left out, giving "record at offset 56 (page)" when no object was
    // created.
    if (e.Number > 0) text += std::to_string(e.Number) + " ";
    text += "at offset " + std::to_string(e.Offset) + " (" + RecordTypeName(e.Type);
    if (!e.ClassName.empty()) text += ", " + e.ClassName;
    // The object the record stands for, so that an error about it can be found.
    if (e.HasView && !e.View.Name.empty())
        text += ", object \"" + e.View.Name + "\"";
    else if (!e.Created.empty())
        text += ", " + e.Created.back();
    return text + ")";
}

std::vector<std::string> RecoveredErrorLines(const RecordLogEntry& entry) {
    std::vector<std::string> lines;
    if (entry.Result == RecordLogEntry::Outcome::Error) lines.push_back(RecordHeadline(entry) + ": " + entry.Error);
    for (const std::string& warning : entry.Warnings) lines.push_back(RecordHeadline(entry) + ": " + warning);
    return lines;
}

void RecoveredErrors::Record(const RecordLogEntry& entry) {
    for (std::string& line : RecoveredErrorLines(entry)) Lines.push_back(std::move(line));
    if (FNext) FNext->Record(entry);
}

}  // namespace frx
