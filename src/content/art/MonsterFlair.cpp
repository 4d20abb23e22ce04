/*
 * Polls the rules through callbacks on each frame and turns changes of state into particles,
 * events and camera kicks. The effects are made once in `addTo`, dormant, and replayed from then
 * on. `breathing` and `raging` must be set before the first frame, because calling an empty
 * std::function throws; only `wading` may stay empty.
 */
#include "content/art/MonsterFlair.h"

#include "content/art/Effects.h"
#include "platform/animation/Animator.h"
#include "platform/render/CameraKick.h"

namespace brontar::art {
namespace {

/// Brings the flame down on what it burns.
constexpr float kFlameDipDegrees = 10;
/// How long stepping off a quay into the water takes, or back out.
constexpr float kWadeInSeconds = 0.3f;
/// Above the ground or the water's surface, in heights.
constexpr float kSplashHeight = 0.02f, kRageRingHeight = 0.03f;

/// The rig is scaled to the monster's height, so the effects below it are sized in heights.
Ref<Particles> addDormant(Object& parent, const Template& effect, Vec3 place = kZero) {
    Object& holder = parent.create(effect.name, place);
    effect.build(holder);
    auto particles = holder.get<Particles>();
    particles->playsOnEnable = false;
    return particles;
}

} // namespace

MonsterFlair& MonsterFlair::addTo(const Monster& body, Animator& animator, Color glow, float fireReach) {
    Object& rig = *body.root;
    MonsterFlair& flair = rig.add<MonsterFlair>();
    // The flame hangs on the mouth and so follows the head; the other effects hang on the rig.
    flair.flame_ = addDormant(*body.mouth, fireBreath(fireReach));
    flair.flame_->object().setLocalEuler({kFlameDipDegrees, 0, 0});
    flair.aura_ = addDormant(rig, rageAura(1, glow));
    flair.rageRing_ = addDormant(rig, shockwave(3, glow, Afterwards::Stay), kUp * kRageRingHeight);
    flair.footDust_ = addDormant(rig, dustBurst(0.22f, rgb(0xD9CBB4), Afterwards::Stay));
    flair.footSplash_ = addDormant(rig, waterSplash(0.75f, Afterwards::Stay), kUp * kSplashHeight);
    // Read once, and `wade` places the rig from it, so the rig must stand at its resting place
    // before this call.
    flair.restingPlace_ = rig.localPosition();
    animator.on(kFootstepEvent).add(action<&MonsterFlair::Footfall>(flair));
    animator.on(kBreathEndEvent).add(action<&MonsterFlair::EndFlame>(flair));
    return flair;
}

void MonsterFlair::Footfall() {
    (wading && wading() ? footSplash_ : footDust_)->play();
    CameraKick::kick(wasRaging_ ? 0.25f : 0.08f);
}

void MonsterFlair::onFrame() {
    // The callback runs twice here, so it must be free of side effects. The new state is stored
    // first, and `showFlame` reads it from `wasBreathing_`.
    if (std::exchange(wasBreathing_, breathing()) != breathing()) showFlame();
    if (std::exchange(wasRaging_, raging()) != raging()) showRage();
    if (wadingDepth > 0) wade();
}

void MonsterFlair::wade() {
    const float goal = wading && wading() ? wadingDepth : 0;
    if (sunk_ == goal) return;
    // The full depth takes `kWadeInSeconds`, whatever that depth is.
    sunk_ = moveTowards(sunk_, goal, wadingDepth * clock().delta() / kWadeInSeconds);
    Object& rig = object();
    // The rig moves in its parent's units, hence the scale: 0.2 heights at scale 30 is 6 units
    // down. The effects below it are already in heights, so they rise by plain `sunk_`.
    rig.setLocalPosition(restingPlace_ - kUp * (sunk_ * rig.localScale().y));
    footSplash_->object().setLocalPosition(kUp * (kSplashHeight + sunk_));
    rageRing_->object().setLocalPosition(kUp * (kRageRingHeight + sunk_));
}

void MonsterFlair::showFlame() {
    if (!wasBreathing_) return flame_->stop();
    flame_->play();
    flameLit.raise();
}

void MonsterFlair::showRage() {
    // Raised at the start and the end of rage, unlike `flameLit`, which marks starts only.
    rageChanged.raise(wasRaging_);
    if (!wasRaging_) return aura_->stop();
    aura_->play();
    rageRing_->play();
    CameraKick::kick(0.7f);
}

} // namespace brontar::art
