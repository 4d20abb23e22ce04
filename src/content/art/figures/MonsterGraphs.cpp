// The monsters' state machines.
#include "content/art/Monsters.h"
#include "content/art/figures/MonsterClips.h"
#include "platform/animation/Animator.h"

namespace brontar::art {
namespace {

constexpr const char *kIdle = "Idle", *kWalkStart = "WalkStart", *kWalk = "WalkLoop", *kRageRun = "UltimateRunLoop";
constexpr const char *kRoar = "Roar", *kVictory = "Victory", *kDeath = "Death";
constexpr std::array kAttacks{"Attack1", "Attack2", "Attack3", "Attack4"};
constexpr const char *kForwardAmount = "Forward", *kRageTime = "RageTime", *kDead = "Noise", *kWon = "levelcomplete";

constexpr float kQuickFade = 0.1f, kFade = 0.22f;
/// A float parameter counts as set above this.
constexpr float kSet = 0.01f;
constexpr float kSettingOff = 0.1f;

/// What differs between the modes' rules.
struct Dialect {
    const char *attacking, *attackNumber, *fireTime, *fireState;
    // Attacks 1 and 2 take the high figure, 3 and 4 the low one. In the map rules the low blows
    // land later than the high ones (0.46 against 0.26), in the smash rules sooner (0.45 against
    // 0.95).
    float highBlowSeconds, lowBlowSeconds, fireSeconds;
};
constexpr Dialect kSmash{"Attacking", "AttackNum", "FireTime", "FirePlay", 0.95f, 0.45f, 2.5f};
constexpr Dialect kMap{"IsAttacking", "AttackType", "FireBreathTime", "FireBreath", 0.26f, 0.46f, 4};

// Adds the states that all the graphs share and just one transition, from the roar back to idle;
// each caller adds the rest. The clips hold on to the species by reference, so what species(index)
// refers to must outlive the graph.
std::shared_ptr<AnimatorGraph> allStates(int index, const Dialect& dialect) {
    const MonsterClips clips(species(index));
    auto graph = std::make_shared<AnimatorGraph>(species(index).body.boneNames());
    graph->state(kIdle, clips.idle())
        .state(kWalkStart, clips.stride(false), clips.pace(false))
        .state(kWalk, clips.stride(false), clips.pace(false))
        .state(kRageRun, clips.stride(true), clips.pace(true))
        .state(dialect.fireState, clips.breath(dialect.fireSeconds))
        .state(kRoar, clips.roar())
        .state(kVictory, clips.victory())
        .state(kDeath, clips.death());
    for (int number = 1; const char* attack : kAttacks) {
        // Numbers start at 1, as MonsterClips::attack() expects. With kSmash, "Attack2" gets 0.95
        // and "Attack3" gets 0.45.
        graph->state(attack, clips.attack(number, number <= 2 ? dialect.highBlowSeconds : dialect.lowBlowSeconds));
        ++number;
    }
    graph->transition(kRoar, kIdle).after().fade(kFade);
    return graph;
}

// Gives `state` a way into each attack, chosen by the number parameter: 3 leads to "Attack3". An
// exit time of 0 lets the blow cut in at once, while 1 makes the running clip finish first.
void addAttacksFrom(AnimatorGraph& graph, const char* state, const Dialect& dialect, float exitTime) {
    for (int number = 1; const char* attack : kAttacks)
        graph.transition(state, attack)
            .when(dialect.attacking)
            .equals(dialect.attackNumber, number++)
            .after(exitTime)
            .fade(kQuickFade);
}

GraphPtr playerGraph(int index, const Dialect& dialect) {
    const auto made = allStates(index, dialect);
    AnimatorGraph& graph = *made;
    // Nothing leads out of death: the rules clear the flag soon after, also where the body stays in view.
    graph.fromAnyState(kDeath).when(kDead).fade(kQuickFade);
    // Both flags can be set together when a monster dies as the level is won. Without the check on
    // kDead, victory would compete with death.
    graph.fromAnyState(kVictory).when(kWon).unless(kDead).fade(kFade);
    // The breath state is left out of its own list, so a timer that is still running does not
    // restart the clip midway. Victory and death are left out too, and so cannot be broken off by
    // fire.
    for (const char* state :
         {kIdle, kWalkStart, kWalk, kRageRun, kRoar, kAttacks[0], kAttacks[1], kAttacks[2], kAttacks[3]})
        graph.transition(state, dialect.fireState).above(dialect.fireTime, kSet).fade(kQuickFade);
    // If the timer is still above kSet by now, kWalk leads straight back into the breath.
    graph.transition(dialect.fireState, kWalk).after().fade(kFade);
    graph.transition(kVictory, kIdle).unless(kWon).fade(kFade);

    // The roar and the rage run get no attacks here. A roar has to end in idle first, and a raging
    // monster has to drop back to walking.
    for (const char* state : {kIdle, kWalkStart, kWalk}) {
        graph.transition(state, kRageRun).above(kRageTime, kSet).fade(kFade);
        addAttacksFrom(graph, state, dialect, 0);
    }
    graph.transition(kIdle, kWalkStart).above(kForwardAmount, kSettingOff).fade(kFade);
    graph.transition(kWalkStart, kWalk).after().fade(kQuickFade);
    graph.transition(kRageRun, kWalk).below(kRageTime, kSet).fade(kFade);
    for (const char* attack : kAttacks) {
        // There is no exit time, so rage breaks off a blow midway, whereas the next attack and the
        // walk wait for its end.
        graph.transition(attack, kRageRun).above(kRageTime, kSet).fade(kQuickFade);
        addAttacksFrom(graph, attack, dialect, 1);
        graph.transition(attack, kWalk).after().fade(kFade);
    }
    return made;
}

} // namespace

GraphPtr smashMonsterGraph(int index) { return playerGraph(index, kSmash); }

GraphPtr mapMonsterGraph(int index) { return playerGraph(index, kMap); }

// Driven by the ground speed instead of the rules' parameters. A monster standing still alternates
// between idling and roaring, using the way back from the roar that allStates() made.
GraphPtr showMonsterGraph(int index) {
    constexpr float kMovedSpeed = 0.01f;
    const auto graph = allStates(index, kSmash);
    const auto moving = [](const Animator& animator) { return animator.groundSpeed() > kMovedSpeed; };
    for (const char* state : {kIdle, kRoar}) graph->transition(state, kWalk).provided(moving).fade(kFade);
    graph->transition(kIdle, kRoar).after().fade(kFade);
    graph->transition(kWalk, kIdle).provided(std::not_fn(moving)).fade(kFade);
    // In this graph the breath and the attacks have ways out but no transition leading in, so they
    // must be started by naming the state.
    graph->transition(kSmash.fireState, kIdle).after().fade(kFade);
    for (const char* attack : kAttacks) graph->transition(attack, kIdle).after().fade(kFade);
    return graph;
}

} // namespace brontar::art
