/*
 * Gives a map level its enemies and loot by setting up spawners rather than the things themselves.
 * addArmy makes spawn points that carry templates for three vehicles, and addLootDrops makes one
 * spawner that carries a template for the chest. A template is a name with a function that fills
 * in an object, so the build functions here do their work when a spawner makes something. Landing
 * vehicles and chests share the same rig of pallet, canopy and engines.
 */
#include "content/scenes/map/Army.h"

#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/art/Pickups.h"
#include "content/art/Vehicles.h"
#include "content/scenes/map/Destructibles.h"
#include "content/scenes/map/Scale.h"
#include "content/scenes/smash/Enemies.h"
#include "frame/Layers.h"
#include "maplevels/ChestAssets/LootboxController.h"
#include "maplevels/ChestAssets/LootboxSpawner.h"
#include "maplevels/ChestAssets/UIIngameOpenLootbox.h"
#include "maplevels/monster/Enemies.h"
#include "maplevels/monster/EnemiesSpawnPoints.h"
#include "maplevels/monster/LandingsPlatform.h"
#include "platform/animation/Constraints.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::maplevels {
namespace {

namespace palette = art::palette;

constexpr float kGunReach = 7, kBulletSpeed = 8;
constexpr float kArmourScale = 1.2f * kVehicleScale;
constexpr float kChestSize = 0.7f, kChestDropHeight = 7;

struct Vehicle {
    const char* name;
    art::Armour armour;
    /// Its damage is that of the normal difficulty.
    GunSettings gun;
    float tracerWidth;
};
// These stay at namespace scope because the templates below hold them by reference and read them
// when a vehicle or a bullet is built.
const Vehicle kApcMini{"ApcMini", art::Armour::Jeep, {{}, 5, 300, 5, 2, 1}, 0.07f};
const Vehicle kApc{"Apc", art::Armour::RocketTruck, {{}, 4, 120, 3, 2, 2.5f}, 0.12f};
const Vehicle kTank{"Tank", art::Armour::BattleTank, {{}, 2, 35, 3, 2, 5}, 0.16f};

Template bullet(const Vehicle& vehicle) {
    return {"Bullet", [&vehicle](Object& root) {
                root.setLayer(layers::kMonsterSensors);
                root.add<Collider>(Shape::sphere(0.12f)).setTrigger(true);
                Bullets& shot = root.add<Bullets>();
                shot.speed = kBulletSpeed;
                shot.hitFX = art::bulletImpact(5 * vehicle.tracerWidth);
                smash::addTracer(root, 0.6f, vehicle.tracerWidth);
            }};
}

void buildVehicle(Object& root, const Vehicle& vehicle) {
    Object& intact = root.setLayer(layers::kProps).create("Intact");
    const art::ArmourRig rig = art::placeArmour(intact, vehicle.armour, {}, kArmourScale);
    makeUtility(root, intact, rig.art, LevelTasksTypes::Enemies, kArmourScale);
    rig.turret.add<AimConstraint>();
    rig.barrel.add<LookAtConstraint>();

    Enemies& enemy = root.add<Enemies>();
    static_cast<GunSettings&>(enemy) = vehicle.gun;
    enemy.enemyBase = intact;
    enemy.bulletDamageNormal = vehicle.gun.bulletDamage;
    // The harder modes scale the table's figure: a damage of 5 would become 7 here and 9 on HM2.
    enemy.bulletDamageHM1 = 1.4f * vehicle.gun.bulletDamage;
    enemy.bulletDamageHM2 = 1.8f * vehicle.gun.bulletDamage;

    EnemiesWeapons& gun = smash::addSensor(intact, kGunReach).add<EnemiesWeapons>();
    gun._enemy = enemy;
    gun.turret = rig.turret;
    gun.barrel = rig.barrel;
    gun.muzzle = rig.muzzle;
    // The muzzle sits inside art scaled by kArmourScale, so the width is divided by it to come out
    // as three tracer widths in the world, which is 0.48 for the tank.
    gun.muzzleFire =
        smash::addMuzzleFire(rig.muzzle, 3 * vehicle.tracerWidth / kArmourScale, vehicle.gun.shotsPerMinute);
    gun.bullet = bullet(vehicle);
}

Template vehicleTemplate(const Vehicle& vehicle) {
    return {vehicle.name, [&vehicle](Object& root) { buildVehicle(root, vehicle); }};
}

/// A pallet of that width under a canopy, with a lift engine at two corners.
void rigForLanding(LandingsPlatform& platform, float width, int canopy) {
    // Both meshes are built on the first call and shared by later platforms; they are modelled for
    // a width of 1, and the scale of each object gives the real size.
    static const MeshPtr pallet = MeshBuilder().color(palette::kWood).box(kZero, {1, 0.06f, 1.2f}).build();
    static const MeshPtr engine = MeshBuilder()
                                      .color(palette::kGunmetal)
                                      .cylinder(kZero, kUp * 0.25f, 0.08f, 6)
                                      .color(palette::kFlame)
                                      .glow(1)
                                      .cone(kZero, -kUp * 0.2f, 0.06f, 6)
                                      .build();
    Object& root = platform.object();
    root.create("Pallet").setLocalScale(width).add<Model>(pallet);
    platform.shute = art::place(root, art::parachuteArt(canopy), {kUp * width * 0.4f}, width * 0.7f);
    for (const float side : {-1.0f, 1.0f}) {
        Object& lift = root.create("Engine", {side * width * 0.56f, 0, 0}).setLocalScale(width);
        lift.add<Model>(engine);
        platform.engines.emplace_back(lift);
    }
}

void buildChest(Object& root, const LootboxPtr& box) {
    root.add<Collider>(Shape::standingBox(Vec3(kChestSize)));
    Body& body = root.add<Body>();
    body.drag = 6;
    // Keeps the chest upright while it falls and when it is bumped; the drag above slows the drop.
    body.frozenRotation = kAllAxes;
    art::place(root, art::pickupArt(art::Pickup::Lootbox), {}, kChestSize);

    auto& chest = root.add<LootboxController>();
    chest.lootbox = box;
    chest.parachute = root.create("Parachute");
    rigForLanding(chest.parachute->add<ApcLandingPlatform>(), 1.2f * kChestSize, 0);
    chest.showThenLanded = smash::addMarker(root, 1, 0.7f * kScale, palette::kGold);
}

} // namespace

// Makes one point for each vehicle of the HM2 army and marks which of them also count on the
// easier modes. The HM2 number has to be the largest, as the loop stops there: with 2, 4 and 6,
// points 0 and 1 are active on normal, 0 to 3 on HM1, and six exist in all. `posts` must not be
// empty, since its size is a divisor; with 4 posts, point 5 shares post 1.
void addArmy(Scene& scene, const LevelPlan& plan, std::span<const Vec3> posts) {
    const auto [onNormal, onHard1, onHard2] = plan.army;
    Object& army = scene.create("EnemySpawnPoints");
    for (int i = 0; i < onHard2; ++i) {
        auto& point = army.create("SpawnPoint", posts[std::size_t(i) % posts.size()]).add<EnemiesSpawnPoints>();
        // The kinds go round in threes and every second point is an airdrop, so point 0 is an
        // apcMini without one, point 3 an apcMini with one, and the mix repeats after six.
        point.enemyType = std::array{EnemiesTypes::apcMini, EnemiesTypes::apc, EnemiesTypes::tank}[std::size_t(i) % 3];
        point.spawnMode = i % 2 == 1 ? SpawnModes::airdrop : SpawnModes::none;
        point.activeNormal = i < onNormal;
        point.activeHM1 = i < onHard1;
        point.apcMiniPrefab = vehicleTemplate(kApcMini);
        point.apcPrefab = vehicleTemplate(kApc);
        point.tankPrefab = vehicleTemplate(kTank);
        point.landingPrefab = {"Landing", [](Object& root) { rigForLanding(root.add<LandingsPlatform>(), 1.1f, 1); }};
    }
}

void addLootDrops(Scene& scene, std::span<const Vec3> places, Object& uiButton) {
    constexpr int kRads = UIIngameOpenLootbox::kRadiationReward, kFlames = UIIngameOpenLootbox::kFirebreathReward;
    const LootboxPtr box = makeLootbox(
        {LootboxType::Gold, 1, {{BonusType::Radiation, kRads, kRads}, {BonusType::SpecialAbility, kFlames, kFlames}}});

    auto& spawner = scene.create("LootboxSpawner").add<LootboxSpawner>();
    spawner.spawnInterval = 25;
    spawner.spawnRandomAdditive = 15;
    spawner.lootboxSpawns = {{box}};
    spawner.uiButton = uiButton;
    // The box is captured by value, so the template still has it after this function has returned.
    spawner.chestPrefab = {"Chest", [box](Object& root) { buildChest(root, box); }};
    for (const Vec3& place : places)
        spawner.spawnPoints.emplace_back(spawner.object().create("DropPoint", place + kUp * kChestDropHeight));
}

} // namespace brontar::maplevels
