// One-off movements that run by themselves, and end with their object.
//     use<Tweens>().moveY(crate, 0, 4).ease(Ease::Linear).then([this] { OnLanded(); });
#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Object.h"
#include "platform/scene/System.h"

#include <functional>

namespace brontar {

class Clock;

/// Names one tween; the default names none.
enum class TweenId : unsigned {};

/// Set it up right where it is made, and keep only its `id`.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Repeat { FromStart, BackAndForth };

    /// `OutQuad` unless set.
    Tween& ease(Ease shape);
    /// It starts from wherever the object is when the delay ends.
    Tween& delay(float seconds);
    Tween& loops(int count, Repeat repeat = Repeat::FromStart);
    /// Goes on whatever the time scale.
    Tween& realTime(bool on = true);
    /// Called when it completes, not when it is killed or its owner is destroyed.
    Tween& then(std::function<void()> completed);
    TweenId id() const { return id_; }

private:
    friend class Tweens;
    using Apply = std::function<void(float share)>;
    void advance(const Clock& clock);

    TweenId id_{};
    Ref<Referable> owner_;
    /// Reads the starting values.
    std::function<Apply()> begin_;
    Apply apply_;
    std::function<void()> completed_;
    float seconds_ = 0, elapsed_ = 0;
    int loops_ = 1;
    Repeat repeat_ = Repeat::FromStart;
    Ease ease_ = Ease::OutQuad;
    bool realTime_ = false;
};

/// Of two tweens on the same value, the later one shows.
class Tweens : public System {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    Tween& move(Object& object, Vec3 to, float seconds);
    /// Changes only its height in the world.
    Tween& moveY(Object& object, float to, float seconds);
    Tween& moveLocal(Object& object, Vec3 to, float seconds);
    /// Along `hops` arcs that rise `height` above the straight way.
    Tween& jump(Object& object, Vec3 to, float height, float seconds, int hops = 1);
    Tween& scale(Object& object, Vec3 to, float seconds);
    Tween& scale(Object& object, float to, float seconds) { return scale(object, Vec3(to), seconds); }
    Tween& rotate(Object& object, Quat to, float seconds);
    Tween& rotateLocal(Object& object, Quat to, float seconds);
    /// The owner of these two is an object or a component.
    Tween& value(Referable& owner, float from, float to, float seconds, std::function<void(float)> set);
    Tween& after(Referable& owner, float seconds, std::function<void()> call);

    void kill(TweenId id);
    void kill(const Referable& owner);
    bool running(TweenId id) const;

    void animate() override;

private:
    Tween& start(Referable& owner, float seconds, std::function<Tween::Apply()> begin);
    template <class T>
    Tween& change(Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to, float seconds);

    const Clock& clock_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    unsigned lastId_ = 0;
};

} // namespace brontar
