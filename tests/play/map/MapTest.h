// A fixture for the monster map, on top of the whole game.
#pragma once

#include "maplevels/levels/LevelManagers.h"
#include "maplevels/monster/PlayerCollidersScripts.h"
#include "maplevels/save/PersistentDataManagers.h"
#include "platform/storage/SafeFile.h"
#include "platform/ui/Inspection.h"
#include "support/PlayTest.h"

#include <fmt/core.h>

namespace brontar::maplevels {

class MapTest : public PlayTest {
protected:
    /// Some of the save file's keys, before the app is launched.
    void givenSave(const std::string& keys) {
        writeFileSafely(dataFolder.path() / "state.json", R"({"version_2_0_0":true,)" + keys + "}");
    }
    SaveState onDisk() {
        SaveState state;
        EXPECT_TRUE(overwriteFromJson(state, readFile(dataFolder.path() / "state.json").value()));
        return state;
    }

    void openMap() {
        game().session.launch();
        game().session.passSplash();
        play("load MenuMap");
        wait(0.5);
    }
    /// Lets real time pass, closing any ad.
    void wait(double seconds) {
        const double until = world().clock().exactRealTime() + seconds;
        waitUntil(
            "time to pass", [&] { return world().clock().exactRealTime() >= until; }, seconds + 1);
    }
    /// For one of several widgets that share a name.
    void tapNth(const std::string& name, std::size_t index) {
        wait(0.5);
        const Vec2 point = ui::findWidgets(world(), name).at(index).rect.centre();
        play(fmt::format("touch 1 down {0} {1}\nframes 1\ntouch 1 up {0} {1}\nframes 1", point.x, point.y));
    }

    static PlayerCollidersScripts& monster() { return *PlayerCollidersScripts::instance; }
    static LevelManagers& levels() { return *LevelManagers::Instance(); }
};

} // namespace brontar::maplevels
