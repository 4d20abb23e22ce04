// Turns a long fall of the `Character` on the same object into a sky-dive, and brings him down under a canopy.
// His animator, if he has one, is put into the states "SkyDive", "Parachute" and "Move".
#pragma once

#include "platform/kit/Character.h"

namespace brontar::kit {

class Parachute : public Component {
public:
    /// Switched on while it is open.
    Ref<Object> canopy;
    Character::Glide freeFall{24, 17}, underCanopy{6.5f, 9};
    /// Metres above the ground: a fall from higher than the first is a dive, and below the second it opens by itself.
    float diveHeight = 14, openHeight = 38;
    /// While nobody steers he drifts towards this. It is forgotten on landing.
    std::optional<Vec3> landingSpot;

    /// `closing` ends every dive, also one in which the canopy never opened.
    Event<> diving, opening, closing;

    bool inFlight() const { return state_ != State::Packed; }
    bool isOpen() const { return state_ == State::Open; }
    /// Starts the free fall without waiting for him to gather speed.
    void dive();
    /// Does nothing on the ground, or when it is open already.
    void open();
    /// The way to `landingSpot`, as input for the character.
    Vec3 drift() const;

    void onWake() override;
    void onDisable() override;
    void onStep() override;
    void onFrame() override;

private:
    enum class State { Packed, FreeFall, Open };

    void close();
    void show(const char* pose, float fadeSeconds) const;

    Ref<Character> character_;
    State state_ = State::Packed;
    float secondsOpen_ = 0;
};

} // namespace brontar::kit
