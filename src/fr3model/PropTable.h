/*
 * Turns member pointers into PropInfo rows at compile time. MemberTraits and SetterTraits recover
 * the owning class and value type of a field, getter or setter. Read, ReadList and Write wrap them
 * as the plain function pointers PropInfo holds, converting through ToValue and FromValue, and
 * PeekFor builds the copy-free readers the writer prefers. The public builders fill in kind,
 * default, stored rule, role and place. FRX_ENUM_INFO builds the identifier tables that Bool, Enum
 * and Set rows point at.
 */
#pragma once
// Builders for property tables. A table row names the property, its kind, its
// declared default and stored rule, and the member (field or getter/setter pair)
// that holds it:
//
//   Prop<&TfrxView::FTag>("Tag", PropKind::Integer, 0)
//   Prop<&TfrxReportPage::GetPaperSize, &TfrxReportPage::SetPaperSize>("PaperSize", PropKind::Integer)
//   Bool<&TfrxView::FVisible>("Visible", true)
//   Enum<&TfrxView::FAlign>("Align", kAlignInfo, 0)
//   Nested<&TfrxMemoView::GetFont, &TfrxMemoView::SetFont>("Font", StoredIf<&TfrxMemoView::IsFontStored>())
//   Ref<&TfrxDataBand::GetDataSet, &TfrxDataBand::SetDataSet>("DataSet")
//
// Rows of nested documents and defined data:
//
//   Items<&TfrxReport::DataSets>("Datasets", PropPlace::Element, StoredIf<&TfrxReport::HasDataSets>())
//   Bytes<&TfrxRichView::RichText>("RichEdit")
//   InData(Int<&TfrxDialogComponent::DataLeft, &TfrxDialogComponent::SetDataLeft>("pLeft"))
#include <concepts>
#include <type_traits>
#include <utility>

#include "fr3model/Collection.h"
#include "fr3model/ComponentList.h"
#include "fr3model/Persistent.h"

namespace frx {

// Every Bool row points at this table, so a Boolean's ordinal 0 or 1 is an index into it.
extern const EnumInfo kBooleanInfo;  // False, True

namespace prop_detail {

// Left undefined, so a member of any form not specialised below fails to compile.
template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
    using Class = C;
    using Value = T;
};
// Getters need one specialisation each for the non-const, const and const noexcept forms. Value is
// the getter's declared return type, reference included.
template <class C, class T>
struct MemberTraits<T (C::*)()> {
    using Class = C;
    using Value = T;
};
template <class C, class T>
struct MemberTraits<T (C::*)() const> {
    using Class = C;
    using Value = T;
};
template <class C, class T>
struct MemberTraits<T (C::*)() const noexcept> {
    using Class = C;
    using Value = T;
};

template <class T>
using Bare = std::remove_cvref_t<T>;

// Maps a value onto PropValue's alternatives. Booleans become 0 or 1, enums and integers widen to
// int64, and floats become double. Strings, variants and ordinal vectors are copied. A string list
// or nested object is passed by address, so such a PropValue points into the object it was read
// from.
template <class T>
PropValue ToValue(const T& v) {
    using B = Bare<T>;
    if constexpr (std::is_same_v<B, bool>) {
        return PropValue(static_cast<std::int64_t>(v ? 1 : 0));
    } else if constexpr (std::is_enum_v<B>) {
        return PropValue(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_integral_v<B>) {
        return PropValue(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_floating_point_v<B>) {
        return PropValue(static_cast<double>(v));
    } else if constexpr (std::is_same_v<B, std::string>) {
        return PropValue(v);
    } else if constexpr (std::is_same_v<B, TStringList>) {
        return PropValue(&v);
    } else if constexpr (std::is_same_v<B, TVariant>) {
        return PropValue(v);
    } else if constexpr (std::is_same_v<B, std::vector<std::int64_t>>) {
        return PropValue(v);
    } else if constexpr (std::is_pointer_v<B>) {
        // Pointer members are component references; constness is dropped because PropValue holds
        // only non-const object pointers.
        return PropValue(const_cast<TfrxPersistent*>(static_cast<const TfrxPersistent*>(v)));
    } else {
        static_assert(std::is_base_of_v<TfrxPersistent, B>, "unsupported property type");
        return PropValue(const_cast<TfrxPersistent*>(static_cast<const TfrxPersistent*>(&v)));
    }
}

// Reverses ToValue. Each As call is a std::get, so a PropValue holding another alternative throws
// std::bad_variant_access.
template <class T>
T FromValue(const PropValue& v) {
    using B = Bare<T>;
    if constexpr (std::is_same_v<B, bool>) {
        return v.AsInt() != 0;
    } else if constexpr (std::is_enum_v<B> || std::is_integral_v<B>) {
        // A plain static_cast; for integer types, an int64 outside the target's range is reduced
        // modulo the target's width.
        return static_cast<B>(v.AsInt());
    } else if constexpr (std::is_floating_point_v<B>) {
        return static_cast<B>(v.AsFloat());
    } else if constexpr (std::is_same_v<B, std::string>) {
        return v.AsString();
    } else if constexpr (std::is_same_v<B, TStringList>) {
        return *v.AsStrings();
    } else if constexpr (std::is_same_v<B, TVariant>) {
        return v.AsVariant();
    } else if constexpr (std::is_same_v<B, std::vector<std::int64_t>>) {
        return v.AsOrdinals();
    } else if constexpr (std::is_pointer_v<B>) {
        // A file may name a component of another class: that reads as none.
        return frxCast<std::remove_cv_t<std::remove_pointer_t<B>>>(v.AsObject());
    } else {
        // Setters of nested objects take a const reference to the source object.
        static_assert(std::is_base_of_v<TfrxPersistent, B>, "unsupported property type");
        // No class check is made here; the source object must already be a B.
        return *static_cast<const B*>(v.AsObject());
    }
}

// The member itself: a reference to a field, or what the getter returns.
template <auto Get>
decltype(auto) Member(const TfrxPersistent& obj) {
    using Traits = MemberTraits<decltype(Get)>;
    // Requires obj to be of the class that owns Get.
    const auto& o = static_cast<const typename Traits::Class&>(obj);
    // decltype(auto) keeps a getter's reference return and makes the parenthesised field access a
    // const reference. PeekFor relies on this to tell whether a string or list can be viewed
    // without copying.
    if constexpr (std::is_member_function_pointer_v<decltype(Get)>)
        return (o.*Get)();
    else
        return (o.*Get);
}

// Sets at most one reader, chosen by the member's type. A TVariant, an ordinal vector or a string
// list returned by value matches no branch, leaving every reader null, so the writer reads through
// Get.
template <auto Get>
constexpr PropPeek PeekFor() {
    using R = decltype(Member<Get>(std::declval<const TfrxPersistent&>()));
    using B = Bare<R>;
    PropPeek peek;
    if constexpr (std::is_same_v<B, bool> || std::is_enum_v<B> || std::is_integral_v<B>) {
        peek.Ordinal = [](const TfrxPersistent& o) { return static_cast<std::int64_t>(Member<Get>(o)); };
    } else if constexpr (std::is_floating_point_v<B>) {
        peek.Float = [](const TfrxPersistent& o) { return static_cast<double>(Member<Get>(o)); };
    } else if constexpr (std::is_same_v<B, std::string> && std::is_reference_v<R>) {
        // A reference return lets the view point straight into the object, and scratch stays
        // unused.
        peek.Text = [](const TfrxPersistent& o, std::string&) -> std::string_view { return Member<Get>(o); };
    } else if constexpr (std::is_same_v<B, std::string>) {
        // A by-value return is parked in scratch, so the view stays valid until scratch is next
        // written.
        peek.Text = [](const TfrxPersistent& o, std::string& scratch) -> std::string_view {
            scratch = Member<Get>(o);
            return scratch;
        };
    } else if constexpr (std::is_same_v<B, TStringList> && std::is_reference_v<R>) {
        peek.Lines = [](const TfrxPersistent& o) { return &Member<Get>(o); };
    } else if constexpr (std::is_pointer_v<B>) {
        peek.Object = [](const TfrxPersistent& o) -> const TfrxPersistent* { return Member<Get>(o); };
    } else if constexpr (std::is_base_of_v<TfrxPersistent, B> && std::is_reference_v<R>) {
        peek.Object = [](const TfrxPersistent& o) -> const TfrxPersistent* { return &Member<Get>(o); };
    }
    return peek;
}

template <auto Get>
PropValue Read(const TfrxPersistent& obj) {
    using Traits = MemberTraits<decltype(Get)>;
    const auto& o = static_cast<const typename Traits::Class&>(obj);
    if constexpr (std::is_member_function_pointer_v<decltype(Get)>)
        return ToValue((o.*Get)());
    else
        return ToValue(o.*Get);
}

// A collection or component list, changed in place by the reader.
template <auto Get, class Base>
PropValue ReadList(const TfrxPersistent& obj) {
    using Traits = MemberTraits<decltype(Get)>;
    const auto& o = static_cast<const typename Traits::Class&>(obj);
    const Base* list;
    if constexpr (std::is_member_function_pointer_v<decltype(Get)>)
        list = &(o.*Get)();
    else
        list = &(o.*Get);
    // The const is cast away because the reader fills the list in place through this pointer, and
    // the row has no setter.
    return PropValue(const_cast<Base*>(list));
}

// Only single-argument void setters are recognised. Value drops const and reference, so a setter
// taking const TfrxPicture& gets Value TfrxPicture.
template <class Setter>
struct SetterTraits;
template <class C, class Arg>
struct SetterTraits<void (C::*)(Arg)> {
    using Class = C;
    using Value = Bare<Arg>;
};

template <auto Set>
void Write(TfrxPersistent& obj, const PropValue& v) {
    // A setter that takes a pointer gets FromValue's class check. A setter that takes a nested
    // object gets a const reference to the source object, with no intermediate copy. Any other
    // setter gets the converted value. A field is assigned the converted value directly.
    if constexpr (std::is_member_function_pointer_v<decltype(Set)>) {
        using Traits = SetterTraits<decltype(Set)>;
        auto& o = static_cast<typename Traits::Class&>(obj);
        if constexpr (std::is_pointer_v<typename Traits::Value>)
            (o.*Set)(FromValue<typename Traits::Value>(v));
        else if constexpr (std::is_base_of_v<TfrxPersistent, typename Traits::Value>)
            (o.*Set)(*static_cast<const typename Traits::Value*>(v.AsObject()));
        else
            (o.*Set)(FromValue<typename Traits::Value>(v));
    } else {
        using Traits = MemberTraits<decltype(Set)>;
        auto& o = static_cast<typename Traits::Class&>(obj);
        o.*Set = FromValue<typename Traits::Value>(v);
    }
}

// Picks the row's setter. A null S gives a read-only row, and any other setter or field except a
// nested-object field is wrapped in Write.
template <auto Get, auto Set>
constexpr PropSetter SetterFor() {
    if constexpr (std::is_same_v<decltype(Set), std::nullptr_t>)
        return nullptr;
    else if constexpr (std::is_member_object_pointer_v<decltype(Set)> &&
                       std::is_base_of_v<TfrxPersistent, typename MemberTraits<decltype(Set)>::Value>)
        return nullptr;  // an owned nested object is changed through its own properties
    else
        return &Write<Set>;
}

}  // namespace prop_detail

// A predicate from a const member function returning bool.
template <auto Pred>
constexpr StoredPredicate MemberPredicate() {
    using Traits = prop_detail::MemberTraits<decltype(Pred)>;
    // A captureless lambda converts to the plain function pointer StoredPredicate needs; Pred must
    // be a const member returning bool.
    return [](const TfrxPersistent& o) { return (static_cast<const typename Traits::Class&>(o).*Pred)(); };
}

// A stored rule from a const member function returning bool.
template <auto Pred>
constexpr StoredRule StoredIf() {
    return StoredRule{StoredRule::If, MemberPredicate<Pred>()};
}

// The general row. Set defaults to Get: for a field, the field is written directly.
template <auto G, auto S = G>
constexpr PropInfo Prop(std::string_view name, PropKind kind, std::optional<std::int64_t> def = {},
                        StoredRule stored = {}, const EnumInfo* enumInfo = nullptr) {
    // Field order follows PropInfo. Edit stays null and Place stays Attribute until a wrapper
    // below changes them.
    return PropInfo{name,
                    kind,
                    enumInfo,
                    def,
                    stored,
                    &prop_detail::Read<G>,
                    prop_detail::SetterFor<G, S>(),
                    ClassRole::Nested,
                    PropPlace::Attribute,
                    prop_detail::PeekFor<G>()};
}

template <auto G, auto S = G>
constexpr PropInfo Int(std::string_view name, std::optional<std::int64_t> def = {}, StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::Integer, def, stored);
}
template <auto G, auto S = G>
constexpr PropInfo Bool(std::string_view name, std::optional<bool> def = {}, StoredRule stored = {}) {
    // For example, a default of true is stored as 1, the index of True in kBooleanInfo; no default
    // leaves the row without one.
    std::optional<std::int64_t> d;
    if (def) d = *def ? 1 : 0;
    return Prop<G, S>(name, PropKind::Enum, d, stored, &kBooleanInfo);
}
template <auto G, auto S = G>
constexpr PropInfo Enum(std::string_view name, const EnumInfo& info, std::optional<std::int64_t> def = {},
                        StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::Enum, def, stored, &info);
}
template <auto G, auto S = G>
constexpr PropInfo Set(std::string_view name, const EnumInfo& info, std::optional<std::int64_t> def = {},
                       StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::Set, def, stored, &info);
}
template <auto G, auto S = G>
constexpr PropInfo Float(std::string_view name, StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::Float, {}, stored);
}
template <auto G, auto S = G>
constexpr PropInfo Str(std::string_view name, StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::String, {}, stored);
}
template <auto G, auto S = G>
constexpr PropInfo Strings(std::string_view name, StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::StringList, {}, stored);
}
template <auto G, auto S = G>
constexpr PropInfo Var(std::string_view name, StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::Variant, {}, stored);
}
template <auto G, auto S = G>
constexpr PropInfo Nested(std::string_view name, StoredRule stored = {}) {
    return Prop<G, S>(name, PropKind::Class, {}, stored);
}
// A nested object read through G (const, making nothing) and made by E when changed.
template <auto G, auto E, auto S>
constexpr PropInfo NestedMadeOnEdit(std::string_view name, StoredRule stored = {}) {
    // Live calls Edit instead of Get, so only a reader that changes the object makes it; Get alone
    // never does.
    PropInfo p = Nested<G, S>(name, stored);
    using Class = typename prop_detail::MemberTraits<decltype(E)>::Class;
    p.Edit = [](TfrxPersistent& o) -> TfrxPersistent* { return &(static_cast<Class&>(o).*E)(); };
    return p;
}
template <auto G, auto S = G>
constexpr PropInfo Ref(std::string_view name, StoredRule stored = {}) {
    PropInfo p = Prop<G, S>(name, PropKind::Class, {}, stored);
    // Identical to a Nested row except for Role, which marks the value as a reference to another
    // component.
    p.Role = ClassRole::Reference;
    return p;
}

// Any row kept in the defined data (PropData) instead of an attribute.
constexpr PropInfo InData(PropInfo p) {
    // Only Place changes, so a row from any builder can be moved into defined data.
    p.Place = PropPlace::Data;
    return p;
}

// A collection: a nested element of "item" elements, or defined data.
template <auto G>
constexpr PropInfo Items(std::string_view name, PropPlace place, StoredRule stored = {}) {
    // No setter and no peek: the collection is reached as a pointer and filled in place. The
    // caller's place chooses between the nested element and defined data.
    PropInfo p{name, PropKind::Collection, nullptr, {}, stored, &prop_detail::ReadList<G, TfrxCollectionBase>};
    p.Place = place;
    return p;
}
// Bytes in the defined data.
template <auto G, auto S = G>
constexpr PropInfo Bytes(std::string_view name, StoredRule stored = {}) {
    return InData(Prop<G, S>(name, PropKind::Binary, {}, stored));
}
// Nested elements of a document held in defined data: components, each an
// element of its class, and ordinals, each an "item" element.
template <auto G>
constexpr PropInfo Components(std::string_view name) {
    // Components rows get the default StoredRule, which always holds, and are always placed as an
    // Element.
    PropInfo p{name, PropKind::ComponentList, nullptr, {}, {}, &prop_detail::ReadList<G, TfrxComponentListBase>};
    p.Place = PropPlace::Element;
    return p;
}
template <auto G, auto S>
constexpr PropInfo Ordinals(std::string_view name) {
    // Unlike Items and Components, ordinals go through Get and Set, so the vector is copied out
    // and assigned back rather than edited in place.
    PropInfo p = Prop<G, S>(name, PropKind::OrdinalList);
    p.Place = PropPlace::Element;
    return p;
}

// Builds an EnumInfo over a static array of identifiers.
#define FRX_ENUM_INFO(var, ...)                                                   \
    static constexpr std::string_view var##_names[] = {__VA_ARGS__};              \
    const ::frx::EnumInfo var{std::span<const std::string_view>(var##_names)}

}  // namespace frx

