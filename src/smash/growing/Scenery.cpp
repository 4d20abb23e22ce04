/*
 * Drives the runner's scenery. Cars are thrown by the monster's bulk, read from `PlayerScale`;
 * textures slide either in timed steps or with the clock; and the sky and fog are set once at the
 * start.
 */
#include "smash/growing/Scenery.h"

#include "platform/physics/Body.h"
#include "platform/render/Model.h"
#include "smash/growing/PlayerScale.h"
#include "smash/monster/Tags.h"

namespace brontar {
namespace {

constexpr float kImpulsePerBulk = 2500;
constexpr float kThrowsAboveBulk = 3, kForgetsBelowBulk = 1;

// The length of the whole scale vector: a uniform scale of 2 gives about 3.46, enough to throw a
// car.
float monsterBulk() { return length(PlayerScale::instance->Player->localScale()); }

} // namespace

void CarFly::onTriggerEnter(const Contact& contact) { isunder |= contact.other.hasTag(tags::kPlayer); }

void CarFly::onTriggerLeave(const Contact& contact) {
    // A larger monster stays marked after leaving, so the car can still fly once it has grown
    // enough.
    if (contact.other.hasTag(tags::kPlayer) && monsterBulk() < kForgetsBelowBulk) isunder = false;
}

void CarFly::onFrame() {
    if (!isunder || monsterBulk() <= kThrowsAboveBulk) return;
    Object& car = *object().parent();
    car.get<Body>()->addImpulse(kUp * (kImpulsePerBulk * monsterBulk()));
    car.child(0).setActive(false);
    // One impulse for each marking; at a bulk of 4 it is 10000.
    isunder = false;
}

void UVScrollers::onStart() {
    rend = object().get<Model>();
    randomOffset = random().unit();
    offsetValue = {0, randomOffset};
    run(scroll());
}

Routine UVScrollers::scroll() {
    co_await waitSeconds(randomOffset);
    while (true) {
        // With the defaults, each step moves the texture by 0.05.
        offsetValue.y += scrollSpeed * updateDelay;
        rend->ownMaterial()->uvOffset = offsetValue;
        co_await waitSeconds(updateDelay);
    }
}

void WaterScroll::onStart() {
    if (!WaterRenderer) WaterRenderer = object().get<Model>();
}

void WaterScroll::onFrame() {
    WaterRenderer->ownMaterial()->setTextureOffset(name1, {clock().time() * scrollSpeed1, 0});
}

void EnvironmentHandler::onStart() {
    Look& look = Environment::current(world())->look;
    look.sky = skyboxe;
    look.fogColor = Fogcolor;
}

} // namespace brontar
