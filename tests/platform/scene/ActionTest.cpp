/*
 * Binds component methods to their targets, with or without a fixed argument, and runs them as one
 * list. Dial records what reached it; the tests also check the names derived for the journal and
 * census, and that one failing action does not stop the next.
 */
#include "platform/scene/Action.h"

#include "support/WorldTest.h"

namespace brontar {
namespace {

struct Dial : Component {
    void Pick(int choice) { picked = choice; }
    void Turn(float amount) { turned = amount; }
    void Show(Ref<Object> panel) { panel->setActive(true); }
    int picked = 0;
    float turned = 0;
};

using ActionTest = WorldTest;

TEST_F(ActionTest, CallsItsMethodAndKnowsItsName) {
    auto& dial = world.create("Dial").add<Dial>();
    Object& panel = world.create("Panel");
    // Turn has no fixed argument and so receives the value given to run(). Show comes after
    // setActive(false), so an active panel proves that the list runs in order.
    const Actions actions{action<&Dial::Pick>(dial, 3), action<&Dial::Turn>(dial),
                          action<&Object::setActive>(panel, false), action<&Dial::Show>(dial, panel)};
    actions.run(0.25f);

    EXPECT_EQ(dial.picked, 3);
    EXPECT_EQ(dial.turned, 0.25f);
    EXPECT_TRUE(panel.active());
    std::vector<std::string> names;
    for (const Action& each : actions.list()) names.push_back(each.name);
    EXPECT_THAT(names,
                testing::ElementsAre("Dial.Pick(3)", "Dial.Turn", "Object.setActive(False)", "Dial.Show(Panel)"));
    EXPECT_TRUE(world.census().actions.contains("Dial.Pick"));
    EXPECT_TRUE(world.census().components.contains("Dial"));
}

TEST_F(ActionTest, AFailingActionIsAFaultAndTheRestStillRun) {
    auto& dial = world.create("Dial").add<Dial>();
    Object& panel = world.create("Panel");
    const Actions actions{action<&Dial::Show>(dial, panel), action<&Dial::Pick>(dial, 2)};
    panel.destroy();
    // destroy() takes effect only during a frame; after it the Ref held by the action is empty,
    // and Show fails when it uses it.
    runFrames();
    actions.run();

    EXPECT_EQ(dial.picked, 2);
    EXPECT_THAT(journal.take(Channel::Faults), testing::ElementsAre(testing::HasSubstr("empty Ref<Object>")));
}

} // namespace
} // namespace brontar
