// Dresses a level's monster as the chosen character, with the speed and health bought for it. It has to start before
// the monster's input does, which remembers the speed, so put it ahead of the monster in the hierarchy.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Animator;
class AnimatorGraph;
class FireAbility;
class Player_Controller;

class SelectPlayer : public Component {
public:
    Ref<Player_Controller> controller;
    Ref<Animator> animator;
    /// By character: its model, its graph and the rig that the graph moves.
    std::vector<Ref<Object>> players;
    std::vector<std::shared_ptr<const AnimatorGraph>> animatorControllers;
    std::vector<Ref<Object>> avatars;
    /// For characters 0 to 3. Character 4 shares the last, and later ones keep the monster's own.
    std::array<Ref<FireAbility>, 4> fireAbilities;
    /// By stat level.
    std::vector<int> healthvalues, speedvalues;

    void onselectedplayer(int player);

    void onStart() override;

private:
    int speed = 0, health = 0;
    int selectedplayer = 0;
};

} // namespace brontar
