/*
 * Runs Bullet for the bodies and carries the results back to their objects. step() first hands
 * changed pieces to their owners (absorb), then readies the bodies (prepare), lets Bullet advance
 * once and writes the awake ones back; contacts() reads what touched. A Mover holds the Bullet
 * side of a body, while static solids enter Bullet's world as fixtures only when a body comes near
 * (admitNeighbours). add() and remove() merely note a change, and Bullet's world follows in the
 * next step.
 */
#include "platform/physics/inner/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

namespace brontar::physics {
namespace {

constexpr float kStep = Clock::kStepSeconds;
/// Metres around a body, and seconds of its flight, within which static solids join Bullet's world.
constexpr float kNeighbourhood = 1.5f, kLookAheadSeconds = 0.2f;
/// Solids this near have touched.
constexpr float kTouchGap = 0.01f;
/// A kinematic body that moves faster than this (m/s) was put there, and flings nothing.
constexpr float kTeleportSpeed = 150;
// Metres and radians a second. A body that stays below both for gDeactivationTime may fall asleep.
constexpr float kSleepSpeed = 0.15f, kSleepSpin = 0.3f;
// To Bullet a mass of 0 means a body that cannot be moved, so rebuild() raises anything lower to
// this.
constexpr float kLightestMass = 1e-4f;

/// Bullet's shapes carry their piece. Its filter for a compound's children is a plain function, so each also carries
/// the layers it meets.
void label(btCollisionShape& shape, Piece& piece, const Space& space) {
    shape.setUserPointer(&piece);
    shape.setUserIndex(int(space.layersMet(piece.layer)));
}

bool shapesMayMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* pieceA = static_cast<const Piece*>(a->getUserPointer());
    const auto* pieceB = static_cast<const Piece*>(b->getUserPointer());
    // A compound or an empty shape carries no piece itself. The pair is let through here, and the
    // compound's children are asked about one by one later.
    if (!pieceA || !pieceB) return true;
    return (LayerMask(a->getUserIndex()) & layerMask(pieceB->layer)) && !Space::ignores(*pieceA, *pieceB);
}

btScalar largerBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

void setSurface(btCollisionObject& object, const Collider& collider) {
    // Bullet multiplies the two frictions.
    object.setFriction(std::sqrt(collider.friction()));
    object.setRestitution(collider.bounce());
}

// As factors: frozen on x alone gives {0, 1, 1}, which wipes out the x part of whatever it
// multiplies.
Vec3 freedom(Axes frozen) { return {!frozen.x, !frozen.y, !frozen.z}; }

Extent extentOf(const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    return {fromBullet(low), fromBullet(high)};
}

/// From local places only, so that it stays exactly the same while the body moves as a whole.
Pose placeInBody(const Piece& piece, const Object& body) {
    Pose place;
    // Climbs from the collider to the body, putting each parent's local place in front. A collider
    // at x = 2 under an object at x = 3 with scale 2 comes out at 3 + 2 * 2 = 7.
    for (const Object* at = &piece.collider->object(); at != &body; at = at->parent())
        place = {at->localPosition() + at->localRotation() * (at->localScale() * place.position),
                 at->localRotation() * place.rotation};
    // The climb stops short of the body, so its scale is still to be applied. Its rotation is left
    // out, since Bullet's transform for the body has it.
    place.position = place.position * body.scale() + place.rotation * piece.form.offset();
    return place;
}

Vec3 middleOf(const std::vector<Mover::Part>& parts) {
    // Returned without any arithmetic, so that assemble() finds it exactly equal to the part's
    // place and can do without a compound.
    if (parts.size() == 1) return parts[0].place.position;
    Vec3 sum = kZero;
    float total = 0;
    for (const Mover::Part& part : parts) {
        const Vec3 half = part.piece->form.halfSize();
        // Weighted by the volume of the part's box: half sizes (1, 1, 1) at x = 0 and (2, 1, 1) at
        // x = 3 give (0 * 1 + 3 * 2) / 3 = 2. Parts without volume give the origin.
        sum += part.place.position * (half.x * half.y * half.z);
        total += half.x * half.y * half.z;
    }
    return total > 0 ? sum / total : kZero;
}

/// The part itself where that will do, since compounds are slower.
btCollisionShape* assemble(Mover& mover) {
    if (mover.parts.empty()) return (mover.compound = std::make_unique<btEmptyShape>()).get();
    const Mover::Part& first = mover.parts[0];
    if (mover.parts.size() == 1 && first.place.position == mover.centre && first.place.rotation == kNoRotation)
        return first.shape.get();
    // The false leaves out Bullet's tree over the children. The compound holds bare pointers to
    // their shapes, which mover.parts must keep alive.
    auto compound = std::make_unique<btCompoundShape>(false, int(mover.parts.size()));
    for (const Mover::Part& part : mover.parts)
        compound->addChildShape(toBullet(Pose{part.place.position - mover.centre, part.place.rotation}),
                                part.shape.get());
    return (mover.compound = std::move(compound)).get();
}

Piece* pieceOf(const btCollisionObject& object, int childIndex) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(*shape);
        // An index that names no child, such as -1, falls back to the nearest one that exists.
        shape = compound.getChildShape(std::clamp(childIndex, 0, compound.getNumChildShapes() - 1));
    }
    return static_cast<Piece*>(shape->getUserPointer());
}

// Needs a manifold with at least one contact point, which contacts() sees to.
Meeting meetingOf(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = &manifold.getContactPoint(0);
    bool pressed = false;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Distances are negative where the two overlap, so the smallest is the deepest.
        if (point.getDistance() < deepest->getDistance()) deepest = &point;
        pressed |= point.getAppliedImpulse() > 0;
    }
    Meeting meeting{pieceOf(*manifold.getBody0(), deepest->m_index0), pieceOf(*manifold.getBody1(), deepest->m_index1),
                    fromBullet(deepest->getPositionWorldOnB()), fromBullet(deepest->m_normalWorldOnB)};
    // Puts the older serial first, so that a pair comes out the same whichever way round Bullet
    // holds it. The normal has to turn with the swap.
    if (meeting.a->serial > meeting.b->serial) {
        std::swap(meeting.a, meeting.b);
        meeting.normal = -meeting.normal;
    }
    // By now the solver has changed the velocities, so the speed of the impact must come from
    // those saved in prepare(). Static solids count as still.
    const auto velocityOf = [](const Piece* piece) { return piece->mover ? piece->mover->velocityBeforeStep : kZero; };
    meeting.relativeVelocity = velocityOf(meeting.b) - velocityOf(meeting.a);
    meeting.dormant = !manifold.getBody0()->isActive() && !manifold.getBody1()->isActive();
    // Bullet reports points shortly before surfaces meet. A gap of 0.015 with no impulse is only
    // grazing; a gap of 0.005, or any impulse, is a touch.
    meeting.grazing = !pressed && deepest->getDistance() > kTouchGap;
    return meeting;
}

class Dispatcher final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // While both sides are asleep the pair costs no contact test.
        return (a->isActive() || b->isActive()) && shapesMayMeet(a->getCollisionShape(), b->getCollisionShape());
    }
};

struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto isStatic = [](const btBroadphaseProxy* proxy) {
            return static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
        };
        // Fixtures are never paired with each other. Kinematic bodies do not count as static here,
        // so they still meet fixtures and can raise events.
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(isStatic(a) && isStatic(b));
    }
};

class BulletWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    /// Kinematic velocities are worked out from the objects.
    void saveKinematicState(btScalar) override {}
};

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    // Bullet sets these pools aside at the start and turns to the heap once they are full.
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

} // namespace

// The world holds pointers to the members above it, so it must stay last: built after them and
// destroyed before them.
struct Dynamics::Engine {
    btDefaultCollisionConfiguration configuration{smallPools()};
    Dispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    BulletWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(Space& space) : space_(space), engine_(std::make_unique<Engine>()) {
    // These three are globals of Bullet and hold for all its worlds in the process.
    gCompoundChildShapePairCallback = shapesMayMeet;
    gCalculateCombinedRestitutionCallback = largerBounce;
    gDeactivationTime = 1;
    BulletWorld& world = engine_->world;
    // Each body gets its own share of gravity in `accelerate`.
    world.setGravity({0, 0, 0});
    // Only the boxes of active objects are renewed in a step, which is one reason why follow() has
    // to wake a body that it moves.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&engine_->filter);
    btContactSolverInfo& solving = world.getSolverInfo();
    solving.m_numIterations = 8;
    // Impacts slower than 1 m/s do not bounce, so that things come to rest.
    solving.m_restitutionVelocityThreshold = 1;
    // Most of an overlap is undone in each step, so that a body walked into a wall by its transform stays outside.
    solving.m_erp2 = 0.7f;
    // Overlaps deeper than 5 mm are undone apart from the velocities, so that pushing a body out
    // does not fling it.
    solving.m_splitImpulsePenetrationThreshold = -0.005f;
}

Dynamics::~Dynamics() = default;

void Dynamics::setGravity(Vec3 gravity) {
    if (std::exchange(gravity_, gravity) == gravity) return;
    for (const auto& mover : movers_)
        if (mover->body) mover->body->wake();
}

void Dynamics::add(Body& body) {
    Mover& mover = *movers_.emplace_back(std::make_unique<Mover>());
    mover.body = &body;
    mover.rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    // Movers are held by pointer, so this address stays good while movers_ grows.
    body.mover_ = byObject_[&body.object()] = &mover;
    space_.noteReshapedBelow(body.object());
}

void Dynamics::remove(Body& body) {
    // The mover stays in movers_ without a body until the next step takes it out of Bullet's world
    // and frees it.
    std::exchange(body.mover_, nullptr)->body = nullptr;
    byObject_.erase(&body.object());
    space_.noteReshapedBelow(body.object());
}

int Dynamics::awakeCount() const {
    return int(
        std::ranges::count_if(movers_, [](const auto& mover) { return mover->body && mover->rigid.isActive(); }));
}

void Dynamics::step() {
    // Bodies that are off go first, or each of a whole scene's would be woken by the others.
    for (const auto& mover : movers_)
        if (!mover->body) mover->neighbourhood.reset();
    // absorb() reads the former owner through piece.mover, so this must come before the movers
    // without a body are freed.
    for (Piece* piece : space_.changes())
        if (piece->edited) absorb(*piece);
    for (const auto& mover : movers_)
        if (!mover->body) leaveWorld(*mover);
    std::erase_if(movers_, [](const auto& mover) { return !mover->body; });

    bool anyAwake = false;
    for (const auto& mover : movers_) {
        prepare(*mover);
        anyAwake |= mover->rigid.isActive();
    }
    // With all bodies asleep Bullet is not run at all.
    if (!anyAwake) return;
    // With 0 substeps Bullet takes exactly one step of the length given, and neither splits nor
    // saves up time.
    engine_->world.stepSimulation(kStep, 0);

    awake_.clear();
    for (const auto& mover : movers_) {
        // Their objects lead and Bullet follows, so there is nothing to write back.
        if (mover->build.kinematic) continue;
        if (mover->rigid.isActive()) awake_.push_back(mover.get());
        else mover->body->velocity_ = mover->body->angularVelocity_ = mover->velocityBeforeStep = kZero;
    }
    // Parents first: moving one carries its children along.
    if (!std::ranges::is_sorted(awake_, {}, &Mover::depth)) std::ranges::stable_sort(awake_, {}, &Mover::depth);
    space_.carrying = true;
    for (Mover* mover : awake_) writeBack(*mover);
    space_.refresh();
    space_.carrying = false;
}

Mover* Dynamics::moverAbove(const Object& object) const {
    for (const Object* at = &object; at; at = at->parent())
        if (const auto found = byObject_.find(at); found != byObject_.end()) return found->second;
    return nullptr;
}

// Gives a piece to the nearest body on or above its object, or makes it static if there is none. A
// piece whose collider is gone, or which is a trigger, only leaves its former owner and loses its
// fixture.
void Dynamics::absorb(Piece& piece) {
    Mover* const owner = piece.collider ? moverAbove(piece.collider->object()) : nullptr;
    const bool solid = piece.collider && !piece.trigger;
    Mover* const former = std::exchange(piece.mover, owner);
    piece.stirred |= former != owner;

    if (former && (former != owner || !solid))
        former->reshaped |= std::erase_if(former->parts, [&](const auto& part) { return part.piece == &piece; }) > 0;
    // The fixture has the old form and place. admitNeighbours() makes a new one when a body needs
    // it.
    if (piece.stirred) dropFixture(piece);
    if (!solid) return;
    if (!owner) {
        // dropFixture() has stirred bodies around the old place; this does it for the new one.
        if (piece.stirred) disturbAround(piece.form.extent());
        return;
    }
    // placeInBody() gives the very same numbers while the body moves as a whole, so the exact
    // comparison below spares it a rebuild.
    const Mover::Part now{&piece, placeInBody(piece, owner->body->object()), piece.form.bulletShape()};
    auto part = std::ranges::find(owner->parts, &piece, &Mover::Part::piece);
    if (part == owner->parts.end()) owner->parts.push_back(now);
    else if (part->shape != now.shape || part->place.position != now.place.position ||
             part->place.rotation != now.place.rotation)
        *part = now;
    else return;
    owner->reshaped = true;
}

void Dynamics::disturbAround(const Extent& extent) {
    const Extent padded{extent.low - 0.1f, extent.high + 0.1f};
    for (const auto& mover : movers_) {
        if (!mover->neighbourhood || !intersect(*mover->neighbourhood, padded)) continue;
        // Makes admitNeighbours() search again even if the body has not left its known area. Only
        // bodies whose own box is touched are woken as well.
        mover->neighboursChanged = true;
        const btBroadphaseProxy* proxy = mover->rigid.getBroadphaseHandle();
        if (proxy && intersect({fromBullet(proxy->m_aabbMin), fromBullet(proxy->m_aabbMax)}, padded))
            mover->rigid.activate(true);
    }
}

void Dynamics::dropFixture(Piece& piece) {
    if (!piece.fixture) return;
    // Comes first, while the fixture still has its extent: what rests on it must wake, or it would
    // go on sleeping in the air.
    disturbAround(extentOf(*piece.fixture));
    // The world holds a bare pointer, so the object must leave it before it is destroyed.
    engine_->world.removeCollisionObject(piece.fixture.get());
    piece.fixture.reset();
    piece.fixtureShape.reset();
}

void Dynamics::leaveWorld(Mover& mover) {
    const btBroadphaseProxy* proxy = mover.rigid.getBroadphaseHandle();
    // A new body that is being built for the first time is not in the world yet.
    if (!proxy) return;
    disturbAround({fromBullet(proxy->m_aabbMin), fromBullet(proxy->m_aabbMax)});
    engine_->world.removeRigidBody(&mover.rigid);
}

void Dynamics::rebuild(Mover& mover) {
    leaveWorld(mover);
    const Mover::Build& build = mover.build;
    btRigidBody& rigid = mover.rigid;
    const Vec3 formerCentre = mover.centre;
    mover.centre = build.centreOfMass ? *build.centreOfMass * mover.body->object().scale() : middleOf(mover.parts);
    // Moves the old place to the new centre too. Otherwise follow() would take a mere change of
    // centre for a movement of a kinematic body and give it a velocity.
    rigid.getWorldTransform().getOrigin() +=
        rigid.getWorldTransform().getBasis() * toBullet(mover.centre - formerCentre);

    // For a body these are the sums over its parts, so the broadphase lets through any pair that
    // might matter; shapesMayMeet() decides part by part.
    LayerMask layers = 0, met = 0;
    for (const Mover::Part& part : mover.parts) {
        label(*part.shape, *part.piece, space_);
        layers |= layerMask(part.piece->layer);
        met |= space_.layersMet(part.piece->layer);
    }
    rigid.setCollisionShape(assemble(mover));
    const float mass = build.kinematic ? 0 : std::max(build.mass, kLightestMass);
    // Stands for a body without solids, so that it can still be spun.
    btVector3 inertia(mass, mass, mass);
    if (!mover.parts.empty()) {
        rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
        // Bullet knows one surface for each object, so the first part's friction and bounce count
        // for the whole body.
        setSurface(rigid, *mover.parts[0].piece->collider);
    }
    rigid.setMassProps(mass, inertia);
    // Must come after setMassProps, which marks a body of mass 0 as static; a kinematic one would
    // otherwise keep that mark.
    rigid.setCollisionFlags(build.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setLinearFactor(toBullet(freedom(build.frozenPosition)));
    rigid.setAngularFactor(toBullet(freedom(build.frozenRotation)));
    // Before the body joins, so that its box enters the broadphase at the right place.
    follow(mover);
    engine_->world.addRigidBody(&rigid, int(layers), int(met));
    mover.reshaped = false;
}

void Dynamics::follow(Mover& mover) {
    Body& body = *mover.body;
    const Object& object = body.object();
    const Quat rotation = glm::normalize(object.rotation());
    const btTransform place = toBullet(Pose{object.position() + rotation * mover.centre, rotation});
    // Without a neighbourhood the body has not been through a step with solids yet, so its old
    // place says nothing about its speed.
    if (mover.build.kinematic && mover.neighbourhood) {
        btVector3 velocity, spin;
        btTransformUtil::calculateVelocity(mover.rigid.getWorldTransform(), place, kStep, velocity, spin);
        // From this speed on, the zero set in prepare() stands.
        if (velocity.length() < kTeleportSpeed) {
            body.velocity_ = fromBullet(velocity);
            body.angularVelocity_ = fromBullet(spin);
        }
    }
    mover.walkedInFrame = std::exchange(mover.touchedInFrame, false) && object.localPosition() != mover.writtenPosition;
    mover.rigid.setWorldTransform(place);
    // Also renews the inertia in world axes, which accelerate() reads.
    mover.rigid.setCenterOfMassTransform(place);
    mover.teleported = false;
    body.wake();
    mover.depth = 0;
    for (const Object* above = object.parent(); above; above = above->parent()) ++mover.depth;
}

void Dynamics::prepare(Mover& mover) {
    Body& body = *mover.body;
    btRigidBody& rigid = mover.rigid;
    // follow() fills in the velocity only when the object has moved, so one that stands still must
    // start from zero here.
    if (body.kinematic) body.velocity_ = body.angularVelocity_ = body.force_ = body.angularImpulse_ = kZero;
    const Mover::Build build{body.mass, body.kinematic, body.centreOfMass, body.frozenPosition, body.frozenRotation};
    // Body's fields are public and report no change, so they are compared with those of the last
    // build. rebuild() calls follow() itself.
    if (std::exchange(mover.build, build) != build || mover.reshaped) rebuild(mover);
    else if (mover.teleported) follow(mover);

    const float gravityShare = body.useGravity ? body.gravityScale : 0;
    body.disturbed_ |= std::exchange(mover.gravityShare, gravityShare) != gravityShare;
    // The true matters for kinematic bodies, which Bullet otherwise refuses to activate.
    if (std::exchange(body.disturbed_, false)) rigid.activate(true);
    if (!rigid.isActive()) return;

    if (!body.kinematic) accelerate(mover);
    rigid.setLinearVelocity(toBullet(body.velocity_));
    rigid.setAngularVelocity(toBullet(body.angularVelocity_));
    mover.velocityBeforeStep = body.velocity_;
    // After the velocities are handed over, since what it does to them in Bullet would otherwise
    // be overwritten.
    if (mover.beforeStep) mover.beforeStep();
    if (mover.parts.empty()) return;
    // May shift the body forward, so the neighbours are sought afterwards, around the new place.
    if (body.swept && !body.kinematic) sweepAhead(mover);
    admitNeighbours(mover);
}

void Dynamics::accelerate(Mover& mover) {
    Body& body = *mover.body;
    const btRigidBody& rigid = mover.rigid;
    // Taking the force also clears it, so it acts for one step: 10 on a mass of 2 adds 5 m/s². The
    // angular impulse below is not multiplied by kStep, as addTorque() has done that.
    const Vec3 acceleration = gravity_ * mover.gravityShare + std::exchange(body.force_, kZero) * rigid.getInvMass();
    // The clamp lets a very high drag stop the body but not reverse it.
    Vec3 velocity = (body.velocity_ + acceleration * kStep) * clamp01(1 - body.drag * kStep);
    Vec3 spin = body.angularVelocity_ +
                fromBullet(rigid.getInvInertiaTensorWorld() * toBullet(std::exchange(body.angularImpulse_, kZero)));
    spin = limitLength(spin * clamp01(1 - body.angularDrag * kStep), body.maxSpin);
    // One bad number would spread to every body that this one touches.
    if (!std::isfinite(lengthSquared(velocity) + lengthSquared(spin))) velocity = spin = kZero;
    body.velocity_ = velocity * freedom(body.frozenPosition);
    body.angularVelocity_ = spin * freedom(body.frozenRotation);
}

void Dynamics::sweepAhead(Mover& mover) {
    const Piece& own = *mover.parts[0].piece;
    const Vec3 half = own.form.halfSize(), velocity = mover.body->velocity_;
    const float radius = std::min({half.x, half.y, half.z}), travel = length(velocity) * kStep;
    // With half sizes (0.1, 0.1, 0.5) a step of up to 0.1 m needs no sweep; beyond that a sphere
    // of radius 0.09 looks ahead.
    if (travel <= radius) return;
    btVector3& position = mover.rigid.getWorldTransform().getOrigin();
    // Slightly thinner than the body, so that it arrives touching and ignores what it merely slides along.
    const auto hits =
        space_.cast(fromBullet(position), velocity, travel, radius * 0.9f, false,
                    [&](const Piece& other) { return other.mover != &mover && space_.mayMeet(own, other); });
    // The velocity is kept, so that Bullet itself works out the impact from here.
    if (!hits.empty()) position += toBullet(normalized(velocity) * hits[0].distance);
}

void Dynamics::admitNeighbours(Mover& mover) {
    const Extent now = extentOf(mover.rigid);
    const auto& known = mover.neighbourhood;
    const Extent needed{now.low - 0.2f, now.high + 0.2f};
    // The flag is cleared whichever way this goes.
    if (!std::exchange(mover.neighboursChanged, false) && known && known->contains(needed.low) &&
        known->contains(needed.high))
        return;
    const Vec3 ahead = mover.body->velocity_ * kLookAheadSeconds;
    // A body from x = 0 to 1 that flies at 10 m/s along x gets -1.5 to 4.5. It can go 3.3 m before
    // its margin of 0.2 leaves that and a new search is due.
    mover.neighbourhood = {glm::min(now.low, now.low + ahead) - kNeighbourhood,
                           glm::max(now.high, now.high + ahead) + kNeighbourhood};
    for (Piece* piece : space_.near(*mover.neighbourhood, false)) {
        // Pieces of bodies are in the world through their body, and a fixture made for one body
        // serves the others.
        if (piece->mover || piece->fixture) continue;
        piece->fixtureShape = piece->form.bulletShape();
        label(*piece->fixtureShape, *piece, space_);
        piece->fixture = std::make_unique<btCollisionObject>();
        btCollisionObject& fixture = *piece->fixture;
        fixture.setCollisionShape(piece->fixtureShape.get());
        fixture.setWorldTransform(toBullet(piece->form.pose()));
        // New objects start active, which would make Dispatcher test the contacts of sleeping
        // bodies that rest on this.
        fixture.forceActivationState(ISLAND_SLEEPING);
        setSurface(fixture, *piece->collider);
        engine_->world.addCollisionObject(&fixture, int(layerMask(piece->layer)), int(space_.layersMet(piece->layer)));
    }
}

void Dynamics::writeBack(Mover& mover) {
    Body& body = *mover.body;
    Object& object = body.object();
    body.velocity_ = fromBullet(mover.rigid.getLinearVelocity());
    body.angularVelocity_ = fromBullet(mover.rigid.getAngularVelocity());
    // Bullet's place is that of the centre of mass; the object's origin lies back from it by the
    // turned centre.
    const Pose place = fromBullet(mover.rigid.getWorldTransform());
    // The rotation of a body that cannot turn belongs to the game alone.
    if (body.frozenRotation == kAllAxes) object.setPosition(place.position - object.rotation() * mover.centre);
    else object.setPose({place.position - place.rotation * mover.centre, place.rotation});
    // Setting the place has just raised this through onMoved(), and the next step would take
    // Bullet's own move for a teleport.
    mover.teleported = false;
    mover.writtenPosition = object.localPosition();
    // Game code that moves it on from a blended position would undo part of every step's work.
    if (std::exchange(mover.walkedInFrame, false)) object.skipBlending();
}

std::vector<Meeting> Dynamics::contacts() const {
    std::vector<Meeting> meetings;
    const Dispatcher& dispatcher = engine_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
        if (const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i); manifold.getNumContacts())
            meetings.push_back(meetingOf(manifold));
    // Brings equal keys side by side, as unique needs, and frees the order from that of Bullet's
    // manifolds.
    std::ranges::sort(meetings, {}, &Meeting::key);
    meetings.erase(std::ranges::unique(meetings, {}, &Meeting::key).begin(), meetings.end());
    return meetings;
}

} // namespace brontar::physics
