#pragma once
// Check boxes: checked or not by an expression or a data field.
#include <cstdint>
#include <string>

#include "fr3model/View.h"

namespace frx {

enum class TfrxCheckStyle { csCross, csCheck, csLineCross, csPlus };
enum class TfrxUncheckStyle { usEmpty, usCross, usLineCross, usMinus };

class TfrxCheckBoxView : public TfrxView {
    FRX_CLASS_INFO
public:
    // 5 mm square.
    explicit TfrxCheckBoxView(TfrxComponent* owner);

    std::int32_t CheckColor = 0;
    bool Checked = true;
    TfrxCheckStyle CheckStyle = TfrxCheckStyle::csCross;
    int Cursor = 0;
    std::string Expression;
    TfrxUncheckStyle UncheckStyle = TfrxUncheckStyle::usEmpty;
};

}  // namespace frx
