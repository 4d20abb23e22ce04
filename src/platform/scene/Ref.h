// Checked handles: a link to an object or component that reads as empty once its target has been destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace brontar {

/// Shared by a target and its handles, and freed by the last of them.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};
void releaseLifeline(Lifeline* lifeline);
[[noreturn]] void throwEmptyRef(const std::type_info& handleType);

/// Base of everything a `Ref` can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable();
    /// Empties every handle, ahead of the destructor.
    void expire() { lifeline_->alive = false; }
    bool expired() const { return !lifeline_->alive; }

private:
    template <class>
    friend class Ref;
    Lifeline* lifeline_ = new Lifeline;
};

/// `T` may be only declared where a `Ref<T>` is held. Using an empty handle throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Referable*>(target)->lifeline_ : nullptr) {}
    Ref(T& target) : Ref(&target, static_cast<const Referable&>(target).lifeline_) {}
    Ref(const Ref& other) : Ref(other.target_, other.lifeline_) {}
    Ref(Ref&& other) noexcept : target_(other.target_), lifeline_(std::exchange(other.lifeline_, nullptr)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}
    ~Ref() {
        if (lifeline_) releaseLifeline(lifeline_);
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(lifeline_, other.lifeline_);
        return *this;
    }

    /// Null when empty.
    T* get() const { return *this ? target_ : nullptr; }
    explicit operator bool() const { return lifeline_ && lifeline_->alive; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throwEmptyRef(typeid(Ref));
        return *target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    Ref(T* target, Lifeline* lifeline) : target_(target), lifeline_(lifeline) {
        if (lifeline_) ++lifeline_->holders;
    }

    T* target_ = nullptr;
    Lifeline* lifeline_ = nullptr;
};

} // namespace brontar
