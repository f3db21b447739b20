#pragma once
// Barcodes: the value comes from an expression, a data field or the fixed text.
#include <string>

#include "fr3model/Memo.h"

namespace frx {

enum class TfrxBarcodeType {
    bcCode_2_5_interleaved, bcCode_2_5_industrial, bcCode_2_5_matrix, bcCode39, bcCode39Extended, bcCode128,
    bcCode128A, bcCode128B, bcCode128C, bcCode93, bcCode93Extended, bcCodeMSI, bcCodePostNet, bcCodeCodabar,
    bcCodeEAN8, bcCodeEAN13, bcCodeUPC_A, bcCodeUPC_E0, bcCodeUPC_E1, bcCodeUPC_Supp2, bcCodeUPC_Supp5,
    bcCodeEAN128, bcCodeEAN128A, bcCodeEAN128B, bcCodeEAN128C
};

class TfrxBarCodeView : public TfrxView {
    FRX_CLASS_INFO
public:
    // Font "Arial" size 9, so the font is the view's own and written.
    explicit TfrxBarCodeView(TfrxComponent* owner);

    TfrxBarcodeType BarType = TfrxBarcodeType::bcCode39;
    bool CalcCheckSum = false;
    int Cursor = 0;
    std::string Expression;
    TfrxHAlign HAlign = TfrxHAlign::haLeft;
    int Rotation = 0;  // degrees
    bool ShowText = true;
    std::string Text = "12345678";  // the value when no expression or field gives one
    double WideBarRatio = 2;
    double Zoom = 1;
};

}  // namespace frx
