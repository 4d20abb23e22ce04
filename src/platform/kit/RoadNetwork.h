// Straight two-way roads and the junctions where their ends meet. Traffic drives on the right.
#pragma once

#include "platform/core/Maths.h"

#include <vector>

namespace brontar::kit {

class RoadNetwork {
public:
    struct Junction {
        Vec3 position;
        std::vector<int> neighbours;
    };
    /// One side of a road, by its junctions.
    struct Lane {
        int from = 0, to = 0;
    };

    /// From a road's centre line to the middle of a lane.
    float laneOffset = 2;
    /// Lanes begin and end this far from the middle of a junction.
    float junctionRadius = 7;

    /// Between the middles of two junctions. Ends within a metre of each other are the same junction.
    void addRoad(Vec3 from, Vec3 to);

    const std::vector<Junction>& junctions() const { return junctions_; }
    const std::vector<Lane>& lanes() const { return lanes_; }
    Vec3 direction(Lane lane) const;
    /// `share` runs from 0 at its start to 1 at its stop line.
    Vec3 pointOn(Lane lane, float share) const;
    /// The curve through a junction, from just after the end of one lane to the start of the next.
    std::vector<Vec3> turn(Lane in, Lane out) const;

private:
    int junctionAt(Vec3 position);

    std::vector<Junction> junctions_;
    std::vector<Lane> lanes_;
};

} // namespace brontar::kit
