// The headline under which a record's error is shown: enough to find the
// record in the file and the object in the designer.
#include <gtest/gtest.h>

#include <string>

#include "converter/RecoveredErrors.h"
#include "converter/PassLog.h"

namespace frx {
namespace {

// Builds an entry with only number, offset and type set, leaving view, class name and created list
// at their defaults, so each case below adds just the fields its headline depends on.
RecordLogEntry Entry(int number, std::uint64_t offset, int type) {
    RecordLogEntry e;
    e.Number = number;
    e.Offset = offset;
    e.Type = type;
    return e;
}

TEST(RecordHeadline, NamesTheRecordAndItsObject) {
    RecordLogEntry memo = Entry(7, 1234, 0);
    memo.HasView = true;
    memo.View.Name = "Memo12";
    RecordLogEntry addIn = Entry(3, 99, 10);
    addIn.ClassName = "TfrADOTable";
    addIn.HasView = true;
    addIn.View.Name = "ADOTable1";
    // This band has a view but an empty view name, so its headline falls back to the first Created
    // string and carries no quoted object name.
    RecordLogEntry unnamed = Entry(4, 500, 2);
    unnamed.HasView = true;
    unnamed.Created = {"TfrxMasterData MasterData1"};
    const RecordLogEntry page = Entry(1, 9, 255);
    // The passes entry's headline carries no record number and names only the offset and the pass
    // label.
    const RecordLogEntry passes = Entry(0, 800, kPassesLogType);

    EXPECT_EQ(RecordHeadline(memo), "record 7 at offset 1234 (memo, object \"Memo12\")");
    EXPECT_EQ(RecordHeadline(addIn), "record 3 at offset 99 (add-in, TfrADOTable, object \"ADOTable1\")");
    EXPECT_EQ(RecordHeadline(unnamed), "record 4 at offset 500 (band, TfrxMasterData MasterData1)");
    EXPECT_EQ(RecordHeadline(page), "record 1 at offset 9 (page)");
    EXPECT_EQ(RecordHeadline(passes), "record at offset 800 (after reading: passes over the report)");
}

}  // namespace
}  // namespace frx
