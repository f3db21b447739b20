#include "cli/RecordLogText.h"

#include "converter/PassLog.h"
#include "platform/FloatText.h"

namespace frx {

namespace {

std::string TypeName(int type) {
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

// Text on one line: line breaks shown as "\n".
std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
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

std::string RecordHeadline(const RecordLogEntry& e) {
    std::string text = "record ";
    if (e.Number > 0) text += std::to_string(e.Number) + " ";
    text += "at offset " + std::to_string(e.Offset) + " (" + TypeName(e.Type);
    if (!e.ClassName.empty()) text += ", " + e.ClassName;
    // The object the record stands for, so that an error about it can be found.
    if (e.HasView && !e.View.Name.empty())
        text += ", object \"" + e.View.Name + "\"";
    else if (!e.Created.empty())
        text += ", " + e.Created.back();
    return text + ")";
}

void PrintRecord(std::ostream& out, const RecordLogEntry& e) {
    out << '@' << e.Offset << "  " << TypeName(e.Type);
    if (!e.ClassName.empty()) out << ' ' << e.ClassName;
    if (e.PageIndex >= 0) out << "  page " << e.PageIndex;
    switch (e.Result) {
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
    PrintLines(out, "note", e.Notes);
    PrintLines(out, "warning", e.Warnings);
}

}  // namespace frx
