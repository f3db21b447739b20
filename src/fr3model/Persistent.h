#pragma once
// Published-property metadata. Every FR3 class declares its published properties
// once, in writing order, in a table of PropInfo; the writer, the reader and the
// viewer walk the same tables and never name a class.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fr3model/StringList.h"
#include "fr3model/Variant.h"

namespace frx {

class TfrxPersistent;
class TfrxComponent;
class TfrxCollectionBase;
class TfrxComponentListBase;

// Collection, ComponentList and OrdinalList rows hold nested documents; Binary
// rows hold bytes (pictures, OLE objects, rich text, charts).
enum class PropKind {
    Integer, Char, Enum, Set, Float, String, Class, StringList, Variant, Method,
    Collection, Binary, ComponentList, OrdinalList
};

// Where a row's value is kept in a file: an attribute of the object's element;
// a nested element of it (a collection's "item" list, a list of components or of
// ordinals); or the object's defined data (the PropData attribute), where a
// nested Class row is a document of its own whose root element is the class name.
enum class PropPlace : std::uint8_t { Attribute, Element, Data };

// For Class properties: a nested object written with a prefix, or a reference to
// another component written by name.
enum class ClassRole { Nested, Reference };

// Identifiers of an enumeration, or of the element type of a set, by ordinal.
struct EnumInfo {
    std::span<const std::string_view> Names;
    int IndexOf(std::string_view name) const;  // case-insensitive; -1 when unknown
};

// A value crossing a property table. Ordinals (integers, chars, enumerations,
// Booleans and set bit masks) travel as int64.
class PropValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, std::string, TfrxPersistent*,
                                 const TStringList*, TVariant, TfrxCollectionBase*, TfrxComponentListBase*,
                                 std::vector<std::int64_t>>;
    PropValue() = default;
    PropValue(std::int64_t v) : FValue(v) {}
    PropValue(double v) : FValue(v) {}
    PropValue(std::string v) : FValue(std::move(v)) {}
    PropValue(TfrxPersistent* v) : FValue(v) {}
    PropValue(const TStringList* v) : FValue(v) {}
    PropValue(TVariant v) : FValue(std::move(v)) {}
    PropValue(TfrxCollectionBase* v) : FValue(v) {}
    PropValue(TfrxComponentListBase* v) : FValue(v) {}
    PropValue(std::vector<std::int64_t> v) : FValue(std::move(v)) {}

    std::int64_t AsInt() const { return std::get<std::int64_t>(FValue); }
    double AsFloat() const { return std::get<double>(FValue); }
    const std::string& AsString() const { return std::get<std::string>(FValue); }
    TfrxPersistent* AsObject() const { return std::get<TfrxPersistent*>(FValue); }
    const TStringList* AsStrings() const { return std::get<const TStringList*>(FValue); }
    const TVariant& AsVariant() const { return std::get<TVariant>(FValue); }
    TfrxCollectionBase* AsCollection() const { return std::get<TfrxCollectionBase*>(FValue); }
    TfrxComponentListBase* AsComponents() const { return std::get<TfrxComponentListBase*>(FValue); }
    const std::vector<std::int64_t>& AsOrdinals() const { return std::get<std::vector<std::int64_t>>(FValue); }
    const Storage& Raw() const { return FValue; }

private:
    Storage FValue;
};

using PropGetter = PropValue (*)(const TfrxPersistent&);
using PropSetter = void (*)(TfrxPersistent&, const PropValue&);
using PropEditor = TfrxPersistent* (*)(TfrxPersistent&);
using StoredPredicate = bool (*)(const TfrxPersistent&);

struct StoredRule {
    enum Kind : std::uint8_t { Always, Never, If } kind = Always;
    StoredPredicate predicate = nullptr;
    bool Holds(const TfrxPersistent& obj) const {
        return kind == Always || (kind == If && predicate(obj));
    }
};
inline constexpr StoredRule kStoredAlways{};
inline constexpr StoredRule kStoredNever{StoredRule::Never, nullptr};

// Readers of a value for the writer, without a PropValue and without copying:
// the table builders make the one that fits the member's type, and a row
// without any (a hand-written getter) is read through Get.
struct PropPeek {
    std::int64_t (*Ordinal)(const TfrxPersistent&) = nullptr;
    double (*Float)(const TfrxPersistent&) = nullptr;
    // A getter that returns its string by value leaves it in `scratch`.
    std::string_view (*Text)(const TfrxPersistent&, std::string& scratch) = nullptr;
    const TStringList* (*Lines)(const TfrxPersistent&) = nullptr;
    const TfrxPersistent* (*Object)(const TfrxPersistent&) = nullptr;
};

struct PropInfo {
    std::string_view Name;
    PropKind Kind;
    const EnumInfo* Enum = nullptr;              // Enum and Set
    std::optional<std::int64_t> Default;         // ordinals only
    StoredRule Stored;
    PropGetter Get = nullptr;
    PropSetter Set = nullptr;                    // none: read-only
    ClassRole Role = ClassRole::Nested;          // Class only
    PropPlace Place = PropPlace::Attribute;
    PropPeek Peek = {};
    // Nested objects that exist only once changed: makes the object and gives it.
    PropEditor Edit = nullptr;

    // The live nested object a reader changes.
    TfrxPersistent* Live(TfrxPersistent& obj) const { return Edit ? Edit(obj) : Get(obj).AsObject(); }
};

// Class metadata: element name, base, published properties (base ones first; a
// property published again keeps its base place) and a factory for components.
// The rows of one table are split by place: Props() are the attributes,
// NestedRows() the nested elements and defined data, each in table order.
class ClassInfo {
public:
    using Factory = TfrxComponent& (*)(TfrxComponent& parent);

    ClassInfo(std::string_view name, const ClassInfo* base, std::span<const PropInfo> own,
              Factory factory = nullptr, StoredPredicate atDefaults = nullptr);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::string_view Name() const { return FName; }
    const ClassInfo* Base() const { return FBase; }
    const std::vector<const PropInfo*>& Props() const { return FProps; }
    const std::vector<const PropInfo*>& NestedRows() const { return FNestedRows; }
    // A nested-document row by name (case-insensitive).
    const PropInfo* FindNestedRow(std::string_view name) const;
    Factory Create() const { return FFactory; }
    // True when an object of this class would write none of its rows, so a
    // writer may pass over it unwalked; false when the class cannot tell.
    bool AtDefaults(const TfrxPersistent& obj) const { return FAtDefaults && FAtDefaults(obj); }
    const PropInfo* FindProp(std::string_view name) const;  // case-insensitive
    bool InheritsFrom(const ClassInfo& other) const;

private:
    std::string_view FName;
    const ClassInfo* FBase;
    std::vector<const PropInfo*> FProps;
    std::vector<const PropInfo*> FNestedRows;
    Factory FFactory;
    StoredPredicate FAtDefaults;
};

// Base of every object that carries published properties: components, fonts,
// frames, fills, option objects, collection items.
class TfrxPersistent {
public:
    virtual ~TfrxPersistent() = default;
    virtual const ClassInfo& GetClassInfo() const = 0;

    std::string_view ClassName() const { return GetClassInfo().Name(); }
    bool InheritsFrom(const ClassInfo& info) const { return GetClassInfo().InheritsFrom(info); }
};

// Declares the class metadata members; define StaticClassInfo() in the .cpp,
// its ClassInfo made with new and never destroyed: reports kept in statics
// are destroyed at exit and still walk the tables.
#define FRX_CLASS_INFO                                                      \
public:                                                                     \
    static const ::frx::ClassInfo& StaticClassInfo();                       \
    const ::frx::ClassInfo& GetClassInfo() const override { return StaticClassInfo(); }

template <class T>
T* frxCast(TfrxPersistent* obj) {
    return obj && obj->InheritsFrom(T::StaticClassInfo()) ? static_cast<T*>(obj) : nullptr;
}
template <class T>
const T* frxCast(const TfrxPersistent* obj) {
    return obj && obj->InheritsFrom(T::StaticClassInfo()) ? static_cast<const T*>(obj) : nullptr;
}

// Property value by name, through the tables (case-insensitive name).
const PropInfo* FindProp(const TfrxPersistent& obj, std::string_view name);

}  // namespace frx
