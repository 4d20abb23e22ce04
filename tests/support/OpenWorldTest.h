// A fixture for play in the open world. Each test begins just after the opening jump has ended in the park.
#pragma once

#include "content/scenes/openworld/Layout.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/vehicles/CarNames.h"
#include "support/PlayTest.h"

namespace brontar {

class OpenWorldTest : public PlayTest {
protected:
    using Hub = MainControllerOpenWorld;

    void SetUp() override {
        play("start world");
        land();
    }

    static Hub& hub() { return *Hub::instance; }
    static Object& hero() { return *hub().OnFootPlayer; }

    void land() {
        if (hub().jumpBtn) tap("MainControllerOpenWorld.JumpFromPlane");
        waitUntilTouchable("PhonePick", 90);
        hub().AdTimer = 0;
    }
    void waitUntilTouchable(const std::string& widget, double limitSeconds = 10) {
        waitUntil(
            widget, [&] { return canTouch(widget); }, limitSeconds);
    }
    /// Closes any ad that comes up on the way.
    void pass(double seconds) {
        const double end = world().clock().exactRealTime() + seconds;
        waitUntil(
            "time", [&] { return world().clock().exactRealTime() >= end; }, seconds + 1);
    }

    /// At the west end of the airfield, with a long clear run ahead.
    void goToOpenGround() { hero().setPose(openworld::layout::on(openworld::layout::kAirport, -120, 40, 90)); }
    Object& park(const std::string& name, Pose pose) {
        return world().spawn(world().resource(parkedPath(name)), pose.position + kUp * 0.2f, pose.rotation);
    }
    /// Within reach, and facing his way.
    Object& parkBeside(const std::string& name) {
        return park(name, {hero().position() + hero().right() * 2.6f, hero().rotation()});
    }
    void getIn() {
        pass(0.2);
        changeSeat("CarEnterBtn");
    }
    void getOut() { changeSeat("CarExitBtn"); }
    /// Taps a button that starts a fade, and waits for that to clear.
    void changeSeat(const std::string& button) {
        tap(button, 10);
        pass(1);
        waitUntil(
            "the fade's end", [] { return !hub().Fade->active() && !hub().handingOver; }, 10);
    }
};

} // namespace brontar
