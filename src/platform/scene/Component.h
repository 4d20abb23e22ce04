// A piece of behaviour on an object. Derive from it, override the hooks you need, and `Object::add` it.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/PerRun.h"
#include "platform/core/Random.h"
#include "platform/scene/Names.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/World.h"

#include <array>

namespace brontar {

class Collider;
class Preferences;

/// One side's view of a contact or a trigger overlap.
struct Contact {
    /// The other collider's own object, which need not be its body's.
    Object& other;
    Collider& otherCollider;
    Collider& ownCollider;
    /// The rest is known only for solid contacts. The normal points away from the other collider.
    Vec3 point = kZero;
    Vec3 normal = kZero;
    /// The other's velocity less our own, before the impact.
    Vec3 relativeVelocity = kZero;
};

/// `Blended` marks the smoothing between physics steps, which is for the eye only.
enum class Move { Real, Blended };

class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    Clock& clock() const { return world().clock(); }
    Random& random() const { return world().random(); }
    Scenes& scenes() const { return world().scenes(); }
    Preferences& prefs() const { return use<Preferences>(); }
    /// A facility of the platform: `use<Physics>()`.
    template <class T>
    T& use() const {
        return world().use<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, awake and on an active object: true from `onEnable` until `onDisable`.
    bool live() const { return live_; }
    /// Takes this component off its object at the end of the frame.
    void remove();

    /// When the object first becomes active, even if this component is disabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before the first frame or step in which it is enabled.
    virtual void onStart() {}
    /// Every physics step, before the simulation.
    virtual void onStep() {}
    virtual void onFrame() {}
    /// Every frame, after routines, animators and tweens: the place to move cameras.
    virtual void onAfterFrame() {}
    virtual void onDisable() {}
    /// Only if it has woken.
    virtual void onDestroy() {}

    virtual void onContactEnter(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactLeave(const Contact&) {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerLeave(const Contact&) {}

    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    /// For the platform's own components, while live: the object or an ancestor has moved, turned, scaled or changed
    /// parent. Only take note here; read the transform later.
    virtual void onMoved(Move) {}
    /// Likewise when the object's layer changes.
    virtual void onLayerChanged() {}

    /// Runs a routine up to its first wait. It ends when the object is switched off; on one that is off it never
    /// starts.
    RoutineId run(Routine routine) { return startRoutine(std::move(routine), nullptr); }
    /// The same by name, for `stop<&Door::openSlowly>()`.
    template <auto Method, class... Args>
    RoutineId run(Args&&... args) {
        return startRoutine((self<Method>().*Method)(std::forward<Args>(args)...), &methodName<Method>());
    }
    template <auto Method>
    void stop() {
        stopRoutinesNamed(&methodName<Method>());
    }
    void stop(RoutineId id);
    void stopRoutines() { stopRoutinesNamed(nullptr); }
    bool running(RoutineId id) const;

    /// Delayed calls count scaled seconds, and go on while the object is off.
    template <auto Method>
    void callAfter(float seconds) {
        callEvery<Method>(seconds, 0);
    }
    template <auto Method>
    void callEvery(float firstAfterSeconds, float periodSeconds) {
        schedule(&methodName<Method>(), firstAfterSeconds, periodSeconds, [this] { (self<Method>().*Method)(); });
    }
    void callAfter(float seconds, std::function<void()> call) { schedule(nullptr, seconds, 0, std::move(call)); }
    template <auto Method>
    void cancelCall() {
        cancelCallsNamed(&methodName<Method>());
    }
    void cancelCalls() { cancelCallsNamed(nullptr); }
    template <auto Method>
    bool callPending() const {
        return callPendingNamed(&methodName<Method>());
    }

private:
    friend class Object;
    friend class World;

    template <auto Method>
    OwnerOf<Method>& self() {
        return dynamic_cast<OwnerOf<Method>&>(*this);
    }
    RoutineId startRoutine(Routine routine, const std::string* name);
    void stopRoutinesNamed(const std::string* name);
    void schedule(const std::string* name, float delay, float period, std::function<void()> call);
    void cancelCallsNamed(const std::string* name);
    bool callPendingNamed(const std::string* name) const;

    /// Wakes, enables or disables it, as its own and its object's state now ask.
    void refresh();
    void setLive(bool live);
    void shutDown();
    void call(void (Component::*hook)(), const char* during);

    Object* object_ = nullptr;
    /// Its place in each of the world's lists of per-frame calls.
    std::array<int, kTickCount> tickSlots_{};
    unsigned hooks_ = 0;
    bool enabled_ = true, awake_ = false, live_ = false, started_ = false, hasRoutines_ = false, shutDown_ = false;
};

} // namespace brontar
