/*
 * Brings the player back from the monster mode in one routine with timed steps. The mode's flags
 * and timeline go first, then its objects, and last the character is dropped in at the return
 * point under a parachute. The waits count real seconds, so the steps keep their pace whatever the
 * time scale is.
 */
#include "openworld/hub/MainControllerOpenWorld.h"

#include "ADstuff/Ads.h"
#include "openworld/hub/Followers.h"
#include "openworld/onfoot/SkyDive.h"
#include "platform/kit/Parachute.h"
#include "smash/monster/Player_Controller.h"

namespace brontar {
namespace {
// The hub starts with 120 seconds between offers; after a return the interval is 70.
constexpr float kOfferSecondsAfterMonster = 70;
}

void MainControllerOpenWorld::BackToOpenWorld() { run(OpenWorldWithDelay()); }

Routine MainControllerOpenWorld::OpenWorldWithDelay() {
    clock().setTimeScale(1);
    ads::askForBreak();
    // With BrontarMode cleared, runOfferTimer may show offers again.
    BrontarMode = incar = inheli = false;
    // A car that was driven into the portal stays behind, hidden.
    carControl = nullptr;
    Target_AdTime = kOfferSecondsAfterMonster;
    AdTimer = 0;
    PortalTimeLine->setActive(false);
    co_await waitRealSeconds(1.5f);

    Player_Controller::instance->explosion->setActive(false);
    BrontorMode->setActive(false);
    LoadingAssets->setActive(true);
    co_await waitRealSeconds(1);

    MonsterRepelledUi->setActive(true);
    // He is placed while still switched off, so he first appears at the return point.
    OnFootPlayer->setPosition(PortalReturnPos->position());
    Clouds->setActive(true);
    Fade3->setActive(true);
    OnFootPlayer->setActive(true);
    LoadingAssets->setActive(false);
    PlayerCamera->setActive(true);
    co_await waitRealSeconds(2);

    parachuite->get<kit::Parachute>()->open();
    Map->setActive(true);
    co_await waitRealSeconds(2);

    MonsterRepelledUi->setActive(false);
    ParachuteReports::showFlightUiOnce();
    BrontorMode->setActive(false);
    followers::takeBearings();
}

} // namespace brontar
