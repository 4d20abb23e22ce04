// Keeps the running routines and delayed calls of all components. Components use it through their own methods.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace brontar {

class Clock;
class Component;

class Scheduler {
public:
    /// The address of a method's name; null for something unnamed or, when stopping, for everything.
    using Name = const std::string*;

    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    RoutineId start(Component& owner, Routine routine, Name name);
    void stop(RoutineId id);
    void stop(const Component& owner, Name name);
    bool running(RoutineId id) const;

    /// A `period` of 0 calls once.
    void schedule(Component& owner, Name name, float delay, float period, std::function<void()> call);
    void cancel(const Component& owner, Name name);
    bool pending(const Component& owner, Name name) const;

    void afterStep();
    void afterFrameCalls();

private:
    struct Task;
    struct Call;
    bool due(Task& task) const;
    void resume(Task& task);
    void runDueCalls();

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<Call>> calls_;
    unsigned lastId_ = 0;
};

} // namespace brontar
