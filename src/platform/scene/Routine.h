// Timed sequences written as coroutines:
//     Routine Door::openSlowly() { co_await waitSeconds(2); ... co_await creak(); ... }
// A routine outlives the call that starts it, so it takes its arguments by value and holds objects by `Ref`.
// Write routines as methods, never as lambdas with captures.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace brontar {

/// What a routine is waiting for.
struct Wait {
    enum class Kind { Frame, Step, Seconds, RealSeconds, Until };
    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition;
};

class [[nodiscard]] Routine {
public:
    /// Where a routine and those it awaits have got to.
    struct Progress {
        std::coroutine_handle<> innermost;
        Wait wait;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it to its end inside the one that awaits it.
    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().progress = caller.promise().progress;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

class [[nodiscard]] Pause : public std::suspend_always {
public:
    explicit Pause(Wait::Kind kind, float seconds = 0, std::function<bool()> condition = {})
        : wait_{kind, seconds, std::move(condition)} {}
    void await_suspend(Routine::Handle waiting) { *waiting.promise().progress = {waiting, std::move(wait_)}; }

private:
    Wait wait_;
};

inline Pause waitFrame() { return Pause(Wait::Kind::Frame); }
/// Until the end of the next physics step.
inline Pause waitStep() { return Pause(Wait::Kind::Step); }
/// Timed waits in a row do not drift: each counts from when the last was due. Each takes at least a frame.
inline Pause waitSeconds(float seconds) { return Pause(Wait::Kind::Seconds, seconds); }
inline Pause waitRealSeconds(float seconds) { return Pause(Wait::Kind::RealSeconds, seconds); }
/// Asked once a frame, from the next frame on. Capture only `this` or references to the routine's own variables.
inline Pause waitUntil(std::function<bool()> condition) { return Pause(Wait::Kind::Until, 0, std::move(condition)); }

/// Names one started routine; the default names none.
enum class RoutineId : unsigned {};

} // namespace brontar
