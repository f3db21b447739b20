#pragma once
// Defined properties: extra values a class stores in binary form beside its
// published ones (the PropData attribute).
#include <functional>
#include <string>
#include <string_view>

#include "platform/PropertyWriter.h"

namespace frx {

class TFiler {
public:
    virtual ~TFiler() = default;
    // A value in the binary property encoding; `write` runs only when hasData.
    virtual void DefineProperty(std::string_view name, bool hasData,
                                const std::function<void(TBinaryPropertyWriter&)>& write) = 0;
    // A binary blob; `write` fills the bytes and runs only when hasData.
    virtual void DefineBinaryProperty(std::string_view name, bool hasData,
                                      const std::function<void(std::string&)>& write) = 0;
};

}  // namespace frx
