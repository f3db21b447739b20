/*
 * Walks a binary component stream without building anything, to list the class names of the root
 * component's direct children. One cursor moves through the signature, the root's header and
 * properties, and then each child's header, properties and nested children. Every value is skipped
 * by its tag, so the cursor always lands on the next item. Each read checks the bytes that remain.
 * Truncated data, an unknown tag or nesting deeper than kMaxDepth throws std::runtime_error.
 */
#include "platform/ComponentStreamReader.h"

#include <cstdint>
#include <stdexcept>

namespace frx {

namespace {

// Tags of the stream's values.
enum : std::uint8_t {
    kEndOfList = 0, kList = 1, kInt8 = 2, kInt16 = 3, kInt32 = 4, kExtended = 5, kString = 6, kIdent = 7,
    kFalse = 8, kTrue = 9, kBinary = 10, kSet = 11, kLString = 12, kNil = 13, kCollection = 14, kSingle = 15,
    kCurrency = 16, kDate = 17, kWString = 18, kInt64 = 19, kUtf8String = 20,
};

// Deeper than any component nests its lists, collections or children.
constexpr int kMaxDepth = 32;

class StreamWalker {
public:
    explicit StreamWalker(std::string_view bytes) : FBytes(bytes) {}

    std::vector<std::string> RootChildren() {
        // The signature comes first. The root's own header and properties are read only to move
        // past them.
        if (Take(4) != "TPF0") Malformed("no component stream signature");
        ReadComponentHeader();
        SkipProperties(0);
        std::vector<std::string> classes;
        // Each pass of the loop is one direct child: its class name is kept, and its properties
        // and its own children are skipped.
        while (!EndOfList()) {
            classes.push_back(ReadComponentHeader());
            SkipProperties(1);
            SkipChildren(1);
        }
        return classes;
    }

private:
    [[noreturn]] static void Malformed(const char* what) {
        throw std::runtime_error(std::string("component stream: ") + what);
    }

    std::string_view Take(std::size_t count) {
        // The test compares count with the bytes that remain, rather than adding count to FPos, so
        // a huge length cannot wrap around.
        if (count > FBytes.size() - FPos) Malformed("ends early");
        const std::string_view taken = FBytes.substr(FPos, count);
        FPos += count;
        return taken;
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::uint8_t Peek() const {
        if (FPos >= FBytes.size()) Malformed("ends early");
        return static_cast<std::uint8_t>(FBytes[FPos]);
    }
    std::uint32_t Length() {
        std::uint32_t v = 0;
        // The length is little-endian, with the first byte lowest; for example, bytes 05 00 00 00
        // give 5.
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return v;
    }
    std::string ShortString() { return std::string(Take(Byte())); }
    bool EndOfList() {
        if (Peek() != kEndOfList) return false;
        ++FPos;
        return true;
    }

    // Optional filer flags (and a child position), the class name and the name.
    std::string ReadComponentHeader() {
        // A first byte whose high four bits are all set is a flags byte, not a class-name length.
        // When its child-position bit (2) is set, a tagged value follows and is skipped.
        if ((Peek() & 0xF0) == 0xF0) {
            const std::uint8_t flags = Byte();
            constexpr std::uint8_t kChildPos = 2;
            if (flags & kChildPos) SkipValue(0);
        }
        std::string className = ShortString();
        // The component's name is read only to move past it.
        ShortString();
        return className;
    }

    void SkipProperties(int depth) {
        while (!EndOfList()) {
            ShortString();
            SkipValue(depth);
        }
    }

    void SkipChildren(int depth) {
        if (depth > kMaxDepth) Malformed("nested too deep");
        while (!EndOfList()) {
            ReadComponentHeader();
            SkipProperties(depth + 1);
            SkipChildren(depth + 1);
        }
    }

    void SkipValue(int depth) {
        if (depth > kMaxDepth) Malformed("nested too deep");
        switch (Byte()) {
            case kList:
                while (!EndOfList()) SkipValue(depth + 1);
                break;
            case kInt8: Take(1); break;
            case kInt16: Take(2); break;
            case kInt32:
            case kSingle: Take(4); break;
            case kExtended: Take(10); break;
            case kCurrency:
            case kDate:
            case kInt64: Take(8); break;
            case kString:
            case kIdent: ShortString(); break;
            case kFalse:
            case kTrue:
            case kNil: break;
            case kBinary:
            case kLString:
            case kUtf8String: Take(Length()); break;
            case kWString: {
                const std::uint32_t units = Length();
                // The check comes before doubling, so units * 2 cannot overflow; each unit is two
                // bytes.
                if (units > (FBytes.size() - FPos) / 2) Malformed("ends early");
                Take(std::size_t{units} * 2);
                break;
            }
            case kSet:  // element names up to an empty one
                // Each element is a short string, and a zero length byte ends the set.
                for (std::uint8_t length = Byte(); length != 0; length = Byte()) Take(length);
                break;
            case kCollection:
                // Items: an optional order, then their properties as a list.
                while (!EndOfList()) {
                    const std::uint8_t next = Peek();
                    // An item may start with an integer order value, which is skipped before the
                    // item's tagged property list.
                    if (next == kInt8 || next == kInt16 || next == kInt32) SkipValue(depth + 1);
                    if (Byte() != kList) Malformed("collection item without its list");
                    SkipProperties(depth + 1);
                }
                break;
            default: Malformed("unknown value kind");
        }
    }

    std::string_view FBytes;
    std::size_t FPos = 0;
};

}  // namespace

std::vector<std::string> ChildComponentClasses(std::string_view stream) { return StreamWalker(stream).RootChildren(); }

}  // namespace frx
