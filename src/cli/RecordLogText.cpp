/*
 * Formats one conversion log entry as text. The first line holds the offset, record type, class,
 * page and outcome. Indented lines follow for the page fields, the view fields with their text and
 * script, and then the notes and warnings. OneLine collapses multi-line text so that each printed
 * item stays on one line.
 */
#include "cli/RecordLogText.h"

#include "converter/RecoveredErrors.h"
#include "platform/FloatText.h"

namespace frx {

namespace {

// Text on one line: line breaks shown as "\n".
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Carriage returns are dropped, so "a", CR, LF, "b" prints as a\nb.
        if (c == '\r') continue;
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

void PrintLines(std::ostream& out, const char* label, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << "    " << label << ": " << OneLine(line) << '\n';
}

std::string Mm(double v) { return FloatToText(v); }

}  // namespace

void PrintRecord(std::ostream& out, const RecordLogEntry& e) {
    out << '@' << e.Offset << "  " << RecordTypeName(e.Type);
    if (!e.ClassName.empty()) out << ' ' << e.ClassName;
    // A negative page index means the entry has no page.
    if (e.PageIndex >= 0) out << "  page " << e.PageIndex;
    switch (e.Result) {
        // A record that was only read adds nothing to the first line. Created lists each created
        // item after an arrow.
        case RecordLogEntry::Outcome::Read: break;
        case RecordLogEntry::Outcome::Created:
            for (const std::string& c : e.Created) out << "  -> " << c;
            break;
        case RecordLogEntry::Outcome::Skipped: out << "  skipped: no reader for this record"; break;
        case RecordLogEntry::Outcome::Error: out << "  error: " << e.Error; break;
    }
    out << '\n';
    if (e.HasPage) {
        const PageLogFields& p = e.Page;
        // The four margins print in the order of the Margins array, indices 0 to 3.
        out << "    " << (p.Dialog ? "dialog form" : "report page") << ", paper " << p.PaperSize << ' '
            << Mm(p.PaperWidth) << " x " << Mm(p.PaperHeight) << " mm, margins " << Mm(p.Margins[0]) << ' '
            << Mm(p.Margins[1]) << ' ' << Mm(p.Margins[2]) << ' ' << Mm(p.Margins[3]) << " mm, "
            << (p.Landscape ? "landscape" : "portrait") << '\n';
    }
    if (e.HasView) {
        const ViewLogFields& v = e.View;
        out << "    name \"" << v.Name << "\" at " << v.Left << ',' << v.Top << " size " << v.Width << " x "
            << v.Height << ", flags " << v.Flags << ", " << (e.Type == 2 ? "band type " : "frame ") << v.FrameTyp
            << ", frame width " << FloatToText(v.FrameWidth) << " colour " << v.FrameColor << " style "
            << v.FrameStyle << ", fill " << v.FillColor << '\n';
        PrintLines(out, "text", v.Text);
        PrintLines(out, "script", v.Script);
    }
    // Notes and warnings print for every entry, after any page or view lines.
    PrintLines(out, "note", e.Notes);
    PrintLines(out, "warning", e.Warnings);
}

}  // namespace frx
