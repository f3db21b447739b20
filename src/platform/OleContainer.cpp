/*
 * Packs an embedded object into the container's save format and unpacks it again. SetObject is the
 * one place an object is stored, and it forgets any extent, because the new object has not yet
 * been told its size.
 */
#include "platform/OleContainer.h"

#include "platform/ByteOrder.h"

namespace frx {

using byte_order::AppendU32;
using byte_order::U32;

void TOleContainer::SetObject(std::uint32_t drawAspect, std::string storage) {
    FDrawAspect = drawAspect;
    FStorage = std::move(storage);
    FExtent.reset();
}

void TOleContainer::Clear() {
    FStorage.reset();
    FExtent.reset();
}

bool TOleContainer::LoadFromBytes(std::string_view bytes) {
    constexpr std::size_t kHeader = 12;
    if (bytes.size() < kHeader || U32(bytes, 0) != kSignature) return false;
    const std::uint32_t size = U32(bytes, 8);
    // The size field must match the bytes after the 12-byte header exactly, so extra or missing
    // bytes reject the whole buffer.
    if (size != bytes.size() - kHeader) return false;
    SetObject(U32(bytes, 4), std::string(bytes.substr(kHeader)));
    return true;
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
