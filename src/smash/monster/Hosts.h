// What the monster, the buildings and the guns need from the modes that borrow them. A mode plugs in by carrying a
// component derived from one of these; with none in the scene the steps that need it are skipped.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

/// Whether the stored mode puts the monster, the buildings and the props on the runner's side rather than the city's.
bool onRunnerSide(const Preferences& prefs);

/// The runner's level controller. It sets `current` when it wakes.
class RunnerHost : public Component {
public:
    static inline Ref<RunnerHost> current;

    /// The object whose scale is the monster's size, and which carries its controller.
    virtual Object& runnerMonster() const = 0;
    /// The size slider's value, 0..1.
    virtual float sizeSetting() const = 0;
    virtual void addLevelScore(float score) = 0;
};

/// The open world. It sets `current` when it wakes.
class OpenWorldHost : public Component {
public:
    static inline Ref<OpenWorldHost> current;

    /// The monster has been switched on: the police go after it, and the traffic centres on it.
    virtual void monsterArrived(Object& monster) = 0;
    /// The traffic centres on the on-foot character again.
    virtual void monsterLeft() = 0;
    /// Each attack counts as a kill with the police.
    virtual void monsterAttacked() = 0;
    virtual void wreckParkedCar(Object& car) = 0;
    /// The monster has died, and the player goes back on foot.
    virtual void monsterDied() = 0;
    /// Turret shots strike only while this holds.
    virtual bool monsterModeActive() const = 0;
};

} // namespace brontar
