/*
 * Makes a tree or prop on first request and returns the cached piece from then on, keyed by kind
 * and variant.
 */
#include "content/art/Props.h"

#include "content/art/Cache.h"
#include "content/art/city/PropDesigns.h"

namespace brontar::art {
namespace {

constexpr unsigned kVariants = 8;

} // namespace

const Piece& treeArt(Tree tree, int variant) {
    static Cache<std::pair<Tree, int>, Piece> trees;
    // Folded before it becomes part of the key, so that 9 and 1 share one piece. Going through
    // unsigned keeps negatives in range: -1 gives 7.
    variant = int(unsigned(variant) % kVariants);
    return trees.get({tree, variant}, [&] { return design::tree(tree, variant); });
}

const Piece& propArt(Prop prop, int variant) {
    using namespace design;
    // Indexed by the enum's value, so the order must match `Prop`: `Cone` is 11 and finds `cone`.
    // The assertion below checks just the count.
    static constexpr std::array kDesigns{
        lamp,       trafficLight,   hydrant,    bin,       bench,      postBox,    busStop,  billboard, fountain,
        statue,     marketStall,    cone,       barrier,   ramp,       container,  crates,   barrels,   oilTank,
        gasSphere,  refineryColumn, waterTower, dockCrane, towerCrane, lighthouse, sailboat, tugboat,   cargoShip,
        watchtower, tent,           sandbags,   fence,     radar,      helipad,    track,    platform,  locomotive,
        carriage};
    static_assert(kDesigns.size() == kPropCount);
    static Cache<std::pair<Prop, int>, Piece> props;
    variant = int(unsigned(variant) % kVariants);
    return props.get({prop, variant}, [&] { return kDesigns.at(std::size_t(prop))(variant); });
}

} // namespace brontar::art
