#include "content/scenes/openworld/Screens.h"

#include "content/widgets/Widgets.h"

namespace brontar::openworld {
namespace {

using namespace widgets;
using Hub = MainControllerOpenWorld;

void addCounters(Handles& handles) {
    Hub& hub = handles.hub;
    Object& row = group(handles.roamingHud, "Counters");
    hub.zone_timer = counter(row, "zone_timer", at(kTopRight, {-364, -28}, {146, 50}), Icon::Clock, "10:00");
    hub.Remaining_en = counter(row, "Remaining_en", at(kTopRight, {-228, -28}, {120, 50}), Icon::Person);
    hub.Kill_Count = counter(row, "Kill_Count", at(kTopRight, {-108, -28}, {104, 50}), Icon::Skull);
    hub.Inst_Count = label(handles.hud, "Inst_Count", at(kTopRight, {-108, -88}, {400, 40}), "", 28, kMidRight);
    hub.Inst_Count->object().setActive(false);
}

} // namespace

void addScreens(Handles& handles) {
    Hub& hub = handles.hub;
    addCounters(handles);
    for (Ref<Object>* link : {&hub.Fade, &hub.Fade2, &hub.Fade3, &hub.wastedPanel, &hub.AdPanels[1], &hub.PhonePick,
                              &hub.CarEnterBtn, &hub.CarExitBtn, &hub.CarCamera, &hub.CarCanvas})
        *link = hiddenGroup(handles.curtains, "StandIn");
}

} // namespace brontar::openworld
