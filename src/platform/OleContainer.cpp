#include "platform/OleContainer.h"

namespace frx {

namespace {
void AppendU32(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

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
