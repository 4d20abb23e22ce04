// A recipe for an object and all below it, from which copies are made while the game runs.
#pragma once

#include <functional>
#include <string>

namespace brontar {

class Object;

struct Template {
    std::string name;
    /// Fills in a fresh root, which already stands where the copy was asked for. Nothing wakes until it returns.
    std::function<void(Object& root)> build;

    explicit operator bool() const { return bool(build); }
};

} // namespace brontar
