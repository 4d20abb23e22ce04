/*
 * Makes a monster's animation clips from a few key poses that any species can play. Most clips go
 * through `keyed`, which samples a curve of stances and adds breathing and a tremble; `stride`
 * instead works its pose out from the animator's current speed. Both end in `strike`, which
 * tempers the pose by the species' suppleness and hands it to the skeleton. `pace` uses the same
 * gait as `stride`, so cadence and steps agree. The clips refer to the species without copying it,
 * so it must outlive them.
 */
#include "content/art/figures/MonsterClips.h"

#include "content/art/figures/Gait.h"
#include "platform/animation/Animator.h"

namespace brontar::art {
namespace {

// In degrees. It also sets the tremble: none up to half of this, full from here on.
constexpr float kWideJaw = 38;
/// In body heights a second: a monster that is carried this fast runs, rage or not.
constexpr float kJogSpeed = 0.8f, kRunSpeed = 1.8f;
constexpr float kSwingSeconds = 0.16f, kHoldSeconds = 0.1f, kRecoverySeconds = 0.36f;

// The two key poses of an attack; `attack` supplies the timing.
struct Blow {
    Stance windUp, strike;
};

// An entry's place is its attack number less one. A wind-up coils against its strike: the first
// turns the chest from 34 to -30 degrees, the second pitches it from -18 to 20, and the fourth
// turns it from -32 to 28. The third kicks with the right foot.
const std::array<Blow, 4> kBlows{{
    {{.shift{.06, -.06, -.14},
      .hips{-4, 16, 0},
      .chest{-10, 34, 6},
      .head{6, -36, 0},
      .jaw = 10,
      .tail{6, -14},
      .fans = .6,
      .rightHand = reach(.7, .4, -.25),
      .leftHand = reach(.05, -.15, .7)},
     {.shift{-.04, -.14, .3},
      .hips{8, -16, 0},
      .chest{10, -30, -4},
      .head{-12, 32, 0},
      .jaw = 28,
      .tail{10, 22},
      .fans = -.5,
      .rightHand = reach(.3, .2, .94),
      .leftHand = reach(.4, -.45, -.2)}},
    {{.shift{0, .04, -.14},
      .hips{-8, 0, 0},
      .chest{-18, 0, 0},
      .head{-4, 0, 0},
      .jaw = 30,
      .tail{-4, 0},
      .fans = 1,
      .rightHand = reach(.15, .9, .3),
      .leftHand = reach(.15, .9, .3)},
     {.shift{0, -.22, .26},
      .hips{12, 0, 0},
      .chest{20, 0, 0},
      .head{-20, 0, 0},
      .jaw = 8,
      .tail{16, 0},
      .fans = -.8,
      .rightHand = reach(-.25, .2, .93),
      .leftHand = reach(-.25, .2, .93)}},
    {{.shift{-.14, .04, -.06},
      .hips{-10, 0, 9},
      .chest{-4, 0, -4},
      .head{20, 0, 0},
      .jaw = 14,
      .tail{2, 10},
      .fans = .8,
      .rightHand = reach(.8, .1, .2),
      .leftHand = reach(.8, 0, .1),
      .rightFoot{.05, .62, .5}},
     {.shift{.05, -.24, .3},
      .hips{10, 0, -3},
      .chest{14, 0, 0},
      .head{-4, 0, 0},
      .jaw = 26,
      .tail{18, -8},
      .fans = -.6,
      .rightHand = reach(.55, -.55, -.1),
      .leftHand = reach(.55, -.55, -.1),
      .rightFoot{0, 0, .72}}},
    {{.shift{-.08, -.16, -.08},
      .hips{4, -20, 0},
      .chest{8, -32, 0},
      .head{-4, 38, 0},
      .jaw = 8,
      .tail{8, 20},
      .fans = .5,
      .rightHand = reach(.1, -.3, .6),
      .leftHand = reach(.9, .1, -.2)},
     {.shift{.06, -.34, .24},
      .hips{16, 20, 0},
      .chest{22, 28, 0},
      .head{-26, -32, 0},
      .jaw = 28,
      .tail{6, -26},
      .fans = -.4,
      .rightHand = reach(.55, -.2, -.35),
      .leftHand = reach(.2, -.05, .97)}},
}};

// Also mixed into the victory dip and the sagging stage of death, so a change here shows in those
// clips too.
const Stance kCrouch{.shift{0, -.16, -.06},
                     .hips{6, 0, 0},
                     .chest{16, 0, 0},
                     .head{10, 0, 0},
                     .fans = -.8,
                     .rightHand = reach(-.1, -.35, .5),
                     .leftHand = reach(-.1, -.35, .5)};
// Six degrees past kWideJaw, so the tremble is at full strength while this pose is held.
const Stance kBellow{.shift{0, -.02, .06},
                     .hips{-6, 0, 0},
                     .chest{-14, 0, 0},
                     .head{-16, 0, 0},
                     .jaw = kWideJaw + 6,
                     .tail{16, 0},
                     .fans = 1,
                     .rightHand = reach(.8, .25, .15),
                     .leftHand = reach(.8, .25, .15)};

Stance thump(bool withRight) {
    // One hand strikes the chest while the other is held out. Calling this with the flag flipped
    // swaps the hands and the turn of the chest, which makes the drumming.
    const Vec4 onChest = reach(-.3, -.1, .5), raised = reach(.55, .05, .5);
    return {.shift{0, -.05, 0},
            .chest{-12, withRight ? -8 : 8, 0},
            .head{-6, 0, 0},
            .jaw = 14,
            .fans = .4,
            .rightHand = withRight ? onChest : raised,
            .leftHand = withRight ? raised : onChest};
}

// `lean` runs from -1 to 1, and 0 is symmetrical apart from nothing else. At 1 the right hand is
// at .85 and the left at .55; at -1 they change places.
Stance cheer(float lean) {
    return {.shift{.1f * lean, .03, 0},
            .hips{-4, 0, -4 * lean},
            .chest{-10, 10 * lean, -6 * lean},
            .head{-12, 0, 0},
            .jaw = 32,
            .tail{14, 18 * lean},
            .fans = 1,
            .rightHand = reach(.45, .7f + .15f * lean, .25),
            .leftHand = reach(.45, .7f - .15f * lean, .25)};
}

Stance breathing(const Animator& animator) {
    // Goes by the animator's running time, not the clip's, so a breath carries on across a change
    // of clip. A breath takes about 2.9 seconds and a tail sway about 4.3, so they drift in and
    // out of step.
    const float time = lifeSeconds(animator), breath = wave(time * .35f);
    return {.shift{0, -.02f + .012f * breath, 0},
            .chest{-1.8f * breath, 0, 0},
            .head{1.5f * breath, 0, 0},
            .jaw = 5 + 3 * breath,
            .tail{0, 5 * wave(time * .23f)},
            .fans = .18f * breath,
            .rightHand = nudge(.02f * breath, .02, 0),
            .leftHand = nudge(.02f * breath, .02, 0)};
}

void strike(const Species& kind, Posture& posture, Stance stance, const Steps& steps = {}) {
    // The hips turn in full once airborne. Otherwise a species with suppleness .65 would fall
    // forward by only about 49 of the 76 degrees that the death pose asks for. The stance is a
    // copy, so the caller's is untouched.
    stance.hips *= blend(kind.suppleness, 1, stance.airborne);
    stance.chest *= kind.suppleness;
    stance.head *= kind.suppleness;
    kind.body.pose(posture, stance, steps);
}

Gait gaitOf(const Species& kind, const Animator& animator, bool raging) {
    // Rage forces a full run at any speed. Without it, a speed of 1.3 lies halfway between the two
    // limits and gives half a run.
    return {kind.body, animator, raging ? 1 : fractionBetween(kJogSpeed, kRunSpeed, animator.groundSpeed())};
}

} // namespace

Clip MonsterClips::keyed(float seconds, Curve<Stance> stances, float tremble) const {
    // The curve is moved into the clip, which then owns it.
    return Clip(seconds, [&kind = kind_, stances = std::move(stances), tremble](Posture& posture, const Playhead& at) {
        Stance stance = stances.at(at.seconds);
        // A jaw at 28 gives (28 - 19) / 19, about .47 of the tremble. In the roar, with a tremble
        // of 8, the head swings up to 8 degrees slowly and rolls up to 4 quickly.
        const float strain = fractionBetween(kWideJaw / 2, kWideJaw, stance.jaw) * tremble;
        stance.head += Vec3(0, wave(at.seconds * 1.1f), wave(at.seconds * 7) / 2) * strain;
        stance.fans += wave(at.seconds * 4) * strain * .05f;
        // Breathing is added after sampling, so the key poses leave it out. It fades as `airborne`
        // nears 1, which stills a fallen biped.
        strike(kind, posture, stance + breathing(at.animator) * (1 - stance.airborne));
    });
}

Clip MonsterClips::idle() const {
    const Stance lookRight{.shift{.04, 0, 0}, .chest{0, 7, 0}, .head{3, 20, -4}};
    const Stance lookLeft{.shift{-.04, 0, 0}, .chest{0, -7, 0}, .head{-4, -22, 5}};
    // The first and last keys are both neutral, so the loop joins without a jump.
    return keyed(8, {{1, {}}, {1.8, lookRight}, {3.2, lookRight}, {4.4, lookLeft}, {5.8, lookLeft}, {6.8, {}}}).loop();
}

Clip MonsterClips::stride(bool raging) const {
    // The gait is worked out afresh at each sample, so the stride changes with speed inside a
    // single clip.
    const auto pose = [&kind = kind_, raging](Posture& posture, const Playhead& at) {
        const Gait gait = gaitOf(kind, at.animator, raging);
        // Turning counts in full from 120 degrees a second. The head and chest lead into the turn
        // and the tail swings the other way.
        const float turn = std::clamp(at.animator.turnRate() / 120, -1.0f, 1.0f);
        // The runner's "Blend" rises with its size: the bigger it is, the more it swaggers.
        const float swagger = (1 + at.animator.getFloat("Blend")) * wave(at.phase) * gait.effort;
        Stance stance = gait.sway(at.phase) + breathing(at.animator) +
                        Stance{.hips{0, 0, -1.5f * swagger},
                               .chest{0, 8 * turn, -3 * turn},
                               .head{0, 16 * turn, 0},
                               .tail{0, -12 * turn}};
        if (raging)
            stance = stance + Stance{.chest{12, 0, 0}, .head{-8, 0, 0}, .jaw = 24, .fans = wave(at.phase * 2) * .7f};
        strike(kind, posture, stance, gait.steps(at.phase));
    };
    // One second holds one whole stride, so the cycles per second from `pace` fit it directly. The
    // two footsteps fall half a cycle apart.
    return Clip(1, pose).loop().event(0.5f, kFootstepEvent).event(1, kFootstepEvent);
}

AnimatorGraph::Pace MonsterClips::pace(bool raging) const {
    // Give this the same `raging` as the stride it drives; a different gait would put the cadence
    // out of step with the feet. It is 0 when the monster stands still.
    return [&kind = kind_, raging](const Animator& animator) { return gaitOf(kind, animator, raging).cyclesPerSecond; };
}

Clip MonsterClips::attack(int number, float blowSeconds) const {
    // Attacks count from 1 to 4. Any other number makes `at` throw std::out_of_range.
    const Blow& blow = kBlows.at(std::size_t(number - 1));
    // The swing takes .16 seconds but at most 40% of the time to the blow. With a blow at .5 it
    // starts at .34, is held to .6 and the clip ends at .86; with a blow at .3 it shrinks to .12
    // and starts at .18.
    const float swingAt = blowSeconds - std::min(kSwingSeconds, blowSeconds * .4f),
                heldUntil = blowSeconds + kHoldSeconds;
    const float seconds = blowSeconds + kRecoverySeconds;
    // The strike is keyed twice to hold it after impact, and InQuad makes the swing gather speed
    // up to the blow.
    return keyed(seconds, {{0, {}},
                           {swingAt, blow.windUp},
                           {blowSeconds, blow.strike, Ease::InQuad},
                           {heldUntil, blow.strike},
                           {seconds, {}}})
        .event(swingAt, kSwingStartEvent)
        .event(heldUntil, kSwingEndEvent);
}

Clip MonsterClips::breath(float seconds) const {
    const Stance inhale{.shift{0, 0, -.1},
                        .chest{-14, 0, 0},
                        .head{-8, 0, 0},
                        .jaw = 12,
                        .fans = .5,
                        .rightHand = reach(.5, -.3, .4),
                        .leftHand = reach(.5, -.3, .4)};
    const Stance blast{.shift{0, -.17, .12},
                       .hips{8, 0, 0},
                       .chest{12, 0, 0},
                       .head{-20, 0, 0},
                       .jaw = kWideJaw,
                       .tail{12, 0},
                       .fans = 1,
                       .rightHand = reach(.6, -.35, -.3),
                       .leftHand = reach(.6, -.35, -.3)};
    // The length must be over .5 seconds, or the second blast key would not come after the first
    // at .35. In a clip of 2 seconds the blast holds from .35 to 1.85 and the end event comes at
    // 1.95. The last pose is still 60% of the blast, not neutral.
    return keyed(seconds, {{0, {}}, {.15, inhale}, {.35, blast}, {seconds - .15f, blast}, {seconds, blast * .6f}}, 4)
        .event(.1, kRoarEvent)
        .event(seconds - .05f, kBreathEndEvent);
}

Clip MonsterClips::roar() const {
    // Three chest beats, a crouch, then the bellow held from 1.35 to 2.5. The roar event comes at
    // 1.1, while the body is still rising into it.
    return keyed(3,
                 {{0, {}},
                  {.3, thump(true)},
                  {.52, thump(false)},
                  {.74, thump(true)},
                  {1.05, kCrouch},
                  {1.35, kBellow, Ease::OutBack},
                  {2.5, kBellow},
                  {3, {}}},
                 8)
        .event(.3, kChestBeatEvent)
        .event(1.1, kRoarEvent);
}

Clip MonsterClips::victory() const {
    const Stance dip = kCrouch * .6f + cheer(0) * .4f;
    // The same dip opens, halves and closes the clip, so it loops cleanly between a cheer to one
    // side and a cheer to the other.
    return keyed(1.6, {{0, dip}, {.4, cheer(1), Ease::OutBack}, {.8, dip}, {1.2, cheer(-1), Ease::OutBack}, {1.6, dip}})
        .loop();
}

Clip MonsterClips::death() const {
    const Skeleton& body = kind_.body;
    // A biped pitches onto its face; one with more legs keels over sideways.
    const bool upright = body.legs.size() == 1;
    constexpr float kLyingHeight = .19f;
    // Shifts are in leg lengths, so the fall from the hips' height to the lying height is divided
    // by the leg length. For hips at .38 it is -.19 over that length.
    const float drop = (kLyingHeight - body.hips.y) / body.legLength();
    const Stance sagging = kCrouch + Stance{.shift{0, -.2, 0}, .head{14, 0, 12}, .jaw = 16};
    // Only the biped becomes airborne, which lets its hips turn the full 76 degrees. Its head
    // bends back by 48 against that pitch.
    const Stance down{.shift{0, drop, upright ? .35f : 0},
                      .hips = upright ? Vec3(76, 0, 0) : Vec3(6, 0, 24),
                      .chest{upright ? 0 : 30, 0, 0},
                      .head{upright ? -48 : 25, 0, 22},
                      .jaw = 14,
                      .tail{upright ? -24 : -4, 14},
                      .fans = -.6,
                      .rightHand = upright ? reach(.8, .3, .3) : reach(.4, -.7, .3),
                      .leftHand = reach(.75, -.4, .3),
                      .airborne = upright ? 1.0f : 0};
    // Not looped, as the last key is the lying pose. The second event uses the footstep again for
    // the body hitting the ground during the bounce.
    return keyed(1.5,
                 {{0, {}}, {.25, kBellow, Ease::OutQuad}, {.45, kBellow}, {.8, sagging}, {1.5, down, Ease::OutBounce}})
        .event(.1, kRoarEvent)
        .event(1.12, kFootstepEvent);
}

} // namespace brontar::art
