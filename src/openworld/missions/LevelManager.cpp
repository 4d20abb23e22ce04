/*
 * Takes a mission level from its start to the saved total. Start_Level picks the level due from
 * that total, puts the car on the start point and shows the course; Complete_Level freezes the car
 * and leaves the rest to the celebrate routine, which shows the panel and then stores the new
 * total. standing_ and levels point into the level lists, so those must not be resized while a
 * level stands.
 */
#include "openworld/missions/LevelManager.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/Ads.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/physics/Body.h"
#include "platform/storage/Preferences.h"

namespace brontar {
namespace {

constexpr float kConfettiSeconds = 4, kPanelSeconds = 0.5f;

std::string countKey(int modeindex) { return "Mode" + toText(modeindex) + "level"; }

} // namespace

int LevelManager::completedCount(int modeindex) const { return std::max(prefs().getInt(countKey(modeindex)), 0); }

const std::vector<LevelsData>& LevelManager::listOf(int modeindex) const {
    return modeindex == kRampMission ? RampLevels : ParkingLevels;
}

const LevelsData& LevelManager::levelDue(int modeindex) const {
    const auto& list = listOf(modeindex);
    // The total runs on past the end of the list and wraps: with 5 levels and 7 completed, 7 % 5
    // gives index 2. An empty list makes at(0) throw instead of dividing by zero.
    return list.at(list.empty() ? 0 : std::size_t(completedCount(modeindex)) % list.size());
}

void LevelManager::Start_Level(Object& car, int modeindex) {
    // The complete panel can be answered in the moment before the last level has been counted.
    if (completion_ && running(*completion_)) {
        stop(*completion_);
        // Has to come before levelDue below, which reads the stored total. Stopping the routine
        // also keeps it from setting the time scale to 0 during the new level.
        countCompletion();
    }
    completion_.reset();
    // Or it would not burst again.
    showConfetti(false);

    levels = &listOf(modeindex);
    report(modeindex, "_LS_");
    standing_ = &levelDue(modeindex);
    levelindex = int(standing_ - levels->data());

    Car = car;
    car.get<Body>()->kinematic = false;
    // Reset_Car reads the pose stored here, so the order matters.
    respawnAt(standing_->StartPoint->pose());
    Reset_Car();

    for (const auto& part : {standing_->Level, standing_->CheckPointParent})
        if (part) part->setActive(true);
}

void LevelManager::respawnAt(Pose pose) {
    car_position = pose.position;
    car_rotation = pose.rotation;
}

void LevelManager::Reset_Car() {
    if (!Car) return;
    Car->setActive(false);
    Car->setPose({car_position, car_rotation}).skipBlending();
    Car->get<Body>()->halt();
    Car->setActive(true);
}

void LevelManager::Complete_Level(int modeindex) {
    Body& body = *Car->get<Body>();
    body.halt();
    body.kinematic = true;
    showConfetti(true);
    // completion_ stays set after the routine ends, until the next Start_Level, so touching the
    // finish twice counts once.
    if (completion_) return;
    completedMode_ = modeindex;
    completion_ = run(celebrate());
}

Routine LevelManager::celebrate() {
    MainControllerOpenWorld& hub = *MainControllerOpenWorld::instance;
    // An abort would now send a frozen car home.
    hub.MissionAbort->setActive(false);
    // Sent before the total goes up, so the start and completion events of one level carry the
    // same number.
    report(completedMode_, "_LC_");
    co_await waitSeconds(kConfettiSeconds);
    ads::askForBreak();
    hub.CompletePanel->setActive(true);
    co_await waitSeconds(kPanelSeconds);
    countCompletion();
    clock().setTimeScale(0);
}

void LevelManager::countCompletion() {
    takeDown();
    levelindex = completedCount(completedMode_) + 1;
    prefs().setInt(countKey(completedMode_), levelindex);
    prefs().save();
}

void LevelManager::takeDown() {
    if (standing_ && standing_->Level) standing_->Level->setActive(false);
    standing_ = nullptr;
}

void LevelManager::showConfetti(bool on) const {
    for (const auto& burst : Confettie) burst->setActive(on);
}

void LevelManager::report(int modeindex, const char* what) const {
    if (!AdIDs::Check_Firebase) return;
    ads::sendEvent(world(), "QRN4_Mode_" + toText(modeindex) + what + toText(completedCount(modeindex)));
    logInfo("QRN4_MM");
}

} // namespace brontar
