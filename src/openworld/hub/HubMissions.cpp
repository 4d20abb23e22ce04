// The hub's part in the car missions: accepting, declining and aborting one, and going on to its next level.
#include "ADstuff/Ads.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/hub/PhoneSetting.h"
#include "openworld/missions/LevelManager.h"
#include "openworld/vehicles/CarInteractionScripts.h"
#include "openworld/zone/ZoneTrigger.h"
#include "platform/kit/Car.h"

namespace brontar {
namespace {

/// Time enough to get into the mission car.
constexpr float kLoadingSeconds = 4;

} // namespace

void MainControllerOpenWorld::Start_Mission() {
    inMission = true;
    // A start zone that is switched off never reports the player leaving.
    mission_trigger = false;
    Missions->setActive(false);
    AdPanels.at(0)->setActive(false);
    phoneSetting->phoneset->setActive(false);
    ads::askForBreak();
    LoadingAssets2->setActive(true);
    if (!incar) CarInteractionScripts::instance->OnDoorButtonClick();
    callAfter<&MainControllerOpenWorld::OnDoorButtonClick2>(kLoadingSeconds);
}

void MainControllerOpenWorld::OnDoorButtonClick2() {
    LoadingAssets2->setActive(false);
    if (!carControl) {
        // The player died on the way to the car.
        inMission = false;
        Missions->setActive(true);
        return;
    }
    ZoneController->showWayBack(false);
    Mission_buttons(false);
    MissionAbort->setActive(true);
    logInfo(carControl->object().name);
    levelManager->Start_Level(carControl->object(), mode_num);
}

void MainControllerOpenWorld::Mission_buttons(bool flag) {
    for (const auto& part : {Map, PhonePick, CarExitBtn, Enemy_Spawner, Ref(ZoneController->object()), BrontarCube})
        part->setActive(flag);
}

void MainControllerOpenWorld::DeclineMission() {
    ads::sendAndLogEvent(world(), "QRN4_MD");
    AdPanels.at(0)->setActive(false);
    if (incar) CarExitBtn->setActive(true);
    if (!mission_trigger) ads::askForBreak();
    Missions->setActive(true);
}

void MainControllerOpenWorld::Abort_Mission() {
    ads::sendAndLogEvent(world(), "QRN4_MA");
    ads::askForBreak();
    MissionAbort->setActive(false);
    inMission = false;
    Missions->setActive(true);
    if (ZoneTrigger::isdamage) ZoneController->showWayBack(true);
    Mission_buttons(true);
    phoneSetting->GoToLocation(HomeLocation);
}

void MainControllerOpenWorld::Btn_Next() {
    clock().setTimeScale(1);
    CompletePanel->setActive(false);
    LoadingAssets2->setActive(true);
    MissionAbort->setActive(true);
    levelManager->Start_Level(carControl->object(), mode_num);
}

} // namespace brontar
