/*
 * Draws the icons in code, as shapes on a square of about 100 by 100 units, with y running down
 * and angles clockwise from the top. sprite is the way in: on an icon's first use it has draw
 * build the picture, puts a dark rim round the result and keeps it for later calls. A drawing is a
 * chain in which later shapes cover earlier ones, pen sets the colour for the shapes after it, and
 * turned and mirrored move everything drawn so far. The order of the calls therefore matters as
 * much as their numbers.
 */
#include "content/widgets/Icons.h"

#include "content/widgets/Theme.h"
#include "platform/ui/Drawing.h"

namespace brontar::widgets {
namespace {

using ui::Drawing;

constexpr float kOutlineWidth = 5;
constexpr Color kGlass = rgb(0xC8F0FF), kSteel = rgb(0xC5CEE0), kDarkSteel = rgb(0x77839F), kWood = rgb(0xB8692E);
constexpr Color kArmy = rgb(0x86A648), kDarkArmy = rgb(0x566E2E);

// A sign keeps the pen of a new Drawing, which has to be white for tinting to work. Details such
// as the dot in Info switch the pen partway.
Drawing sign() { return {}; }
Drawing in(Tone tone) { return Drawing().pen(tone.light, tone.main); }
Drawing in(Color color) { return Drawing().pen(color); }

// Pieces that several icons share.

Drawing chevron() { return sign().line({{38, 20}, {68, 50}, {38, 80}}, 18); }
Drawing arrow() { return sign().line({{18, 50}, {60, 50}}, 20).polygon({{54, 22}, {86, 50}, {54, 78}}, 4); }
Drawing speaker() { return sign().polygon({{11, 39}, {26, 39}, {46, 21}, {46, 79}, {26, 61}, {11, 61}}, 3); }
// The torso starts 45% of the way from head to hip: for Jump, it runs from about (50, 35) to (48,
// 56). The callers' leg lines repeat the hip point, so moving a hip means changing both.
Drawing figure(Vec2 head, Vec2 hip) { return sign().disc(head, 11).line({blend(head, hip, 0.45f), hip}, 16); }
// The points given twice are the top, the bottom and the two shoulders; those given once shape the
// edges between. Points off the middle line have a partner at 100 - x, which keeps the badge
// symmetrical.
Drawing badge(Tone tone) {
    return in(tone).blob({{50, 7},
                          {50, 7},
                          {68, 15},
                          {86, 18},
                          {86, 18},
                          {80, 64},
                          {50, 93},
                          {50, 93},
                          {20, 64},
                          {14, 18},
                          {14, 18},
                          {32, 15}});
}
// Takes the finished body and adds the wheels last, so that they cover its lower edge. Car's axles
// 28 and 73 give two wheels centred at height 72, each an ink disc of radius 12 with a steel one
// of 5.5 on it.
Drawing withWheels(Drawing vehicle, std::initializer_list<float> axles) {
    for (const float x : axles) vehicle.pen(kInk).disc({x, 72}, 12).pen(kSteel).disc({x, 72}, 5.5f);
    return vehicle;
}

// The more intricate ones.

Drawing claw() {
    Drawing marks = sign();
    for (const float x : {24.0f, 50.0f, 76.0f}) {
        // The middle mark runs from 8 to 92, the outer two from 19 to 81. The comparison is exact
        // because 50 is one of the loop's own values.
        const float reach = x == 50 ? 42 : 31;
        marks.blob({{x + 2, 50 - reach},
                    {x + 2, 50 - reach},
                    {x + 6, 50},
                    {x + 2, 50 + reach},
                    {x + 2, 50 + reach},
                    {x - 9, 50}});
    }
    // Turned once after the loop, so the three marks tilt as one group.
    return marks.turned(28);
}

// The fingers are 17 wide but only 16.5 apart, so they run together, and three ink lines near the
// midpoints, such as 34.2 between 26 and 42.5, part them. The outer two fingers start at 27, the
// inner two at 21.
Drawing fist() {
    Drawing hand = sign().box({18, 34}, {84, 78}, 16).box({32, 70}, {72, 91}, 4);
    for (const float x : {26.0f, 42.5f, 59.0f, 75.5f}) hand.line({{x, x < 30 || x > 70 ? 27 : 21}, {x, 44}}, 17);
    hand.pen(kInk);
    for (const float x : {34.2f, 50.7f, 67.2f}) hand.line({{x, 20}, {x, 44}}, 3.5f);
    return hand.line({{19, 52}, {52, 52}, {57, 58}, {52, 65}, {38, 66}}, 3.5f);
}

// A bar runs right through the hub, so one bar makes two teeth and four make eight. turned moves
// the whole wheel, so after a 45-degree step the next upright bar lands at a new angle. The eraser
// must come last: a bar added after it would cross the hole again.
Drawing gear() {
    Drawing wheel = sign().disc({50, 50}, 31);
    for (int pair = 0; pair < 4; ++pair) wheel.box({41, 8}, {59, 92}, 4).turned(45);
    return wheel.eraser().disc({50, 50}, 15);
}

// The outer flame goes from orange to red, and the smaller yellow core is laid on top. Points
// given twice mark the tips and the notch between them.
Drawing flame() {
    return in(Tone{kOrangeTone.light, kRedTone.main})
        .blob({{50, 7},
               {50, 7},
               {66, 30},
               {82, 56},
               {74, 84},
               {50, 93},
               {25, 83},
               {18, 58},
               {29, 32},
               {29, 32},
               {37, 43},
               {37, 43},
               {46, 27}})
        .pen(kYellowTone.light)
        .blob({{53, 46}, {53, 46}, {66, 72}, {51, 88}, {35, 73}});
}

// The three blades cover 30 to 90, 150 to 210 and 270 to 330 degrees, with gaps of the same 60
// between them. The lighter disc of radius 12 then hides their inner tips, so that the dot of
// radius 7 stands clear.
Drawing radiation() {
    Drawing disc = in(Tone{rgb(0xEEFF55), rgb(0x8EDD22)}).disc({50, 50}, 43).pen(kInk);
    for (const float from : {30.0f, 150.0f, 270.0f}) disc.wedge({50, 50}, 35, from, from + 60);
    return disc.pen(rgb(0xBEEE3B)).disc({50, 50}, 12).pen(kInk).disc({50, 50}, 7);
}

Drawing building() {
    Drawing towers =
        in(kOrangeTone).box({54, 40}, {88, 91}).pen(kBlueTone.light, kBlueTone.main).box({14, 10}, {58, 91});
    towers.pen(kWhite);
    // The left tower gets windows in all four rows, eight in two columns. The right tower only
    // starts at y 40, so its column at x 67 skips the rows at 19 and 37; its other two windows
    // move up, as in 50 to 61 instead of 55 to 66. That makes ten.
    for (const float y : {19.0f, 37.0f, 55.0f, 73.0f})
        for (const float x : {22.0f, 40.0f, 67.0f})
            if (x < 60 || y > 50) towers.box({x, y - (x > 60 ? 5 : 0)}, {x + 10, y + (x > 60 ? 6 : 11)}, 1);
    return towers;
}

/// Brontar's face. Each layer is drawn on the left, mirrored, and drawn again.
Drawing monster() {
    constexpr Color kMane = rgb(0xE9E8FA), kIvory = rgb(0xFFF8E0), kHide = rgb(0x2F6FEA), kDarkHide = rgb(0x1D3FA8);
    Drawing face;
    // mirrored flips the whole face, not just the half drawn last. Shapes drawn between the two
    // uses must therefore be symmetrical about x 50, as the box from 24 to 76 is; others would
    // change sides. A half also has to set its pen first, because the first pass ends on another
    // colour.
    const auto bothSides = [&](const auto& half) {
        half();
        face.mirrored();
        half();
    };
    bothSides([&] {
        face.pen(kMane).disc({22, 58}, 11).disc({26, 75}, 12).disc({41, 84}, 9).disc({45, 29}, 8);
        face.pen(kYellowTone.light, kOrangeTone.light)
            .polygon({{36, 35}, {22, 31}, {26, 21}, {15, 18}, {13, 7}, {8, 23}, {18, 26}, {12, 37}, {29, 46}});
    });
    face.pen(kBlueTone.light, kDarkHide).oval({50, 53}, {27, 24}).pen(kHide, kDarkHide).box({24, 57}, {76, 88}, 15);
    face.pen(rgb(0x7A1428)).box({31, 65}, {69, 80}, 7).pen(kRedTone.light).oval({50, 78}, {8, 2.5f});
    bothSides([&] {
        face.pen(kIvory)
            .polygon({{38, 66}, {43, 66}, {40.5f, 71}}, 0.5f)
            .polygon({{44.5f, 66}, {49.5f, 66}, {47, 70}}, 0.5f);
        face.blob({{24, 57}, {24, 57}, {31, 68}, {37, 78}, {37, 78}, {27, 75}});
        face.pen(rgb(0xFFF0A0)).blob({{31, 44}, {31, 44}, {45, 50}, {45, 50}, {35, 54}});
        face.pen(kInk).disc({39, 50}, 2.6f).line({{30, 42}, {46, 48.5f}}, 4);
    });
    return face.box({43, 55}, {57, 62}, 3.4f);
}

// There is no default case, so a compiler that checks switches over enums can point out an icon
// with no drawing. The icons come back without their rim, and None and Count end in the empty
// drawing at the bottom.
Drawing draw(Icon icon) {
    // clang-format off
    switch (icon) {
    case Icon::Play: return sign().polygon({{30, 19}, {81, 50}, {30, 81}}, 7);
    case Icon::Pause: return sign().box({20, 16}, {43, 84}, 6).box({57, 16}, {80, 84}, 6);
    case Icon::Home: return sign().polygon({{50, 13}, {89, 50}, {77, 50}, {77, 84}, {62, 84}, {62, 58}, {38, 58}, {38, 84},
                                            {23, 84}, {23, 50}, {11, 50}}, 3);
    case Icon::Back: return arrow().mirrored();
    case Icon::Next: return arrow();
    case Icon::Skip: return sign().polygon({{15, 25}, {48, 50}, {15, 75}}, 5).polygon({{53, 25}, {86, 50}, {53, 75}}, 5);
    // The arc sweeps 280 degrees, from 105 round past the top to 385, which is 25. It ends at
    // about (62, 27), on the edge of the arrowhead, so moving the one means moving the other.
    case Icon::Restart: return sign().arc({50, 53}, 29, 105, 385, 16).polygon({{74, 11}, {86, 45}, {51, 43}}, 3);
    case Icon::Close: return sign().line({{25, 25}, {75, 75}}, 20).line({{75, 25}, {25, 75}}, 20);
    case Icon::Tick: return sign().line({{18, 53}, {40, 75}, {82, 27}}, 20);
    case Icon::Plus: return sign().line({{20, 50}, {80, 50}}, 21).line({{50, 20}, {50, 80}}, 21);
    case Icon::Minus: return sign().line({{20, 50}, {80, 50}}, 21);
    case Icon::Left: return chevron().mirrored();
    case Icon::Right: return chevron();
    case Icon::Up: return chevron().turned(-90);
    case Icon::Down: return chevron().turned(90);
    case Icon::SoundOn: return speaker().arc({48, 50}, 20, 50, 130, 8).arc({48, 50}, 39, 45, 135, 8);
    case Icon::SoundOff: return speaker().pen(kBadText).line({{64, 38}, {88, 62}}, 10).line({{88, 38}, {64, 62}}, 10);
    case Icon::Music: return sign().disc({27, 76}, 14).disc({69, 68}, 14).line({{37, 74}, {37, 24}}, 8)
        .line({{79, 66}, {79, 16}}, 8).polygon({{35, 20}, {81, 11}, {81, 27}, {35, 36}}, 2);
    case Icon::Settings: return gear();
    case Icon::Info: return sign().disc({50, 50}, 41).pen(kInk).disc({50, 29}, 7).line({{50, 48}, {50, 72}}, 12);
    // Running from 45 to 315 leaves a quarter open at the top, where the upright line goes.
    case Icon::Exit: return sign().arc({50, 54}, 31, 45, 315, 14).line({{50, 15}, {50, 48}}, 14);
    case Icon::Wifi: return sign().disc({50, 76}, 10).arc({50, 80}, 33, -42, 42, 12).arc({50, 80}, 56, -42, 42, 12);
    case Icon::Video: return sign().box({8, 20}, {92, 80}, 14).pen(kInk).polygon({{41, 36}, {65, 50}, {41, 64}}, 2);
    case Icon::Grid: return sign().box({13, 13}, {45, 45}, 7).box({55, 13}, {87, 45}, 7).box({13, 55}, {45, 87}, 7)
        .box({55, 55}, {87, 87}, 7);
    case Icon::Target: return sign().arc({50, 50}, 30, 0, 360, 8).disc({50, 50}, 7).line({{50, 10}, {50, 28}}, 8)
        .line({{50, 72}, {50, 90}}, 8).line({{10, 50}, {28, 50}}, 8).line({{72, 50}, {90, 50}}, 8);
    case Icon::Jump: return figure({52, 18}, {48, 56}).line({{22, 22}, {32, 36}, {68, 38}, {80, 24}}, 10)
        .line({{22, 80}, {38, 76}, {48, 56}, {68, 62}, {66, 84}}, 11);
    case Icon::Run: return figure({64, 18}, {46, 58}).line({{24, 44}, {36, 32}, {56, 37}, {68, 50}, {84, 46}}, 10)
        .line({{14, 76}, {34, 76}, {46, 58}, {64, 68}, {58, 88}}, 11);
    case Icon::Crouch: return figure({62, 28}, {34, 62}).line({{50, 46}, {64, 56}, {80, 54}}, 10)
        .line({{34, 62}, {58, 70}, {42, 86}, {60, 87}}, 11);
    case Icon::Fist: return fist();
    case Icon::Claw: return claw();
    case Icon::Pedal: return sign().box({29, 9}, {71, 91}, 12).pen(kInk).line({{43, 24}, {43, 76}}, 5)
        .line({{57, 24}, {57, 76}}, 5).turned(12);
    case Icon::Brake: return sign().box({42, 12}, {58, 40}).box({11, 36}, {89, 84}, 12).pen(kInk)
        .line({{26, 52}, {74, 52}}, 5).line({{26, 68}, {74, 68}}, 5);
    case Icon::Door: return sign().polygon({{15, 50}, {46, 16}, {84, 16}, {84, 84}, {15, 84}}, 4).pen(kInk)
        .polygon({{27, 48}, {50, 24}, {77, 24}, {77, 48}}).line({{62, 61}, {75, 61}}, 6);
    case Icon::Horn: return sign().disc({21, 50}, 14).polygon({{30, 46}, {58, 41}, {86, 22}, {86, 78}, {58, 59}, {30, 54}}, 3);
    case Icon::Camera: return sign().box({9, 28}, {91, 84}, 10).box({33, 16}, {67, 34}, 6).pen(kInk).arc({50, 55}, 15, 0, 360, 7);
    case Icon::Swap: return sign().line({{18, 30}, {66, 30}}, 12).polygon({{64, 14}, {86, 30}, {64, 46}}, 2)
        .line({{82, 70}, {34, 70}}, 12).polygon({{36, 54}, {14, 70}, {36, 86}}, 2);
    case Icon::Hand: return sign().line({{43, 16}, {43, 60}}, 17).box({35, 42}, {84, 91}, 17).line({{20, 58}, {42, 80}}, 16)
        .pen(kInk).line({{53, 43}, {53, 56}}, 3).line({{68, 44}, {68, 57}}, 3);
    case Icon::Cart: return sign().line({{11, 18}, {23, 18}, {35, 66}, {78, 66}}, 8)
        .polygon({{28, 29}, {88, 29}, {80, 52}, {33, 52}}, 3).disc({40, 83}, 8).disc({72, 83}, 8);
    case Icon::Person: return sign().disc({50, 28}, 19).blob({{15, 88}, {15, 88}, {26, 61}, {50, 53}, {74, 61}, {85, 88}, {85, 88}});

    // The half circle of radius 18 around x 50 ends at 32 and 68, exactly where the two straight
    // sides stand. The body follows and covers their lower ends.
    case Icon::Lock: return in(kSteel).line({{32, 48}, {32, 32}}, 11).arc({50, 32}, 18, -90, 90, 11).line({{68, 32}, {68, 48}}, 11)
        .pen(kYellowTone.light, kOrangeTone.main).box({17, 44}, {83, 92}, 11).pen(kInk).disc({50, 63}, 8).line({{50, 64}, {50, 78}}, 7);
    case Icon::Star: return in(Tone{kYellowTone.light, kOrangeTone.main}).star({50, 53}, 41, 21, 5, 4)
        .pen(kWhite.withAlpha(0.4f)).star({50, 52}, 22, 11, 5, 2);
    case Icon::Coin: return in(Tone{kYellowTone.light, kOrangeTone.main}).disc({50, 50}, 42).pen(kYellowTone.dark, kOrangeTone.light)
        .disc({50, 50}, 31).pen(rgb(0xFFF4A8)).star({50, 52}, 20, 10);
    // The dark box reaches 10 lower than the light one, so it shows below it like a second note.
    // The turn comes last to tilt both.
    case Icon::Cash: return in(kGreenTone.dark).box({11, 38}, {89, 78}, 5).pen(kGreenTone.light, kGreenTone.main)
        .box({11, 25}, {89, 68}, 5).pen(kGreenTone.dark).disc({50, 46.5f}, 14).disc({23, 46.5f}, 4).disc({77, 46.5f}, 4)
        .pen(kGreenTone.light).star({50, 47}, 9, 4, 5, 1).turned(-14);
    case Icon::Heart: return in(kRedTone).disc({31, 37}, 23).disc({69, 37}, 23).polygon({{16, 51}, {50, 36}, {84, 51}, {50, 86}}, 3)
        .pen(kWhite.withAlpha(0.7f)).arc({31, 37}, 14, -80, -10, 6);
    case Icon::Fire: return flame();
    case Icon::Rage: return in(kRedTone).star({50, 50}, 43, 34, 11, 1).pen(kYellowTone.light)
        .polygon({{26, 35}, {45, 45}, {30, 50}}).polygon({{74, 35}, {55, 45}, {70, 50}}).pen(kInk).box({31, 58}, {69, 74}, 6)
        .pen(kWhite).line({{36, 62}, {43, 69}, {50, 62}, {57, 69}, {64, 62}}, 4);
    case Icon::Radiation: return radiation();
    case Icon::Bolt: return in(kYellowTone).polygon({{60, 9}, {22, 56}, {46, 56}, {40, 91}, {78, 42}, {54, 42}}, 3);
    case Icon::Building: return building();
    case Icon::Tree: return in(kWood).box({43, 60}, {57, 92}).pen(kGreenTone.light, kGreenTone.dark).disc({50, 30}, 22)
        .disc({32, 51}, 19).disc({68, 51}, 19).disc({50, 52}, 16);
    case Icon::Car: return withWheels(in(kRedTone).box({7, 46}, {93, 73}, 9).polygon({{22, 48}, {34, 27}, {63, 27}, {77, 48}}, 4)
        .pen(kGlass).polygon({{29, 46}, {37, 32}, {46, 32}, {46, 46}}).polygon({{53, 46}, {53, 32}, {61, 32}, {70, 46}}), {28, 73});
    // The barrel is drawn before the turret, which covers its inner end.
    case Icon::Tank: return in(kDarkArmy).line({{56, 35}, {90, 29}}, 8).pen(kArmy).box({26, 25}, {64, 50}, 10)
        .box({12, 45}, {84, 62}, 5).pen(kSlateTone.dark).box({7, 57}, {91, 81}, 12).pen(kSteel).disc({21, 69}, 6)
        .disc({40, 69}, 6).disc({58, 69}, 6).disc({77, 69}, 6);
    // The glass takes the quarter from 0 to 90 degrees, so it sits at the upper right, away from
    // the tail.
    case Icon::Helicopter: return in(kSteel).line({{28, 20}, {90, 20}}, 6).line({{59, 20}, {59, 36}}, 6).line({{40, 81}, {84, 81}}, 6)
        .line({{50, 68}, {50, 81}}, 5).line({{72, 68}, {72, 81}}, 5).pen(kOrangeTone.light, kOrangeTone.main)
        .oval({62, 52}, {28, 20}).polygon({{9, 34}, {18, 45}, {44, 44}, {44, 58}, {12, 52}}, 2).pen(kGlass).wedge({66, 54}, 18, 0, 90);
    // Drawn with its nose straight up, which keeps the coordinates symmetrical about x 50, and
    // only then turned to point to the upper right. Rocket does the same.
    case Icon::Plane: return in(kSteel).polygon({{50, 32}, {91, 62}, {50, 56}, {9, 62}}, 3).polygon({{50, 74}, {67, 89}, {33, 89}}, 2)
        .pen(kWhite).line({{50, 16}, {50, 78}}, 16).pen(kBlueTone.main).line({{50, 22}, {50, 30}}, 7).turned(45);
    case Icon::Boat: return in(kYellowTone).box({44, 18}, {57, 38}).pen(kWhite).box({26, 34}, {70, 58}, 4).pen(kBlueTone.main)
        .disc({37, 45}, 4).disc({48, 45}, 4).disc({59, 45}, 4).pen(kRedTone.light, kRedTone.main)
        .polygon({{10, 57}, {91, 54}, {76, 79}, {19, 79}}, 3);
    case Icon::Truck: return withWheels(in(kWhite).box({7, 22}, {62, 70}, 3).pen(kBlueTone.light, kBlueTone.main)
        .polygon({{66, 37}, {81, 37}, {91, 53}, {91, 69}, {66, 69}}, 3).pen(kGlass).polygon({{70, 41}, {79, 41}, {86, 52}, {70, 52}}), {26, 75});
    case Icon::Train: return in(kSteel).line({{34, 76}, {22, 90}}, 7).line({{66, 76}, {78, 90}}, 7).pen(kRedTone.light, kRedTone.main)
        .box({22, 9}, {78, 78}, 14).pen(kGlass).box({30, 22}, {70, 48}, 5).pen(kYellowTone.light).disc({36, 63}, 6).disc({64, 63}, 6);
    // Six cabins sit on the rim of radius 29, one every 60 degrees: at 30 degrees that is 50 +
    // 14.5 across and 44 - 25 down, or about (64, 19). Red and yellow alternate round the wheel.
    case Icon::FerrisWheel: return in(kWhite).arc({50, 44}, 29, 0, 360, 5).line({{21, 44}, {79, 44}}, 3).line({{36, 19}, {64, 69}}, 3)
        .line({{64, 19}, {36, 69}}, 3).pen(kSteel).line({{32, 90}, {50, 44}, {68, 90}}, 6).pen(kRedTone.main).disc({21, 44}, 8).disc({64, 19}, 8)
        .disc({64, 69}, 8).pen(kYellowTone.main).disc({79, 44}, 8).disc({36, 19}, 8).disc({36, 69}, 8).disc({50, 44}, 6);
    case Icon::Crane: return in(kSteel).line({{78, 28}, {78, 54}}, 3).pen(kRedTone.main).box({67, 54}, {89, 70})
        .pen(kYellowTone.light, kOrangeTone.main).box({27, 12}, {41, 88}).box({8, 21}, {92, 32}).box({14, 82}, {54, 92})
        .line({{10, 23}, {34, 10}, {80, 23}}, 3).pen(kGlass).box({41, 33}, {53, 45});
    case Icon::Fuel: return in(kSteel).line({{62, 52}, {72, 54}, {74, 76}, {86, 76}, {86, 36}, {74, 22}}, 7)
        .pen(kRedTone.light, kRedTone.main).box({16, 10}, {64, 88}, 8).box({10, 81}, {70, 92}).pen(kGlass).box({25, 20}, {55, 44}, 3);
    case Icon::Clock: return in(kBlueTone).box({39, 7}, {61, 20}, 4).disc({50, 56}, 37).pen(kWhite).disc({50, 56}, 28)
        .pen(kInk).line({{50, 37}, {50, 56}, {63, 63}}, 6);
    case Icon::Calendar: return in(kWhite).box({13, 18}, {87, 89}, 9).pen(kRedTone.main).box({13, 17}, {87, 40}, 8).pen(kSteel)
        .line({{32, 11}, {32, 24}}, 8).line({{68, 11}, {68, 24}}, 8).pen(kGreenTone.main).line({{34, 64}, {46, 75}, {67, 52}}, 10);
    // The handles mirror each other: 160 to 380 on the left becomes -20 to 200 on the right. The
    // cup is drawn over their inner ends.
    case Icon::Trophy: return in(Tone{kYellowTone.light, kOrangeTone.main}).arc({25, 33}, 14, 160, 380, 7).arc({75, 33}, 14, -20, 200, 7)
        .box({26, 10}, {74, 36}, 3).oval({50, 34}, {24, 28}).box({44, 58}, {56, 80}).pen(kWood).box({29, 77}, {71, 92}, 4)
        .pen(kWhite).star({50, 33}, 11, 5, 5, 1);
    // The white cloth is a grid of cells 16 wide and 15 high; the ink boxes fill every other cell,
    // six of the twelve. Their radius of 0 lets the corners meet.
    case Icon::Flag: return in(kSteel).line({{19, 12}, {19, 89}}, 8).pen(kWhite).box({23, 14}, {87, 59}, 1).pen(kInk)
        .box({39, 14}, {55, 29}, 0).box({71, 14}, {87, 29}, 0).box({23, 29}, {39, 44}, 0).box({55, 29}, {71, 44}, 0)
        .box({39, 44}, {55, 59}, 0).box({71, 44}, {87, 59}, 0);
    case Icon::Gift: return in(kYellowTone).polygon({{50, 30}, {28, 12}, {24, 27}}, 4).polygon({{50, 30}, {72, 12}, {76, 27}}, 4)
        .pen(kRedTone.main).box({17, 46}, {83, 91}, 5).pen(kRedTone.light).box({11, 32}, {89, 51}, 4).pen(kYellowTone.main)
        .box({42, 32}, {58, 91}, 0);
    case Icon::Chest: return in(Tone{kOrangeTone.main, kWood}).box({9, 18}, {91, 70}, 18).box({9, 46}, {91, 86}, 5).pen(kYellowTone.main)
        .box({21, 19}, {31, 86}, 0).box({69, 19}, {79, 86}, 0).pen(kInk).line({{9, 48}, {91, 48}}, 4).box({38, 37}, {62, 66}, 6)
        .pen(kYellowTone.light).box({41, 40}, {59, 63}, 4).pen(kInk).line({{50, 48}, {50, 55}}, 5);
    case Icon::Upgrade: return in(kGreenTone).polygon({{50, 11}, {85, 50}, {65, 50}, {65, 87}, {35, 87}, {35, 50}, {15, 50}}, 4);
    case Icon::Speed: return in(kBlueTone).line({{20, 22}, {44, 50}, {20, 78}}, 17).line({{56, 22}, {80, 50}, {56, 78}}, 17);
    // From 90 to 270 degrees the arc runs through the bottom, and its ends at x 25 and 75 meet the
    // two upright sides.
    case Icon::Magnet: return in(kRedTone).line({{25, 30}, {25, 54}}, 21).arc({50, 54}, 25, 90, 270, 21).line({{75, 30}, {75, 54}}, 21)
        .pen(kWhite).box({14, 14}, {36, 33}).box({64, 14}, {86, 33});
    case Icon::Shield: return badge(kBlueTone).pen(kWhite).line({{35, 48}, {47, 60}, {66, 36}}, 10);
    // The pale middle panel reuses the outline's fold points at x 36 and 64, so the two polygons
    // change together.
    case Icon::Map: return in(kGreenTone).polygon({{10, 24}, {36, 15}, {64, 24}, {90, 15}, {90, 76}, {64, 85}, {36, 76}, {10, 85}}, 2)
        .pen(rgb(0xFFEBB0)).polygon({{36, 15}, {64, 24}, {64, 85}, {36, 76}}).pen(kRedTone.main)
        .line({{21, 68}, {38, 52}, {56, 60}, {72, 42}}, 5).disc({74, 38}, 8);
    case Icon::Pin: return in(kRedTone).disc({50, 37}, 29).polygon({{28, 53}, {72, 53}, {50, 90}}, 2).pen(kWhite).disc({50, 37}, 12);
    case Icon::Globe: return in(kBlueTone).disc({50, 50}, 42).pen(kGreenTone.light, kGreenTone.main)
        .blob({{18, 30}, {36, 14}, {50, 22}, {40, 40}, {46, 58}, {36, 78}, {28, 54}})
        .blob({{62, 30}, {78, 24}, {89, 48}, {76, 76}, {66, 58}, {56, 46}});
    case Icon::Phone: return in(kWhite).box({25, 7}, {75, 93}, 10).pen(kBlueTone.light, kPurpleTone.main).box({31, 17}, {69, 77}, 3)
        .pen(kInk).disc({50, 85}, 3.5f);
    case Icon::Gun: return in(kWood).polygon({{20, 44}, {41, 44}, {34, 80}, {13, 80}}, 3).pen(kDarkSteel).arc({45, 47}, 11, 90, 200, 5)
        .box({80, 18}, {87, 28}).pen(kWhite, kDarkSteel).box({12, 24}, {91, 46}, 4);
    case Icon::Rifle: return in(kWood).polygon({{8, 44}, {30, 43}, {30, 53}, {8, 63}}, 2).line({{37, 52}, {33, 67}}, 9).pen(kDarkSteel)
        .line({{53, 52}, {57, 70}}, 11).line({{70, 45}, {92, 45}}, 6).pen(kSteel).box({27, 38}, {74, 54}, 3).turned(-22);
    case Icon::Rocket: return in(kYellowTone).polygon({{43, 74}, {57, 74}, {50, 96}}, 2).pen(kRedTone.main)
        .polygon({{50, 42}, {74, 76}, {26, 76}}, 2).pen(kWhite).blob({{50, 2}, {50, 2}, {66, 36}, {61, 72}, {61, 72}, {39, 72}, {39, 72}, {34, 36}})
        .pen(kBlueTone.main).disc({50, 35}, 8).turned(45);
    // The cords start at y 48, inside the canopy's half disc around (50, 49), and are drawn first
    // so that it hides their upper ends.
    case Icon::Parachute: return in(kWhite).line({{12, 48}, {50, 84}, {88, 48}}, 3).line({{50, 48}, {50, 84}}, 3).disc({50, 85}, 7)
        .pen(kRedTone.main).wedge({50, 49}, 41, -90, 90).pen(kWhite).blob({{50, 9}, {50, 9}, {61, 26}, {64, 48}, {64, 48}, {36, 48}, {36, 48}, {39, 26}});
    case Icon::Skull: return in(kWhite).oval({50, 43}, {37, 34}).box({30, 62}, {70, 91}, 6).pen(kInk).disc({35, 46}, 10).disc({65, 46}, 10)
        .polygon({{50, 58}, {55, 67}, {45, 67}}).line({{43, 79}, {43, 91}}, 4).line({{57, 79}, {57, 91}}, 4);
    case Icon::Police: return badge({kBlueTone.main, kBlueTone.dark}).pen(kYellowTone.light).star({50, 48}, 22, 11);
    case Icon::Warning: return in(kYellowTone).polygon({{50, 16}, {87, 81}, {13, 81}}, 6).pen(kInk).line({{50, 37}, {50, 58}}, 10).disc({50, 74}, 6);
    case Icon::Monster: return monster();
    case Icon::Portal: return in(kPurpleTone).oval({50, 50}, {35, 43}).pen(kPurpleTone.dark).oval({50, 50}, {25, 33}).pen(kTealTone.light)
        .arc({50, 47}, 17, 180, 400, 6).arc({50, 56}, 8, -10, 180, 6);
    // The bow's radius of 14 around y 41 puts its ends at 27 and 55, the heights of the two level
    // strokes.
    case Icon::Parking: return in(kBlueTone).box({10, 10}, {90, 90}, 14).pen(kWhite).line({{38, 74}, {38, 27}, {53, 27}}, 11)
        .arc({53, 41}, 14, 0, 180, 11).line({{53, 55}, {38, 55}}, 11);
    case Icon::Ramp: return in(kOrangeTone).polygon({{10, 84}, {88, 46}, {88, 84}}, 3).pen(kWhite).line({{16, 56}, {58, 30}}, 9)
        .polygon({{50, 17}, {76, 18}, {64, 41}}, 2);
    case Icon::OilTank: return in(kSteel).oval({50, 31}, {36, 17}).pen(kWhite, kSteel).box({14, 31}, {86, 88}, 6)
        .pen(kRedTone.main).box({14, 37}, {86, 46}, 0).pen(kInk).polygon({{50, 52}, {42, 70}, {58, 70}}).disc({50, 73}, 10);
    case Icon::Burst: return in(Tone{kOrangeTone.light, kRedTone.main}).star({50, 50}, 43, 25, 9, 1).pen(kYellowTone.light).star({50, 50}, 24, 13, 7, 1);
    case Icon::None:
    case Icon::Count: break;
    }
    // clang-format on
    return {};
}

} // namespace

// Looks up the icon's slot in a table that lives as long as the program, so an icon is drawn once
// and then shared. at checks the index: Count or anything beyond it throws std::out_of_range,
// while the slot for None stays empty.
ui::Sprite sprite(Icon icon) {
    static std::array<std::shared_ptr<const Drawing>, std::size_t(Icon::Count)> drawn;
    auto& drawing = drawn.at(std::size_t(icon));
    // outlined runs on the finished drawing, after all turns and erasing, so the rim is made for
    // the icon as a whole and not shape by shape.
    if (!drawing && icon != Icon::None) drawing = std::make_shared<Drawing>(draw(icon).outlined(kInk, kOutlineWidth));
    return drawing;
}

} // namespace brontar::widgets
