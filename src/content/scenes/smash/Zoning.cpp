/*
 * Turns the letters of a town map into ground and buildings. Each letter is looked up in one fixed
 * table of districts, and a count for each block makes successive lots step through that
 * district's kinds.
 */
#include "content/scenes/smash/Zoning.h"

namespace brontar::smash {
namespace {

using art::Ground;
using Kind = art::BuildingKind;

struct District {
    char letter;
    Ground ground;
    // A kind listed twice is built twice as often.
    std::vector<Kind> kinds;
};

const District& districtOf(char letter) {
    static const std::vector<District> districts{
        {'D', Ground::Paved, {Kind::Tower, Kind::Office, Kind::Tower, Kind::Office, Kind::Block}},
        {'M', Ground::Paved, {Kind::Block, Kind::Block, Kind::Office, Kind::Terrace, Kind::Shop}},
        {'H', Ground::Paved, {Kind::Shop, Kind::Terrace, Kind::Shop, Kind::Block}},
        {'S', Ground::Gardens, {Kind::House}},
        {'I', Ground::Yard, {Kind::Factory, Kind::Warehouse}},
        {'A', Ground::Yard, {Kind::Barracks, Kind::Warehouse, Kind::Barracks, Kind::ControlTower}},
        {'C', Ground::Paved, {Kind::TownHall, Kind::Hospital, Kind::FireStation, Kind::PoliceStation}},
        {'K', Ground::CarPark, {}},
        {'P', Ground::Park, {}},
        {'Q', Ground::Plaza, {}},
    };
    return *std::ranges::find(districts, char(std::toupper(letter)), &District::letter);
}

} // namespace

char Zoning::letterAt(int column, int row) const {
    // Row 0 is the southernmost, the last string: of three rows it reads index 2.
    return rows_[rows_.size() - 1 - std::size_t(row)].at(std::size_t(column));
}

Ground Zoning::groundAt(int column, int row) const { return districtOf(letterAt(column, row)).ground; }

Kind Zoning::nextBuilding(const art::Streets::Spot& lot) {
    const char letter = letterAt(lot.column, lot.row);
    const int nth = builtInBlock_[{lot.column, lot.row}]++;
    if (nth == 0 && std::islower(letter)) return Kind::GasStation;
    const std::vector<Kind>& kinds = districtOf(letter).kinds;
    // Column and row shift the start, so that neighbouring blocks differ. In an H block at column
    // 1, row 2, the first lot takes index 5 % 4 = 1, a terrace, and the next a shop. The district
    // must have kinds, so lots in K, P and Q are not to be asked for.
    return kinds[std::size_t(nth + lot.column + 2 * lot.row) % kinds.size()];
}

} // namespace brontar::smash
