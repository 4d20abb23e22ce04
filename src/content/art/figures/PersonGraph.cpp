// How people move, and their state machine.
#include "content/art/figures/Gait.h"
#include "content/art/figures/PersonBody.h"

namespace brontar::art {
namespace {

/// In metres a second.
constexpr float kBriskWalk = 1.9f, kFullRun = 3.6f;
constexpr float kQuickFade = 0.08f, kFade = 0.2f;

// Lowers the hips from .92 to .40 metres and puts the feet .55 forward.
const Stance kSeated{.shift{0, -.52, 0},
                     .hips{-6, 0, 0},
                     .rightHand = reach(-.1, -.35, .7),
                     .leftHand = reach(-.1, -.35, .7),
                     .rightFoot{0, 0, .55},
                     .leftFoot{0, 0, .55}};
// The jump ends in this very stance and the fall sways about it, so the two states join without a
// jerk.
const Stance kFalling{.chest{6, 0, 0},
                      .head{10, 0, 0},
                      .rightHand = reach(.8, .2, .1),
                      .leftHand = reach(.8, .1, .15),
                      .rightFoot{.05, .25, .2},
                      .leftFoot{.05, .14, -.18},
                      .airborne = 1};
// The head turns back by the 28 degrees that the chest turns, so the face still points ahead.
const Stance kAiming{.chest{0, 28, 0},
                     .head{4, -28, 0},
                     .rightHand = reach(-.4, -.12, .45),
                     .leftHand = reach(.02, -.08, .98),
                     .steady = 1};
const Stance kGuard{.rightHand = reach(-.1, -.05, .4), .leftHand = reach(-.15, 0, .5)};

Clip keyed(float seconds, Curve<Stance> stances) {
    return Clip(seconds, [stances = std::move(stances)](Posture& posture, const Playhead& at) {
        personSkeleton().pose(posture, stances.at(at.seconds));
    });
}

/// Rocks to and fro about a stance.
Clip swaying(float seconds, const Stance& middle, const Stance& sway) {
    // The first and last keys are equal, so the loop closes without a jump. With a head turn of 15
    // over 6 seconds the head is at +15, at -15 after 3 seconds and at +15 again. A sway is added
    // and subtracted, so its hands are given by nudge() and not by reach().
    return keyed(seconds, {{0, middle + sway}, {seconds / 2, middle + sway * -1}, {seconds, middle + sway}}).loop();
}

Gait gaitOf(const Animator& animator) {
    // The fraction is 0 at a brisk walk and 1 at a full run; 2.75 metres a second gives (2.75 -
    // 1.9) / 1.7 = .5.
    return {personSkeleton(), animator, fractionBetween(kBriskWalk, kFullRun, animator.groundSpeed())};
}

// The clip is one cycle long and is played at the gait's pace, so the phase drives the steps.
// Breathing, glancing about and flailing run on lifeSeconds() instead, and so do not speed up with
// the feet.
Clip moving(bool panicking) {
    const auto pose = [panicking](Posture& posture, const Playhead& at) {
        const Gait gait = gaitOf(at.animator);
        const float time = lifeSeconds(at.animator), breath = wave(time * .3f), flail = wave(time * 2.6f);
        Stance stance =
            gait.sway(at.phase) + Stance{.chest{breath, 0, 0}, .head{0, 14 * wave(time * .11f) * (1 - gait.effort), 0}};
        if (panicking) {
            // The head's turn is added to the gait's, but the hands replace it altogether. They
            // flail in opposition: when `flail` is 1, the right gets .55 and the left .15.
            stance.head += Vec3(-12, 25 * wave(time), 0);
            stance.rightHand = reach(.35f + .2f * flail, .8, .25);
            stance.leftHand = reach(.35f - .2f * flail, .8, .25);
        }
        personSkeleton().pose(posture, stance, gait.steps(at.phase));
    };
    // With a length of 1, event times are also phases: one step falls halfway through the cycle
    // and the other at its end.
    return Clip(1, pose).loop().event(.5, kPersonStepEvent).event(1, kPersonStepEvent);
}

Clip jumping() {
    const Stance stretched{.chest{-6, 0, 0},
                           .rightHand = reach(.2, .5, .6),
                           .leftHand = reach(.3, -.6, -.4),
                           .leftFoot{0, .45, .25},
                           .airborne = 1};
    // Two equal keys hold the stretch for .2 seconds before it eases into the fall.
    return keyed(.5, {{0, stretched}, {.2, stretched}, {.5, kFalling}});
}

Clip skyDiving() {
    // The hips lay the body nearly flat, and the chest and head bend back up: 78 - 14 - 40 leaves
    // the head 24 degrees from upright, looking ahead.
    const Stance spread{.hips{78, 0, 0},
                        .chest{-14, 0, 0},
                        .head{-40, 0, 0},
                        .rightHand = reach(.7, .45, 0),
                        .leftHand = reach(.7, .45, 0),
                        .rightFoot{.22, .2, -.4},
                        .leftFoot{.22, .2, -.4},
                        .airborne = 1};
    return swaying(1.1, spread,
                   {.hips{2, 4, 0},
                    .rightHand = nudge(0, 0, .08),
                    .leftHand = nudge(0, 0, -.08),
                    .rightFoot{0, .05, 0},
                    .leftFoot{0, -.05, 0}});
}

Clip hanging() {
    return swaying(2.4,
                   {.head{8, 0, 0},
                    .rightHand = reach(.15, .75, .2),
                    .leftHand = reach(.15, .75, .2),
                    .rightFoot{0, .06, .1},
                    .leftFoot{0, .06, .1},
                    .airborne = 1},
                   {.rightFoot{0, 0, .12}, .leftFoot{0, 0, -.12}});
}

Clip gettingOut() {
    // A foot's sideways offset counts outwards from its own side, so 1 and -1 carry both feet a
    // metre the same way as the hips. The figure's own place is thus already outside the vehicle,
    // and the clip brings the body to it as the shift goes from 1 through .7 and .2 to 0.
    const Stance inside{.shift{1, 0, 0}, .rightFoot{1, 0, 0}, .leftFoot{-1, 0, 0}};
    const Stance footOut{.shift{.7, -.48, 0},
                         .hips{10, -55, 0},
                         .chest{18, 0, 0},
                         .rightHand = reach(.2, -.7, .1),
                         .leftHand = reach(.3, 0, .8),
                         .rightFoot{.7, .1, .4},
                         .leftFoot{-.2, 0, .1}};
    const Stance rising{.shift{.2, -.25, 0},
                        .hips{22, -45, 0},
                        .chest{16, 0, 0},
                        .leftHand = reach(.2, 0, .7),
                        .rightFoot{.2, .15, .1}};
    const Stance shoving{.hips{0, 20, 0}, .chest{0, 15, 0}, .head{0, 25, 0}, .rightHand = reach(.8, -.2, .45)};
    return keyed(2.2, {{.2, kSeated + inside}, {.7, footOut}, {1.15, rising}, {1.6, shoving}, {2.1, {}}});
}

Clip dying() {
    const Stance struck{.shift{0, -.1, -.12},
                        .hips{-16, 0, 0},
                        .chest{-14, 0, 0},
                        .head{-18, 0, 0},
                        .rightHand = reach(.4, .1, .7),
                        .leftHand = reach(.5, .2, .6)};
    const Stance down{.shift{0, -.96, -.6},
                      .hips{-88, 0, 0},
                      .head{0, 35, 0},
                      .rightHand = reach(.8, .4, 0),
                      .leftHand = reach(.7, -.55, 0),
                      .rightFoot{.15, 0, 0},
                      .leftFoot{.1, .15, 0},
                      .airborne = 1};
    // The bounce belongs to the drop onto the back. The last stance is what remains in view, as no
    // transition leads out of "Die".
    return keyed(1.1, {{0, {}}, {.2, struck, Ease::OutQuad}, {1.1, down, Ease::OutBounce}});
}

Clip aiming(float seconds, float kick) {
    return Clip(seconds, [kick](Posture& posture, const Playhead& at) {
        // A kick starts 7 degrees off and fades to nothing: with an aimPitch of 10 the recoil goes
        // from 3 back to 10. A kick of 0 gives the steady aim, so the recoil ends exactly where
        // "rifle idle" goes on.
        const float pitch = at.animator.getFloat("aimPitch") - 7 * kick * (1 - at.phase);
        // This is the rotation that the whole-body layer has already set, read before pose()
        // writes to the posture.
        const Quat hips = posture.joints[kHips].rotation;
        Stance stance = kAiming;
        stance.wrist = pitch;
        // The chest undoes the hips' sway, so that the aim stays true while walking.
        stance.hips = toEuler(hips);
        // The chest turns relative to the hips, so hips times this value leaves just the pitch
        // times the stance's own turn. The pitch stands to the left of that turn and so tilts
        // about the figure's right, not about the chest's turned axis.
        stance.chest = toEuler(glm::conjugate(hips) * aroundAxis(kRight, pitch) * fromEuler(kAiming.chest));
        personSkeleton().pose(posture, stance);
    });
}

Clip punching() {
    const Stance drawn = kGuard + Stance{.chest{0, 22, 0}, .head{0, -22, 0}};
    const Stance thrown{
        .chest{8, -32, 0}, .head{0, 30, 0}, .rightHand = reach(.3, .1, .95), .leftHand = kGuard.rightHand};
    // Winds up until .12, strikes by .22, holds until .3 and returns to guard. The event comes at
    // the moment the arm is fully out.
    return keyed(.5, {{0, kGuard}, {.12, drawn}, {.22, thrown, Ease::InQuad}, {.3, thrown}, {.5, kGuard}})
        .event(.22, kPunchEvent);
}

// No transition here leads into "SkyDive", "Parachute", "Sit" or "GettingOutOfVehicle"; they have
// to be entered by naming the state.
void addWholeBody(AnimatorGraph& graph) {
    const auto pace = [](const Animator& animator) { return gaitOf(animator).cyclesPerSecond; };
    graph.state("Move", moving(false), pace)
        .state("Panic", moving(true), pace)
        .state("Jump", jumping())
        .state("Fall", swaying(.7, kFalling, {.rightHand = nudge(0, .12, 0), .leftHand = nudge(0, -.12, 0)}))
        .state("SkyDive", skyDiving())
        .state("Parachute", hanging())
        .state("Sit", swaying(6, kSeated, {.head{0, 15, 0}}))
        .state("GettingOutOfVehicle", gettingOut())
        .state("Die", dying());
    graph.fromAnyState("Die").when("dead").fade(kQuickFade);
    graph.fromAnyState("Die").on("Hit").fade(kQuickFade);
    graph.transition("Move", "Panic").when("panic").fade(kFade);
    graph.transition("Panic", "Move").unless("panic").fade(kFade);
    graph.transition("Move", "Jump").on("jump").fade(kQuickFade);
    graph.transition("Move", "Fall").when("airborne").fade(kFade);
    // Even a short hop passes through "Fall", which it leaves at once if the flag is already
    // clear.
    graph.transition("Jump", "Fall").after().fade(kQuickFade);
    graph.transition("Fall", "Move").unless("airborne").fade(kQuickFade);
    graph.transition("GettingOutOfVehicle", "Move").after().fade(kFade);
}

// Aiming reads the hips' pose, so this layer has to come after addWholeBody().
void addUpperBody(AnimatorGraph& graph) {
    const Stance carrying{
        .rightHand = reach(-.15, -.65, .3), .leftHand = reach(-.6, -.5, .55), .steady = 1, .wrist = 25};
    // The hips and legs are not listed, so they go on walking beneath. "Free" has an empty clip
    // and leaves the upper body to the whole-body states.
    graph.layer({kChest, kHead, kArm, twinOf(kArm), kForearm, twinOf(kForearm), kHand, twinOf(kHand)})
        .state("Free", Clip())
        .state("Carry", swaying(3, carrying, {.chest{1, 0, 0}}))
        .state("rifle idle", aiming(2, 0).loop())
        .state("Recoil", aiming(.14, 1))
        .state("Punch", punching());
    // "Panic" is not counted, so a panicking person drops the aim and waves both arms.
    const auto onFoot = [](const Animator& animator) {
        return animator.inState("Move") || animator.inState("Jump") || animator.inState("Fall");
    };
    // The exact opposite of the condition on the ways into the other states, so the layer cannot
    // flicker between them and "Free".
    graph.fromAnyState("Free").provided(std::not_fn(onFoot)).fade(kFade);
    for (const char* state : {"Free", "Carry"}) {
        graph.transition(state, "Punch").on("punch").provided(onFoot).fade(kQuickFade);
        graph.transition(state, "rifle idle").when("aiming").provided(onFoot).fade(kFade);
    }
    graph.transition("Free", "Carry").when("armed").provided(onFoot).fade(kFade);
    graph.transition("Carry", "Free").unless("armed").fade(kFade);
    // No fade here or on the way back: the kick must show at once, and its end matches the aim.
    graph.transition("rifle idle", "Recoil").on("shoot");
    // Lowering the weapon goes through "Free", from where "armed" leads on to "Carry".
    graph.transition("rifle idle", "Free").unless("aiming").fade(kFade);
    graph.transition("Recoil", "rifle idle").after();
    graph.transition("Punch", "Free").after().fade(kFade);
}

} // namespace

GraphPtr personGraph() {
    // One graph serves everybody and is built on the first call. The clips must therefore keep
    // nothing about a person, and read speed, time and pitch from the animator they are given.
    static const GraphPtr shared = [] {
        auto graph = std::make_shared<AnimatorGraph>(personSkeleton().boneNames());
        addWholeBody(*graph);
        addUpperBody(*graph);
        return graph;
    }();
    return shared;
}

} // namespace brontar::art
