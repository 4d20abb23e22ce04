/*
 * Plays at random until a span of the world's real time has passed or the app has quit. Each round
 * does one act, mostly straight on the input layer, runs a frame so that the game sees it, then
 * rests for the time the act returned. Fingers and keys may stay down from one round to the next,
 * so a last step clears them and goes back online.
 */
#include "playtest/Fuzz.h"

#include "platform/input/Input.h"
#include "platform/ui/Inspection.h"

namespace brontar::playtest {
namespace {

constexpr const char* kQuitAction = "MainMenuController.QuitYEs";
constexpr std::array kKeys{"W", "A", "S", "D", "Up", "Left", "Right", "Space", "E", "R", "Escape", "LeftShift"};
// Clear of the touch command's fingers, 0 to 999,999, and of those in Fingers, which count from
// 1,000,000. Taps use 1,999,999 and drags 2,000,000 to 2,000,002, so a tap does not lift a
// dragging finger.
constexpr int kFirstFinger = 2'000'000;
constexpr int kFingerCount = 3;

class Monkey {
public:
    // The shift binds tighter than the xor: seed 1 at frame 3 gives 1 ^ 3,145,728 = 3,145,729. A
    // second fuzz later in the same session thus draws other numbers, while the same seed and
    // frame repeat them.
    explicit Monkey(Playtest& playtest)
        : playtest_(playtest), world_(playtest.session.world()), input_(world_.use<Input>()),
          random_(playtest.session.seed() ^ world_.clock().frame() << 20) {}

    /// Does one thing, and says how many seconds to leave the game alone afterwards.
    float act() {
        const float roll = random_.unit();
        if (roll < 0.40f) tap(pointOnControl());
        else if (roll < 0.45f) tap(anyPoint());
        else if (roll < 0.70f) drag();
        else if (roll < 0.80f) input_.touchUp(anyFinger(), anyPoint());
        else if (roll < 0.88f) input_.keyDown(random_.pick(kKeys));
        else if (roll < 0.96f) input_.keyUp(random_.pick(kKeys));
        else if (roll < 0.98f) leaveAndReturn();
        else setOnline(random_.chance(0.75f));
        return random_.chance(0.08f) ? random_.range(1, 6) : random_.range(0, 0.4f);
    }

    void calmDown() {
        input_.cancelAll();
        setOnline(true);
    }

private:
    int anyFinger() { return kFirstFinger + random_.below(kFingerCount); }
    Vec2 anyPoint() { return Vec2{random_.unit(), random_.unit()} * world_.screen().size(); }
    void setOnline(bool online) { playtest_.run(online ? "device online true" : "device online false"); }

    Vec2 pointOnControl() {
        std::vector<Vec2> points;
        for (const ui::WidgetInfo& widget : ui::listWidgets(world_))
            if (widget.interactable == true && ui::touchableAt(world_, widget.rect.centre()) == widget.object)
                points.push_back(widget.rect.centre());
        return points.empty() ? anyPoint() : random_.pick(points);
    }

    bool quitsAt(Vec2 point) {
        const Ref<Object> hit = ui::touchableAt(world_, point);
        return std::ranges::any_of(ui::findWidgets(world_, kQuitAction),
                                   [&](const ui::WidgetInfo& widget) { return widget.object == hit; });
    }

    void tap(Vec2 point) {
        if (quitsAt(point)) return;
        input_.touchDown(kFirstFinger - 1, point);
        input_.touchUp(kFirstFinger - 1, point);
    }

    void drag() {
        const int finger = anyFinger();
        const Vec2 from = pointOnControl();
        if (quitsAt(from)) return;
        // An earlier drag leaves its finger down, so it is lifted before it goes down again
        // elsewhere.
        input_.touchUp(finger, from);
        input_.touchDown(finger, from);
        input_.touchMove(finger, from + random_.inCircle() * (0.25f * world_.screen().size().y));
    }

    void leaveAndReturn() {
        world_.setPaused(true);
        playtest_.session.runSeconds(random_.range(0, 1));
        world_.setPaused(false);
    }

    Playtest& playtest_;
    World& world_;
    Input& input_;
    Random random_;
};

} // namespace

void fuzz(Playtest& playtest, double seconds) {
    World& world = playtest.session.world();
    const double end = world.clock().exactRealTime() + seconds;
    Monkey monkey(playtest);
    while (!world.hasQuit() && world.clock().exactRealTime() < end) {
        const double rest = monkey.act();
        playtest.session.runFrame();
        // If the act has already run past the end, the time left is negative and no further frame
        // is run.
        playtest.session.runSeconds(std::min(rest, end - world.clock().exactRealTime()));
    }
    monkey.calmDown();
}

} // namespace brontar::playtest
