// The main camera of the smash monster: it trails behind and above it, cuts away what stands between, and is kicked
// by blows.
#pragma once

#include "platform/render/Camera.h"

namespace brontar {
class Player_Controller;
class SmoothsFollow;
} // namespace brontar

namespace brontar::smash {

/// Takes the pose of the first of its shots that is switched on, gliding over when that changes.
class Director : public Component {
public:
    std::vector<Ref<Object>> shots;
    /// Real.
    float glideSeconds = 0.9f;

    void onAfterFrame() override;

private:
    Ref<Object> shot_;
    Pose cutFrom_;
    float glide_ = 1;
};

struct FollowCamera {
    Camera& camera;
    /// Its only shot follows the monster. Put others in front of that for cut scenes.
    Director& director;
};

/// Its start sets the time scale to 1, so put it ahead of the level controller in the hierarchy. `height` is the
/// monster's, and `reach` how far one can see.
FollowCamera addFollowCamera(Object& parent, Player_Controller& monster, float height, float reach);

// Its two halves, for a mode with no cut scenes.

SmoothsFollow& trail(Object& rig, Object& monster, float height);
Camera& addMainCamera(Object& parent, Object& monster, float height, float reach);

} // namespace brontar::smash
