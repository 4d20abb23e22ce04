// A fixture that drives the whole game by playtest commands. A failed command ends the test, and a fault fails it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "playtest/Playtest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace brontar {

class PlayTest : public testing::Test {
protected:
    using Json = playtest::Json;

    ~PlayTest() override { quit(); }

    /// The running game. It is made at its first use, from `options`.
    playtest::Playtest& game() { return game_ ? *game_ : game_.emplace(options); }
    World& world() { return game().session.world(); }
    Journal& journal() { return game().session.journal(); }

    /// Runs commands, one to a line, and gives the last answer.
    Json play(const std::string& commands) {
        Json last;
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);) {
            const Json answer = game().run(line);
            if (answer.is_null()) continue;
            if (answer["ok"] != true) throw std::runtime_error(line + " gave " + answer.dump() + " in " + scene());
            last = answer;
        }
        return last;
    }

    /// Closes the app. The next command launches it again on the same data folder.
    void quit() {
        if (!game_) return;
        world().quit();
        EXPECT_EQ(journal().faultCount(), faultsExpected) << testing::PrintToString(journal().entries(Channel::Faults));
        game_.reset();
    }

    std::string scene() { return world().scenes().current().name(); }
    Json pref(const std::string& key) { return play("pref '" + key + "'")["value"]; }
    bool onScreen(const std::string& widget) { return game().fingers.onScreen(widget); }
    bool canTouch(const std::string& widget) { return game().fingers.canTouch(widget); }
    /// What the first widget of that name shows; throws if none is on screen.
    std::string textOf(const std::string& widget) {
        const Json answer = play("ui");
        for (const Json& shown : answer["widgets"])
            if (shown["name"] == widget && shown.contains("text")) return shown["text"];
        throw std::runtime_error("no text named " + widget + " is on screen");
    }

    /// Runs until `done`, closing any ad that comes up; throws when the time runs out.
    void waitUntil(const std::string& what, const std::function<bool()>& done, double limitSeconds = 30) {
        game().session.launch();
        const auto look = [&] {
            if (done()) return true;
            game().fingers.tryTap("AdClose");
            return false;
        };
        if (!game().session.runUntil(look, limitSeconds))
            throw std::runtime_error("waited in vain for " + what + " in " + scene());
    }
    void waitForScene(const std::string& name, double limitSeconds = 30) {
        waitUntil(
            name, [&] { return scene() == name && !world().sceneIsFresh(); }, limitSeconds);
    }
    /// Waits until the widget can be touched, then taps it.
    void tap(const std::string& widget, double limitSeconds = 30) {
        waitUntil(
            widget, [&] { return canTouch(widget); }, limitSeconds);
        play("tap '" + widget + "'");
    }

    TemporaryFolder dataFolder;
    playtest::Options options{.data = dataFolder.path()};
    int faultsExpected = 0;

private:
    std::optional<playtest::Playtest> game_;
};

} // namespace brontar
