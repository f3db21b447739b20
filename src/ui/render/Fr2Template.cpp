/*
 * Builds the record view of an FR2 template by running the FR2 conversion with a log attached and
 * keeping the log's entries. ReadFr2Template separates the passes' notes from per-record entries,
 * and Pages groups those records by the page index each one carries. The pages hold pointers into
 * Records, so they stay valid only while that vector is unchanged.
 */
#include "ui/render/Fr2Template.h"

#include "converter/Convert.h"
#include "converter/PassLog.h"
#include "fr3model/Report.h"
#include "platform/LocaleCodePages.h"

namespace frx::render {

namespace {

constexpr int kPageRecordType = 255;

}  // namespace

Fr2Template::Fr2Template() = default;
Fr2Template::~Fr2Template() = default;
Fr2Template::Fr2Template(Fr2Template&&) noexcept = default;
Fr2Template& Fr2Template::operator=(Fr2Template&&) noexcept = default;

std::vector<Fr2Page> Fr2Template::Pages() const {
    std::vector<Fr2Page> pages;
    for (const RecordLogEntry& r : Records)
        if (r.Type == kPageRecordType) pages.push_back(Fr2Page{&r, {}});
    // Records without a view, or whose PageIndex falls outside the pages found, are left out of
    // every page.
    for (const RecordLogEntry& r : Records)
        if (r.HasView && r.PageIndex >= 0 && static_cast<std::size_t>(r.PageIndex) < pages.size())
            pages[static_cast<std::size_t>(r.PageIndex)].Objects.push_back(&r);
    return pages;
}

Fr2Template ReadFr2Template(std::span<const std::uint8_t> data, int codePage) {
    ConvertOptions options = DefaultConvertOptions();
    if (codePage > 0) {
        options.AnsiCodePage = codePage;
        options.OemCodePage = OemCodePageFor(codePage);
    }
    ConvertLogList log;
    options.Log = &log;
    Fr2Template t;
    t.Report = std::make_unique<TfrxReport>(nullptr, options.Clock);
    try {
        ConvertFR2Report(*t.Report, data, options);
    } catch (const std::exception& e) {
        t.Error = e.what();
    }
    for (RecordLogEntry& e : log.Entries) {
        if (e.Type == kPassesLogType)
            t.PassNotes.insert(t.PassNotes.end(), e.Notes.begin(), e.Notes.end());
        else
            t.Records.push_back(std::move(e));
    }
    return t;
}

}  // namespace frx::render
