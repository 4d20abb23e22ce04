/*
 * Builds the title column and the waiting dots out of the shared widget helpers, and hands back
 * the root object of each for the caller to place or animate further.
 */
#include "content/widgets/Branding.h"

#include "frame/GIFController.h"

namespace brontar::widgets {
namespace {

void addLogo(Object& panel, const Place& place) {
    // The claw, the name and the ribbon are children of this object, so they pop in and tilt as
    // one.
    Object& logo = popIn(group(panel, "Logo", place));
    logo.setLocalEuler({0, 0, 4});
    icon(logo, "Scratch", centred({330, 330}, {0, 6}), Icon::Claw).color = kRedTone.main;
    ui::Text& name = label(logo, "GameName", centred({620, 140}, {0, 22}), "BRONTAR", 116, kCentre, kGoldText);
    name.style.shadowDrop = 12;
    ribbon(logo, "Motto", centred({370, 54}, {0, -76}), "SMASH THE CITY", kRedTone);
}

} // namespace

Object& addTitleColumn(Parent parent) {
    Object& column = group(parent, "Column", {{{0.27f, 0.5f}, {0.27f, 0.5f}, kCentre, {640, 640}}});
    addLogo(column, at(kTop, {0, -30}, {640, 230}));
    return column;
}

Object& addWaitingDots(Parent parent, const Place& place) {
    constexpr int kDots = 3;
    Object& dots = group(parent, "WaitingDots", place);
    const auto addRow = [&](const char* name, Color color) -> Object& {
        Object& row = group(dots, name);
        for (int i = 0; i < kDots; ++i)
            shape(row, "Dot", gridCell(i, kDots, {20, 20}, {6, 0}), {ui::kFullyRound, color, color, 3, kInk});
        return row;
    };
    addRow("Unlit", kSlateTone.light);
    // Lies in the same cells as the unlit row, so a lit dot covers its dark twin and uncovers it
    // when it goes out.
    addRow("Lit", kGoldText).add<GIFController>().delaybetween = 0.25f;
    return dots;
}

} // namespace brontar::widgets
