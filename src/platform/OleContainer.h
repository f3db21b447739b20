#pragma once
// The OLE container of an OLE view, as far as a template needs it: the embedded
// object in the container's own save format, and the extent the object was given.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frx {

class TOleContainer {
public:
    // The container's save format: this signature (the bytes "BDOC"), the draw
    // aspect and the size of the storage, each 32-bit little-endian, then the
    // object's structured storage.
    static constexpr std::uint32_t kSignature = 0x434F4442;
    static constexpr std::uint32_t kAspectContent = 1;

    struct Extent {
        int Width = 0;  // hundredths of a millimetre
        int Height = 0;
    };

    bool HasObject() const { return FStorage.has_value(); }
    void SetObject(std::uint32_t drawAspect, std::string storage);
    void Clear();

    // Header and storage; empty without an object.
    std::string SaveToBytes() const;
    // The reverse; false (and nothing changed) when the bytes are no saved object.
    bool LoadFromBytes(std::string_view bytes);

    // The size the object was last told to draw itself at; none until then.
    const std::optional<Extent>& ObjectExtent() const { return FExtent; }
    void SetObjectExtent(Extent extent) { FExtent = extent; }

private:
    std::uint32_t FDrawAspect = kAspectContent;
    std::optional<std::string> FStorage;
    std::optional<Extent> FExtent;
};

}  // namespace frx
