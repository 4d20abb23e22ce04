/*
 * Lets a bot play the open world for up to three minutes of the world's clock, then judges by
 * distances, kills and the weapon what it did.
 */
#include "openworld/onfoot/WeaponEquipScript.h"
#include "playtest/modes/RoamingBot.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

using Roaming = OpenWorldTest;

TEST_F(Roaming, TheBotArmsItselfWalksDrivesAndFights) {
    const auto bot = playtest::makeRoamingBot(world());
    float walked = 0, driven = 0;
    Vec3 last = hero().position();
    const double end = world().clock().exactTime() + 180;
    waitUntil(
        "three minutes of play",
        [&] {
            // Each call books the way since the last one as driven or walked, by what is
            // controlled now; std::exchange hands back the old position and stores the new.
            const Vec3 now = hub().controlled().position();
            (hub().carControl ? driven : walked) += distance(std::exchange(last, now), now);
            return bot->think(world(), game().fingers) != playtest::Outcome::Playing ||
                   world().clock().exactTime() > end;
        },
        240);
    EXPECT_TRUE(WeaponEquipScript::instance->isEquipped);
    EXPECT_GT(walked, 60);
    EXPECT_GT(driven, 400);
    EXPECT_GT(hub().enemykillcount, 0);
}

} // namespace
} // namespace brontar
