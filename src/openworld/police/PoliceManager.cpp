/*
 * Counts kills and raises the wanted level, which decides how many stars and spawners are on. A
 * raise earned by kills bars the next one until a timer calls rearm. Calling IncreaseWantedLevel
 * directly passes by that delay.
 */
#include "openworld/police/PoliceManager.h"

#include "openworld/hub/MainControllerOpenWorld.h"

namespace brontar {
namespace {

constexpr int kKillsForAStar = 4;
constexpr int kRobotLevel = 4;

void switchOnFirst(const std::vector<Ref<Object>>& objects, int count) {
    // At level 2, entries 0 and 1 are on and the rest off, so the same call serves a rise and a
    // reset.
    for (int i = 0; i < int(objects.size()); ++i) objects[i]->setActive(i < count);
}

bool inMonsterMode() {
    const auto& hub = MainControllerOpenWorld::instance;
    return hub && hub->BrontorMode && hub->BrontorMode->active();
}

} // namespace

void PoliceManager::onWake() {
    // A later manager destroys its own object, so the first keeps its counts.
    if (instance) object().destroy();
    else instance = this;
}

void PoliceManager::IncreaseKillCount() {
    ++killCount;
    if (wantedLevel == 0 && killCount % kKillsForAStar == 0) {
        killCount = 0;
        logInfo("Kill count: " + toText(killCount));
    } else if (killCount < kKillsForAStar || !canIncreaseLevel) {
        return;
    }
    IncreaseWantedLevel();
    lastIncreaseTime = clock().exactTime();
    canIncreaseLevel = false;
    callAfter<&PoliceManager::rearm>(wantedLevelDelay);
}

void PoliceManager::IncreaseWantedLevel() {
    if (wantedLevel >= kTopLevel) return;
    ++wantedLevel;
    if (wantedLevel == kRobotLevel && RobotAi && inMonsterMode()) RobotAi->setActive(true);
    ActivatePoliceSpawners();
    UpdateStars();
}

void PoliceManager::ActivatePoliceSpawners() { switchOnFirst(PoliceSpawners, wantedLevel); }

void PoliceManager::UpdateStars() { switchOnFirst(stars, wantedLevel); }

void PoliceManager::ResetWantedLevel() {
    wantedLevel = killCount = 0;
    // A pending rearm would otherwise cut short the delay after the next raise.
    cancelCall<&PoliceManager::rearm>();
    rearm();
    ActivatePoliceSpawners();
    UpdateStars();
}

} // namespace brontar
