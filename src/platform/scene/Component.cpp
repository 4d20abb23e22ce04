/*
 * Takes a component through waking, enabling, disabling and shutting down, and passes its routines
 * and delayed calls to the world's scheduler. Changes of state meet in refresh, which compares
 * what the component and its object now ask with the flags already set, and runs the hooks that
 * are due. Those hooks go through call, so a std::exception from one is recorded and the change of
 * state still completes.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Fault.h"
#include "platform/scene/Scheduler.h"

namespace brontar {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (awake_) refresh();
}

void Component::remove() { world().doomedComponents_.emplace_back(this); }

void Component::call(void (Component::*hook)(), const char* during) {
    guarded(typeid(*this), during, [&] { (this->*hook)(); });
}

void Component::refresh() {
    if (shutDown_) return;
    if (!awake_ && object_->active() && !object_->building_) {
        // Set before the hook, so that a refresh caused by onWake itself cannot wake it twice.
        awake_ = true;
        world().census().components.insert(typeName(typeid(*this)));
        call(&Component::onWake, "wake");
    }
    // Reads the flags afresh, since onWake may have disabled the component.
    setLive(awake_ && enabled_ && object_->active());
    if (hasRoutines_ && !object_->active()) stopRoutines();
}

void Component::setLive(bool live) {
    if (live == live_) return;
    live_ = live;
    if (live) {
        world().enlist(*this);
        call(&Component::onEnable, "enable");
    } else {
        world().delist(*this);
        call(&Component::onDisable, "disable");
    }
}

void Component::shutDown() {
    // Set first: from here on refresh returns at once, so no hook can bring the component back to
    // life.
    if (std::exchange(shutDown_, true)) return;
    setLive(false);
    if (awake_) call(&Component::onDestroy, "destroy");
}

RoutineId Component::startRoutine(Routine routine, const std::string* name) {
    if (!object_->active()) {
        logWarning("A routine of " + typeName(typeid(*this)) + " cannot start: " + object_->name + " is off");
        return {};
    }
    hasRoutines_ = true;
    return world().scheduler_->start(*this, std::move(routine), name);
}

void Component::stop(RoutineId id) { world().scheduler_->stop(id); }
void Component::stopRoutinesNamed(const std::string* name) { world().scheduler_->stop(*this, name); }
bool Component::running(RoutineId id) const { return world().scheduler_->running(id); }

void Component::schedule(const std::string* name, float delay, float period, std::function<void()> call) {
    world().scheduler_->schedule(*this, name, delay, period, std::move(call));
}

void Component::cancelCallsNamed(const std::string* name) { world().scheduler_->cancel(*this, name); }
bool Component::callPendingNamed(const std::string* name) const { return world().scheduler_->pending(*this, name); }

} // namespace brontar
