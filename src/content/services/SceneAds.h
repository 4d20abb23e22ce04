// The pieces of the ads layer that any scene may carry.
#pragma once

#include "ADstuff/RateUs.h"
#include "ADstuff/drivers/Adscaller.h"
#include "content/widgets/Widgets.h"
#include "platform/scene/Action.h"

namespace brontar::services {

/// For a scene that is played in: brings the banner back.
void addGameplayAds(Scene& scene);
/// The quality manager, which sets the graphics tier and the frame rate when the scene opens.
Object& addQualityManager(Scene& scene);

/// A medium rectangle for as long as `panel` is shown, or a promoted icon when none is loaded.
void addRectangleAd(Object& panel);
/// A square icon of one of our other games. It shows only while cross-promotion is on.
Object& addPromotedIcon(widgets::Parent parent, const ui::Place& place);

/// On a canvas of its own, in either orientation. Its `RateUs_Panel` starts switched OFF.
RateUs& addRateUs(Scene& scene);

/// A placement hook of the ads front door for a control: `adHook<&Adscaller::on_pause_AD>(world)`. The front door
/// outlives scenes and may come after this one was built, so it is looked up at the press; without it nothing happens.
template <auto Hook>
Action adHook(World& world) {
    world.census().actions.insert(methodName<Hook>());
    return {methodName<Hook>(), [](float) {
                if (Adscaller::instance) ((*Adscaller::instance).*Hook)();
            }};
}

/// The scene of the house interstitial.
void buildHouseInterstitial(Scene& scene);

} // namespace brontar::services
