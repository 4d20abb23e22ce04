/*
 * Touches widgets with simulated fingers and checks who hears what. Each touch passes through the
 * input, reaches the topmost widget that accepts it at that pixel, and comes back as an action on
 * the listener or as an axis value. The expected pixels follow from the widget's place, the
 * screen's scale and the clipping of its parents.
 */
#include "CanvasFixture.h"

namespace brontar::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CanvasTest, ACornerWidgetKeepsToTheSafeAreaOfEveryScreen) {
    const Object& corner = create(canvas, "Corner", at(kTopRight, {-20, -10}, {100, 50}));
    // The layout scales by the tighter side: 2400 by 1080 gives 1.5, so the left edge is 2400 - 90
    // - 30 - 150 = 2130. 640 by 480 gives 0.5 from its width. Held upright, 720 by 1600 is
    // measured against 720 by 1280 and stays at 1.
    const struct {
        int width, height;
        float notch;
        Vec4 expected;
    } screens[] = {{1280, 720, 0, {1160, 10, 100, 50}},
                   {2400, 1080, 90, {2130, 15, 150, 75}},
                   {640, 480, 0, {580, 5, 50, 25}},
                   {720, 1600, 0, {600, 10, 100, 50}}};
    for (const auto& [width, height, notch, expected] : screens) {
        world.screen().resize(width, height);
        world.screen().unsafeMargins = {0, 0, notch, 0};
        const PixelRect rect = pixelRectOf(corner);
        EXPECT_LT(distance(Vec4(rect.x, rect.y, rect.w, rect.h), expected), 0.01f) << width << "x" << height;
    }
}

TEST_F(CanvasTest, TouchesFollowAWidgetThatIsMovedScaledAndTurned) {
    Object& bar = button(canvas, "Bar", centred({200, 20})).object();
    bar.setLocalPosition({100, 100, 0}).setLocalScale(2).setLocalEuler({0, 0, 45});
    // The bar's middle lies at (740, 260), and doubled it reaches 200 pixels each way along its
    // rising diagonal. The point is about 184 away on that line; the next one is as far off across
    // the bar, which is only 20 thick from its middle.
    EXPECT_EQ(touchableAt(world, {740 + 130, 260 - 130}), &bar);
    EXPECT_FALSE(touchableAt(world, {740 + 130, 260 + 130}));
    // A scale of zero cannot be undone to find the point within the widget, so nothing may be hit.
    bar.setLocalScale(0);
    EXPECT_FALSE(touchableAt(world, {740, 260}));
}

TEST_F(CanvasTest, AButtonClicksOnlyWhenTheFingerLiftsOnItButAlwaysHearsTheUp) {
    Button& fire = button(canvas, "click", centred({100, 100}));
    fire.onDown = action<&Listener::hear>(listener, "down");
    fire.onUp = action<&Listener::hear>(listener, "up");
    // Buttons have to work in a paused game, so the whole test runs with time standing still.
    world.clock().setTimeScale(0);
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("down", "up", "click"));

    // Lifting elsewhere, a cancelled input, a button switched off and one that disappears. The
    // last must stay last, as the loop makes the button interactable again but not active.
    const std::function<void()> interruptions[] = {[&] {
                                                       move(0, {0, 0}), up(0, {0, 0});
                                                   },
                                                   [&] { input.cancelAll(); }, [&] { fire.interactable = false; },
                                                   [&] { fire.object().setActive(false); }};
    for (const auto& interrupt : interruptions) {
        fire.interactable = true;
        down(0, kMiddle);
        EXPECT_TRUE(fire.pressed());
        interrupt();
        runFrames();
        // For all but the first the finger is still down here; its late lift must bring neither a
        // second "up" nor a click.
        up(0, kMiddle);
        EXPECT_THAT(heard(), ElementsAre("down", "up"));
        EXPECT_FALSE(fire.pressed());
    }
}

TEST_F(CanvasTest, OnlyTheTopmostWidgetIsTouched) {
    button(canvas, "Under", centred({100, 100}));
    // The lower order puts this canvas beneath the other one, although it was made later.
    Object& below = world.create("Below").add<Canvas>(-1).object();
    button(below, "Lowest", centred({100, 100}));
    auto& cover = create(canvas, "Cover").add<Image>();
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("Under"));

    cover.blocksTouches = true;
    tap(kMiddle);
    EXPECT_THAT(heard(), IsEmpty());

    cover.blocksTouches = false;
    auto& group = canvas.add<CanvasGroup>();
    // A group that is not interactable still stops the touch, so the canvas beneath hears nothing
    // until blocksTouches is off as well.
    group.interactable = false;
    tap(kMiddle);
    EXPECT_THAT(heard(), IsEmpty());

    group.blocksTouches = false;
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("Lowest"));
}

TEST_F(CanvasTest, AStickIsHeldWhileAnotherFingerTapsAndLetsGoWhenItsSceneDoes) {
    auto& stick = create(canvas, "Stick", at(kBottomLeft, {50, 50}, {200, 200})).add<Stick>();
    button(canvas, "Fire", centred({100, 100}));
    down(1, stick.pixelAt({0, 0}));
    // Fractions are dropped, so 35.9 gives 35, and the 500 pixels upwards stop at the limit of 70.
    // The axis is the share of that limit, 35 / 70 = 0.5.
    move(1, stick.pixelAt({0, 0}) + Vec2{35.9f, -500});
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("Fire"));
    EXPECT_EQ(std::pair(stick.h, stick.v), std::pair(35, 70));
    EXPECT_EQ(input.axis(kHorizontalAxis), 0.5f);

    up(1, {0, 0});
    EXPECT_EQ(std::pair(stick.h, stick.v), std::pair(0, 0));
    // Keys move the stick as well, so it shows the same as the axes.
    input.keyDown("S");
    runFrames();
    EXPECT_EQ(stick.v, -70);

    down(1, stick.pixelAt({-1, 0}));
    EXPECT_EQ(input.axis(kHorizontalAxis), -1);
    // The finger is still down when the stick disappears; without letting go, the axis would stay
    // at -1.
    canvas.destroy();
    runFrames(2);
    EXPECT_EQ(input.axis(kHorizontalAxis), 0);
}

TEST_F(CanvasTest, ASliderReportsEachChangeWithinItsRange) {
    auto& slider = create(canvas, "Size", centred({60, 400})).add<Slider>();
    slider.vertical = true;
    slider.endMargin = 30;
    slider.minValue = 10;
    slider.maxValue = 450;
    slider.onChanged = action<&Listener::hearValue>(listener);
    // Half of the way from 10 to 450 is 10 + 220 = 230.
    down(0, *dragPixel(slider.object(), {0.5f, 0}));
    // Far to the side but at the same height, so the value stays and nothing is reported. The next
    // move goes past the top end and gives 450.
    move(0, {0, 360});
    move(0, {0, 0});
    // Changes the value without a report; -5 is then raised to the minimum and heard as 10.
    slider.setValueQuietly(20);
    slider.setValue(-5);
    EXPECT_THAT(heard(), ElementsAre("230", "450", "10"));
}

TEST_F(CanvasTest, AListTakesOverADragClipsTouchesAndStopsAtItsEnd) {
    auto& list = create(canvas, "List", centred({200, 200})).add<ScrollList>();
    list.object().get<Rect>()->clips = true;
    list.content = create(list.object(), "Content", at(kTop, {0, 0}, {200, 1000}));
    for (int i = 0; i < 10; ++i) button(*list.content, toText(i), gridCell(i, 1, {200, 100}, {0, 0}));
    // The third row reaches this pixel, but the list ends at 460 and clips it.
    EXPECT_FALSE(touchableAt(world, {640, 500}));

    const WidgetInfo hidden = findWidgets(world, "Listener.hear(5)").at(0);
    EXPECT_FALSE(hidden.inView);
    // The button comes to lie in the middle of the list, where the tap below expects it.
    scrollIntoView(*hidden.object);
    tap(kMiddle);
    EXPECT_THAT(heard(), ElementsAre("5"));

    down(0, kMiddle);
    // 60 pixels are enough for the list to take the finger over from the button, which must then
    // not click.
    move(0, kMiddle - Vec2{0, 60});
    up(0, kMiddle - Vec2{0, 60});
    EXPECT_THAT(heard(), IsEmpty());
    runSeconds(3);
    // At the end the last row's lower edge meets the list's at 460, and a height of 100 puts its
    // top at 360.
    EXPECT_NEAR(pixelRectOf(list.content->child(9)).y, 360, 0.01f) << "the fling carries it to the end";
}

TEST_F(CanvasTest, WidgetsAreFoundByWholeNamesAndActions) {
    button(canvas, "One", centred({10, 10}));
    button(canvas, "Away", centred({10, 10}, {5000, 0}));
    button(canvas, "Off", centred({10, 10})).object().setActive(false);
    // Three buttons call Listener.hear, but one lies off the screen and one is inactive, so a
    // single match is left. "Listener.hea" shows that the beginning of a name is not enough.
    const std::pair<const char*, std::size_t> cases[] = {
        {"One", 1}, {"Listener.hear", 1}, {"Listener.hear(One)", 1}, {"Listener.hea", 0}, {"Away", 0}, {"Off", 0}};
    for (const auto& [name, count] : cases) EXPECT_EQ(findWidgets(world, name).size(), count) << name;
}

} // namespace
} // namespace brontar::ui
