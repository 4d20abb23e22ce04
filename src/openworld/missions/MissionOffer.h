// How a car mission is offered: the start zone that opens the offer, and the wording of its panel.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

/// On a start zone's trigger.
class CheckMode : public Component {
public:
    int mode_index = 0;

    void onTriggerEnter(const Contact& contact) override;
    void onTriggerLeave(const Contact& contact) override;
};

/// On the offer panel.
class Mission_Detail : public Component {
public:
    /// One for each mode.
    std::vector<std::string> missionName;
    Ref<ui::Text> missionText;

    void onEnable() override;
};

} // namespace brontar
