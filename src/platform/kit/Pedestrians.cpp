/*
 * Keeps a crowd walking round four-cornered pavements near a centre. Every tenth step the crowd
 * drops those who are gone or too far away and may add one more, whom `setOff` gives a lane, a
 * corner to head for and a way round. From then on he walks by his own steps until a blow, a
 * deadly tag or a heavy, fast body ends in `die`, which tells the crowd, and the crowd sets those
 * nearby fleeing. The dead slide to a stop and are removed after a while.
 */
#include "platform/kit/Pedestrians.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace brontar::kit {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr int kStepsBetweenRounds = 10, kCorners = 4;
constexpr float kPanicSeconds = 7, kSecondsLying = 6, kTurnDegreesPerSecond = 420;
/// A body of at least so many kilograms, at so many metres a second, runs a person over.
constexpr float kDeadlyMass = 200, kDeadlySpeed = 3;
/// The fallen slide off at this speed, or at a share of the vehicle's, and are braked at this rate.
constexpr float kBlowThrow = 4, kShareOfVehicleSpeed = 0.6f, kSlideBraking = 14;
/// From the middle of the pavement, so that people pass each other.
constexpr float kSidestep = 0.45f;

} // namespace

void Pedestrian::setOff(Pedestrians& crowd, const Pavement& pavement, int corner, int step) {
    crowd_ = crowd;
    pavement_ = pavement;
    corner_ = corner;
    step_ = step;
    object().setRotation(facing(flat(pavement.at(std::size_t(corner)) - object().position())));
}

// Adding the count keeps a backward step from going negative: from corner 0 it leads to 3.
void Pedestrian::passCorner() { corner_ = (corner_ + step_ + kCorners) % kCorners; }

void Pedestrian::fleeFrom(Vec3 danger) {
    const Vec3 here = object().position();
    // Positive when the danger lies on the side he is heading for. He then turns back to the
    // corner behind him: bound for 2 by way of 1, he now makes for 1.
    if (dot(pavement_.at(std::size_t(corner_)) - here, danger - here) > 0) {
        step_ = -step_;
        passCorner();
    }
    secondsOfPanic_ = kPanicSeconds;
}

void Pedestrian::onStep() {
    if (dead_) {
        thrown_ = moveTowards(thrown_, kZero, kSlideBraking * kStep);
        object().moveBy(thrown_ * kStep);
        return;
    }
    secondsOfPanic_ -= kStep;
    if (crowd_) walk();
    if (const auto animator = object().get<Animator>()) animator->setBool("panic", fleeing());
}

void Pedestrian::walk() {
    const Vec3 here = object().position(), goal = pavement_.at(std::size_t(corner_));
    const Vec3 next = moveTowards(here, goal, (fleeing() ? fleeSpeed : walkSpeed) * kStep);
    if (distance(next, goal) < kSidestep) passCorner();
    object().setPose(
        {next, turnTowards(object().rotation(), facing(flat(goal - here)), kTurnDegreesPerSecond * kStep)});
}

void Pedestrian::receive(const Blow& blow) {
    DamageReceiver::receive(blow);
    die(flat(blow.direction) * kBlowThrow);
}

void Pedestrian::onTriggerEnter(const Contact& contact) {
    if (std::ranges::find(deadlyTags, contact.other.tag) != deadlyTags.end()) return die(kZero);
    const Ref<Body> body = contact.otherCollider.body();
    // A body of 1200 kg at 5 m/s throws him at 3 m/s; at 2 m/s it does nothing.
    if (body && !contact.otherCollider.isTrigger() && body->mass >= kDeadlyMass &&
        length(body->velocity()) >= kDeadlySpeed)
        die(flat(body->velocity()) * kShareOfVehicleSpeed);
}

void Pedestrian::die(Vec3 thrown) {
    // Several hits in one step must not raise `dying` twice.
    if (std::exchange(dead_, true)) return;
    if (crowd_) {
        crowd_->dying.raise(*this);
        // This may reach the fallen as well, but `dead_` is already set, and his steps no longer
        // look at the panic.
        crowd_->alarm(object().position());
    }
    thrown_ = thrown;
    if (const auto form = object().get<Collider>()) form->setEnabled(false);
    if (const auto animator = object().get<Animator>()) animator->setBool("dead", true);
    object().destroy(kSecondsLying);
}

void Pedestrians::alarm(Vec3 danger) {
    for (const auto& person : crowd_)
        if (person && distance(person->object().position(), danger) < alarmRadius) person->fleeFrom(danger);
}

void Pedestrians::onStep() {
    if (++steps_ % kStepsBetweenRounds != 0 || !centre) return;
    // The fallen keep their place in the count until they are destroyed.
    std::erase_if(crowd_, [this](const Ref<Pedestrian>& person) {
        if (!person) return true;
        const bool far = length(flat(person->object().position() - centre->position())) > removeDistance;
        if (far) person->object().destroy();
        return far;
    });
    if (std::ssize(crowd_) < maxPedestrians && !pavements.empty()) tryToAdd();
}

void Pedestrians::tryToAdd() {
    const Vec3 middle = flat(centre->position());
    const Vec3 wish = middle + aroundAxis(kUp, random().range(0, 360)) * kForward * random().range(0, farthestAdd);
    const auto nearestOn = [wish](const Pavement& walk, int side) {
        const Vec3 from = walk.at(std::size_t(side)), along = walk.at(std::size_t((side + 1) % kCorners)) - from;
        // The clamp keeps the point on the side: a wish 14 m along a side of 10 m gives its end.
        return from + along * clamp01(dot(wish - from, along) / lengthSquared(along));
    };
    const Pavement* pavement = &pavements.front();
    int side = 0;
    for (const Pavement& walk : pavements)
        for (int candidate = 0; candidate < kCorners; ++candidate)
            if (distance(nearestOn(walk, candidate), wish) < distance(nearestOn(*pavement, side), wish)) {
                pavement = &walk;
                side = candidate;
            }
    const Vec3 spot = nearestOn(*pavement, side);
    if (const float away = distance(flat(spot), middle); away < nearestAdd || away > farthestAdd) return;

    // Each way round has a lane of its own.
    const int step = random().chance(0.5f) ? 1 : -1;
    Pavement lane = *pavement;
    const Vec3 block = (lane[0] + lane[2]) / 2.0f;
    // Each axis shifts by the sign of the corner's offset from the block's middle: with the middle
    // at 0, a corner at 10 moves out to 10.45 for a step of 1, and in to 9.55 for -1.
    for (Vec3& corner : lane) corner += glm::sign(flat(corner - block)) * kSidestep * float(step);
    const Ref<Pedestrian> person =
        world().spawn(random().pick(people), nearestOn(lane, side), kNoRotation, &object()).get<Pedestrian>();
    // A side runs from its own corner to the next, so going backwards he makes for the one where
    // it begins.
    person->setOff(*this, lane, step > 0 ? (side + 1) % kCorners : side, step);
    crowd_.push_back(person);
}

} // namespace brontar::kit
