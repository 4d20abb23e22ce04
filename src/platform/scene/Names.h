// The names of types and methods at run time, taken from the compiler so that they cannot be misspelt.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace brontar {

/// Without namespaces.
const std::string& typeName(const std::type_info& type);

/// Picks "Class.Method" out of the compiler's description of `methodName`.
std::string methodNameIn(std::string_view signature);

/// "Class.Method". Each method has one string, so its address can serve as a key.
template <auto Method>
const std::string& methodName() {
    static const std::string name = methodNameIn(__PRETTY_FUNCTION__);
    return name;
}

template <class Result, class Class>
Class* ownerOfMethod(Result Class::*);
/// The class that declares `Method`.
template <auto Method>
using OwnerOf = std::remove_pointer_t<decltype(ownerOfMethod(Method))>;

} // namespace brontar
