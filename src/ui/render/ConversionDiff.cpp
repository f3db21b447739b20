/*
 * Compares each FR2 object record of a page with the component named by the record's first
 * "Created" entry, looked up by name in the converted report. Positions and sizes are compared in
 * page pixels with a half-pixel tolerance. The results are ConversionChangeKind bits, and only
 * changed records are returned.
 */
#include "ui/render/ConversionDiff.h"

#include <cmath>

#include "fr3model/Band.h"
#include "fr3model/Page.h"
#include "fr3model/Report.h"
#include "ui/render/Fr2PageDrawing.h"
#include "ui/render/PageDrawing.h"

namespace frx::render {

namespace {

// Positions are whole FR2 pixels; less than half a pixel is no change.
constexpr double kTolerance = 0.5;

// 10 against 10.4 is no change; 10 against 10.6 is.
bool Differs(double a, double b) { return std::abs(a - b) > kTolerance; }

// "TfrxMemoView Memo1" names the component after the class.
std::string CreatedName(const std::string& created) {
    const auto space = created.find(' ');
    // A "Created" entry without a space gives an empty name, and no component is looked up for it.
    return space == std::string::npos ? std::string() : created.substr(space + 1);
}

}  // namespace

const TfrxComponent* CreatedComponent(const Fr2Template& t, const RecordLogEntry& record) {
    if (!t.Report || record.Created.empty()) return nullptr;
    const std::string name = CreatedName(record.Created.front());
    // A name the report no longer contains gives null, which CompareConversion counts as dropped.
    return name.empty() ? nullptr : t.Report->FindObject(name);
}

const TfrxPage* ConvertedPage(const Fr2Template& t, const Fr2Page& page) {
    if (!page.PageRecord) return nullptr;
    // frxCast gives null when the created component is not a page.
    return frxCast<TfrxPage>(CreatedComponent(t, *page.PageRecord));
}

std::vector<ConversionChange> CompareConversion(const Fr2Template& t, const Fr2Page& page) {
    std::vector<ConversionChange> changes;
    for (const RecordLogEntry* r : page.Objects) {
        ConversionChange c;
        c.Record = r;
        c.Fr2Name = r->View.Name;
        c.Fr2Rect = Fr2RecordRect(page, *r);
        // Unreadable and skipped are assigned rather than or-ed: they exclude every other kind.
        if (r->Result == RecordLogEntry::Outcome::Error) {
            c.Kinds = ckUnreadable;
        } else if (r->Result == RecordLogEntry::Outcome::Skipped || r->Created.empty()) {
            c.Kinds = ckSkipped;
        } else if (const TfrxComponent* component = CreatedComponent(t, *r)) {
            c.Component = component;
            c.Fr3Name = component->Name();
            c.Fr3Rect = ObjectRect(*component);
            // An empty FR2 name never counts as a rename.
            if (!c.Fr2Name.empty() && c.Fr2Name != c.Fr3Name) c.Kinds |= ckRenamed;
            // Bands span the page in both: only their vertical place and height count.
            const bool band = frxCast<TfrxBand>(component) != nullptr;
            if ((!band && Differs(c.Fr2Rect.left(), c.Fr3Rect.left())) || Differs(c.Fr2Rect.top(), c.Fr3Rect.top()))
                c.Kinds |= ckMoved;
            if ((!band && Differs(c.Fr2Rect.width(), c.Fr3Rect.width())) || Differs(c.Fr2Rect.height(), c.Fr3Rect.height()))
                c.Kinds |= ckResized;
        } else {
            // The name is still reported, so the view can show what was created and then removed.
            c.Fr3Name = CreatedName(r->Created.front());
            c.Kinds = ckDropped;
        }
        // Records with no kind set are left out, so an exact conversion gives an empty list.
        if (c.Kinds) changes.push_back(std::move(c));
    }
    return changes;
}

}  // namespace frx::render
