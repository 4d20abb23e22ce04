// What buying, a reward and the end of a level sound like, in every mode: only what its rules ask for.
#include "play/map/MapTest.h"

#include "content/scenes/openworld/Layout.h"
#include "maplevels/monster/BuildingsController.h"
#include "maplevels/monster/Enemies.h"
#include "maplevels/monster/PlayerUserControls.h"
#include "openworld/combat/EnemySpawner.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/missions/LevelManager.h"
#include "openworld/police/PoliceManAI.h"
#include "openworld/police/PoliceManager.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Car.h"
#include "smash/citysmash/BulletActive.h"
#include "smash/citysmash/BulletHandler.h"
#include "smash/monster/Player_Controller.h"

namespace brontar::maplevels {
namespace {

/// Jingles that no rule asks for. The one that a city level plays as it is won is named "Win" too.
const std::vector<std::string> kUnasked{"Purchase", "CoinShower", "Upgrade", "Win", "Lose", "Alarm"};
/// What the smash monster is heard to do beyond its flame: its steps, its swings and its roar, which only the
/// animations call for.
const std::vector<std::string> kMonsterSounds{"Brontar_Footstep1", "Whoosh", "Brontar_Rage"};

class Jingles : public MapTest {
public:
    void mapFreePlayBought() { onTheMap(900, {"Level1", "UIWindowPlays.UnlockPressed"}, 500); }
    void mapLevelBought() { onTheMap(500, {"imgLock", "UIWindowLockeds.UnlockPressed"}, 0); }
    void mapMonsterBought() { onTheMap(1300, {"Monsters", "Monster1", "UnlockByCoins"}, 500); }
    void mapUpgradeBought() { onTheMap(300, {"upgradeButton", "buyButton"}, 0); }
    void mapDailyReward() { onTheMap(0, {"Daily", "Collect"}, 50); }
    void mapGift() { onTheMap(0, {"Menu", "UIManager.RewardWV"}, 300); }
    /// The army is announced as soon as the tasks are done, and the result opens once it is beaten.
    void mapLevelWon() {
        play("start map 1");
        ASSERT_EQ(play("autoplay 120")["result"], "won");
    }
    /// The monster stands in reach of the army's guns, which hit it.
    void mapArmyFires() {
        play("start map 2\nframes 2");
        monster().object().get<PlayerUserControls>()->setEnabled(false);
        for (const LevelTasks& task : playedLevel().tasks)
            while (levels().stats[task.type] < task.countIn(LevelDataClasss::levelMode)) levels().OnCrashed(task.type);
        play("frames 2");
        monster().object().setPosition(world().first<Enemies>()->object().position() + kRight * 3.0f);
        waitUntil(
            "a hit", [&] { return monster().hpAmount < monster().hpMax; }, 10);
        wait(2);
    }
    /// The laser monster shoots a building down.
    void mapLaserFires() {
        play("pref selectedplayer 6\nstart map 4\nframes 2");
        monster().object().get<PlayerUserControls>()->setEnabled(false);
        BuildingsController& building = *world().first<BuildingsController>();
        building.object().setPosition(monster().object().position() + kForward * 3.0f);
        waitUntil(
            "the fall", [&] { return !building.IsAlive(); }, 3);
    }
    void mapLevelLost() {
        play("start map 2\nframes 2");
        monster().DoDamage(1000);
        waitUntil(
            "the result", [&] { return canTouch("ToMap"); }, 5);
    }

    void cityStatBought() {
        play("pref Score 1450\nload Brontar_GamePlay\nframes 2\ntap PlayerSelection.Upgradeseed\nframes 2");
        EXPECT_LT(pref("Score"), 1450);
    }
    /// With the coins of the doubled pay.
    void cityLevelWon() {
        play("start city 1");
        tap("Levels_Statement.LevelPlay");
        ASSERT_EQ(play("autoplay 200")["result"], "won");
        tap("SuccessText.CashDoubleSP");
        wait(3);
    }
    void cityLevelLost() {
        play("start city 1");
        tap("Levels_Statement.LevelPlay");
        Player_Controller::instance->DamageEffect(100);
        waitUntil(
            "the failure", [&] { return canTouch("GamePlay_Handler.Restart"); }, 10);
    }

    /// It walks through the intro into the town, smashing what it meets, and then rages.
    void cityMonsterRampages() {
        play("start city 1\nwait 12");
        tap("Rage");
        wait(3);
    }
    /// The monster stands in reach of a gun, which fires at it.
    void cityGunFires() {
        play("start city 1");
        tap("Levels_Statement.LevelPlay");
        const Object& gun = world().first<BulletHandler>()->object();
        Player_Controller::instance->object().setPosition(gun.position() + kRight * 20.0f);
        waitUntil(
            "a shot", [&] { return world().first<BulletActive>() != nullptr; }, 10);
        wait(2);
    }
    void cityMonsterDies() {
        play("start city 1\nframes 2");
        Player_Controller::instance->DamageEffect(100);
        wait(3);
    }

    /// With the coins of the claim.
    void runnerLevelWon() {
        play("start runner 1");
        ASSERT_EQ(play("autoplay 120")["result"], "won");
        tap("CompleteLevel.onclickclaim");
        wait(3);
    }
    void runnerLevelLost() {
        play("start runner 20\ndrag ScaleSlider 1\ntap Start");
        waitUntil(
            "the rival", [&] { return onScreen("TryAgain"); }, 90);
    }

    void worldPortalOpens() {
        landInTheWorld();
        waitUntil(
            "the warning", [&] { return onScreen("warningPanel"); }, 45);
        wait(1);
    }
    void worldMonsterRampages() {
        landInTheWorld();
        hub().BrontorMode->setActive(true);
        wait(8);
        tap("Rage");
        wait(3);
    }
    void worldMissionDone() {
        landInTheWorld();
        hub().controlled().setPosition(openworld::layout::missionZones().front().position + kUp * 0.3f);
        tap("MainControllerOpenWorld.Start_Mission");
        waitUntil("the mission", [&] { return canTouch("MainControllerOpenWorld.Abort_Mission"); });
        wait(0.2);
        hub().carControl->placeAt(hub().levelManager->standingLevel()->EndPoint->pose());
        waitUntil("the panel", [] { return hub().CompletePanel->active(); });
    }

    void worldWeaponPickedUp() {
        landInTheWorld();
        hub().OnFootPlayer->setPosition(openworld::layout::weaponSpots().front().position);
        wait(0.5);
    }
    void worldRingFlownThrough() {
        landInTheWorld();
        const Object& hero = *hub().OnFootPlayer;
        world().spawn(world().resource(parkedPath("Heli01")), hero.position() + hero.right() * 3.0f, hero.rotation());
        wait(0.3);
        tap("CarEnterBtn");
        waitUntil("the flight", [] { return hub().heliModel && hub().heliModel->active(); });
        const Ref<Object> ring = world().findByName("Ring");
        ASSERT_TRUE(ring);
        hub().heliModel->setPosition(ring->position() - ring->forward() * 6.0f);
        play("frames 2");
        hub().heliModel->setPosition(ring->position());
        wait(0.5);
    }
    /// A police car pulls up, opens its door, lets its officer out and shuts the door again.
    void worldPoliceArrive() {
        landInTheWorld();
        EnemySpawner::Instance->setEnabled(false);
        PoliceManager::instance->IncreaseWantedLevel();
        waitUntil(
            "an officer", [] { return PoliceManAI::instance && PoliceManAI::instance->live(); }, 40);
        wait(1.5);
    }
    void worldOfficerFalls() {
        worldPoliceArrive();
        PoliceManAI::instance->Die();
        wait(1);
    }
    void worldPhoneCall() {
        landInTheWorld();
        for (const char* widget : {"PhonePick", "DialApp", "Key1", "callbtn"}) tap(widget);
        wait(2);
    }
    void worldPhoneTeleport() {
        landInTheWorld();
        for (const char* widget : {"PhonePick", "PlacesApp", "PhoneSetting.HomeF"}) tap(widget);
        wait(1);
    }

    void menuCashReward() {
        play("load MainScene\nwait 0.5");
        tap("FreeCash");
        wait(6);
        EXPECT_EQ(pref("Score"), 250);
    }

private:
    /// Opens the map with `coins`, taps the widgets in turn and sees that `coinsAfter` are left.
    void onTheMap(int coins, std::initializer_list<const char*> widgets, int coinsAfter) {
        givenSave(R"("coinCount":)" + toText(coins));
        openMap();
        for (const char* widget : widgets) tap(widget);
        EXPECT_EQ(saved().coinCount, coinsAfter);
    }
    static MainControllerOpenWorld& hub() { return *MainControllerOpenWorld::instance; }
    void landInTheWorld() {
        play("start world");
        tap("MainControllerOpenWorld.JumpFromPlane");
        waitUntil(
            "the landing", [&] { return canTouch("PhonePick"); }, 90);
        hub().AdTimer = 0;
    }
};

struct Case {
    const char* name;
    void (Jingles::*happen)();
    /// Of `kUnasked` and `unaskedHere`, what is heard all the same, because the rules ask for it.
    std::vector<std::string> asked;
    /// Sounds that this event in particular is not to make.
    std::vector<std::string> unaskedHere;
};

class HeardWhen : public Jingles, public testing::WithParamInterface<Case> {};

TEST_P(HeardWhen, OnlyWhatTheRulesAskFor) {
    (this->*GetParam().happen)();
    std::vector<std::string> heard;
    for (const std::string& sound : journal().entries(Channel::Sounds))
        if (std::ranges::count(kUnasked, sound) || std::ranges::count(GetParam().unaskedHere, sound))
            heard.push_back(sound);
    EXPECT_EQ(heard, GetParam().asked);
    EXPECT_FALSE(journal().mentions(Channel::Log, "No sound found"));
}

INSTANTIATE_TEST_SUITE_P(
    Events, HeardWhen,
    testing::Values(
        Case{"MapFreePlayBought", &Jingles::mapFreePlayBought}, Case{"MapLevelBought", &Jingles::mapLevelBought},
        Case{"MapMonsterBought", &Jingles::mapMonsterBought}, Case{"MapUpgradeBought", &Jingles::mapUpgradeBought},
        Case{"MapDailyReward", &Jingles::mapDailyReward}, Case{"MapGift", &Jingles::mapGift},
        Case{"MapLevelWon", &Jingles::mapLevelWon}, Case{"MapLevelLost", &Jingles::mapLevelLost},
        Case{"MapArmyFires", &Jingles::mapArmyFires, {}, {"Rifle", "Rocket", "Cannon"}},
        Case{"MapLaserFires", &Jingles::mapLaserFires, {}, {"Laser"}}, Case{"CityStatBought", &Jingles::cityStatBought},
        Case{"CityLevelWon", &Jingles::cityLevelWon, {"Win"}}, Case{"CityLevelLost", &Jingles::cityLevelLost},
        Case{"CityGunFires", &Jingles::cityGunFires, {}, {"Rifle", "Cannon"}},
        Case{"RunnerLevelWon", &Jingles::runnerLevelWon}, Case{"RunnerLevelLost", &Jingles::runnerLevelLost},
        Case{"WorldPortalOpens", &Jingles::worldPortalOpens}, Case{"WorldMissionDone", &Jingles::worldMissionDone},
        Case{"WorldWeaponPickedUp", &Jingles::worldWeaponPickedUp, {}, {"WeaponPickup"}},
        Case{"WorldRingFlownThrough", &Jingles::worldRingFlownThrough, {}, {"Star"}},
        Case{"WorldPhoneCall", &Jingles::worldPhoneCall, {}, {"Phone"}},
        Case{"WorldPoliceArrive", &Jingles::worldPoliceArrive, {}, {"CarDoor"}},
        Case{"WorldOfficerFalls", &Jingles::worldOfficerFalls, {}, {"Yelp"}},
        Case{"WorldPhoneTeleport", &Jingles::worldPhoneTeleport, {}, {"Teleport"}},
        Case{"MenuCashReward", &Jingles::menuCashReward},
        Case{"CityMonsterRampages", &Jingles::cityMonsterRampages, {}, kMonsterSounds},
        Case{"CityMonsterDies", &Jingles::cityMonsterDies, {"Brontar_Rage"}, kMonsterSounds},
        Case{"WorldMonsterRampages", &Jingles::worldMonsterRampages, {}, kMonsterSounds}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brontar::maplevels
