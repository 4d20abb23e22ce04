#include "platform/physics/Wheels.h"

#include "platform/physics/inner/Simulation.h"

namespace brontar {
namespace {

using namespace physics;

constexpr float kSpringLength = 0.4f;
/// Of all the springs together, for each kilogram: so every vehicle rides alike.
constexpr float kStiffness = 90, kDamping = 11;
/// How far its weight presses them. The dampers bear a part, since they see the step's gravity as a speed.
constexpr float kSag = -Physics::kEarthGravity.y * (1 - kDamping * Clock::kStepSeconds) / kStiffness;
/// The share of the true leverage that the tyres' grip has to roll the body.
constexpr float kRollInfluence = 0.35f;
/// The cosine of the steepest slope that is ground and not a wall.
constexpr float kSteepestGround = 0.4f;

} // namespace

struct Wheels::Rig final : btVehicleRaycaster {
    Rig(Wheels& wheels, Mover& carried)
        : space(wheels.use<Physics>().simulation().space), mover(carried), layer(wheels.object().layer()),
          vehicle({}, &carried.rigid, this) {
        const float count = float(wheels.list.size());
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = kStiffness / count;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = kDamping / count;
        tuning.m_maxSuspensionForce = BT_LARGE_FLOAT;
        vehicle.setCoordinateSystem(0, 1, 2);
        for (const Wheel& wheel : wheels.list)
            vehicle.addWheel({}, {0, -1, 0}, {-1, 0, 0}, kSpringLength, wheel.radius, tuning, false).m_rollInfluence =
                kRollInfluence;
    }

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        const float reach = from.distance(to);
        const auto hits = space.cast(fromBullet(from), fromBullet(to - from), reach, 0, false, [&](const Piece& piece) {
            return (!piece.mover || piece.mover->build.kinematic) && (space.layersMet(layer) & layerMask(piece.layer));
        });
        if (hits.empty() || hits[0].normal.y < kSteepestGround) return nullptr;
        result.m_hitPointInWorld = toBullet(hits[0].point);
        result.m_hitNormalInWorld = toBullet(hits[0].normal);
        result.m_distFraction = hits[0].distance / reach;
        // Bullet only asks whether this is null.
        return this;
    }

    void simulate(std::vector<Wheel>& wheels) {
        for (int i = 0; i < vehicle.getNumWheels(); ++i) {
            const Wheel& wheel = wheels.at(std::size_t(i));
            btWheelInfo& info = vehicle.getWheelInfo(i);
            info.m_chassisConnectionPointCS = toBullet(wheel.hub + kUp * (kSpringLength - kSag) - mover.centre);
            info.m_steering = wheel.steerDegrees * kDegToRad;
            info.m_frictionSlip = wheel.grip;
        }
        vehicle.updateVehicle(Clock::kStepSeconds);
        for (int i = 0; i < vehicle.getNumWheels(); ++i) {
            const auto& found = vehicle.getWheelInfo(i).m_raycastInfo;
            Wheel& wheel = wheels[std::size_t(i)];
            wheel.grounded = found.m_isInContact;
            wheel.groundNormal = fromBullet(found.m_contactNormalWS);
            wheel.lift = kSpringLength - kSag - found.m_suspensionLength;
        }
    }

    Space& space;
    Mover& mover;
    int layer;
    btRaycastVehicle vehicle;
};

int Wheels::groundedCount() const { return int(std::ranges::count(list, true, &Wheel::grounded)); }

Vec3 Wheels::groundNormal() const {
    Vec3 sum = kZero;
    for (const Wheel& wheel : list)
        if (wheel.grounded) sum += wheel.groundNormal;
    return sum == kZero ? kUp : normalized(sum);
}

void Wheels::onStep() {
    if (!body_) body_ = object().get<Body>();
    // A body that has been off and on again is a new one to Bullet.
    Mover* mover = Dynamics::moverOf(*body_);
    if (!mover || mover->beforeStep || list.empty()) return;
    mover->beforeStep = [self = Ref(*this), rig = std::make_shared<Rig>(*this, *mover)] {
        if (self && self->live() && !rig->mover.build.kinematic) rig->simulate(self->list);
    };
}

void Wheels::onDisable() {
    for (Wheel& wheel : list) wheel.grounded = false;
}

} // namespace brontar
