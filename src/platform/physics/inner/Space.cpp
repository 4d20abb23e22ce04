/*
 * Keeps the live colliders in two bounding-volume trees, one for solids and one for triggers, and
 * finds overlaps and ray hits in them. A change is merely noted at first; the object is read
 * later, by refresh before a query or by beginStep. The list of changes lives on until endStep,
 * because updateOverlaps retests just the pieces on it. Pieces stay at one address in their map,
 * so trees, lists and meetings can hold plain pointers to them.
 */
#include "platform/physics/inner/Space.h"

#include "platform/physics/Body.h"

namespace brontar::physics {
namespace {

/// Room around a moving piece in its tree, so that most moves leave the tree alone.
constexpr float kLeafSlack = 0.5f;
constexpr int kFewestToBalance = 64;

btDbvtVolume volumeOf(const Extent& extent) {
    return btDbvtVolume::FromMM(toBullet(extent.low), toBullet(extent.high));
}

/// Visits the pieces below the nodes whose bounds pass the test.
template <class Test, class Visit>
void walk(const btDbvtNode* node, const Test& test, const Visit& visit) {
    // Recurses into one child and loops on the other. The test runs afresh at every node, so a
    // visit that narrows it, as in cast, prunes the rest of the walk.
    while (node && test(node->volume)) {
        if (node->isleaf()) return visit(*static_cast<Piece*>(node->data));
        walk(node->childs[0], test, visit);
        node = node->childs[1];
    }
}

template <class Visit>
void walkWithin(const btDbvt& tree, const Extent& extent, const Visit& visit) {
    const btDbvtVolume wanted = volumeOf(extent);
    walk(
        tree.m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, visit);
}

} // namespace

void Space::add(Collider& collider) {
    Piece& piece = pieces_[++lastSerial_];
    piece.collider = &collider;
    piece.serial = lastSerial_;
    piece.batch = batch_;
    collider.piece_ = &piece;
    ++liveCount_;
    noteReshaped(piece);
}

void Space::remove(Collider& collider) {
    Piece& piece = *std::exchange(collider.piece_, nullptr);
    // Leaves the tree at once, so queries stop finding it, but the record remains until endStep
    // because meetings may still point to it. Being stirred makes updateOverlaps drop its pairs.
    uproot(piece);
    piece.collider = nullptr;
    piece.edited = piece.stirred = true;
    --liveCount_;
    list(piece);
}

void Space::list(Piece& piece) {
    if (!std::exchange(piece.listed, true)) changes_.push_back(&piece);
}

void Space::noteMoved(Piece& piece) {
    piece.edited |= !carrying;
    // The two lists have different lives: a query empties the stale one, while the changes wait
    // for the end of the step.
    if (!std::exchange(piece.stale, true)) stale_.push_back(&piece);
    list(piece);
}

void Space::noteReshaped(Piece& piece) {
    piece.reshaped = true;
    noteMoved(piece);
}

void Space::noteReshapedBelow(const Object& object) {
    for (const auto& collider : object.allInChildren<Collider>(true))
        if (collider->piece_) noteReshaped(*collider->piece_);
}

void Space::refresh() {
    for (Piece* piece : stale_) read(*piece);
    stale_.clear();
}

void Space::beginStep() {
    for (Piece* piece : changes_) read(*piece);
    stale_.clear();
}

void Space::read(Piece& piece) {
    piece.stale = false;
    if (!piece.collider) return;
    const Collider& collider = *piece.collider;
    const Object& object = collider.object();
    // While the simulation carries objects, their scale is taken as unchanged.
    const Vec3 scale = carrying ? piece.scale : object.scale();
    // A piece switched on since the last endStep is still finding its first place, which does not
    // count as having moved.
    const bool settled = piece.batch != batch_;
    if (std::exchange(piece.reshaped, false) || scale != piece.scale) {
        // Must come before the trigger flag changes, since that flag tells treeOf which tree holds
        // the leaf.
        if (piece.trigger != collider.isTrigger()) uproot(piece);
        piece.hasMoved |= settled && scale != piece.scale;
        piece.trigger = collider.isTrigger();
        piece.layer = object.layer();
        piece.scale = scale;
        const bool convex = collider.shape().triangles && (piece.trigger || collider.body());
        piece.form = Form(collider.shape(), scale, object.pose(), convex);
    } else if (piece.form.moveTo(object.pose())) {
        piece.hasMoved |= settled;
    } else {
        return;
    }
    piece.stirred = true;
    plant(piece);
}

void Space::plant(Piece& piece) {
    Tree& tree = treeOf(piece);
    btDbvtVolume volume = volumeOf(piece.form.extent());
    if (piece.leaf) {
        // Bullet leaves the tree alone while the new volume fits inside the leaf's old one, and
        // otherwise widens it by the slack. Bounds of 1 to 2 become 0.5 to 2.5, so a further move
        // of 0.3 costs nothing.
        tree.nodes.update(piece.leaf, volume, kLeafSlack);
        return;
    }
    piece.leaf = tree.nodes.insert(volume, &piece);
    // Scenes are built in rows, which would grow the tree into a list.
    if (++tree.addedSinceBalance < std::max(kFewestToBalance, tree.nodes.m_leaves / 3)) return;
    // Up to 194 leaves, a rebuild comes after 64 insertions; near 900, after about 300. Leaves
    // survive it, so the pointers in the pieces hold.
    tree.addedSinceBalance = 0;
    tree.nodes.optimizeTopDown(2);
}

void Space::uproot(Piece& piece) {
    if (piece.leaf) treeOf(piece).nodes.remove(std::exchange(piece.leaf, nullptr));
}

void Space::endStep() {
    // The listed flag keeps a piece from being here twice; a second entry would point to an erased
    // one.
    for (Piece* piece : changes_) {
        piece->listed = piece->edited = piece->stirred = false;
        if (!piece->collider) pieces_.erase(piece->serial);
    }
    changes_.clear();
    ++batch_;
}

void Space::setLayersMeet(int a, int b, bool meet) {
    // layersMet throws for a layer outside 0 to 31, which guards the unchecked indexing below.
    if (bool(layersMet(a) & layerMask(b)) == meet && bool(layersMet(b) & layerMask(a)) == meet) return;
    layersMet_[std::size_t(a)] ^= layerMask(b);
    // A layer paired with itself is flipped once; a second flip would undo the first.
    if (a != b) layersMet_[std::size_t(b)] ^= layerMask(a);
    // The map of pieces has no fixed order, so they are sorted by serial before they join the
    // changes.
    std::map<unsigned, Piece*> affected;
    for (auto& [serial, piece] : pieces_)
        if (piece.layer == a || piece.layer == b) affected[serial] = &piece;
    for (const auto& [serial, piece] : affected) noteReshaped(*piece);
}

bool Space::ignores(const Piece& a, const Piece& b) {
    // Looks in the list of `a` alone. Callers pass a pair in either order, so both colliders must
    // list each other.
    return std::ranges::any_of(a.collider->ignored_, [&](const Ref<Collider>& other) { return other == b.collider; });
}

bool Space::mayMeet(const Piece& a, const Piece& b) const {
    return (layersMet_[std::size_t(a.layer)] & layerMask(b.layer)) && !ignores(a, b);
}

bool Space::notices(const Piece& a, const Piece& b) const {
    // Pieces of one mover do not notice each other. Two without movers do so only if one has moved
    // or they were switched on in different batches, so a trigger and a wall that appear together
    // stay silent.
    if (a.mover || b.mover) return a.mover != b.mover;
    return a.hasMoved || b.hasMoved || a.batch != b.batch;
}

void Space::updateOverlaps(std::vector<Meeting>& overlaps) const {
    // Pairs with a changed piece are dropped and found again below; the rest keep their order,
    // ready for the merge.
    std::erase_if(overlaps, [](const Meeting& meeting) { return meeting.a->stirred || meeting.b->stirred; });
    const auto kept = std::ssize(overlaps);
    for (Piece* piece : changes_) {
        if (!piece->stirred || !piece->collider) continue;
        const auto test = [&](Piece& other) {
            // Of two that both changed, the older does the test.
            if (other.stirred && other.serial <= piece->serial) return;
            if (!notices(*piece, other) || !mayMeet(*piece, other) || !piece->form.overlaps(other.form)) return;
            Meeting meeting = piece->serial < other.serial ? Meeting{piece, &other} : Meeting{&other, piece};
            meeting.dormant = !piece->mover && !other.mover && !piece->hasMoved && !other.hasMoved;
            overlaps.push_back(meeting);
        };
        walkWithin(triggers_.nodes, piece->form.extent(), test);
        // A solid looks among triggers only, so two solids are never paired here.
        if (piece->trigger) walkWithin(solids_.nodes, piece->form.extent(), test);
    }
    std::ranges::sort(overlaps.begin() + kept, overlaps.end(), {}, &Meeting::key);
    std::ranges::inplace_merge(overlaps, overlaps.begin() + kept, {}, &Meeting::key);
}

std::vector<RayHit> Space::cast(Vec3 from, Vec3 direction, float reach, float radius, bool triggers,
                                const Accept& accept, bool all) {
    refresh();
    direction = normalized(direction);
    if (direction == kZero) return {};
    Vec3 inverse;
    // A huge finite number stands for infinity, as zero times infinity would give NaN when the ray
    // starts on a face.
    for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? 1e30f : 1 / direction[axis];
    const float padding = radius + 0.01f;
    const auto crosses = [&](const btDbvtVolume& volume) {
        const Vec3 a = (fromBullet(volume.Mins()) - padding - from) * inverse;
        const Vec3 b = (fromBullet(volume.Maxs()) + padding - from) * inverse;
        const Vec3 in = glm::min(a, b), out = glm::max(a, b);
        // The ray is inside the box from its last entry to its first exit. For x from 4 to 6, a
        // ray from 0 along x with no radius enters at 3.99, so a reach of 3 skips the node.
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, reach});
    };
    std::vector<RayHit> hits;
    const auto test = [&](const Piece& piece) {
        const auto impact = accept(piece) ? piece.form.cast(from, direction, reach, radius) : std::nullopt;
        if (!impact) return;
        hits.push_back({piece.collider, impact->point, impact->normal, impact->distance});
        // Shortens the reach that `crosses` reads too, so farther nodes are skipped. Hits found
        // earlier stay in the list until the sort picks the nearest, with the older collider
        // winning a tie.
        if (!all) reach = impact->distance;
    };
    walk(solids_.nodes.m_root, crosses, test);
    if (triggers) walk(triggers_.nodes.m_root, crosses, test);
    std::ranges::sort(hits, {},
                      [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->piece_->serial); });
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<Piece*> Space::near(const Extent& extent, bool triggers) {
    refresh();
    std::vector<Piece*> found;
    const auto collect = [&](Piece& piece) { found.push_back(&piece); };
    walkWithin(solids_.nodes, extent, collect);
    if (triggers) walkWithin(triggers_.nodes, extent, collect);
    // Tree order depends on past insertions and rebuilds, so the result is sorted to be
    // repeatable.
    std::ranges::sort(found, {}, &Piece::serial);
    return found;
}

} // namespace brontar::physics
