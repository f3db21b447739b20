#pragma once
// FR2 add-in objects that become FR3 views of their own kind: bar codes,
// charts, check boxes, OLE objects, rich text, shapes and rounded rectangles.
// Each reads the common view record and the add-in's data after it.
namespace frx {

class TfrxConvertState;

void ReadBarCodeView(TfrxConvertState& state);
void ReadChartView(TfrxConvertState& state);
void ReadCheckBoxView(TfrxConvertState& state);
void ReadOLEView(TfrxConvertState& state);
// "TfrRichView" and "TfrRxRichView" store the same data.
void ReadRichView(TfrxConvertState& state);
void ReadShapeView(TfrxConvertState& state);
// Becomes a rounded shape; its text settings are read and dropped.
void ReadRoundRectView(TfrxConvertState& state);

}  // namespace frx
