/*
 * Fills the ordinary blocks from one letter map, which settles both the ground that the streets
 * are given and the buildings on their lots. The streets come first, since the later passes walk
 * through their lists of spots. Buildings, trees and furniture then draw from a single random
 * sequence with a fixed seed, so the order of the passes, and of the draws within them, decides
 * what the town looks like. Trees and furniture skip the room that others have reserved in the
 * plot.
 */
#include "content/art/Palette.h"
#include "content/scenes/openworld/city/Parts.h"
#include "content/scenes/smash/Zoning.h"

namespace brontar::openworld::city {
namespace {

using namespace layout;
using art::Ground;
using art::Prop;
using art::Streets;
using art::Tree;

/// In the letters of `smash::Zoning`, with a dot where the layout has a site.
constexpr std::array<std::string_view, kBlocks> kMap{
    "......SSSSP...", //
    "......SSSSS...", //
    "......HhSPS...", //
    "SSPHMMMMMHHIII", //
    "SSSHMDDDMM.IiI", //
    "SPSHMDDDDMHIII", //
    "SSS.MD.DDM....", //
    "SSS.CD..DM....", //
    "S.SHMM..MH....", //
    "SSSHHMMH.HIIII", //
    "SSHH.H.HMHIIII", //
    "PSSHHQHHH.HIPI", //
    "SS..PHHH......", //
    "SP..HHHPH.....", //
};

void addBuildings(Plot& plot, const Streets& streets, Random& random) {
    smash::Zoning zoning(kMap);
    for (const Streets::Spot& lot : streets.lots)
        plot.building(zoning.nextBuilding(lot), random.below(art::kBuildingVariants), lot.pose);
}

// `remainder` gives the signed distance to the nearest multiple of the pitch, so with a pitch of
// 60 both 58 and 62 count as 2 m from a road's middle. The smaller of the two axes decides, as a
// road on either one will do.
bool isOnPavement(const Streets::Spot& spot) {
    const Vec3 fromCorner = spot.pose.position - gridPoint(0, 0);
    const auto fromRoad = [](float along) { return std::abs(std::remainder(along, kPitch)); };
    return std::min(fromRoad(fromCorner.x), fromRoad(fromCorner.z)) < kRoadWidth / 2 + kPavementWidth;
}

Tree treeFor(const Streets::Spot& spot, Random& random) {
    constexpr int kSeafrontRows = 2;
    if (spot.row < kSeafrontRows) return Tree::Palm;
    // The streets of a paved block have one kind all round; parks and gardens mix them.
    if (spot.ground == Ground::Paved)
        return art::palette::cycle(std::array{Tree::Oak, Tree::Blossom, Tree::Poplar}, spot.column + spot.row);
    // Relies on `Tree::Palm` coming after the kinds to be mixed: only values below it are drawn.
    const Tree kind = Tree(random.below(int(Tree::Palm)));
    // A pine's skirt would block a pavement.
    return kind == Tree::Pine && isOnPavement(spot) ? Tree::Oak : kind;
}

void addTrees(Plot& plot, const Streets& streets, Random& random) {
    // Metres. The parks would look bare from the air if their trees went as early as the rest.
    constexpr float kParkTreesUpTo = 400;
    for (const Streets::Spot& spot : streets.trees) {
        const bool inPark = spot.ground == Ground::Park;
        if (!random.chance(inPark ? 0.75f : 0.55f) || !plot.isFree(spot.pose.position)) continue;
        const Tree kind = treeFor(spot, random);
        // Drawn in a statement of its own, since C++ leaves the order of arguments open and the
        // order of draws has to stay fixed.
        const int variant = random.below(4);
        plot.tree(kind, variant, spot.pose, random.range(0.9f, 1.15f), inPark ? kParkTreesUpTo : Plot::kTreesUpTo);
    }
}

void addFurniture(Plot& plot, const Streets& streets, Random& random) {
    // The bench stands twice, and so comes up twice as often as each of the others.
    static const std::vector kFurniture{Prop::Hydrant, Prop::Bin, Prop::Bench, Prop::PostBox, Prop::Bench};
    const auto add = [&](Prop kind, const Streets::Spot& spot) {
        if (plot.isFree(spot.pose.position)) plot.prop(kind, random.below(2), spot.pose);
    };
    for (const Streets::Spot& spot : streets.lamps) add(Prop::Lamp, spot);
    for (const Streets::Spot& spot : streets.furniture)
        if (random.chance(0.7f)) add(random.pick(kFurniture), spot);
    for (const Streets::Spot& spot : streets.signals)
        if (spot.ground == Ground::Paved) add(Prop::TrafficLight, spot);
    for (const Streets::Spot& spot : streets.centrepieces)
        add(spot.ground == Ground::Park ? Prop::Fountain : Prop::Statue, spot);
}

} // namespace

Streets addStreets(Object& city) {
    return art::addStreets(city,
                           {.columns = kBlocks,
                            .rows = kBlocks,
                            .groundAt = [](int column, int row) { return smash::Zoning(kMap).groundAt(column, row); },
                            .sites = {kSites.begin(), kSites.end()},
                            .roadWidth = kRoadWidth,
                            .pavementWidth = kPavementWidth});
}

void addDistricts(Plot& plot, const Streets& streets) {
    Random random(11);
    addBuildings(plot, streets, random);
    addTrees(plot, streets, random);
    addFurniture(plot, streets, random);
}

} // namespace brontar::openworld::city
