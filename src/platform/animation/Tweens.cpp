/*
 * Runs each tween as a small state machine driven by `animate`, once a frame. The public makers
 * wrap their change in a closure and hand it to `start`; `advance` calls that closure when the
 * delay is over, to read the starting values, and from then on applies eased shares. A tween lives
 * as long as its `owner_` is set: finishing, failing, being killed and losing the owner all look
 * the same, and `animate` sweeps such tweens out after its loop.
 */
#include "platform/animation/Tweens.h"

#include "platform/core/Clock.h"
#include "platform/scene/Fault.h"

namespace brontar {
namespace {

// Not held to 0..1, since some eases overshoot.
Vec3 along(Vec3 from, Vec3 to, float share) { return glm::mix(from, to, share); }
Quat along(Quat from, Quat to, float share) { return glm::normalize(glm::slerp(from, to, share)); }

} // namespace

Tween& Tween::ease(Ease shape) {
    ease_ = shape;
    return *this;
}

Tween& Tween::delay(float seconds) {
    // The delay is time below zero, which `advance` counts up before it begins.
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::loops(int count, Repeat repeat) {
    // Any other count below 1 becomes a single run.
    loops_ = count == kForever ? kForever : std::max(count, 1);
    repeat_ = repeat;
    return *this;
}

Tween& Tween::realTime(bool on) {
    realTime_ = on;
    return *this;
}

Tween& Tween::then(std::function<void()> completed) {
    completed_ = std::move(completed);
    return *this;
}

void Tween::advance(const Clock& clock) {
    const float delta = realTime_ ? clock.realDelta() : clock.delta();
    elapsed_ += delta;
    // While its clock stands still a tween neither begins nor completes, even one of zero length.
    if (delta <= 0 || elapsed_ < 0) return;
    if (!apply_) apply_ = begin_();

    // The test for zero length comes first and keeps the divisions below from being reached with
    // it. With 2 seconds, 3 loops and 5 elapsed, the round is 2 and the share 0.5.
    const bool done = seconds_ <= 0 || (loops_ != kForever && elapsed_ >= seconds_ * float(loops_));
    const int round = done ? loops_ - 1 : int(elapsed_ / seconds_);
    // A last frame that overshoots still lands exactly on the end. Back and forth with two loops
    // ends in round 1, which returns, so it finishes at share 0.
    const float share = done ? 1 : elapsed_ / seconds_ - float(round);
    const bool returning = repeat_ == Repeat::BackAndForth && round % 2 == 1;
    try {
        apply_(eased(ease_, returning ? 1 - share : share));
    } catch (...) {
        // It would only fail again in every frame.
        owner_ = nullptr;
        throw;
    }
    // Applying the share may itself have killed the tween or destroyed its owner, and then the
    // completion must not run.
    if (!done || !owner_) return;
    // Cleared before the callback, so that `running` already says no inside it and a callback that
    // throws is not called again.
    owner_ = nullptr;
    if (completed_) completed_();
}

Tween& Tweens::start(Referable& owner, float seconds, std::function<Tween::Apply()> begin) {
    // Held by pointer, so the reference handed out survives growth of the list. It ends when
    // `animate` removes the tween.
    Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
    // Counts from 1, since 0 is the default id that names none.
    tween.id_ = TweenId(++lastId_);
    tween.owner_ = owner;
    tween.seconds_ = seconds;
    tween.begin_ = std::move(begin);
    return tween;
}

template <class T>
Tween& Tweens::change(Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to, float seconds) {
    // The outer closure runs when the tween begins and reads `from` then. Holding the object by
    // reference relies on it also being the owner, without which `advance` is not called.
    return start(object, seconds, [&object, get, set, to] {
        return [&object, from = (object.*get)(), set, to](float share) { (object.*set)(along(from, to, share)); };
    });
}

Tween& Tweens::move(Object& object, Vec3 to, float seconds) {
    return change<Vec3>(object, &Object::position, &Object::setPosition, to, seconds);
}

Tween& Tweens::moveLocal(Object& object, Vec3 to, float seconds) {
    return change<Vec3>(object, &Object::localPosition, &Object::setLocalPosition, to, seconds);
}

Tween& Tweens::scale(Object& object, Vec3 to, float seconds) {
    return change<Vec3>(object, &Object::localScale, &Object::setLocalScale, to, seconds);
}

Tween& Tweens::rotate(Object& object, Quat to, float seconds) {
    return change<Quat>(object, &Object::rotation, &Object::setRotation, to, seconds);
}

Tween& Tweens::rotateLocal(Object& object, Quat to, float seconds) {
    return change<Quat>(object, &Object::localRotation, &Object::setLocalRotation, to, seconds);
}

Tween& Tweens::moveY(Object& object, float to, float seconds) {
    return start(object, seconds, [&object, to] {
        // The position is read again at every step, so something else may move the object sideways
        // meanwhile.
        return [&object, from = object.position().y, to](float share) {
            object.setPosition(flat(object.position()) + kUp * glm::mix(from, to, share));
        };
    });
}

Tween& Tweens::jump(Object& object, Vec3 to, float height, float seconds, int hops) {
    const auto begin = [&object, to, height, hops] {
        return [&object, from = object.position(), to, height, hops](float share) {
            // The arc 4 * hop * (1 - hop) is 0 at both ends of a hop and 1 in its middle: with two
            // hops, a share of 0.25 is the top of the first.
            const float hop = wrap(share * float(hops), 1);
            object.setPosition(along(from, to, share) + kUp * (4 * height * hop * (1 - hop)));
        };
    };
    return start(object, seconds, begin).ease(Ease::Linear);
}

Tween& Tweens::value(Referable& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return start(owner, seconds, [=] { return [=](float share) { set(glm::mix(from, to, share)); }; });
}

Tween& Tweens::after(Referable& owner, float seconds, std::function<void()> call) {
    return value(owner, 0, 1, seconds, [](float) {}).then(std::move(call));
}

// Only marks the tween, so a callback may kill while `animate` is still walking the list.
void Tweens::kill(TweenId id) {
    for (const auto& tween : tweens_)
        if (tween->id_ == id) tween->owner_ = nullptr;
}

void Tweens::kill(const Referable& owner) {
    for (const auto& tween : tweens_)
        if (tween->owner_.get() == &owner) tween->owner_ = nullptr;
}

bool Tweens::running(TweenId id) const {
    return std::ranges::any_of(tweens_, [id](const auto& tween) { return tween->id_ == id && tween->owner_; });
}

void Tweens::animate() {
    // Those that a callback adds begin in the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
        if (Tween& tween = *tweens_[i]; tween.owner_) guarded(typeid(Tween), "tween", [&] { tween.advance(clock_); });
    // Waits until the loop is over, so that its indices hold and no closure is destroyed while it
    // runs.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->owner_; });
}

} // namespace brontar
