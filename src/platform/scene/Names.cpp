/*
 * Shortens the compiler's names for types and methods by dropping namespaces, and keeps each
 * type's result for the next request.
 */
#include "platform/scene/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace brontar {
namespace {

std::string withoutNamespaces(std::string name) {
    for (auto colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
        // Cuts back to the nearest "<", comma or space. After ")" a space does not count, as it
        // lies inside "(anonymous namespace)".
        const auto before = name.find_last_of(name[colons - 1] == ')' ? "<," : "<, ", colons);
        const auto start = before == std::string::npos ? 0 : before + 1;
        name.erase(start, colons + 2 - start);
    }
    return name;
}

} // namespace

const std::string& typeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> known;
    auto [entry, added] = known.try_emplace(type);
    if (added) {
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        entry->second = withoutNamespaces(readable ? readable : type.name());
        std::free(readable);
    }
    return entry->second;
}

std::string methodNameIn(std::string_view signature) {
    // From "= &brontar::Door::open;" this keeps "brontar::Door::open", splits at the last "::" and
    // gives "Door.open".
    signature.remove_prefix(signature.find("= &") + 3);
    signature = signature.substr(0, signature.find_first_of(";]"));
    const auto split = signature.rfind("::");
    return withoutNamespaces(std::string(signature.substr(0, split))).append(".").append(signature.substr(split + 2));
}

} // namespace brontar
