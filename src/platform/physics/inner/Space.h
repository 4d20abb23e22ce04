// Where every live collider is. Queries and triggers are answered here, without Bullet's world, and a collider that
// does not change is never visited.
#pragma once

#include "platform/physics/Physics.h"
#include "platform/physics/inner/Bullet.h"
#include "platform/physics/inner/Form.h"

#include <unordered_map>

namespace brontar::physics {

struct Mover;

/// A collider for as long as it stays switched on, and until the next step after that.
struct Piece {
    /// Null once it is off.
    Collider* collider = nullptr;
    /// Rises in the order of switching on; all orders that the game can see come from it.
    unsigned serial = 0;
    /// The step before which it was switched on.
    unsigned batch = 0;
    Form form;
    Vec3 scale = kOne;
    int layer = 0;
    bool trigger = false;
    bool hasMoved = false;

    btDbvtNode* leaf = nullptr;
    /// Its object must be read again.
    bool stale = false;
    /// Its form must be made again.
    bool reshaped = true;
    /// Since the last step: it is in the list of changes; the game changed it; its form or place really differs.
    bool listed = false, edited = false, stirred = false;

    Mover* mover = nullptr;
    /// Its stand-in in Bullet's world, which a static solid gets only when a body comes near.
    std::unique_ptr<btCollisionObject> fixture;
    std::shared_ptr<btCollisionShape> fixtureShape;
};

/// Two pieces that touch or overlap, the older first.
struct Meeting {
    Piece* a;
    Piece* b;
    /// For solids: the normal points from b to a, and the velocity is b's less a's.
    Vec3 point = kZero, normal = kZero, relativeVelocity = kZero;
    /// Neither can have moved, so no stay is sent.
    bool dormant = false;
    /// Solids this near go on touching, but do not begin to.
    bool grazing = false;

    std::uint64_t key() const { return std::uint64_t(a->serial) << 32 | b->serial; }
    bool bothOn() const { return a->collider && b->collider; }
};

class Space {
public:
    Space() { layersMet_.fill(kAllLayers); }

    void add(Collider& collider);
    void remove(Collider& collider);
    void noteMoved(Piece& piece);
    void noteReshaped(Piece& piece);
    void noteReshapedBelow(const Object& object);
    int count() const { return liveCount_; }

    /// While set, moves are the simulation's own and no news to it.
    bool carrying = false;
    /// Reads the objects that have changed.
    void refresh();
    /// The same, also for those that a query read between steps, when their places were blended.
    void beginStep();
    const std::vector<Piece*>& changes() const { return changes_; }
    /// Brings a sorted list of trigger overlaps up to date with the changes.
    void updateOverlaps(std::vector<Meeting>& overlaps) const;
    /// Forgets the changes, and the pieces that are off.
    void endStep();

    LayerMask layersMet(int layer) const { return layersMet_.at(std::size_t(layer)); }
    void setLayersMeet(int a, int b, bool meet);
    static bool ignores(const Piece& a, const Piece& b);
    bool mayMeet(const Piece& a, const Piece& b) const;

    using Accept = std::function<bool(const Piece&)>;
    /// Only the nearest hit unless `all`; the nearest first.
    std::vector<RayHit> cast(Vec3 from, Vec3 direction, float reach, float radius, bool triggers, const Accept& accept,
                             bool all = false);
    /// The pieces whose bounds reach into `extent`, oldest first.
    std::vector<Piece*> near(const Extent& extent, bool triggers);

private:
    struct Tree {
        btDbvt nodes;
        int addedSinceBalance = 0;
    };

    Tree& treeOf(const Piece& piece) { return piece.trigger ? triggers_ : solids_; }
    void list(Piece& piece);
    void read(Piece& piece);
    void plant(Piece& piece);
    void uproot(Piece& piece);
    bool notices(const Piece& a, const Piece& b) const;

    std::unordered_map<unsigned, Piece> pieces_;
    std::vector<Piece*> stale_, changes_;
    Tree solids_, triggers_;
    std::array<LayerMask, 32> layersMet_;
    unsigned lastSerial_ = 0, batch_ = 0;
    int liveCount_ = 0;
};

} // namespace brontar::physics
