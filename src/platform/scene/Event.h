// A list of listeners. Each belongs to an object or component, and falls silent when that is destroyed.
#pragma once

#include "platform/scene/Fault.h"
#include "platform/scene/Ref.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace brontar {

template <class... Args>
class Event {
public:
    void subscribe(Referable& owner, std::function<void(Args...)> handler) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
        listeners_.push_back({owner, std::move(handler)});
    }
    /// Removes every handler of `owner`.
    void unsubscribe(const Referable& owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const {
        return std::ranges::none_of(listeners_, [](const Listener& listener) { return bool(listener.owner); });
    }

    /// Reaches those who were listening when it was raised, whatever the handlers add or remove.
    void raise(Args... args) const {
        for (const Listener& listener : std::vector(listeners_))
            if (listener.owner) guarded(typeid(Event), "handler", [&] { listener.handler(args...); });
    }

private:
    struct Listener {
        Ref<Referable> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Listener> listeners_;
};

} // namespace brontar
