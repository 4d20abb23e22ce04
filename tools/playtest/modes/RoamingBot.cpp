/*
 * Plays the open world outside missions, whatever the player happens to control. Each frame taps
 * away the windows in its path, refreshes twice a second what is nearest, and then hands over to
 * one routine: monster, car, helicopter or on foot. Walking and driving share the route from
 * junction to junction, and walking, driving and the monster share one Headway that gets them
 * unstuck. Times within a turn count from turnBegan_, which moves on as long as control is
 * changing hands, so each new role starts with a full turn.
 */
#include "playtest/modes/RoamingBot.h"

#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/hub/MainControllerOpenWorld.h"
#include "openworld/onfoot/WeaponEquipScript.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/kit/Car.h"
#include "platform/kit/Traffic.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "playtest/modes/CitySmash.h"
#include "smash/monster/Player_Controller.h"

namespace brontar::playtest {
namespace {

using Hub = MainControllerOpenWorld;

constexpr float kDriveSeconds = 30, kFightSeconds = 25, kStrollSeconds = 7, kLookSeconds = 0.5f;
/// Metres.
constexpr float kFightRange = 30, kGunRange = 60, kDoorRange = 6, kJunctionReached = 9, kBrakingDistance = 28;

float awayFrom(const Object& a, const Object& b) { return length(flat(a.position() - b.position())); }

/// Degrees to the right of where `looker` faces.
float bearing(const Object& looker, Vec3 from, Vec3 goal) {
    return angleDelta(yawOf(looker.forward()), yawOf(goal - from));
}

bool isFoe(const Object& object) {
    return object.hasTag(tags::kEnemy) || object.hasTag(tags::kPolice) || object.hasTag(tags::kPoliceCar);
}

// Only objects tagged as parked cars are asked for their names. Helicopters are left out, so the
// bot does not walk up to one.
bool isDrivable(const Object& object) {
    const auto names = object.hasTag(tags::kParkedCar) ? object.get<CarNames>() : nullptr;
    return names && !isHelicopter(names->CarName);
}

bool isWeapon(const Object& object) { return bool(object.get<CollectableWeapon>()); }

/// Notices when the player has got nowhere for a while, and then asks for a moment's dodge.
class Headway {
public:
    bool dodging(Vec3 position, float now) {
        constexpr float kPatienceSeconds = 1.5f, kDodgeSeconds = 1.3f, kLeastMetres = 1.5f;
        if (now < dodgeUntil_) return true;
        // After a dodge since_ is older than dodgeUntil_, which restarts the clock even if the
        // player has hardly moved. Without that a second dodge would follow at once, with no time
        // to try the straight way.
        if (distance(position, lastPlace_) > kLeastMetres || since_ < dodgeUntil_) {
            lastPlace_ = position;
            since_ = now;
        }
        if (now - since_ > kPatienceSeconds) {
            dodgeUntil_ = now + kDodgeSeconds;
            // Counted before the dodge begins, so side() gives 1, -1, -1, 1, 1 over the first five
            // dodges.
            ++dodges_;
        }
        return false;
    }
    /// Two tries to one side, then two to the other.
    float side() const { return dodges_ / 2 % 2 ? -1 : 1; }

private:
    Vec3 lastPlace_ = kZero;
    float since_ = 0, dodgeUntil_ = 0;
    int dodges_ = 0;
};

class RoamingBot : public Bot {
public:
    // The first turn counts from the bot's making. Counted from 0, it could be over before a bot
    // made late has begun to fight.
    explicit RoamingBot(float now) : turnBegan_(now) {}

    Outcome think(World& world, Fingers& fingers) override {
        const Hub& hub = *Hub::instance;
        if (hub.wastedPanel->active()) return Outcome::Lost;
        for (const char* button :
             {"MainControllerOpenWorld.JumpFromPlane", "MainControllerOpenWorld.DeclineMission",
              "MainControllerOpenWorld.AdCall", "MainControllerOpenWorld.Resume_btn", "ClosePhone"})
            fingers.tryTap(button);

        now_ = world.clock().time();
        if (now_ >= nextLook_) lookAround(world, hub.controlled());
        if (hub.handingOver) {
            fingers.releaseAll();
            turnBegan_ = now_;
            // The new role may begin elsewhere, so the next junction is sought afresh from there.
            heading_ = -1;
        } else if (Hub::BrontarMode) rampage(fingers);
        else if (hub.carControl) drive(world, *hub.carControl, fingers);
        else if (hub.heliModel) fly(fingers);
        else if (hub.OnFootPlayer->active()) walk(*hub.OnFootPlayer, fingers);
        return Outcome::Playing;
    }

private:
    void lookAround(World& world, const Object& self) {
        nextLook_ = now_ + kLookSeconds;
        // Cleared first, so that things which have gone since the last look are forgotten. Each
        // object counts as one kind at most: a foe before a vehicle, a vehicle before a weapon.
        foe_ = vehicle_ = weapon_ = nullptr;
        world.forEachActive([&](Object& seen) {
            Ref<Object>* nearest = isFoe(seen)        ? &foe_
                                   : isDrivable(seen) ? &vehicle_
                                   : isWeapon(seen)   ? &weapon_
                                                      : nullptr;
            if (nearest && (!*nearest || awayFrom(seen, self) < awayFrom(**nearest, self))) *nearest = seen;
        });
    }

    void walk(const Object& hero, Fingers& fingers) {
        const WeaponEquipScript& arms = *WeaponEquipScript::instance;
        if (!arms.isEquipped) fingers.tryTap("WeaponEquipScript.EquipWeaponFunction");
        // Fighting ends 25 seconds into the turn even with foes about, or he might never get to a
        // vehicle.
        const bool fights = foe_ && awayFrom(*foe_, hero) < kFightRange && now_ - turnBegan_ < kFightSeconds;
        fingers.hold("CharacterPad.pressAttack", fights);
        if (fights) {
            face(hero, *foe_, fingers);
            // Unarmed he has to close in; armed he lets go of the stick and shoots from where he
            // stands.
            if (!arms.isEquipped) walkTo(hero, foe_->position(), fingers);
            else fingers.hold("Stick", false);
        } else if (arms.collectedWeapons.empty() && weapon_ && awayFrom(*weapon_, hero) < kGunRange)
            walkTo(hero, weapon_->position(), fingers);
        else if (hasDriven_ && now_ - turnBegan_ < kStrollSeconds)
            walkTo(hero, nextJunction(hero.world(), hero.position()), fingers);
        else if (vehicle_ && (awayFrom(*vehicle_, hero) > kDoorRange || !fingers.tryTap("CarEnterBtn")))
            walkTo(hero, vehicle_->position(), fingers);
    }

    /// He aims where the camera looks, and a swipe over the open screen turns that.
    static void face(const Object& hero, const Object& target, Fingers& fingers) {
        constexpr float kPixelsPerDegree = 1, kLongestSwipe = 40;
        const float turn = bearing(Camera::main(hero.world())->object(), hero.position(), target.position());
        fingers.swipe({std::clamp(turn * kPixelsPerDegree, -kLongestSwipe, kLongestSwipe), 0});
    }

    void walkTo(const Object& hero, Vec3 goal, Fingers& fingers) {
        // The stick works relative to the camera, not to the hero. A goal straight ahead of the
        // camera gives (0, 1), one at 90 degrees to the right gives (1, 0). A dodge adds 100
        // degrees, which leads sideways and slightly back.
        float turn = bearing(Camera::main(hero.world())->object(), hero.position(), goal);
        if (headway_.dodging(hero.position(), now_)) turn += 100 * headway_.side();
        fingers.tryDrag("Stick", {std::sin(turn * kDegToRad), std::cos(turn * kDegToRad)});
    }

    void drive(World& world, const kit::Car& car, Fingers& fingers) {
        const Object& self = car.object();
        hasDriven_ = true;
        // When the exit button does not take the tap, it drives on and tries again in the next
        // frame.
        if (now_ - turnBegan_ > kDriveSeconds && fingers.tryTap("CarExitBtn")) return;
        const Vec3 goal = nextJunction(world, self.position());
        const float turn = bearing(self, self.position(), goal), steer = std::clamp(turn / 25, -1.0f, 1.0f);
        // Near a junction or in a sharp turn it keeps to a speed of about 12, braking above and
        // pushing gently below. Elsewhere it holds a steady 0.7.
        const bool careful = std::abs(turn) > 20 || distance(goal, self.position()) < kBrakingDistance;
        const float throttle = !careful ? 0.7f : car.forwardSpeed() > 12 ? -1 : 0.42f;
        const bool stuck = headway_.dodging(self.position(), now_);
        // When stuck it backs off with the wheel hard over, and side() changes the direction if
        // that does not help.
        fingers.tryDrag("Stick", stuck ? Vec2(headway_.side(), -1) : Vec2(steer, throttle));

        const auto inSights = [&](const Ref<Object>& target) {
            return target && awayFrom(*target, self) < kGunRange &&
                   std::abs(bearing(self, self.position(), target->position())) < 12;
        };
        // Parked vehicles in front are shot at as well as foes, but rockets are kept for foes.
        fingers.hold("MainControllerOpenWorld.ShootBoolFire", inSights(foe_) || inSights(vehicle_));
        if (inSights(foe_)) fingers.tryTap("MainControllerOpenWorld.ShootRocket");
    }

    /// The nearest at first; after that any neighbour but the one it came from.
    Vec3 nextJunction(World& world, Vec3 position) {
        if (!traffic_) traffic_ = world.first<kit::Traffic>();
        const auto& junctions = traffic_->roads.junctions();
        const auto away = [&](const auto& junction) { return length(flat(junction.position - position)); };
        // A heading below 0 means that none is chosen yet.
        if (heading_ < 0) heading_ = int(std::ranges::min_element(junctions, {}, away) - junctions.begin());
        const auto& ahead = junctions.at(std::size_t(heading_));
        if (away(ahead) < kJunctionReached) {
            std::vector<int> ways = ahead.neighbours;
            // At a dead end the way back is the only one and has to stay, or there would be
            // nothing to pick from.
            if (ways.size() > 1) std::erase(ways, cameFrom_);
            // Coming from 2 to junction 4 with neighbours 2, 5 and 7, it picks 5 or 7 and
            // remembers 4. The position returned below is still that of 4; the new goal counts
            // from the next call.
            cameFrom_ = std::exchange(heading_, whim_.pick(ways));
        }
        return ahead.position;
    }

    /// Round and round, low over the roofs, firing.
    void fly(Fingers& fingers) const {
        fingers.tryDrag("HeliSlider", {1, 0});
        // It leans sideways for two seconds out of every eight and flies straight on for the other
        // six.
        fingers.tryDrag("HeliStick", {std::fmod(now_, 8.0f) < 2 ? 0.5f : 0, 0.6f});
        fingers.hold("WeoponControlScript.ShootBoolFire", foe_ != nullptr);
    }

    /// The monster smashes whatever it walks into. Held up by a car that waits for it to pass, it turns aside.
    void rampage(Fingers& fingers) {
        constexpr float kSearchRadius = 120, kDodgeDegrees = 100;
        if (!Player_Controller::instance) return; // The portal's timeline is still playing.
        const Object& monster = Player_Controller::instance->object();
        const auto standing = monster.world().use<Physics>().overlapSphere(monster.position(), kSearchRadius,
                                                                           {layerMask(layers::kBuildings)});
        const auto nearest = std::ranges::min_element(
            standing, {}, [&](const Ref<Collider>& each) { return awayFrom(each->object(), monster); });
        if (nearest == standing.end()) return;
        Vec3 way = (*nearest)->object().position() - monster.position();
        // The way is turned but keeps its length, so steerMonster() judges the turning circle by
        // the building's true distance.
        if (headway_.dodging(monster.position(), now_)) way = aroundAxis(kUp, kDodgeDegrees * headway_.side()) * way;
        steerMonster(monster, monster.position() + way, fingers);
    }

    Ref<Object> foe_, vehicle_, weapon_;
    Ref<kit::Traffic> traffic_;
    Headway headway_;
    Random whim_;
    float now_ = 0, nextLook_ = 0, turnBegan_;
    bool hasDriven_ = false;
    int heading_ = -1, cameFrom_ = -1;
};

} // namespace

std::unique_ptr<Bot> makeRoamingBot(World& world) { return std::make_unique<RoamingBot>(world.clock().time()); }

} // namespace brontar::playtest
