#pragma once
// An FR2 template as its records: what the converter read from each record
// (from the conversion log), grouped by page, together with the conversion.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "converter/ConvertLog.h"

namespace frx {
class TfrxReport;
}

namespace frx::render {

struct Fr2Page {
    const RecordLogEntry* PageRecord = nullptr;
    std::vector<const RecordLogEntry*> Objects;  // in stream order
};

struct Fr2Template {
    Fr2Template();
    ~Fr2Template();
    Fr2Template(Fr2Template&&) noexcept;
    Fr2Template& operator=(Fr2Template&&) noexcept;

    std::vector<RecordLogEntry> Records;  // every record in stream order, the passes' notes excluded
    std::vector<std::string> PassNotes;
    std::unique_ptr<TfrxReport> Report;   // the conversion (complete only when Error is empty)
    std::string Error;                    // why the conversion ended early, if it did
    std::vector<Fr2Page> Pages() const;
};

// `codePage` 0 follows the user's locale. Never throws for a damaged
// template: the records read before the damage stay, with Error set.
Fr2Template ReadFr2Template(std::span<const std::uint8_t> data, int codePage);

}  // namespace frx::render
