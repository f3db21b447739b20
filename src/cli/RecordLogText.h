#pragma once
// How the conversion log reads on a terminal.
#include <ostream>
#include <string>

#include "converter/ConvertLog.h"

namespace frx {

// Every field and outcome of one record, over a few indented lines.
void PrintRecord(std::ostream& out, const RecordLogEntry& entry);

}  // namespace frx
