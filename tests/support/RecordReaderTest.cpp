/*
 * Implements the fixture's helpers. The constructor points options at the fixture's own log and
 * application, so every conversion logs into log and resolves names through app. Convert clears
 * the log before converting into report, so the look-ups over log.Entries see only the last
 * conversion.
 */
#include "support/RecordReaderTest.h"

#include "fr3xml/Serializer.h"

namespace frx::test {

RecordReaderTest::RecordReaderTest() {
    options.Log = &log;
    options.Globals = &app;
}

void RecordReaderTest::Convert(const Fr2Builder& b) {
    // Without clearing, entries from an earlier Convert in the same test would be found as well.
    log.Entries.clear();
    const auto data = b.Data();
    ConvertFR2Report(report, data, options);
}

std::vector<const RecordLogEntry*> RecordReaderTest::Entries(int type) const {
    std::vector<const RecordLogEntry*> out;
    for (const RecordLogEntry& e : log.Entries)
        if (e.Type == type) out.push_back(&e);
    return out;
}

const RecordLogEntry& RecordReaderTest::Entry(int type, std::size_t index) const {
    const auto entries = Entries(type);
    // An index past the end throws with the type and index instead of reading outside the vector.
    if (index >= entries.size())
        throw std::logic_error("no record " + std::to_string(index) + " of type " + std::to_string(type));
    return *entries[index];
}

const RecordLogEntry& RecordReaderTest::EntryOf(std::string_view className) const {
    for (const RecordLogEntry& e : log.Entries)
        if (e.ClassName == className) return e;
    throw std::logic_error("no record of class " + std::string(className));
}

bool RecordReaderTest::HasNote(const RecordLogEntry& entry, std::string_view text) {
    for (const std::string& note : entry.Notes)
        if (note.find(text) != std::string::npos) return true;
    return false;
}

std::string RecordReaderTest::Notes(const RecordLogEntry& entry) {
    std::string out;
    for (const std::string& note : entry.Notes) out += note + "\n";
    return out;
}

std::string RecordReaderTest::Attrs(const TfrxPersistent& obj) const {
    return TfrxXMLSerializer(&report).ObjToXML(obj);
}

}  // namespace frx::test
