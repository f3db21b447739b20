#pragma once
// FR2 stream versions named by what each introduced, and the object versions of
// single records named by what they add. Readers test these names, never bare numbers.
namespace frx {

// The version byte that starts every stream.
namespace Fr2Version {
// The oldest and newest streams this tool reads.
inline constexpr int First = 21;
inline constexpr int Last = 25;
// Memos store whether they wrap words; every older memo wraps them.
inline constexpr int WordWrapFlag = 22;
// Strings and memos are length-counted; records carry a name, a script and a
// visibility, memos their font's character set; the page record loses 6 reserved bytes.
inline constexpr int CountedText = 23;
// Records carry the next record's position and an object version; pages their
// type, name and dialog settings; bands their child band and columns; memos
// their spacing; check boxes their style and colour.
inline constexpr int RecordPositions = 24;
}  // namespace Fr2Version

// Object versions (major × 10 + minor) at or above which a record holds more.
namespace Fr2ObjectVersion {
// Field definitions of data sets: each entry starts with a flag.
inline constexpr int FlaggedFieldEntries = 11;
// Pictures: the blob type.
inline constexpr int PictureBlobType = 11;
// Combo boxes: their style.
inline constexpr int ComboStyle = 11;
// Combo boxes: a style list with "simple", so stored styles above 0 need no shift.
inline constexpr int ComboSimpleStyle = 21;
// Bands: the master band.
inline constexpr int BandMaster = 21;
// IBX databases: the SQL dialect.
inline constexpr int IbxDialect = 21;
}  // namespace Fr2ObjectVersion

// Major object versions at or above which a record holds more.
namespace Fr2MajorVersion {
// The common view record: the view's alignment in its band.
inline constexpr int BandAlign = 2;
}  // namespace Fr2MajorVersion

// Minor object versions at or above which a record holds more.
namespace Fr2MinorVersion {
// Cross-tabs: the grand-total flag and the data and header widths.
inline constexpr int CrossGrandTotal = 1;
// Cross-tabs: the dictionary and the longest name.
inline constexpr int CrossDictionary = 2;
// Cross-tabs: the data caption.
inline constexpr int CrossDataCaption = 3;
// ADO data sets: a second unused byte.
inline constexpr int AdoSecondUnusedByte = 2;
}  // namespace Fr2MinorVersion

}  // namespace frx
