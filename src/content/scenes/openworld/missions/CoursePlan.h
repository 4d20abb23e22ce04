// The layout of a mission's course, written down the way it is driven:
//     CoursePlan("Hop", {-80, 3, 0}, 12, Edge::Rails).straight(30).banana().jump(6).straight(40).left(90, 20)
// Places are in metres from the middle of the ground of the course's kind. Every course sets off to the east.
#pragma once

#include "platform/core/Maths.h"

#include <string>
#include <vector>

namespace brontar::openworld {

/// Rails hold a car in, and a touch of the cones ends the attempt.
enum class Edge { Open, Rails, Cones };
enum class Surface { Road, Kicker, Gap };

/// A cross-section of the road. Its edge and surface are those of the stretch that leads up to it.
struct Station {
    Vec3 position = kZero;
    /// Degrees clockwise from north.
    float heading = 90;
    float width = 0;
    Edge edge = Edge::Open;
    Surface surface = Surface::Road;

    Pose pose() const { return {position, aroundAxis(kUp, heading)}; }
    /// So many metres to the right of the middle.
    Vec3 across(float metres) const { return position + pose().rotation * kRight * metres; }
};

struct Fixture {
    enum Kind { Banana, Crates, Windmill, Roadblock } kind;
    std::size_t station = 0;
    /// The half of the road that a roadblock closes: -1 left, 1 right.
    float side = 0;
};

class CoursePlan {
public:
    CoursePlan(std::string title, Vec3 start, float width, Edge edge);

    std::string name;
    std::vector<Station> stations;
    std::vector<Fixture> fixtures;

    // Road. A rise is eased in and out.
    CoursePlan& straight(float length, float rise = 0);
    CoursePlan& left(float degrees, float radius, float rise = 0) { return bend(-degrees, radius, rise); }
    CoursePlan& right(float degrees, float radius, float rise = 0) { return bend(degrees, radius, rise); }
    CoursePlan& humps(int count);
    /// A kicker and a gap, beyond which the road goes on a little lower. A tank at full speed clears 10 m.
    CoursePlan& jump(float gap);
    /// These hold for the road that follows.
    CoursePlan& width(float metres);
    CoursePlan& edge(Edge kind);

    // Things, at the end of the road so far.
    CoursePlan& banana() { return add(Fixture::Banana); }
    CoursePlan& crates() { return add(Fixture::Crates); }
    CoursePlan& windmill() { return add(Fixture::Windmill); }
    CoursePlan& blockLeft() { return add(Fixture::Roadblock, -1); }
    CoursePlan& blockRight() { return add(Fixture::Roadblock, 1); }

private:
    CoursePlan& bend(float degrees, float radius, float rise);
    CoursePlan& add(Fixture::Kind kind, float side = 0);
    void advance(float length, float rise, float turn = 0, Surface surface = Surface::Road);

    float width_;
    Edge edge_;
};

/// The courses of a `MissionMode`, the easiest first.
const std::vector<CoursePlan>& coursePlans(int mode);

} // namespace brontar::openworld
