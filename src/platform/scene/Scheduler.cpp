/*
 * Runs routines and delayed calls until they end, are stopped or lose their owner. Starting a
 * routine runs it at once up to its first pause; a pause stores the innermost coroutine and its
 * wait in the task's Progress, which due examines and resume continues from. Stopping and
 * cancelling only set flags, and afterFrameCalls removes dead entries once its loops are over.
 * Tasks and calls are held by pointer, so their addresses hold while running code adds more.
 */
#include "platform/scene/Scheduler.h"

#include "platform/core/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fault.h"

namespace brontar {
namespace {
/// Waits are given as floats, so one of exactly six frames may read as a hair more.
constexpr double kSlackSeconds = 1e-5;
} // namespace

struct Scheduler::Task {
    Ref<Component> owner;
    Routine routine;
    Name name;
    RoutineId id;
    // Promises keep the address of this field, so a task must stay where it is once started.
    Routine::Progress progress{};
    // In game time, or in real time for a RealSeconds wait.
    double dueAt = 0;
    std::uint64_t pausedInFrame = 0;
    bool stopped = false;

    bool live() const { return !stopped && owner; }
};

struct Scheduler::Call {
    Ref<Component> owner;
    Name name;
    double dueAt;
    float period;
    std::function<void()> call;
    bool cancelled = false;

    bool live() const { return !cancelled && owner; }
    bool matches(const Component& component, Name wanted) const {
        return live() && owner.get() == &component && (!wanted || name == wanted);
    }
};

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}
Scheduler::~Scheduler() = default;

RoutineId Scheduler::start(Component& owner, Routine routine, Name name) {
    Task& task = *tasks_.emplace_back(new Task{owner, std::move(routine), name, RoutineId{++lastId_}});
    // Must be set before the first resume, because a pause writes through this pointer.
    task.routine.handle_.promise().progress = &task.progress;
    task.progress.innermost = task.routine.handle_;
    resume(task);
    return task.id;
}

void Scheduler::stop(RoutineId id) {
    // Only marked, since the routine being stopped may be the one now running, whose coroutine
    // cannot be destroyed yet.
    for (auto& task : tasks_) task->stopped |= task->id == id;
}

void Scheduler::stop(const Component& owner, Name name) {
    for (auto& task : tasks_) task->stopped |= task->owner.get() == &owner && (!name || task->name == name);
}

bool Scheduler::running(RoutineId id) const {
    return std::ranges::any_of(tasks_, [&](const auto& task) { return task->id == id && task->live(); });
}

void Scheduler::schedule(Component& owner, Name name, float delay, float period, std::function<void()> call) {
    calls_.emplace_back(new Call{owner, name, clock_.exactTime() + delay, period, std::move(call)});
}

void Scheduler::cancel(const Component& owner, Name name) {
    for (auto& call : calls_) call->cancelled |= call->matches(owner, name);
}

bool Scheduler::pending(const Component& owner, Name name) const {
    return std::ranges::any_of(calls_, [&](const auto& call) { return call->matches(owner, name); });
}

void Scheduler::resume(Task& task) {
    // Read before resuming, as the next pause overwrites the wait.
    const Wait::Kind before = task.progress.wait.kind;
    task.progress.innermost.resume();
    if (task.routine.handle_.done()) {
        task.stopped = true;
        guarded(typeid(*task.owner.get()), "routine", [&] { task.routine.await_resume(); });
        return;
    }
    const Wait& wait = task.progress.wait;
    const bool real = wait.kind == Wait::Kind::RealSeconds;
    const double now = real ? clock_.exactRealTime() : clock_.exactTime();
    const double frameStart = now - (real ? clock_.realDelta() : clock_.delta());
    // A repeated kind of wait counts from the last due time, but from no earlier than the start of
    // this frame. If 0.1 was due and the frame ran from 0.08 to 0.12, another wait of 0.1 is due
    // at 0.2, not 0.22.
    task.dueAt = (wait.kind == before ? std::max(task.dueAt, frameStart) : now) + wait.seconds;
    task.pausedInFrame = clock_.frame();
}

bool Scheduler::due(Task& task) const {
    // A routine that has already paused in this frame, even during a physics step, is left for a
    // later one.
    if (!task.live() || task.pausedInFrame == clock_.frame()) return false;
    switch (task.progress.wait.kind) {
    case Wait::Kind::Frame: return true;
    case Wait::Kind::Step: return false;
    case Wait::Kind::Seconds: return clock_.exactTime() + kSlackSeconds >= task.dueAt;
    case Wait::Kind::RealSeconds: return clock_.exactRealTime() + kSlackSeconds >= task.dueAt;
    case Wait::Kind::Until: break;
    }
    try {
        return task.progress.wait.condition();
    } catch (const std::exception& failure) {
        recordFault(typeid(*task.owner.get()), "routine", failure);
        task.stopped = true;
        return false;
    }
}

void Scheduler::afterStep() {
    // The count is fixed first, so routines started meanwhile wait for the next step. The frame
    // check in `due` is bypassed, which lets a routine advance in several steps of one frame.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (tasks_[i]->live() && tasks_[i]->progress.wait.kind == Wait::Kind::Step) resume(*tasks_[i]);
}

void Scheduler::afterFrameCalls() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (due(*tasks_[i])) resume(*tasks_[i]);
    runDueCalls();
    std::erase_if(tasks_, [](const auto& task) { return !task->live(); });
    std::erase_if(calls_, [](const auto& call) { return !call->live(); });
}

void Scheduler::runDueCalls() {
    const double now = clock_.exactTime();
    std::vector<Call*> dueCalls;
    for (auto& call : calls_)
        if (call->live() && now + kSlackSeconds >= call->dueAt) dueCalls.push_back(call.get());
    // Calls due at the same time keep the order in which they were scheduled.
    std::ranges::stable_sort(dueCalls, {}, &Call::dueAt);
    for (Call* call : dueCalls) {
        // An earlier call in this loop may have cancelled this one or destroyed its owner.
        if (!call->live()) continue;
        // Set before the call runs, so a single call no longer counts as pending inside itself,
        // and a repeating one can cancel itself.
        call->cancelled = call->period <= 0;
        // A call runs at most once a frame, and a backlog is dropped. With a period of 0.1 and 1.1
        // due, a frame from 1.4 to 1.42 moves it to 1.5.
        call->dueAt = std::max(call->dueAt, now - clock_.delta()) + call->period;
        guarded(typeid(*call->owner.get()), call->name ? call->name->c_str() : "delayed call", call->call);
    }
}

} // namespace brontar
