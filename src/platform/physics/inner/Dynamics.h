// The bodies, in Bullet's world. A static solid joins that world only when a body comes near it.
#pragma once

#include "platform/physics/Body.h"
#include "platform/physics/inner/Space.h"

namespace brontar::physics {

/// A body for as long as it stays switched on, and until the next step after that.
struct Mover {
    struct Part {
        Piece* piece;
        /// The form's centre along the object's axes, from the object's origin.
        Pose place;
        std::shared_ptr<btCollisionShape> shape;
    };
    /// What Bullet's body was built for.
    struct Build {
        float mass = 0;
        bool kinematic = false;
        std::optional<Vec3> centreOfMass;
        Axes frozenPosition, frozenRotation;
        bool operator==(const Build&) const = default;
    };

    /// Null once it is off.
    Body* body = nullptr;
    btRigidBody rigid{1, nullptr, nullptr};
    std::vector<Part> parts;
    std::unique_ptr<btCollisionShape> compound;
    Build build;
    /// From the object's origin to the centre of mass, which is the origin of Bullet's body.
    Vec3 centre = kZero;
    /// The static solids in here are in Bullet's world.
    std::optional<Extent> neighbourhood;
    Vec3 velocityBeforeStep = kZero, writtenPosition = kZero;
    float gravityShare = 1;
    int depth = 0;
    bool neighboursChanged = false, reshaped = true, teleported = true;
    /// Since the last step the game has changed its transform in a frame; that also changed its position.
    bool touchedInFrame = false, walkedInFrame = false;
    /// Called in each step in which it is awake, when Bullet's body is ready to be simulated.
    std::function<void()> beforeStep;
};

class Dynamics {
public:
    explicit Dynamics(Space& space);
    ~Dynamics();

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    void add(Body& body);
    void remove(Body& body);
    static Mover* moverOf(const Body& body) { return body.mover_; }
    int count() const { return int(byObject_.size()); }
    int awakeCount() const;

    /// Takes in the changes to colliders and bodies, simulates one step and moves the objects.
    void step();
    /// The solids that touch, sorted.
    std::vector<Meeting> contacts() const;

private:
    struct Engine;

    void absorb(Piece& piece);
    Mover* moverAbove(const Object& object) const;
    void disturbAround(const Extent& extent);
    void dropFixture(Piece& piece);
    void leaveWorld(Mover& mover);
    void rebuild(Mover& mover);
    void follow(Mover& mover);
    void prepare(Mover& mover);
    void accelerate(Mover& mover);
    void sweepAhead(Mover& mover);
    void admitNeighbours(Mover& mover);
    void writeBack(Mover& mover);

    Space& space_;
    Vec3 gravity_ = Physics::kEarthGravity;
    std::vector<std::unique_ptr<Mover>> movers_;
    std::unordered_map<const Object*, Mover*> byObject_;
    std::vector<Mover*> awake_;
    /// Last, so that it goes before the bodies it points at.
    std::unique_ptr<Engine> engine_;
};

} // namespace brontar::physics
