// What a town has in each of its blocks, read from a map with one letter to a block and north at the top: Downtown,
// Midtown, High street, Suburb, Industry, Army, Civic centre, Park, sQuare and Kerbside parking. A block in lower case
// has a gas station.
#pragma once

#include "content/art/Streets.h"

#include <map>
#include <span>

namespace brontar::smash {

class Zoning {
public:
    /// The rows have to outlive it.
    explicit Zoning(std::span<const std::string_view> rows) : rows_(rows) {}

    art::Ground groundAt(int column, int row) const;
    /// What to build on the lot. Ask once for each: the lots of a block get its district's kinds in turn.
    art::BuildingKind nextBuilding(const art::Streets::Spot& lot);

private:
    char letterAt(int column, int row) const;

    std::span<const std::string_view> rows_;
    std::map<std::pair<int, int>, int> builtInBlock_;
};

} // namespace brontar::smash
