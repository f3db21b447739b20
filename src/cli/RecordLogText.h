#pragma once
// How the conversion log reads on a terminal.
#include <ostream>
#include <string>

#include "converter/ConvertLog.h"

namespace frx {

// "record 7 at offset 1234 (add-in, TfrShapeView, object "Shape1")".
std::string RecordHeadline(const RecordLogEntry& entry);
// Every field and outcome of one record, over a few indented lines.
void PrintRecord(std::ostream& out, const RecordLogEntry& entry);

}  // namespace frx
