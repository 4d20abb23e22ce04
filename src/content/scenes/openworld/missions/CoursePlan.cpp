/*
 * Holds the courses as chains of calls and turns each chain into stations and fixtures. Road calls
 * end in `advance`, which appends a station worked out from the last one, so a chain can only be
 * read and changed in driving order. Width and edge are settings that later stations pick up, and
 * a fixture remembers the index of the last station at the time of its call. Both lists of courses
 * are built together, at the first request for either.
 */
#include "content/scenes/openworld/missions/CoursePlan.h"

#include "openworld/missions/LevelManager.h"

namespace brontar::openworld {
namespace {

// An upper limit, as the number of steps is rounded up: 24 m becomes 7 steps of about 3.43 m. A
// length of zero gives no steps and adds no road.
constexpr float kStationSpacing = 3.5f;
/// The most that the road widens or narrows from one station to the next.
constexpr float kWidthStep = 0.8f;
/// A longer bend gets bananas along it, or the arrow would point off the road.
constexpr float kDegreesToABanana = 120;
constexpr float kHumpLength = 20, kHumpHeight = 1.1f;
/// The kicker curves up in three steps.
constexpr float kKickerStep = 2, kKickerRises[] = {0.2f, 0.45f, 0.55f}, kJumpDrop = 2.4f;

int stepsFor(float length) { return int(std::ceil(length / kStationSpacing)); }

// The part of a rise that falls to one step. The parts add up to 1, so the whole rise is reached
// however many steps there are. Four steps get about 0.16, 0.34, 0.34 and 0.16 of it.
float easedShare(int step, int steps) {
    return smoothStep(float(step + 1) / float(steps)) - smoothStep(float(step) / float(steps));
}

// clang-format off
std::vector<CoursePlan> rampCourses() {
    // A bend of more than 360 degrees passes over its own road, and its rise is what keeps the
    // decks apart. For 450 degrees and 15 m, the road is about 13.4 m higher one full turn after
    // the start of the bend. Each jump costs 1.2 m of height, which the climbs have to make up
    // for.
    return {
        CoursePlan("First Flight", {-84, 3, -45}, 12, Edge::Rails)
            .straight(24).banana().straight(30, 3).straight(10).jump(6).straight(45).banana().straight(10).crates()
            .straight(14).left(180, 28).banana().straight(6).humps(2).straight(14).jump(7).straight(55),
        CoursePlan("Switchback", {-84, 3, -60}, 11, Edge::Rails)
            .straight(19).straight(30, 4).banana().straight(25).jump(7).straight(45).banana().straight(20)
            .left(180, 22).banana().edge(Edge::Open)
            .straight(16).blockRight().straight(22).blockLeft().straight(22).blockRight().straight(16).banana()
            .straight(30, 2).edge(Edge::Rails).straight(20).right(180, 22).banana()
            .straight(28).jump(8).straight(45).crates().straight(25),
        CoursePlan("Corkscrew", {-84, 3, -40}, 10, Edge::Rails)
            .straight(22).banana().humps(3).straight(20).banana().straight(30)
            .left(450, 24, 15).banana().straight(40).left(90, 24).banana()
            .straight(22).jump(8).straight(34).straight(30, -4).banana().left(180, 20).banana()
            .edge(Edge::Open).straight(22).windmill().straight(30),
        CoursePlan("Island Hop", {-88, 13, 62}, 9, Edge::Open)
            .straight(34).jump(8).straight(14).banana().straight(26).jump(9).straight(45).banana()
            .edge(Edge::Rails).right(180, 22).banana().edge(Edge::Open).width(6.5f)
            .straight(20).windmill().straight(22).banana().straight(18).windmill().straight(25).width(9).banana()
            .straight(30, 3).left(180, 22).banana()
            .straight(28).jump(9).straight(14).banana().straight(26).jump(9).straight(48),
        CoursePlan("Sky Serpent", {-88, 4, -64}, 8, Edge::Open)
            .straight(18).straight(40, 7).banana().left(40, 25).right(80, 25).left(40, 25).banana()
            .straight(15).windmill().straight(15).left(180, 21, 5).banana()
            .straight(26).jump(10).straight(34).banana().width(5.5f).straight(34).width(8).straight(6).banana()
            .right(450, 20, 13).banana().straight(35).right(90, 20).banana()
            .straight(13).windmill().straight(11).banana().straight(24).jump(10)
            .straight(12).banana().straight(22).jump(10).straight(40),
    };
}

std::vector<CoursePlan> parkingCourses() {
    // Just clear of the tarmac.
    constexpr float kLevel = 0.08f;
    // These courses have no jumps, and all start at `kLevel`. Where one climbs and comes down
    // again, the rises must cancel out: "Flyover" gains 7 m in its long bend and loses them on the
    // straight with -7.
    return {
        CoursePlan("Driving School", {-70, kLevel, -30}, 10, Edge::Rails)
            .straight(26).banana().straight(20).left(90, 15).banana().straight(10).crates().straight(14)
            .right(90, 15).banana().straight(10).humps(1).straight(22),
        CoursePlan("Cone Alley", {-75, kLevel, 35}, 10, Edge::Cones)
            .straight(22).banana().right(60, 18).left(120, 18).right(60, 18).banana().straight(24)
            .right(180, 20).banana().straight(30).left(90, 13).banana().straight(20),
        CoursePlan("Container Yard", {-80, kLevel, -50}, 13, Edge::Cones)
            .straight(20).banana().straight(18).blockLeft().straight(25).blockRight().straight(25).blockLeft()
            .straight(16).banana().width(9).left(180, 16).banana().width(13)
            .straight(24).blockRight().straight(25).blockLeft().straight(16).banana().width(8.5f)
            .right(90, 12).straight(16).right(90, 12).banana().straight(26),
        CoursePlan("Flyover", {-80, kLevel, 0}, 8.5f, Edge::Cones)
            .straight(20).banana().humps(2).straight(30).banana().left(270, 22, 7).banana().straight(22)
            .windmill().straight(12).banana().straight(34, -7).left(90, 14).banana()
            .left(50, 16).right(50, 16).straight(20),
        CoursePlan("Rooftop", {-82, kLevel, -56}, 7.5f, Edge::Cones)
            .straight(20).banana().left(45, 16).right(90, 16).left(45, 16).banana().straight(16).windmill()
            .straight(16).banana().left(450, 18, 10).banana().width(6.5f).straight(20).windmill().straight(16)
            .banana().width(7.5f).left(90, 12).straight(14).banana().left(90, 11).right(180, 11).banana()
            .straight(10).left(90, 11).straight(18),
    };
}
// clang-format on

} // namespace

// The first station begins the road and has no stretch leading up to it. `advance` and `add` both
// rely on there being at least this one.
CoursePlan::CoursePlan(std::string title, Vec3 start, float width, Edge edge)
    : name(std::move(title)), stations{{.position = start, .width = width, .edge = edge}}, width_(width), edge_(edge) {}

void CoursePlan::advance(float length, float rise, float turn, Surface surface) {
    const Station last = stations.back();
    // The chord of an arc points halfway between the headings at its two ends. From heading 90
    // with a turn of 10, the road runs at 95 and the new station faces 100.
    const Vec3 way = aroundAxis(kUp, last.heading + turn / 2) * kForward;
    // `length` is measured on the level, and the rise comes on top. The width closes in on its
    // target by at most `kWidthStep` a station: from 9 to 6.5 it goes 8.2, 7.4, 6.6, 6.5.
    stations.push_back({last.position + way * length + kUp * rise, last.heading + turn,
                        moveTowards(last.width, width_, kWidthStep), edge_, surface});
}

CoursePlan& CoursePlan::straight(float length, float rise) {
    const int steps = stepsFor(length);
    for (int step = 0; step < steps; ++step) advance(length / float(steps), rise * easedShare(step, steps));
    return *this;
}

CoursePlan& CoursePlan::bend(float degrees, float radius, float rise) {
    const int steps = stepsFor(std::abs(degrees) * kDegToRad * radius);
    // Steps are counted along the arc but laid as chords, which keeps the stations on the circle.
    // A bend of 90 degrees with radius 20 is 31.4 m long: 9 steps of 10 degrees, each about 3.49
    // m. The sign of `degrees` matters only for the turn.
    const float turn = degrees / float(steps), chord = 2 * radius * std::sin(std::abs(turn) / 2 * kDegToRad);
    const int parts = int(std::ceil(std::abs(degrees) / kDegreesToABanana));
    for (int step = 0; step < steps; ++step) {
        // True at the first step of each part but the first, so a bend gets one banana fewer than
        // it has parts. With 180 degrees at radius 20 there are 18 steps and 2 parts, and the
        // banana comes at step 9, halfway. It is placed before the step and so stands where that
        // step begins.
        if (step * parts % steps < parts && step > 0) banana();
        advance(chord, rise * easedShare(step, steps), turn);
    }
    return *this;
}

CoursePlan& CoursePlan::humps(int count) {
    // Up and down are equal, so the road ends at the height it had before, and each half is eased
    // by itself.
    for (int hump = 0; hump < count; ++hump)
        straight(kHumpLength / 2, kHumpHeight).straight(kHumpLength / 2, -kHumpHeight);
    return *this;
}

CoursePlan& CoursePlan::jump(float gap) {
    for (const float rise : kKickerRises) advance(kKickerStep, rise, 0, Surface::Kicker);
    // The kicker climbs 1.2 m over 6 m and the gap falls 2.4 m, so the road goes on 1.2 m below
    // where the jump began. The gap stays a single stretch whatever its length, and its surface is
    // what makes `roadMesh` leave it out.
    advance(gap, -kJumpDrop, 0, Surface::Gap);
    return *this;
}

CoursePlan& CoursePlan::width(float metres) {
    // No station changes here. The road narrows or widens gradually from the next stretch on.
    width_ = metres;
    return *this;
}

CoursePlan& CoursePlan::edge(Edge kind) {
    edge_ = kind;
    return *this;
}

CoursePlan& CoursePlan::add(Fixture::Kind kind, float side) {
    // Ties the fixture to the last station so far, so moving the call within a chain moves the
    // thing along the road.
    fixtures.push_back({kind, stations.size() - 1, side});
    return *this;
}

const std::vector<CoursePlan>& coursePlans(int mode) {
    // Built once, and kept until the program ends, so references to the plans stay valid. Any mode
    // other than `kRampMission` gets the parking courses.
    static const auto kRamps = rampCourses(), kParking = parkingCourses();
    return mode == kRampMission ? kRamps : kParking;
}

} // namespace brontar::openworld
