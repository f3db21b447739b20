/*
 * Writes FR2 stream pieces for tests through an Fr2Builder, choosing each field by the builder's
 * version: below 23 the view record leaves out name, script and visibility, and below 24 it also
 * leaves out the object versions, restrictions, tag and gaps. BeginObjectRecord or
 * BeginAddInRecord starts a record and, from version 24, leaves a zero next-record position.
 * EndObjectRecord patches that position to the builder's size at the time of the call, so a
 * record's whole body must be written between the two calls. StreamHeader starts every stream with
 * the version byte, and ReportStream and DialogStream add one page after it so that records can
 * follow.
 */
#include "support/Fr2Records.h"

namespace frx::test {

void WriteViewRecord(Fr2Builder& b, const ViewRecordFields& v) {
    const int version = b.Version();
    if (version >= 23) b.FRString(v.Name);
    if (version >= 24) b.Byte(v.HVersion).Byte(v.LVersion);
    b.Int(v.X).Int(v.Y).Int(v.Width).Int(v.Height);
    b.Word(v.Flags).Word(v.FrameTyp).Int(v.FrameWidth).Int(v.FrameColor).Word(v.FrameStyle);
    // Format is unsigned in the struct but goes out through a signed Int, so its bit pattern is
    // kept.
    b.Int(v.FillColor).Int(static_cast<std::int32_t>(v.Format)).FRString(v.FormatStr).FRMemo(v.Memo);
    if (version >= 23) b.FRMemo(v.Script).Word(v.Visible ? 1 : 0);
    if (version >= 24) b.Word(v.Restrictions).FRString(v.Tag).Int(v.GapX).Int(v.GapY);
    // The object version gates BandAlign too, so with the default HVersion 2 it is written from
    // version 24, and with HVersion 1 it is not.
    if (version >= 24 && v.HVersion > 1) b.Byte(v.BandAlign);
}

void WriteMemoBody(Fr2Builder& b, const MemoBodyFields& m) {
    b.FRString(m.FontName).Int(m.FontSize).Word(m.FontStyle).Int(m.FontColor).Int(m.Alignment).Word(m.Charset);
    b.Word(m.HighlightStyle).Int(m.HighlightColor).Int(m.HighlightFill).FRString(m.HighlightCondition);
    // Only streams from version 24 carry the two spacing fields; older memo bodies end after the
    // highlight condition.
    if (b.Version() >= 24) b.Int(m.LineSpacing).Int(m.CharSpacing);
}

namespace {

std::size_t WritePageIndex(Fr2Builder& b, std::uint8_t page) {
    b.Byte(page);
    // Below 24 there is no next-record field, and 0 is returned; EndObjectRecord skips patching
    // below 24, so that 0 is never used as an offset.
    if (b.Version() < 24) return 0;
    // The offset of the placeholder Int: if the builder holds 100 bytes after the page byte, 100
    // is returned and EndObjectRecord later overwrites the Int written at 100.
    const std::size_t at = b.Size();
    b.Int(0);
    return at;
}

// Paper, margins and columns, then from version 24 the page kind, name and the
// dialog settings.
void WritePage(Fr2Builder& b, const std::string& name, bool dialog, const PageMargins& margins) {
    const int version = b.Version();
    // Fixed paper fields shared by every page; the four margins follow in the array's order.
    b.Byte(255).Int(9).Int(2100).Int(2970);
    for (std::int32_t m : margins) b.Int(m);
    b.Byte(0);                      // portrait
    // Streams before 23 keep six zero bytes here that later versions do not have.
    if (version < 23) b.Bytes(std::string(6, '\0'));
    if (version >= 24) b.Int(-1);   // paper bin
    b.Word(0).Word(0).Int(0).Int(0);  // print on previous page, use margins, columns, column gap
    // Below 24 the kind, the name and the dialog settings are dropped, so a dialog page comes out
    // as a plain report page.
    if (version < 24) return;
    b.Byte(dialog ? 1 : 0).CountedString(name);
    b.Byte(0).CountedString("").Int(0).Int(0).Int(0).Int(0).Int(0).Byte(0);  // dialog settings
}

}  // namespace

std::size_t BeginObjectRecord(Fr2Builder& b, std::uint8_t type, std::uint8_t page) {
    b.Byte(type);
    return WritePageIndex(b, page);
}

std::size_t BeginAddInRecord(Fr2Builder& b, std::string_view className, std::uint8_t page) {
    // Unlike other records, the class name comes between the type byte and the page index.
    b.Byte(10).FRString(className);
    return WritePageIndex(b, page);
}

void EndObjectRecord(Fr2Builder& b, std::size_t nextRecordAt) {
    // Uses the current size as the next record's position, so it must follow the record's last
    // byte.
    if (b.Version() >= 24) b.PatchInt(nextRecordAt, static_cast<std::int32_t>(b.Size()));
}

Fr2Builder StreamHeader(int version) {
    Fr2Builder b(version);
    // The version is cut to one byte, so the stream stays readable only for versions that fit in a
    // byte.
    b.Byte(static_cast<std::uint8_t>(version)).Word(0).Word(0).FRString("\x01");
    return b;
}

void WriteMemoRecord(Fr2Builder& b, const ViewRecordFields& v, const MemoBodyFields& m, std::uint8_t page) {
    const std::size_t nextAt = BeginObjectRecord(b, 0, page);
    WriteViewRecord(b, v);
    WriteMemoBody(b, m);
    EndObjectRecord(b, nextAt);
}

void WriteBand(Fr2Builder& b, const BandFields& f, bool seekNext) {
    const std::size_t nextAt = BeginObjectRecord(b, 2, 0);
    WriteViewRecord(b, f.View);
    if (b.Version() >= 24) {
        b.CountedString(f.ChildBand).Int(f.Columns).Int(f.ColumnWidth).Int(f.ColumnGap).Int(f.NewColumnAfter);
        // Object version as HVersion * 10 + LVersion: the defaults 2 and 1 give 21, so Master is
        // written; 2 and 0 give 20, and it is not.
        if (f.View.HVersion * 10 + f.View.LVersion > 20) b.CountedString(f.Master);
    }
    // Without the patch the next-record position stays 0, the case the header describes for reader
    // tests.
    if (seekNext) EndObjectRecord(b, nextAt);
}

void WriteReportPage(Fr2Builder& b, const std::string& name, const PageMargins& margins) {
    WritePage(b, name, false, margins);
}

// Empty braces give all four margins 0.
void WriteDialogPage(Fr2Builder& b, const std::string& name) { WritePage(b, name, true, {}); }

Fr2Builder ReportStream(int version, const PageMargins& margins) {
    Fr2Builder b = StreamHeader(version);
    WriteReportPage(b, "Page1", margins);
    return b;
}

Fr2Builder DialogStream(int version) {
    Fr2Builder b = StreamHeader(version);
    WriteDialogPage(b);
    return b;
}

}  // namespace frx::test
