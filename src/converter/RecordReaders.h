#pragma once
// Which reader builds the FR3 objects of an FR2 object record.
#include <string_view>

namespace frx {

class TfrxConvertState;

// A record reader starts on the first byte of the record body, with the state's
// page and offsets set, and creates its objects on that page.
using RecordReader = void (*)(TfrxConvertState&);

// The reader for an object record type 0 to 4; none for types without one.
RecordReader FindObjectReader(int recordType);
// The reader for an add-in record (type 10) by its class name, ignoring case.
RecordReader FindAddInReader(std::string_view className);

}  // namespace frx
