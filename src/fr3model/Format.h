#pragma once
// A memo's display format: how a value shown by an expression is formatted.
#include <string>

#include "fr3model/Collection.h"

namespace frx {

enum class TfrxFormatKind { fkText, fkNumeric, fkDateTime, fkBoolean };

class TfrxFormat : public TfrxCollectionItem {
    FRX_CLASS_INFO
public:
    std::string DecimalSeparator;
    std::string ThousandSeparator;
    std::string FormatStr;
    TfrxFormatKind Kind = TfrxFormatKind::fkText;
};

class TfrxFormats : public TfrxCollection<TfrxFormat> {};

}  // namespace frx
