/*
 * Turns road segments into a graph of junctions and one-way lanes, then works out points on them.
 * Lanes and neighbours refer to junctions by index, which stays valid because junctions are only
 * ever appended.
 */
#include "platform/kit/RoadNetwork.h"

namespace brontar::kit {
namespace {

constexpr float kSameJunctionWithin = 1;
constexpr int kPointsInTurn = 8;

} // namespace

int RoadNetwork::junctionAt(Vec3 position) {
    for (std::size_t i = 0; i < junctions_.size(); ++i)
        if (distance(junctions_[i].position, position) <= kSameJunctionWithin) return int(i);
    junctions_.push_back({position});
    return int(junctions_.size()) - 1;
}

void RoadNetwork::addRoad(Vec3 from, Vec3 to) {
    const int a = junctionAt(from), b = junctionAt(to);
    // Ends that fall on one junction give no lanes, though the junction itself remains.
    if (a == b) return;
    for (const Lane lane : {Lane{a, b}, Lane{b, a}}) {
        junctions_[std::size_t(lane.from)].neighbours.push_back(lane.to);
        lanes_.push_back(lane);
    }
}

Vec3 RoadNetwork::direction(Lane lane) const {
    return normalized(junctions_.at(std::size_t(lane.to)).position - junctions_.at(std::size_t(lane.from)).position);
}

Vec3 RoadNetwork::pointOn(Lane lane, float share) const {
    const Vec3 from = junctions_.at(std::size_t(lane.from)).position, to = junctions_.at(std::size_t(lane.to)).position;
    // The cap keeps a short lane's ends from crossing: 10 m between junctions gives insets of 4 m,
    // not 7, and leaves a lane of 2 m.
    const Vec3 along = direction(lane), inset = along * std::min(junctionRadius, distance(from, to) * 0.4f);
    return blend(from + inset, to - inset, share) + normalized(cross(kUp, along)) * laneOffset;
}

std::vector<Vec3> RoadNetwork::turn(Lane in, Lane out) const {
    const Vec3 start = pointOn(in, 1), end = pointOn(out, 0);
    // On a turn back the two lanes lie close together, so a share of their distance would make too
    // tight a loop.
    const float handle = out.to == in.from ? junctionRadius : distance(start, end) * 0.4f;
    const Vec3 leaving = start + direction(in) * handle, arriving = end - direction(out) * handle;
    std::vector<Vec3> points;
    // Starts at 1 because the caller already has the lane's end; the last point, at t = 1, is
    // `end`.
    for (int i = 1; i <= kPointsInTurn; ++i) {
        const float t = float(i) / kPointsInTurn;
        const Vec3 middle = blend(leaving, arriving, t);
        points.push_back(
            blend(blend(blend(start, leaving, t), middle, t), blend(middle, blend(arriving, end, t), t), t));
    }
    return points;
}

} // namespace brontar::kit
