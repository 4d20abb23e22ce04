// The weapons that lie about town.
#include "content/art/Effects.h"
#include "content/art/Spinner.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/hero/Hero.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/onfoot/WeaponEquipScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

// The reach is a sphere centred 1 above the ground, so it spans heights from -0.3 to 2.3 and meets
// a standing player.
constexpr float kReachRadius = 1.3f, kShowHeight = 1.15f, kDrawDistance = 90, kMarkerSize = 18;

/// The sparkle of a weapon that is picked up.
class PickupSparkle : public Component {
public:
    Color color;

    // Other things that enter the trigger are ignored. The sparkle is spawned in the world and not
    // under the pickup, so it plays on even if the pickup goes away at once.
    void onTriggerEnter(const Contact& contact) override {
        if (contact.other.hasTag(tags::kPlayer))
            world().spawn(art::pickupSparkle(2, color), object().position() + kUp * kShowHeight);
    }
};

MeshPtr modelStand(Color color) {
    MeshBuilder b;
    b.color(color).cylinder(kZero, kUp * 0.1f, 1, 12);
    b.color(kWhite).cylinder(kUp * 0.1f, kUp * 0.14f, 0.72f, 12);
    return b.build();
}

// The kind is an index from 0 into kHeroWeapons and also the sprite's index, while the weapon's
// own id counts from 1. Kind 0 is thus the rifle, with id 1 and sprite 0.
void addPickup(Object& parent, Pose spot, int kind, const MeshPtr& stand) {
    const HeroWeapon& weapon = kHeroWeapons.at(std::size_t(kind));
    Object& pickup = parent.create(weapon.name).setPose(spot);
    pickup.add<Collider>(Shape::sphere(kReachRadius, kUp)).setTrigger(true);
    pickup.add<PickupSparkle>().color = weapon.glow;
    auto& collectable = pickup.add<CollectableWeapon>();
    collectable.WeaponID = weapon.id;
    collectable.WeaponSpriteIndex = kind;
    kit::MapMarker& marker = addMapMarker(pickup, weapon.icon);
    marker.staysInView = false;
    marker.size = kMarkerSize;

    pickup.add<Model>(stand).drawDistance = kDrawDistance;
    // The turntable spins and its child holds the tilt, so the weapon stays tipped at the same
    // angle while it goes round, once in about 3.3 seconds.
    Object& turntable = pickup.create("Turntable", kUp * kShowHeight);
    turntable.add<art::Spinner>(kUp * 110.0f);
    Object& shown = turntable.create("Weapon", kForward * -0.3f).setLocalEuler({-20, 0, 0});
    shown.setLocalScale(weapon.model == art::HandWeapon::Pistol ? 3.6f : 2);
    shown.add<Model>(art::handWeaponMesh(weapon.model)).drawDistance = kDrawDistance;
}

} // namespace

void addWeaponPickups(Handles& handles) {
    Object& pickups = handles.scene.create("WeaponPickups").setLayer(layers::kPickups);
    const std::vector<Pose> spots = layout::weaponSpots();
    for (std::size_t kind = 0; kind < kHeroWeapons.size(); ++kind) {
        // One stand is built for each kind and shared by all its pickups.
        const MeshPtr stand = modelStand(kHeroWeapons[kind].glow);
        // The spots are dealt out in turn. With seven of them, rifles would get 0, 3 and 6,
        // rockets 1 and 4, and pistols 2 and 5. A kind goes without if there are too few.
        for (std::size_t spot = kind; spot < spots.size(); spot += kHeroWeapons.size())
            addPickup(pickups, spots[spot], int(kind), stand);
    }
}

} // namespace brontar::openworld
