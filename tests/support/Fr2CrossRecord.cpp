/*
 * Writes a test cross-tab object record. Cross fills the common view fields with fixed position
 * and size, and WriteCross appends the view record and the cross-tab fields that the minor version
 * allows. It optionally patches the next-record offset reserved at the record's start.
 */
#include "support/Fr2CrossRecord.h"

namespace frx::test {

// The fixed name, position and size let tests check the converted object against known values.
CrossFields Cross(std::vector<std::string> memo, std::uint8_t minor) {
    CrossFields f;
    f.View.Name = "Cross1";
    f.View.LVersion = minor;
    f.View.X = 20;
    f.View.Y = 30;
    f.View.Width = 300;
    f.View.Height = 100;
    f.View.Memo = std::move(memo);
    return f;
}

void WriteCross(Fr2Builder& b, const CrossFields& f, bool seekNext) {
    // Keeps the offset of the next-record field, which EndObjectRecord fills once the record's
    // length is known.
    const std::size_t nextAt = BeginAddInRecord(b, "TfrCrossView", 0);
    WriteViewRecord(b, f.View);
    b.Byte(f.InternalFrame).Byte(f.RepeatCaptions).Byte(f.ShowHeader);
    const int minor = b.Version() >= 24 ? f.View.LVersion : 0;  // older streams store no object version
    // Each higher minor version adds fields after those of the lower ones, so minor 3 writes all
    // of them.
    if (minor >= 1) b.Byte(f.ShowGrandTotal).Int(f.DataWidth).Int(f.HeaderWidth);
    if (minor >= 2) b.CountedString(f.Dictionary).Int(f.MaxNameLen);
    if (minor >= 3) b.CountedString(f.DataCaption);
    // Without the patch, the reader's loop goes on from wherever the reader stopped.
    if (seekNext) EndObjectRecord(b, nextAt);
}

}  // namespace frx::test
