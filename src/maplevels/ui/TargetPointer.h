// Points the player to the nearest thing that the level still asks for: the army, else the rarer kinds first.
#pragma once

#include "maplevels/levels/Level.h"
#include "maplevels/ui/Fwd.h"
#include "platform/scene/Component.h"

namespace brontar::maplevels {

class TargetPointer : public Component {
public:
    /// A widget that points up when the target lies straight ahead.
    Ref<Object> needle;
    /// Shows the kind of target. It and the needle are hidden while there is none.
    Ref<ui::Image> picture;
    Ref<Object> dial;

    Ref<Object> target() const { return target_; }

    void onStart() override;
    void onFrame() override;

private:
    struct Quarry {
        Ref<Collider> collider;
        LevelTasksTypes type;
    };

    /// Higher is more pressing; 0 for a kind that is not wanted.
    ByTaskType<int> urgencies() const;
    void choose();

    std::vector<Quarry> scenery_;
    Ref<Object> army_, target_;
    float chooseIn_ = 0;
};

} // namespace brontar::maplevels
