// What a button, slider or animation event does: a method with its target and arguments, known by name at run time.
//     button.onClick.add(action<&MainMenuController::SelectMode>(menu, 1));   // "MainMenuController.SelectMode(1)"
//     button.onClick.add(action<&Object::setActive>(panel, false));           // "Object.setActive(False)"
#pragma once

#include "platform/scene/Component.h"

#include <initializer_list>

namespace brontar {

struct Action {
    /// "Class.Method", followed by the arguments in brackets if there are any.
    std::string name;
    /// Takes the control's value, which only a method that lacks its argument receives.
    std::function<void(float value)> call;
};

class Actions {
public:
    Actions() = default;
    Actions(Action action) : list_{std::move(action)} {}
    Actions(std::initializer_list<Action> actions) : list_(actions) {}

    Actions& add(Action action);
    Actions& add(const Actions& more);
    void clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }
    const std::vector<Action>& list() const { return list_; }
    /// In order. One that fails is a fault, and the rest still run.
    void run(float value = 0) const;

private:
    std::vector<Action> list_;
};

namespace detail {

/// Objects and components are held by handle, text by value.
template <class T>
auto held(T&& argument) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::derived_from<Plain, Referable>) return Ref<Plain>(argument);
    else if constexpr (std::convertible_to<T, std::string_view>) return std::string(argument);
    else return Plain(argument);
}

template <class T>
std::string argumentText(const T& argument) {
    if constexpr (std::same_as<T, std::string>) return argument;
    else if constexpr (std::is_enum_v<T>) return toText(int(argument));
    else if constexpr (std::is_arithmetic_v<T>) return toText(argument);
    else if constexpr (std::same_as<T, Ref<Object>>) return argument->name;
    else return argument->object().name;
}

template <auto Method, class... Held>
Action bindHeld(Ref<OwnerOf<Method>> target, Held... arguments) {
    std::string name = methodName<Method>();
    target->world().census().actions.insert(name);
    if constexpr (sizeof...(Held) > 0) {
        const char* separator = "(";
        (name.append(std::exchange(separator, ", ")).append(argumentText(arguments)), ...);
        name += ')';
    }
    return {std::move(name), [target, arguments...]([[maybe_unused]] float value) {
                if (!target) return;
                if constexpr (std::invocable<decltype(Method), OwnerOf<Method>&, const Held&...>)
                    (*target.*Method)(arguments...);
                else (*target.*Method)(arguments..., value);
            }};
}

} // namespace detail

/// The method takes objects as `Ref<Object>`. Once the target has been destroyed the action does nothing.
template <auto Method, class... Args>
Action action(Ref<OwnerOf<Method>> target, Args&&... arguments) {
    return detail::bindHeld<Method>(std::move(target), detail::held(std::forward<Args>(arguments))...);
}

} // namespace brontar
