#pragma once
// A reference row whose setter takes only components of the class it declares.
// A file names referenced components, and a damaged one may name a component of
// another class; Ref would hand that object to the setter cast unchecked, this
// row hands it over as none.
#include <type_traits>

#include "fr3model/PropTable.h"

namespace frx {

template <auto Get, auto SetFn>
constexpr PropInfo CheckedRef(std::string_view name, StoredRule stored = {}) {
    static_assert(std::is_member_function_pointer_v<decltype(SetFn)>, "CheckedRef needs a setter function");
    PropInfo row = Ref<Get, SetFn>(name, stored);
    row.Set = [](TfrxPersistent& obj, const PropValue& value) {
        using Traits = prop_detail::SetterTraits<decltype(SetFn)>;
        using Target = std::remove_pointer_t<typename Traits::Value>;
        (static_cast<typename Traits::Class&>(obj).*SetFn)(frxCast<Target>(value.AsObject()));
    };
    return row;
}

}  // namespace frx
