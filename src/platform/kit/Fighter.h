// The hands of the `Character` on the same object: the items that he can hold, by id, and his shots and punches.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

#include <map>

namespace brontar::kit {

class Character;
class Launcher;

class Fighter : public Component {
public:
    /// Each is on an object of its own in his hand, which is switched on only while he holds it.
    std::map<int, Ref<Launcher>> items;

    /// Held down, he shoots or punches again and again.
    bool attacking = false;
    /// He keeps his weapon raised between shots.
    bool aiming = false;
    Vec3 aimPoint = kZero;

    float punchDamage = 35, punchSeconds = 0.42f;
    /// In metres. He turns to the nearest victim within twice this.
    float punchReach = 1.5f;

    /// Before the animation of each shot or punch.
    Event<> aboutToAttack;
    /// With the place of the blow.
    Event<Vec3> punchLanded;
    /// The item in his hand has changed.
    Event<> rearmed;

    /// Puts away what he holds. An unknown id is a logged error, and leaves him with his fists.
    void equip(int id);
    void unequip();
    /// Empty for his fists.
    Ref<Launcher> weapon() const { return weapon_; }
    /// One shot or punch, as soon as he is able, however short the press was.
    void attackOnce() { attackDue_ = true; }
    /// For the moment in the animation when the fist arrives.
    void landPunch();

    void onWake() override;
    void onDisable() override { attacking = attackDue_ = false; }
    void onFrame() override;

private:
    void shoot();
    void punch();
    Ref<Object> nearestVictim(float reach) const;
    void strikePose(bool raised) const;

    Ref<Character> character_;
    Ref<Launcher> weapon_;
    Ref<Object> victim_;
    float secondsRaised_ = 0, secondsLeftRaised_ = 0, secondsLeftPunching_ = 0;
    bool attackDue_ = false;
};

} // namespace brontar::kit
