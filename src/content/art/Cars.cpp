/*
 * Models the road vehicles from a table of proportions and places them with separate wheels.
 * designCar lofts a shell, sets a cabin on it, and adds load and trim, all into one Modeller. It
 * builds that once without wheels and once with them, and adds a much simpler mesh for the
 * distance. carArt reduces the paint number to a valid one before it looks in the cache, and
 * placeCar combines the wheelless body with four wheel objects at the hubs.
 */
#include "content/art/Cache.h"
#include "content/art/Vehicles.h"
#include "content/art/city/Modeller.h"

namespace brontar::art {
namespace {

using namespace palette;

// kFarFrom serves twice: the car changes to its far mesh there, and the separate wheels stop being
// drawn there.
constexpr float kFarFrom = 65, kTyreWidth = 0.36f;

/// In metres. The cabin is given by the z of its ends, at its base and at its roof.
struct CarShape {
    const char* name;
    Color paint;
    // Waist and roof are heights above the ground, not sizes: the waist is where the cabin begins.
    float length, width, wheelRadius, waist, roof;
    // x is the rear end and y the front end, both as z coordinates.
    Vec2 cabinBase, cabinRoof;
    /// How far the bonnet falls towards the nose.
    float noseDrop = 0.15f;
};

// Indexed by the value of Car, so the rows have to follow the order of that enum.
constexpr CarShape kShapes[] = {
    {"Hatchback", kLime, 3.8f, 1.9f, 0.4f, 1.0f, 1.75f, {-1.75f, 0.9f}, {-1.45f, 0.3f}},
    {"Saloon", kCobalt, 4.7f, 2, 0.41f, 1.0f, 1.68f, {-1.55f, 1.05f}, {-1.05f, 0.4f}},
    {"SportsCar", kCherry, 4.6f, 2.1f, 0.38f, 0.93f, 1.4f, {-1.6f, 0.95f}, {-0.7f, 0.05f}, 0.24f},
    {"Pickup", kOrange, 5.1f, 2.1f, 0.5f, 1.25f, 2.0f, {-0.55f, 1.3f}, {-0.45f, 0.8f}, 0.08f},
    {"Van", kTeal, 4.9f, 2.1f, 0.43f, 1.3f, 2.3f, {-2.35f, 2.0f}, {-2.25f, 1.45f}},
    {"OffRoader", kSunflower, 4.3f, 2.1f, 0.58f, 1.4f, 2.2f, {-2.0f, 0.8f}, {-1.9f, 0.5f}, 0.05f},
    {"MuscleCar", kViolet, 5, 2.1f, 0.45f, 1.02f, 1.56f, {-1.9f, 0.5f}, {-1.1f, -0.05f}, 0.06f},
    {"PoliceCar", kNavy, 4.8f, 2, 0.41f, 1.0f, 1.68f, {-1.55f, 1.05f}, {-1.05f, 0.4f}},
    {"Taxi", kSunflower, 4.7f, 2, 0.41f, 1.02f, 1.76f, {-1.55f, 1.05f}, {-1.15f, 0.5f}},
    {"Bus", kCherry, 9.5f, 2.5f, 0.55f, 1.6f, 3.0f, {-4.7f, 4.7f}, {-4.6f, 4.5f}, 0},
    {"Truck", kCobalt, 7.6f, 2.4f, 0.55f, 1.45f, 2.7f, {1.7f, 3.7f}, {1.7f, 3.35f}, 0},
    {"Tanker", kCherry, 8.2f, 2.4f, 0.55f, 1.45f, 2.6f, {1.5f, 3.1f}, {1.5f, 2.8f}, 0.1f},
};
// Catches a missing or an extra row, but not two rows in the wrong order.
static_assert(std::size(kShapes) == kCarCount);

float middle(Vec2 ends) { return (ends.x + ends.y) / 2; }
float span(Vec2 ends) { return ends.y - ends.x; }
float sillOf(const CarShape& shape) { return shape.wheelRadius * 0.7f; }
Color cabinPaint(Car car, Color paint) {
    return car == Car::Police || car == Car::Van || car == Car::Bus ? kSnow : paint;
}

// Lofts the body through four cross-sections from tail to nose. A section runs from the right sill
// over the top to the left sill, with bevelled shoulders. The end sections are 0.12 narrower on
// either side, which rounds the corners in plan.
void addShell(Modeller& m, const CarShape& shape, Color paint) {
    constexpr float kShoulder = 0.16f, kCorner = 0.12f;
    const float sill = sillOf(shape), end = shape.length / 2;
    const auto section = [&](float z, float top, float narrowing) {
        const float x = shape.width / 2 - 0.06f - narrowing;
        return LoftRing{{{x, sill, z},
                         {x, top - kShoulder, z},
                         {x - kShoulder, top, z},
                         {kShoulder - x, top, z},
                         {-x, top - kShoulder, z},
                         {-x, sill, z}}};
    };
    // A tail falls by 0.08 at most. The hatchback, with a waist of 1.0, gets a nose at 0.85 and a
    // tail at 0.92; the bus has no drop, so both stay at its waist.
    const float nose = shape.waist - shape.noseDrop, tail = shape.waist - std::min(shape.noseDrop, 0.08f);
    m.paint(paint).loft({section(-end, tail, kCorner), section(0.5f - end, shape.waist, 0),
                         section(std::min(shape.cabinBase.y, end - 0.3f), shape.waist, 0),
                         section(end, nose, kCorner)});
    const auto addEnd = [&](Picture face, float z, float top) {
        // The face fits between sill and top but grows no higher than 0.62. The hatchback's nose
        // gives 0.85 - 0.28 - 0.06 = 0.51.
        const float height = std::min(top - sill - 0.06f, 0.62f);
        m.wear(face).plate({0, sill + height / 2, z}, {shape.width - 0.45f, height}, z > 0 ? 0 : 180);
    };
    addEnd(Picture::CarNose, end + 0.02f, nose);
    addEnd(Picture::CarTail, -end - 0.02f, tail);
}

/// What a lorry carries, which also shows from far away.
void addLoad(Modeller& m, Car car, const CarShape& shape, int variant) {
    if (car == Car::Truck) {
        m.wear(Picture::Ribs, 0, kSnow).block({0, shape.waist, -1.15f}, {2.5f, 2.1f, 5.3f});
        // The plates stand 2.56 apart around a box 2.5 wide, so either one clears the side by
        // 0.03.
        m.wear(Picture::Advert, variant).plates({0, shape.waist + 1.05f, -1.15f}, {3.8f, 1.8f}, 2.56f, 90);
    } else if (car == Car::Tanker) {
        const auto hoop = [&](float z, float radius) { return TubePoint{{0, shape.waist + 0.85f, z}, radius, 0.85f}; };
        m.paint(kSnow).tube({hoop(-4.1f, 0.7f), hoop(-3.7f, 1.25f), hoop(0.9f, 1.25f), hoop(1.3f, 0.7f)}, 8);
        m.wear(Picture::Sign, kFuelSign).plates({0, shape.waist + 0.85f, -1.4f}, {3, 0.8f}, 2.36f, 90);
    }
}

void addTrim(Modeller& m, Car car, const CarShape& shape, Color paint) {
    const Vec3 roof(0, shape.roof, middle(shape.cabinRoof));
    const float tail = -shape.length / 2;
    switch (car) {
    case Car::Hatchback: m.paint(kSnow).ground(roof + kUp * 0.02f, {1.25f, 1.55f}); break;
    case Car::Sports:
        m.paint(kCharcoal).box({0, 1.2f, tail + 0.25f}, {2, 0.07f, 0.45f});
        m.plates({0, 1, tail + 0.25f}, {0.3f, 0.4f}, 1.3f, 90);
        break;
    case Car::Pickup:
        m.paint(paint.shaded(0.4f)).ground({0, shape.waist + 0.02f, -1.45f}, {1.5f, 1.6f});
        m.wear(Picture::Planks, 0, kWood).block({0.2f, shape.waist, -1.4f}, {0.9f, 0.55f, 0.9f});
        break;
    case Car::OffRoader:
        // The quarter turn lays the axle along the car, so the spare wheel lies flat against the
        // tail.
        m.at({0, 1.3f, tail - 0.12f}, {0, 90, 0}, [&] { m.axle(kZero, 0.45f, 0.3f, 6); });
        m.paint(kGunmetal).block(roof, {1.3f, 0.16f, 1.8f}).lamp().plate(roof + Vec3(0, 0.1f, 0.93f), {1.2f, 0.18f});
        break;
    case Car::Muscle:
        // The last paint call sets the colour for the stripes in the loop below.
        m.paint(kSteel).block({0, 0.95f, 1.3f}, {0.6f, 0.3f, 0.8f}).paint(kSnow);
        for (float x : {-0.25f, 0.25f}) m.ground(roof + Vec3(x, 0.02f, 0), {0.28f, span(shape.cabinRoof)});
        break;
    case Car::Police:
        m.neon(kCherry)
            .block(roof - kRight * 0.3f, {0.6f, 0.2f, 0.35f})
            .neon(kCobalt)
            .block(roof + kRight * 0.3f, {0.6f, 0.2f, 0.35f});
        // Layers step outwards to avoid shared planes: on this car, 2 wide, the shell measures
        // 1.88, this panel 1.91 and the sign 1.95.
        m.paint(kSnow).plates({0, 0.57f, 0}, {1.9f, 0.54f}, shape.width - 0.09f, 90);
        m.wear(Picture::Sign, kPoliceSign).plates({0, 0.6f, 0}, {1.4f, 0.38f}, shape.width - 0.05f, 90);
        break;
    case Car::Taxi:
        m.wear(Picture::Sign, kTaxiSign).taperedBox(roof, {1, 0.4f}, {1, 0}, 0.35f, {0, 0}, kSideFaces);
        m.wear(Picture::Hazard).plates({0, 0.72f, 0}, {1.9f, 0.22f}, shape.width - 0.08f, 90);
        break;
    case Car::Bus:
        m.paint(paint).block(roof, {1.5f, 0.25f, 4});
        m.wear(Picture::Advert, 1).plates({0, 0.95f, 0}, {2.4f, 0.95f}, shape.width - 0.08f, 90);
        break;
    default: break;
    }
}

MeshPtr modelFar(Car car, const CarShape& shape, Color paint, int variant) {
    const float sill = sillOf(shape);
    const Vec2 top(shape.width - 0.6f, span(shape.cabinRoof));
    Modeller m;
    // A dark strip along either side stands in for the wheels.
    m.paint(kCharcoal).block(kZero, {shape.width - 0.1f, sill, shape.length * 0.75f}, kLeftFace | kRightFace);
    m.paint(paint).block(kUp * sill, {shape.width - 0.1f, shape.waist - sill, shape.length});
    m.wear(Picture::Glazing, kOnePane)
        .taperedBox({0, shape.waist, middle(shape.cabinBase)}, {shape.width - 0.4f, span(shape.cabinBase)}, top,
                    shape.roof - shape.waist, {0, middle(shape.cabinRoof) - middle(shape.cabinBase)}, kSideFaces);
    m.paint(cabinPaint(car, paint)).ground({0, shape.roof, middle(shape.cabinRoof)}, top);
    addLoad(m, car, shape, variant);
    return m.build();
}

CarArt designCar(Car car, int variant) {
    const CarShape& shape = kShapes[std::size_t(car)];
    const Color paint = variant == 0 ? shape.paint : variant == kBlackPaint ? kCharcoal : cycle(kBrights, variant - 1);
    Modeller m;
    addShell(m, shape, paint);
    m.paint(cabinPaint(car, paint));
    // The cabin starts 0.03 below the waist to leave no gap, and is 0.03 taller to make up for it,
    // so it still ends at shape.roof.
    m.cabin({0, shape.waist - 0.03f, middle(shape.cabinBase)}, {shape.width - 0.4f, span(shape.cabinBase)},
            {shape.width - 0.6f, span(shape.cabinRoof)}, shape.roof - shape.waist + 0.03f,
            middle(shape.cabinRoof) - middle(shape.cabinBase), car == Car::Bus ? kManyPanes : kTwoPanes);
    addLoad(m, car, shape, variant);
    addTrim(m, car, shape, paint);
    // Has to be built before the axles are added: the same Modeller goes on to make the complete
    // mesh.
    const MeshPtr body = m.build();

    // For a width of 1.9, x is 0.77 + 0.03 = 0.8, so the tyre's outer face lies at 0.98, 0.03
    // beyond the body.
    const Vec3 hub((shape.width - kTyreWidth) / 2 + 0.03f, shape.wheelRadius, shape.length * 0.31f);
    for (float z : {hub.z, -hub.z}) m.axle({0, hub.y, z}, shape.wheelRadius * 1.05f, shape.width + 0.06f);
    // The hubs follow the order of kWheelNames in placeCar: front left, front right, rear left,
    // rear right, with left at negative x.
    CarArt art{makePiece(shape.name, m.build(), paint),
               body,
               Modeller().axle(kZero, shape.wheelRadius, kTyreWidth, 14).build(),
               shape.wheelRadius,
               {hub * Vec3(-1, 1, 1), hub, hub * Vec3(-1, 1, -1), hub * Vec3(1, 1, -1)}};
    art.debris.push_back(art.wheel);
    art.farMesh = modelFar(car, shape, paint, variant);
    art.farFrom = kFarFrom;
    return art;
}

} // namespace

const CarArt& carArt(Car car, int paint) {
    static Cache<std::pair<Car, int>, CarArt> cars;
    if (car == Car::Police || car == Car::Taxi) paint = 0;
    // The unsigned conversion brings negative numbers into range as well. This happens before the
    // lookup, so paint numbers that mean the same colour share one cache entry.
    if (paint != kBlackPaint) paint = int(unsigned(paint) % (kBrights.size() + 1));
    return cars.get({car, paint}, [&] { return designCar(car, paint); });
}

CarRig placeCar(Object& parent, const CarArt& art, Pose localPose, float scale) {
    static constexpr std::array kWheelNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    // Copies just the Piece part of the art, so that the mesh can be exchanged without touching
    // the cached original; the far mesh comes along.
    Piece body = art;
    body.mesh = art.body;
    CarRig rig{place(parent, body, localPose, scale), art};
    // The far mesh has wheels of its own.
    for (std::size_t i = 0; i < kWheelNames.size(); ++i)
        rig.wheels[i] =
            place(rig.root, {.name = kWheelNames[i], .mesh = art.wheel, .drawDistance = art.farFrom}, {art.hubs[i]});
    return rig;
}

} // namespace brontar::art
