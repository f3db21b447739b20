#include "platform/OleContainer.h"

#include "platform/ByteOrder.h"

namespace frx {

using byte_order::AppendU32;

void TOleContainer::SetObject(std::uint32_t drawAspect, std::string storage) {
    FDrawAspect = drawAspect;
    FStorage = std::move(storage);
    FExtent.reset();
}

void TOleContainer::Clear() {
    FStorage.reset();
    FExtent.reset();
}

std::string TOleContainer::SaveToBytes() const {
    if (!FStorage) return {};
    std::string out;
    AppendU32(out, kSignature);
    AppendU32(out, FDrawAspect);
    AppendU32(out, FStorage->size());
    out += *FStorage;
    return out;
}

}  // namespace frx
