#pragma once
// Every reader of FR2 records, and which one reads an object record. A record
// reader starts on the first byte of the record body (after the record type,
// and for object records after the page index and next-record position), with
// the state's page and offsets set, and creates its objects on that page.
#include <string_view>

namespace frx {

class TfrxReaderState;

using RecordReader = void (*)(TfrxReaderState&);

// The report as a whole.
//
// The stream header after the version byte: print-to-default and double-pass
// flags and the printer name.
void ReadStreamHeader(TfrxReaderState& state);
// A page record (type 255): creates one report page or dialog page.
void ReadPage(TfrxReaderState& state);
// The report-information record (type 252).
void ReadReportInfo(TfrxReaderState& state);
// The dictionary record (type 254): the report's variables and categories.
void ReadDictionary(TfrxReaderState& state);

// Object records by type.
//
// Text objects (type 0).
void ReadMemoView(TfrxReaderState& state);
// Pictures (type 1): the FR3 picture with its image (kept byte for byte as
// stored), its options and its data field. An image that is not a well-formed
// file of its kind throws, after the stream has been moved past the image, so
// that even streams without next-record positions stay in step.
void ReadPictureView(TfrxReaderState& state);
// Bands (type 2): the FR3 band of the class the FR2 band type maps to, with its
// options, columns, data source or group condition, child band (as a fix-up)
// and OnBeforePrint handler. Band types without an FR3 class create nothing.
// Throws when a data source that starts with a digit 1 to 9 is no integer
// record count.
void ReadBandView(TfrxReaderState& state);
// Sub-reports (type 3): the FR3 sub-report, linked to the report page it
// prints; that page gets zero margins and, if it has none, a name. Throws when
// the page index names no page.
void ReadSubReportView(TfrxReaderState& state);
// Lines (type 4): the frame settings give the line's colour, width and style.
void ReadLineView(TfrxReaderState& state);

// Add-in records (type 10) by class name.
//
// Views of their own kind; each reads the common view record and the add-in's
// data after it.
void ReadBarCodeView(TfrxReaderState& state);
void ReadChartView(TfrxReaderState& state);
void ReadCheckBoxView(TfrxReaderState& state);
void ReadOLEView(TfrxReaderState& state);
// "TfrRichView" and "TfrRxRichView" store the same data.
void ReadRichView(TfrxReaderState& state);
void ReadShapeView(TfrxReaderState& state);
// Becomes a rounded shape; its text settings are read and dropped.
void ReadRoundRectView(TfrxReaderState& state);
// Cross-tabs: a TfrxDBCrossView whose data set and fields come from the
// record's first four text lines.
void ReadCrossView(TfrxReaderState& state);
// Dialog controls on a dialog page.
void ReadLabelControl(TfrxReaderState& state);
void ReadEditControl(TfrxReaderState& state);
void ReadMemoControl(TfrxReaderState& state);
void ReadButtonControl(TfrxReaderState& state);
void ReadCheckBoxControl(TfrxReaderState& state);
void ReadRadioButtonControl(TfrxReaderState& state);
void ReadListBoxControl(TfrxReaderState& state);
void ReadComboBoxControl(TfrxReaderState& state);
void ReadDateEditControl(TfrxReaderState& state);
void ReadDBLookupControl(TfrxReaderState& state);
// Data-access components of dialog pages: ADO and IBX databases, tables and
// queries. Links between them are fix-ups by name; every table and query joins
// the report's data sets.
void ReadADODatabase(TfrxReaderState& state);
void ReadADOTable(TfrxReaderState& state);
void ReadADOQuery(TfrxReaderState& state);
void ReadIBXDatabase(TfrxReaderState& state);
void ReadIBXTable(TfrxReaderState& state);
void ReadIBXQuery(TfrxReaderState& state);

// The reader for an object record type 0 to 4; none for types without one.
RecordReader FindObjectReader(int recordType);
// The reader for an add-in record (type 10) by its class name, ignoring case.
RecordReader FindAddInReader(std::string_view className);

}  // namespace frx
