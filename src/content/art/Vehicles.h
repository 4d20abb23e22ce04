// Cars, the army's machines and aircraft: each as one merged piece for standing about, or as a rig with moving parts.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

enum class Car { Hatchback, Saloon, Sports, Pickup, Van, OffRoader, Muscle, Police, Taxi, Bus, Truck, Tanker };
inline constexpr int kCarCount = int(Car::Tanker) + 1;
/// The first so many are the private cars.
inline constexpr int kPrivateCarCount = int(Car::Muscle) + 1;

/// As a piece it is parked, with its wheels on.
struct CarArt : Piece {
    MeshPtr body;
    /// Around its hub, with the axle along x.
    MeshPtr wheel;
    float wheelRadius = 0;
    /// Front left, front right, rear left, rear right.
    std::array<Vec3, 4> hubs;
};

inline constexpr int kWhitePaint = 8, kBlackPaint = -1;
/// Any paint number will do; 0 is the kind's own colour. Police cars and taxis keep theirs.
const CarArt& carArt(Car car, int paint = 0);

struct CarRig {
    Object& root;
    const CarArt& art;
    /// "WheelFL", "WheelFR", "WheelRL" and "WheelRR", to be turned about x and steered about y.
    std::array<Ref<Object>, 4> wheels;
};
CarRig placeCar(Object& parent, const CarArt& art, Pose localPose = {}, float scale = 1);

enum class Armour { BattleTank, HeavyTank, TurretGun, Jeep, RocketTruck };
inline constexpr int kArmourCount = int(Armour::RocketTruck) + 1;

/// As a piece it aims straight ahead.
struct ArmourArt : Piece {
    MeshPtr hull, turret, barrel;
    /// Each from the one before.
    Vec3 turretPivot, barrelPivot, muzzle;
};
const ArmourArt& armourArt(Armour armour);

struct ArmourRig {
    Object& root;
    const ArmourArt& art;
    /// "Turret" turns about y, its child "Barrel" about x, and that one's child "Muzzle" is where shots leave, along z.
    Object &turret, &barrel, &muzzle;
};
ArmourRig placeArmour(Object& parent, Armour armour, Pose localPose = {}, float scale = 1);

enum class Aircraft { Gunship, RescueHelicopter, JetFighter, TransportPlane, Airliner };
inline constexpr int kAircraftCount = int(Aircraft::Airliner) + 1;

/// As a piece it stands on the ground with its rotors still.
struct AircraftArt : Piece {
    struct Rotor {
        MeshPtr mesh;
        Vec3 hub, axis;
    };
    MeshPtr body;
    std::vector<Rotor> rotors;
    /// Left and right, where it has weapons.
    std::vector<Vec3> muzzles;
};
const AircraftArt& aircraftArt(Aircraft aircraft);

struct AircraftRig {
    Object& root;
    const AircraftArt& art;
    /// A helicopter's "Rotor" turns about y and its "TailRotor" about x; each "Propeller" turns about z.
    std::vector<Ref<Object>> rotors;
    /// Each named "Muzzle" and facing z.
    std::vector<Ref<Object>> muzzles;
};
/// When `spinning`, each rotor carries a `Spinner`; otherwise turning them is left to the caller.
AircraftRig placeAircraft(Object& parent, Aircraft aircraft, Pose localPose = {}, float scale = 1,
                          bool spinning = true);

} // namespace brontar::art
