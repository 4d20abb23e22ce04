/*
 * Lays out a level's town from its plan and a seed, and fills it with buildings, vehicles, boats,
 * helicopters and trees. The setting chooses a character, which says what stands in the middle and
 * the outskirts, what lies beyond, and how much furnishing there is. TownBuilder lays the streets
 * as it is constructed; build then shuffles the free spots, clears those near the start and hands
 * the rest out. The choices made here draw on one seeded generator, so adding, dropping or moving
 * a draw changes what comes after it. The caller gets the starting place, the junctions left over
 * and the basins.
 */
#include "content/scenes/map/Town.h"

#include "content/art/Props.h"
#include "content/art/Streets.h"
#include "content/art/Surround.h"
#include "content/art/Vehicles.h"
#include "content/scenes/map/Destructibles.h"
#include "content/scenes/map/Scale.h"
#include "content/scenes/smash/Destructibles.h"
#include "frame/Layers.h"

namespace brontar::maplevels {
namespace {

using art::Beyond;
using art::Ground;
using art::Prop;
using art::Streets;
using Kind = art::BuildingKind;
using Type = LevelTasksTypes;

// In metres of the art. Times kScale this makes a road 1.5 units wide.
constexpr float kRoadMetres = 15;
constexpr float kHelicopterAltitude = 1.1f;
/// Nothing is parked this near to the line on which the monster starts.
constexpr float kStartClearance = 1;

// One building is picked from the kinds for each lot, so a kind listed more than once turns up
// more often.
struct District {
    Ground ground;
    std::vector<Kind> kinds;
};

/// What gives a setting its face.
struct Character {
    // The four sides are given in the order north, east, south, west, and characterOf fills them
    // by position. A swapped pair would still compile.
    District middle, outskirts;
    Beyond north, east, south, west;
    art::Tree tree;
    /// How many of each there are when no task asks for more.
    std::vector<std::pair<Type, int>> furnishing;
};

Character characterOf(Setting setting) {
    using enum Beyond;
    const District houses{Ground::Gardens, {Kind::House}};
    // Three of the eight entries are shops and one is the town hall, which sets how common each
    // is.
    const District highStreet{
        Ground::Paved,
        {Kind::Shop, Kind::Terrace, Kind::Shop, Kind::Block, Kind::Terrace, Kind::Shop, Kind::Block, Kind::TownHall}};
    const District flats{Ground::Paved,
                         {Kind::Block, Kind::Terrace, Kind::Shop, Kind::Office, Kind::Shop, Kind::Hospital}};
    const District towers{Ground::Paved, {Kind::Tower, Kind::Office, Kind::Block, Kind::Office}};
    const District works{Ground::Yard, {Kind::Factory, Kind::Warehouse, Kind::Warehouse}};
    switch (setting) {
    case Setting::Downtown:
        return {towers, flats,   Skyline,           Skyline,
                Sea,    Skyline, art::Tree::Poplar, {{Type::Cars, 44}, {Type::Trucks, 4}, {Type::Helicopters, 2}}};
    case Setting::Harbour:
        return {works,
                highStreet,
                Sea,
                Sea,
                Hills,
                Sea,
                art::Tree::Palm,
                {{Type::Cars, 14}, {Type::Trucks, 8}, {Type::Boats, 14}, {Type::Cranes, 6}, {Type::None, 12}}};
    case Setting::Refinery:
        return {works,
                works,
                Hills,
                Hills,
                Hills,
                Skyline,
                art::Tree::Pine,
                {{Type::Cars, 10}, {Type::Trucks, 10}, {Type::Oiltanks, 24}, {Type::Cranes, 3}, {Type::None, 18}}};
    // Setting::Town ends up here, and so would any setting without a case of its own.
    default:
        return {highStreet, houses, Hills,          Hills,
                Hills,      Hills,  art::Tree::Oak, {{Type::Cars, 30}, {Type::Trucks, 3}, {Type::GasStation, 1}}};
    }
}

class TownBuilder {
public:
    TownBuilder(Scene& scene, const LevelPlan& plan, std::uint64_t seed)
        : plan_(plan), character_(characterOf(plan.setting)), random_(seed), town_(scene.create("Town")),
          streets_(art::addStreets(town_, streetPlan(seed))) {}

    // To be run once, for it reorders and thins out the spots it was given. The start line must be
    // known before anything is erased, and the erasing must be over before vehicles are parked.
    Town build() {
        art::addSurround(town_,
                         {streets_.size, kScale, character_.north, character_.east, character_.south, character_.west});
        smash::addGroundAndWalls(town_, streets_.size, kScale);
        shuffle(streets_.lots);
        shuffle(streets_.parking);
        shuffle(streets_.junctions);
        // The monster starts level with the junctions of lowest z. There must be at least one
        // junction, as the smallest of none is undefined.
        startZ_ = std::ranges::min(streets_.junctions, {}, &Vec3::z).z;
        std::erase_if(streets_.junctions, [this](Vec3 place) { return nearStart(place); });
        std::erase_if(streets_.parking, [this](const Streets::Spot& spot) { return nearStart(spot.pose.position); });

        fillLots(town_.create("Lots"));
        addVehicles(town_.create("Vehicles"));
        addBoats(town_.create("Boats"));
        addHelicopters(town_.create("Helicopters"));
        addTrees(town_.create("Trees"));
        // The junctions returned leave out the start's own row, which was erased above.
        return {{{0, 0, startZ_}}, streets_.junctions, basins()};
    }

private:
    std::vector<Bounds> basins() const {
        constexpr float kWetShare = 0.92f; // The rest is quay.
        std::vector<Bounds> found;
        for (const Streets::Block& block : streets_.blocks)
            if (block.ground == Ground::Water) {
                // A block 10 units wide gives a half of 4.6, so the water ends 0.4 short of the
                // edge on either side. The box has no height, which suits a test that looks at x
                // and z alone.
                const Vec3 half = Vec3(block.size.x, 0, block.size.y) * kWetShare / 2.0f;
                found.push_back({block.centre - half, block.centre + half});
            }
        return found;
    }

    // Central means within 0.3 of the town's width from its middle. With 5 blocks a side the
    // middle is 2 and the limit 1.5: block (3, 3) is 1.41 away and central, while (4, 2) is 2 away
    // and in the outskirts.
    const District& districtAt(int column, int row) const {
        const float middle = float(plan_.blocks - 1) / 2;
        const bool central = length(Vec2(column, row) - middle) < float(plan_.blocks) * 0.3f;
        return central ? character_.middle : character_.outskirts;
    }

    // The square before the start is two blocks wide when the side is even and three when it is
    // odd, which keeps it in the middle: with 5 blocks it covers columns 1 to 3, with 6 it covers
    // 2 and 3. This runs while streets_ is being initialised, so it must not touch streets_.
    art::StreetPlan streetPlan(std::uint64_t seed) {
        const int side = plan_.blocks;
        art::StreetPlan streets{.columns = side,
                                .rows = side,
                                .roadWidth = kRoadMetres,
                                .scale = kScale,
                                .night = plan_.rules.dayTime == DayNightTimes::Night,
                                .seed = seed};
        // The callback keeps a pointer to this builder, so the plan must not be used after the
        // builder is gone.
        streets.groundAt = [this](int column, int row) { return districtAt(column, row).ground; };
        // The monster starts before an open square, so that the player sees the town before running into it.
        streets.sites.push_back(
            {(side - 2) / 2, 0, 2 + side % 2, 1, plan_.setting == Setting::Town ? Ground::Park : Ground::Plaza});
        // Boats need water, whether the setting or a task brings them, so both basins hang on the
        // number wanted and not on the setting. Without boats a single park takes their place, in
        // a random column.
        if (wanted(Type::Boats) > 0) {
            streets.sites.push_back({0, 2, 2, 2, Ground::Water});
            streets.sites.push_back({side - 3, side - 2, 3, 2, Ground::Water});
        } else {
            streets.sites.push_back({random_.below(side), side - 2, 1, 1, Ground::Park});
        }
        return streets;
    }

    // Swaps each item, from the last down, with one at or before it. std::shuffle could give
    // another order with another library, and so another town for the same seed. The signed count
    // lets an empty list pass: it starts at -1 and the loop does not run.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (int i = int(items.size()) - 1; i > 0; --i)
            std::swap(items[std::size_t(i)], items[std::size_t(random_.below(i + 1))]);
    }

    // Means nothing until build has set startZ_. A spot exactly at the clearance is kept.
    bool nearStart(Vec3 place) const { return place.z < startZ_ + kStartClearance; }

    /// Half as many again as the hardest task asks, so that the last one is never a long search.
    int wanted(Type type) const {
        int count = 0;
        for (const auto& [kind, usual] : character_.furnishing)
            if (kind == type) count = usual;
        // The larger of the two numbers wins. A task for 15 gives (45 + 1) / 2 = 23, so a usual 30
        // stays, while a task for 40 gives 60. A type that the setting does not furnish starts
        // from 0 and appears only if a task asks for it.
        for (const LevelTasks& task : plan_.rules.tasks)
            if (task.type == type) count = std::max(count, (task.countHM2 * 3 + 1) / 2);
        return count;
    }

    // A prop named twice in the list is twice as likely. The prop is drawn before its variant, in
    // separate statements, so the order of draws is fixed.
    const art::Piece& anyOf(std::initializer_list<Prop> props) {
        const Prop prop = props.begin()[random_.below(int(props.size()))];
        return art::propArt(prop, random_.below(4));
    }

    void fillLots(Object& parent) {
        // The works' own plots go first, to the things that suit them.
        std::ranges::stable_partition(streets_.lots,
                                      [](const Streets::Spot& lot) { return lot.ground == Ground::Yard; });
        // One iterator runs through all the fills, so no lot is used twice. When the lots run out
        // the later fills get fewer or none, which makes the order of the calls below an order of
        // importance. The partition is stable and keeps the shuffled order within both groups.
        auto lot = streets_.lots.begin();
        const auto fill = [&](Type type, const std::function<const art::Piece&()>& piece) {
            for (int left = wanted(type); left > 0 && lot != streets_.lots.end(); --left)
                addUtility(parent, piece(), type, lot++->pose, kScale);
        };
        const bool docks = plan_.setting == Setting::Harbour;
        fill(
            Type::Cranes, [&]() -> auto& { return anyOf({docks ? Prop::DockCrane : Prop::TowerCrane}); });
        fill(
            Type::Oiltanks, [&]() -> auto& {
                return anyOf({Prop::OilTank, Prop::OilTank, Prop::GasSphere});
            });
        fill(
            Type::GasStation, [&]() -> auto& { return art::buildingArt(Kind::GasStation, random_.below(3)); });
        fill(
            Type::None, [&]() -> auto& {
                return docks ? anyOf({Prop::Container})
                             : anyOf({Prop::RefineryColumn, Prop::RefineryColumn, Prop::WaterTower});
            });
        // What the fills have left over becomes buildings, of a kind that suits the district of
        // the lot's own block.
        for (; lot != streets_.lots.end(); ++lot) {
            const Kind kind = random_.pick(districtAt(lot->column, lot->row).kinds);
            addBuilding(parent, art::buildingArt(kind, random_.below(art::kBuildingVariants)), lot->pose);
        }
    }

    // Works on a copy, so that the blocks of streets_ keep their order. The row nearest the start
    // is left out.
    std::vector<Streets::Block> blocksAwayFromStart() {
        std::vector<Streets::Block> blocks = streets_.blocks;
        std::erase_if(blocks, [](const Streets::Block& block) { return block.row == 0; });
        shuffle(blocks);
        return blocks;
    }

    void addVehicles(Object& parent) {
        std::size_t parked = 0;
        const auto add = [&](Type type, art::Car model) {
            // Spots are taken in shuffled order and begin again when they run out: with 50 of them
            // the 51st vehicle gets the first spot. The number wanted is thus always reached,
            // provided that at least one spot is left.
            const Pose spot = streets_.parking.at(parked++ % streets_.parking.size()).pose;
            addUtility(parent, art::carArt(model, random_.below(4)), type, spot, kVehicleScale);
        };
        // Trucks go before cars, so they have the first choice of spots.
        for (int i = 0; i < wanted(Type::Trucks); ++i)
            add(Type::Trucks, plan_.setting == Setting::Refinery ? art::Car::Tanker : art::Car::Truck);
        // Draws among the models listed before Bus and never Bus itself, so the order of that
        // enumeration matters here.
        for (int i = 0; i < wanted(Type::Cars); ++i) add(Type::Cars, art::Car(random_.below(int(art::Car::Bus))));
    }

    void addBoats(Object& parent) {
        constexpr float kBerth = 2.1f;
        std::vector<Vec3> berths;
        for (const Streets::Block& basin : streets_.blocks) {
            if (basin.ground != Ground::Water) continue;
            // Berths keep 0.75 * 2.1 = 1.575 from the edge. A basin 10 wide leaves 3.425 either
            // side of its centre, which holds four berths, at -3.425, -1.325, 0.775 and 2.875. One
            // narrower than 3.15 gives a negative half, and the loops add nothing.
            const Vec2 half = basin.size / 2.0f - 0.75f * kBerth;
            for (float x = -half.x; x <= half.x; x += kBerth)
                for (float z = -half.y; z <= half.y; z += kBerth) berths.push_back(flat(basin.centre) + Vec3{x, 0, z});
        }
        shuffle(berths);
        // There are never more boats than berths, even if more are wanted, so no two share one.
        berths.resize(std::min(berths.size(), std::size_t(wanted(Type::Boats))));
        for (const Vec3& berth : berths) {
            const Quat heading = aroundAxis(kUp, random_.range(0, 360));
            addUtility(parent, anyOf({Prop::Sailboat, Prop::Tugboat}), Type::Boats, {berth, heading}, kScale);
        }
    }

    /// Each hovers over a crossing at a corner of a block, and a block takes a second one at its next corner.
    void addHelicopters(Object& parent) {
        static constexpr std::array kCorners{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}};
        const std::vector<Streets::Block> blocks = blocksAwayFromStart();
        const std::size_t firstCorner = std::size_t(random_.below(4));
        for (std::size_t i = 0; i < std::size_t(wanted(Type::Helicopters)); ++i) {
            const Streets::Block& block = blocks[i % blocks.size()];
            // The division counts the rounds already flown over all the blocks. With 6 blocks,
            // helicopters 0 to 5 share the first corner and number 6 goes back to block 0 at the
            // next one. Half a road, 0.75 units, is added to half the block to reach the middle of
            // the crossing. Some block beyond the first row must exist.
            const Vec2 corner =
                kCorners[(firstCorner + i / blocks.size()) % 4] * (block.size / 2.0f + kRoadMetres * kScale / 2);
            const Vec3 over = flat(block.centre) + Vec3{corner.x, kHelicopterAltitude, corner.y};
            Object& root = parent.create("Helicopter", over).setLayer(layers::kAircraft);
            root.setLocalRotation(aroundAxis(kUp, random_.range(0, 360)));
            Object& intact = root.create("Intact");
            // Even numbers are rescue helicopters and odd ones gunships, so two of them are one of
            // each.
            const art::AircraftRig rig = art::placeAircraft(
                intact, i % 2 ? art::Aircraft::Gunship : art::Aircraft::RescueHelicopter, {}, kScale);
            makeUtility(root, intact, rig.art, Type::Helicopters, kScale);
        }
    }

    void addTrees(Object& parent) {
        for (const Streets::Spot& spot : streets_.trees) {
            // Trees in a park all stay, and about half of those elsewhere. A park tree skips the
            // draw altogether, so turning the two conditions round would change the rest of the
            // town.
            if (spot.ground != Ground::Park && random_.chance(0.5f)) continue;
            const art::Tree kind = random_.chance(0.2f) ? art::Tree::Blossom : character_.tree;
            addTree(parent, art::treeArt(kind, random_.below(3)), spot.pose);
        }
        for (const Streets::Spot& spot : streets_.lamps) addTree(parent, art::propArt(Prop::Lamp), spot.pose);
        for (const Streets::Spot& spot : streets_.centrepieces)
            addUtility(parent, anyOf({Prop::Fountain, Prop::Statue}), Type::None, spot.pose, kScale);
    }

    // Held by reference, so the plan must outlive the builder.
    const LevelPlan& plan_;
    Character character_;
    Random random_;
    Object& town_;
    // Must stay declared after the plan, the character, the generator and the town: members are
    // initialised in the order of declaration, and laying the streets uses all four.
    Streets streets_;
    float startZ_ = 0;
};

} // namespace

// The builder lasts for this one call. What it made lives on in the scene, and the result is
// returned by value.
Town addTown(Scene& scene, const LevelPlan& plan, std::uint64_t seed) { return TownBuilder(scene, plan, seed).build(); }

} // namespace brontar::maplevels
