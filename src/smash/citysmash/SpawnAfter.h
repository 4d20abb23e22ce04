// The place where one tank of the wave appears.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class SpawnAfter : public Component {
public:
    bool spawnOnStart = false;
    /// Handed to the tank, which removes itself if this is clear.
    bool activeNormal = true;
    /// Carries an `EnemyHandler`.
    Template tank;
    /// A placeholder, removed at the start.
    Ref<Object> dummyObject;
    bool spawned = false;

    void SpawnEnemy();

    void onStart() override;
};

} // namespace brontar
