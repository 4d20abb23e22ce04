/*
 * Takes a fall through three states: packed, free fall and open. The physics step watches speed
 * and height and calls `dive` and `open`, while landing or disabling calls `close`; each change
 * sets or clears the character's glide and asks for a pose. The frame update only unfolds the
 * canopy.
 */
#include "platform/kit/Parachute.h"

#include "platform/animation/Animator.h"

namespace brontar::kit {
namespace {

/// Metres a second: faster than the end of any jump.
constexpr float kFallSpeedOfADive = 9;
constexpr float kUnfoldSeconds = 0.45f, kFoldedScale = 0.15f;
/// Within so many metres of the landing spot the drift eases off.
constexpr float kDriftEasing = 22;

} // namespace

void Parachute::onWake() {
    character_ = object().get<Character>();
    character_->landed.subscribe(*this, [this](float) { close(); });
    canopy->setActive(false);
}

void Parachute::onDisable() {
    if (character_ && canopy) close();
}

void Parachute::onStep() {
    if (isOpen() || character_->grounded() || character_->velocity().y > -kFallSpeedOfADive) return;
    const float height = character_->heightAboveGround();
    if (height > diveHeight) dive();
    // Tested after the dive, so with the defaults a fall first noticed at 20 m dives and opens in
    // the same step.
    if (inFlight() && height < openHeight) open();
}

void Parachute::onFrame() {
    if (!isOpen()) return;
    secondsOpen_ += clock().delta();
    const float spread = blend(kFoldedScale, 1, smoothStep(clamp01(secondsOpen_ / kUnfoldSeconds)));
    // The root lets it grow tall before it grows wide: at a spread of 0.25 it has half its height.
    canopy->setLocalScale({spread, std::sqrt(spread), spread});
}

void Parachute::dive() {
    if (!live() || inFlight() || character_->grounded() || character_->dead()) return;
    state_ = State::FreeFall;
    character_->glide = freeFall;
    show("SkyDive", 0.3f);
    diving.raise();
}

void Parachute::open() {
    // A packed parachute goes through free fall first; where `dive` refuses, the next line stops
    // here too.
    dive();
    if (state_ != State::FreeFall) return;
    opening.raise();
    state_ = State::Open;
    secondsOpen_ = 0;
    character_->glide = underCanopy;
    canopy->setLocalScale(kFoldedScale).setActive(true);
    show("Parachute", 0.35f);
}

void Parachute::close() {
    if (!inFlight()) return;
    // Raised first, so that listeners still find the landing spot and the state of the flight.
    closing.raise();
    state_ = State::Packed;
    landingSpot.reset();
    character_->glide.reset();
    canopy->setActive(false);
    show("Move", 0.2f);
}

Vec3 Parachute::drift() const {
    if (!inFlight() || !landingSpot) return kZero;
    // Full input beyond 22 m; at 11 m it is 0.5.
    return limitLength(flat(*landingSpot - object().position()) / kDriftEasing, 1);
}

void Parachute::show(const char* pose, float fadeSeconds) const {
    const Ref<Animator> animator = character_->animator;
    if (animator && animator->live() && !character_->dead()) animator->crossFade(pose, fadeSeconds);
}

} // namespace brontar::kit
