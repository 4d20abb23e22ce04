// Keeps a number of people strolling round the blocks near a centre. They run from trouble, and a blow or a fast
// vehicle knocks them out.
#pragma once

#include "platform/kit/DamageReceiver.h"

#include <array>

namespace brontar::kit {

/// The corners of a walk round one block.
using Pavement = std::array<Vec3, 4>;

class Pedestrians;

/// An animator on the same object is given the bools "panic" and "dead".
class Pedestrian : public DamageReceiver {
public:
    /// Metres a second.
    float walkSpeed = 1.4f, fleeSpeed = 5;
    /// Beside fast bodies, things with one of these tags kill at a touch.
    std::vector<std::string> deadlyTags;

    /// Sets him walking from where he stands towards that corner, and on round the block in steps of 1 or -1.
    void setOff(Pedestrians& crowd, const Pavement& pavement, int corner, int step);
    void fleeFrom(Vec3 danger);
    bool fleeing() const { return secondsOfPanic_ > 0; }
    bool dead() const { return dead_; }
    void receive(const Blow& blow) override;

    void onStep() override;
    void onTriggerEnter(const Contact& contact) override;

private:
    void walk();
    void passCorner();
    void die(Vec3 thrown);

    Ref<Pedestrians> crowd_;
    Pavement pavement_{};
    int corner_ = 0, step_ = 1;
    Vec3 thrown_ = kZero;
    float secondsOfPanic_ = 0;
    bool dead_ = false;
};

class Pedestrians : public Component {
public:
    std::vector<Pavement> pavements;
    /// Each root has a `Pedestrian`, a kinematic body and a trigger. The copies are children of this object.
    std::vector<Template> people;
    Ref<Object> centre;
    int maxPedestrians = 12;
    /// Metres from the centre. Newcomers appear between the first two.
    float nearestAdd = 30, farthestAdd = 70, removeDistance = 85;
    /// How far trouble is noticed.
    float alarmRadius = 28;

    /// Before the first is placed: the moment to change the settings.
    Event<Pedestrians&> starting;
    /// Before he falls.
    Event<Pedestrian&> dying;

    const std::vector<Ref<Pedestrian>>& crowd() const { return crowd_; }
    void alarm(Vec3 danger);

    void onStart() override { starting.raise(*this); }
    void onStep() override;

private:
    void tryToAdd();

    std::vector<Ref<Pedestrian>> crowd_;
    int steps_ = 0;
};

} // namespace brontar::kit
