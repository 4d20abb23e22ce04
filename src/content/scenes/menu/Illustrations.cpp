/*
 * Draws the pictures that stand for the four game modes. Each mode has a function that paints its
 * scenery into a Drawing and lists the icons to set on top, all in one square space with y running
 * down. addIllustration builds the four once, picks one by its mode and scales it to the place it
 * is given. Scenery is painted in the order of the calls, so what is nearer must come later.
 */
#include "content/scenes/menu/Parts.h"
#include "platform/ui/Drawing.h"

namespace brontar::menu {
namespace {

using namespace widgets;
using ui::Drawing;

constexpr float kCornerRadius = 20;
constexpr Color kAsphalt = rgb(0x4A5270), kGrass = rgb(0x7CD050), kSand = rgb(0xF6DFA0);

/// An icon set into a picture, in the units of the scenery behind it.
struct Figure {
    Icon icon;
    // In scenery units from the top left corner, with y running down.
    Vec2 centre;
    float side;
    float tiltDegrees = 0;
};

// Plain data for one mode: a sky gradient, the scenery over it, and the icons over both, in list
// order.
struct Illustration {
    Color skyTop, skyBottom;
    std::shared_ptr<const Drawing> scenery;
    std::vector<Figure> figures;
};

// A row of towers standing on `ground`, with heights from 0.4 to 1 times `tallest`: for 24 that is
// 9.6 to 24. The seed fixes the skyline, so a picture looks the same at every start.
Drawing& towers(Drawing& scenery, Color color, float ground, float tallest, std::uint64_t seed) {
    Random random(seed);
    scenery.pen(color);
    // Towers are 11.5 wide but 11 apart, so neighbours overlap by half a unit and no slit of sky
    // shows between them.
    for (float left = 0; left < Drawing::kSide; left += 11)
        scenery.box({left, ground - tallest * random.range(0.4f, 1)}, {left + 11.5f, ground}, 0.5f);
    return scenery;
}

// A thick flat line with a disc a little above it. The pen is white afterwards.
Drawing& cloud(Drawing& scenery, Vec2 centre) {
    return scenery.pen(kWhite).line({centre - Vec2{8, 0}, centre + Vec2{8, 0}}, 6).disc(centre - Vec2{1, 3}, 5);
}

/// From `top` to the foot of the picture, with its corners.
Drawing& ground(Drawing& scenery, Color color, float top) {
    // The first box has square corners and the second has round ones. They overlap from 80 to 90,
    // which hides the second box's upper corners and leaves just the two at the foot of the
    // picture rounded.
    return scenery.pen(color).box({0, top}, {100, 90}, 0).box({0, 80}, {100, 100}, 8);
}

// Copies the finished drawing, so that it outlives the local one it was painted in.
std::shared_ptr<const Drawing> keep(const Drawing& scenery) { return std::make_shared<Drawing>(scenery); }

Illustration runner() {
    Drawing scenery;
    cloud(scenery, {18, 14});
    towers(scenery, rgb(0x8CC4F0), 50, 24, 2);
    // The road ends at 88, above the rounded foot, so its square ends do not stick out of the
    // corners. The last pen is for the dashes in the loop below.
    ground(scenery, kGrass, 50).pen(kAsphalt).box({0, 62}, {100, 88}, 0).pen(kWhite);
    for (const float x : {6.0f, 30.0f, 54.0f, 78.0f}) scenery.box({x, 78}, {x + 14, 80}, 1);
    return {rgb(0x3FA4F5),
            rgb(0xD6F2FF),
            keep(scenery),
            {{Icon::Monster, {12, 66}, 18},
             {Icon::Monster, {33, 59}, 31},
             {Icon::Monster, {70, 46}, 58},
             {Icon::Upgrade, {30, 32}, 20, -35},
             {Icon::Flag, {88, 14}, 20}}};
}

Illustration citySmash() {
    Drawing scenery;
    scenery.pen(rgb(0xFFF0A0)).disc({50, 44}, 30);
    towers(scenery, rgb(0xB04E78), 76, 50, 5);
    ground(scenery, kAsphalt, 74);
    return {rgb(0xF0584C),
            rgb(0xFFD060),
            keep(scenery),
            {{Icon::Building, {78, 54}, 48, -14},
             {Icon::Monster, {29, 48}, 60},
             {Icon::Burst, {66, 44}, 32},
             {Icon::Helicopter, {78, 14}, 24, 12},
             {Icon::Car, {62, 84}, 24, 20},
             {Icon::Fire, {86, 82}, 22}}};
}

Illustration monsterMap() {
    Drawing scenery;
    const std::vector<Vec2> coast{{10, 44}, {24, 26}, {52, 28}, {78, 22}, {93, 44},
                                  {84, 66}, {88, 86}, {54, 92}, {16, 86}, {14, 64}};
    std::vector<Vec2> inland;
    // Pulls each point 12% of the way to the island's middle: (10, 44) becomes about (15, 45.4).
    // The strip left between the two outlines is the beach.
    for (const Vec2& point : coast) inland.push_back(blend(point, {52, 56}, 0.12f));
    const std::vector<Vec2> stops{{28, 76}, {52, 68}, {36, 50}, {72, 50}};
    scenery.pen(kSand).blob(coast).pen(kGrass).blob(inland).pen(kWhite).line(stops, 3);
    // The ink disc is wider by 1.3, which leaves a dark ring around each stop.
    for (const Vec2& stop : stops) scenery.pen(kInk).disc(stop, 5.5f).pen(kOrangeTone.light).disc(stop, 4.2f);
    return {rgb(0x2FA8E8),
            rgb(0x55D8E8),
            keep(scenery),
            {{Icon::Star, {30, 15}, 19, 14},
             {Icon::Star, {50, 12}, 23},
             {Icon::Star, {70, 15}, 19, -14},
             {Icon::Tree, {22, 42}, 17},
             {Icon::Pin, {36, 40}, 20},
             {Icon::Tank, {72, 44}, 28},
             {Icon::Chest, {72, 77}, 22}}};
}

Illustration openWorld() {
    Drawing scenery;
    cloud(scenery, {52, 14});
    towers(scenery, rgb(0x8E6AD8), 66, 40, 11);
    // The lower, darker row comes second, so it stands in front of the tall one.
    towers(scenery, rgb(0x54409E), 66, 22, 4);
    ground(scenery, kAsphalt, 66).pen(kGoldText);
    for (const float x : {6.0f, 30.0f, 54.0f, 78.0f}) scenery.box({x, 86}, {x + 14, 88}, 1);
    return {rgb(0x5C62E0),
            rgb(0xFFB0C0),
            keep(scenery),
            {{Icon::Person, {23, 37}, 13},
             {Icon::Parachute, {21, 20}, 32, 10},
             {Icon::Helicopter, {76, 26}, 36, -10},
             {Icon::Portal, {84, 58}, 26},
             {Icon::Car, {42, 61}, 44}}};
}

} // namespace

// Scales by the width of the place alone, so the place must be square and have a size of its own,
// not one stretched from its parent.
Object& addIllustration(Parent parent, const Place& place, Mode mode) {
    // Built at the first call and then shared. The order must follow the values of Mode, which
    // serve as the index, and at() throws for a mode outside the list.
    static const std::array all{runner(), citySmash(), monsterMap(), openWorld()};
    const Illustration& art = all.at(std::size_t(mode));
    const float unit = place.size.x / Drawing::kSide;

    Object& frame = shape(parent, "Illustration", place, {kCornerRadius, art.skyTop, art.skyBottom}).object();
    picture(frame, "Scenery", stretch(), art.scenery);
    for (const Figure& figure : art.figures) {
        // Measures from the middle and turns y round, since the interface counts it upwards. With
        // a side of 100 in a place 340 wide, a unit is 3.4, and a figure at (12, 66) lands at
        // (-129.2, -54.4).
        const Vec2 fromCentre = (figure.centre - Drawing::kSide / 2) * Vec2{unit, -unit};
        icon(frame, "Figure", centred(Vec2(figure.side * unit), fromCentre), figure.icon)
            .object()
            .setLocalEuler({0, 0, figure.tiltDegrees});
    }
    // Reaches 2 beyond the frame on each side, so the radius grows by 2 to keep the corners
    // parallel. It comes last to lie over figures that run past the edge, such as the building at
    // 78 with a side of 48.
    shape(frame, "Border", stretch(-2), {kCornerRadius + 2, kClear, kClear, 4, kInk});
    return frame;
}

} // namespace brontar::menu
