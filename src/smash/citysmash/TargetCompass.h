// Points the player to the nearest thing that the level still asks for, the rare kinds first.
#pragma once

#include "platform/ui/Image.h"

#include <map>

namespace brontar {

class GamePlay_Handler;

class TargetCompass : public Component {
public:
    Ref<GamePlay_Handler> level;
    /// A widget that points up when the target lies straight ahead.
    Ref<Object> needle;
    /// Shows the kind of target, by its tag.
    Ref<ui::Image> picture;
    std::map<std::string, ui::Sprite> pictures;

    /// Empty when nothing is left to do.
    Ref<Object> target() const { return target_; }

    void onFrame() override;

private:
    void choose();
    Ref<Object> nearestStanding(std::initializer_list<std::pair<const char*, bool>> wantedTags) const;

    std::vector<Ref<Collider>> smashables_;
    Ref<Object> target_;
    float chooseIn_ = 0, searchIn_ = 0;
};

} // namespace brontar
