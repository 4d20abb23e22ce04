/*
 * Registers the templates from which vehicles are built, without building any. Cars and tanks get
 * two each: a parked one, which is a model with a collider, hit points and a body, and a driven
 * one under the bare name, with engine, camera, weapons and dashboard. Parked vehicles are given a
 * wreck template to end as. The builders run long after registration and refer to art pieces and
 * table rows, so those must last as long as the world's resources do.
 */
#include "content/scenes/openworld/VehicleTemplates.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Tracks.h"
#include "content/art/Vehicles.h"
#include "content/art/city/Modeller.h"
#include "content/scenes/openworld/Ammunition.h"
#include "content/sounds/Banks.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/combat/Damage.h"
#include "openworld/combat/DamageManager.h"
#include "openworld/hub/Scenery.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/missions/CarArrow.h"
#include "openworld/missions/banana_trigger.h"
#include "openworld/police/WantedCaller.h"
#include "openworld/vehicles/CarNames.h"
#include "openworld/vehicles/Dashboard.h"
#include "platform/audio/SoundSource.h"
#include "platform/kit/Car.h"
#include "platform/kit/Tank.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace brontar::openworld {
namespace {

// The tank's figure weighs only the parked one, as addTrackedCar is given no mass. The car's
// figure also weighs every wreck, whatever the vehicle was.
constexpr float kCarKilograms = 1200, kHelicopterKilograms = 2500, kTankKilograms = 20000;
constexpr float kWreckPoints = 20, kWreckSeconds = 25;

// The name is the resource name of the driven car and the key that vehicleArt looks up, so it must
// be unique and match the names used for parking.
struct CarKind {
    const char* name;
    art::Car shape;
    int paint;
    /// Metres a second, and a second squared.
    float topSpeed, acceleration;
};

// The driven cars' builders keep references to these rows, which is why the table has to live at
// namespace scope. Rows may share a shape: BlueCar02 and WhiteCar are the same saloon in different
// paint.
constexpr CarKind kCars[] = {
    {"PolicCar01", art::Car::Police, 0, 33, 13},
    {"RedCar", art::Car::Sports, 0, 38, 15},
    {"BlueCar02", art::Car::Saloon, 0, 30, 11},
    {"YellowCar", art::Car::OffRoader, 0, 27, 12},
    {"WhiteCar", art::Car::Saloon, art::kWhitePaint, 30, 11},
    {"GreenCar", art::Car::Hatchback, 0, 26, 12},
    {"BlackCar", art::Car::Muscle, art::kBlackPaint, 35, 14},
};

// Any name but Tank01 gives the heavy tank, so check that it is a tank before asking.
art::Armour armourOf(std::string_view tank) {
    return tank == "Tank01" ? art::Armour::BattleTank : art::Armour::HeavyTank;
}

void addParked(World& world, const std::string& name, float kilograms) {
    const art::Piece& piece = vehicleArt(name);
    // The name is copied because the parameter may be gone when the builder runs; the piece is
    // held by reference and has to last.
    const auto build = [name, &piece, kilograms](Object& root) {
        art::addModel(root, piece);
        makeWreckable(root, piece, tags::kParkedCar);
        // The centre of mass sits a fifth of the way up, 0.3 for a vehicle 1.5 high, so that a
        // knock is less likely to tip it over.
        root.add<Body>(kilograms).centreOfMass = kUp * piece.size.y * 0.2f;
        root.add<CarNames>(name);
    };
    world.addResource(parkedPath(name), {"Parked" + name, build});
}

/// The children that the rules find by their places. The second is left for the model.
void addFittings(Object& root, Vec3 size) {
    // The order of these calls matters: the doorstep is moved to its index explicitly, but the
    // others keep the places in which they are created, and the gun and rockets are later fetched
    // by index. A child inserted between them would shift those that follow.
    root.create("Doorstep", {-size.x / 2 - 0.9f, 0.15f, 0}).setSiblingIndex(vehicleChild::kDoorstep);
    root.create("Roof", kUp * size.y);
    root.create("Bonnet", {0, size.y * 0.6f, size.z / 2});
    root.create("Boot", {0, size.y * 0.6f, -size.z / 2});
    root.create("Engine");
    root.create("Gun", {0, size.y * 0.65f, size.z / 2});
    root.create("Rockets", {0, size.y * 0.8f, size.z / 2});
    // Nine units beyond the nose: for a vehicle 4 long, 11 from its centre.
    root.create("Delivery", {0, 1, size.z / 2 + 9});
}

// Shared by cars and tanks. The fittings must be there before the engine sound and the machine
// gun, which are attached to them.
void makeDrivable(kit::Car& car, Vec3 size, const SoundClip& engine) {
    Object& root = car.object();
    root.tag = tags::kDrivenVehicle;
    root.setLayerWithChildren(layers::kVehicles);
    addFittings(root, size);
    car.engineSound = sounds::addLoop(*root.findChild("Engine"), engine, 0.3f);
    // Far enough back to show the road over its roof.
    car.cameraDistance += size.y * 0.9f;
    car.cameraHeight += 1.2f;
    car.crashSound = sounds::kCarCrash;
    root.add<Dashboard>();
    root.add<banana_trigger>();
    root.add<CarArrow>().ArrowParent = root.create("ArrowParent", {0, size.y + 2.2f, 0.5f});
    addMachineGun(root.child(vehicleChild::kGun));
}

/// In water, floats take the place of the wheels.
void addFloats(Object& root, const art::CarRig& rig) {
    static const MeshPtr kFloat =
        art::Modeller().paint(art::palette::kOrange).ellipsoid(kZero, {0.4f, 0.4f, 0.8f}, 6).build();
    // The wheels are gathered under one parent and a float is placed at each wheel's position
    // under another, so that swapping them takes just two switches. The wheels keep their local
    // place when moved, which is why the position read afterwards is still right.
    auto& water = root.add<WaterCheckScript>();
    water.OriginalTyre = rig.root.create("Tyres");
    water.DummyTyre = rig.root.create("Floats");
    water.DummyTyre->setActive(false);
    for (const auto& wheel : rig.wheels) {
        wheel->setParent(water.OriginalTyre.get(), Object::Keep::LocalPlace);
        art::place(*water.DummyTyre, {.name = "Float", .mesh = kFloat}, {wheel->localPosition()});
    }
}

// The order is fixed: addCar needs the placed wheels, and makeDrivable creates the Boot and
// Rockets children used at the end.
void buildCar(Object& root, const CarKind& kind) {
    const art::CarRig rig = art::placeCar(root, art::carArt(kind.shape, kind.paint));
    kit::Car& car = kit::addCar(root, {rig.art.size, rig.art.wheelRadius, rig.art.hubs, rig.wheels, kCarKilograms});
    car.topSpeed = kind.topSpeed;
    car.acceleration = kind.acceleration;
    makeDrivable(car, rig.art.size, sounds::kCarEngine);
    addFloats(root, rig);
    // Starts at zero volume, so the loop is silent until something raises it.
    car.skidSound = sounds::addLoop(*root.findChild("Boot"), sounds::kSkid, 0);
    addRocketTube(root.child(vehicleChild::kRockets));
}

void addRollingTreads(Object& root, const art::ArmourRig& rig) {
    Model& treads = art::addTreads(rig.root, rig.art.size);
    auto& chain = treads.object().add<TankChainAnimation>();
    chain.tankRigidbody = root.get<Body>();
    // Both sides share one material, so the two tracks always roll alike, even in a turn.
    chain.leftChainMat = chain.rightChainMat = treads.material;
}

/// The cannon takes the place of a car's rockets, and the machine gun turns with it.
void buildTank(Object& root, art::Armour kind) {
    const art::ArmourRig rig = art::placeArmour(root, kind);
    kit::Car& hull = kit::addTrackedCar(root, rig.art.size);
    makeDrivable(hull, rig.art.size, sounds::kTankEngine);
    // makeDrivable has already put the machine gun on the hull; giving it the turret's muzzle is
    // what makes its shots follow the turret.
    root.child(vehicleChild::kGun).get<kit::Launcher>()->muzzles = {rig.muzzle};
    Object& cannon = root.child(vehicleChild::kRockets);
    addCannon(cannon).muzzles = {rig.muzzle};
    kit::Tank& tank = root.add<kit::Tank>();
    tank.turret = rig.turret;
    tank.barrel = rig.barrel;
    tank.barrelExit = cannon;
    addRollingTreads(root, rig);
}

} // namespace

// Used for parked vehicles here, and open to other files. The box, the hit points and the wreck
// all derive from the same piece.
void makeWreckable(Object& root, const art::Piece& piece, const char* tag) {
    root.setLayer(layers::kVehicles).tag = tag;
    root.add<Collider>(Shape::standingBox(piece.size));
    DamageManager& health = root.add<DamageManager>();
    health.HitSound = {sounds::kBulletHit};
    health.Effect = burningWreck(piece);
    root.add<WantedCaller>(kWreckPoints);
}

// Returns only the recipe; the wreck is built when the template is used. It takes its own shape
// from the wreck's piece, while blast and fire are scaled by the intact vehicle.
Template burningWreck(const art::Piece& vehicle) {
    return {"Wreck", [&vehicle](Object& root) {
                const art::Piece& wreck = art::wreckOf(vehicle);
                root.setLayer(layers::kDebris);
                art::addModel(root, wreck);
                root.add<Collider>(Shape::standingBox(wreck.size));
                Body& body = root.add<Body>(kCarKilograms);
                // Heavy at the bottom and slow to spin, so that a blast does not stand it on its end.
                body.centreOfMass = kZero;
                body.maxSpin = 1;
                // Thrown upwards with a slow roll about its length. The roll of 0.8 is under the
                // spin limit of 1 set above, so it is not cut down.
                body.setVelocity(kUp * 6.0f);
                body.setAngularVelocity(root.forward() * 0.8f);
                root.add<ExplosionNew>();
                art::explosion(vehicle.size.z * 1.6f).build(root.create("Blast", kUp));
                Object& fire = root.create("Fire", kUp * wreck.size.y * 0.6f);
                art::fire(vehicle.size.x * 0.8f).build(fire);
                fire.add<particleController>();
                root.destroy(kWreckSeconds);
            }};
}

// Tanks and helicopters are recognised first and cars are then looked up by name. An unknown car
// name throws, so a misspelling shows up when resources are registered, not as an invisible
// vehicle.
const art::Piece& vehicleArt(std::string_view name) {
    if (isTank(name)) return art::armourArt(armourOf(name));
    if (isHelicopter(name))
        return art::aircraftArt(name == "Heli01" ? art::Aircraft::Gunship : art::Aircraft::RescueHelicopter);
    for (const CarKind& kind : kCars)
        if (name == kind.name) return art::carArt(kind.shape, kind.paint);
    throw std::out_of_range("no vehicle is named " + std::string(name));
}

void addVehicleResources(World& world) {
    for (const CarKind& kind : kCars) {
        addParked(world, kind.name, kCarKilograms);
        world.addResource(kind.name, {kind.name, [&kind](Object& root) { buildCar(root, kind); }});
    }
    for (const char* name : {"Tank01", "Tank02"}) {
        addParked(world, name, kTankKilograms);
        // The name is captured by value, since the loop variable is gone by the time the builder
        // runs; the literal it points to remains.
        world.addResource(name, {name, [name](Object& root) { buildTank(root, armourOf(name)); }});
    }
    for (const char* name : {"Heli01", "Heli02"}) addParked(world, name, kHelicopterKilograms);
}

} // namespace brontar::openworld
