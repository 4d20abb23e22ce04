// The weapons that lie about town.
#include "content/art/Effects.h"
#include "content/art/Spinner.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Guides.h"
#include "content/scenes/openworld/hero/Hero.h"
#include "content/sounds/Sounds.h"
#include "content/widgets/Widgets.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/onfoot/WeaponEquipScript.h"
#include "platform/audio/Audio.h"
#include "platform/kit/Fighter.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

constexpr float kReachRadius = 1.3f, kShowHeight = 1.15f, kDrawDistance = 90, kNoticeSeconds = 5, kMarkerSize = 18;

/// Sparkles, chimes and says what to do next. The newest notice takes the place of any other still up.
class PickupFanfare : public Component {
public:
    Color color;
    Ref<Object> notice;

    void onTriggerEnter(const Contact& contact) override {
        if (!contact.other.hasTag(tags::kPlayer)) return;
        world().spawn(art::pickupSparkle(2, color), object().position() + kUp * kShowHeight);
        use<Audio>().playAt(sounds::kWeaponPickup, object().position());
        for (Object* other : notice->parent()->children())
            if (other != notice.get()) other->setActive(false);
        notice->setActive(true);
    }
};

MeshPtr modelStand(Color color) {
    MeshBuilder b;
    b.color(color).cylinder(kZero, kUp * 0.1f, 1, 12);
    b.color(kWhite).cylinder(kUp * 0.1f, kUp * 0.14f, 0.72f, 12);
    return b.build();
}

void addPickup(Object& parent, Pose spot, int kind, const MeshPtr& stand, Object& notice) {
    const HeroWeapon& weapon = kHeroWeapons.at(std::size_t(kind));
    Object& pickup = parent.create(weapon.name).setPose(spot);
    pickup.add<Collider>(Shape::sphere(kReachRadius, kUp)).setTrigger(true);
    auto& fanfare = pickup.add<PickupFanfare>();
    fanfare.color = weapon.glow;
    fanfare.notice = notice;
    auto& collectable = pickup.add<CollectableWeapon>();
    collectable.WeaponID = weapon.id;
    collectable.WeaponSpriteIndex = kind;
    kit::MapMarker& marker = addMapMarker(pickup, weapon.icon);
    marker.staysInView = false;
    marker.size = kMarkerSize;

    pickup.add<Model>(stand).drawDistance = kDrawDistance;
    Object& turntable = pickup.create("Turntable", kUp * kShowHeight);
    turntable.add<art::Spinner>(kUp * 110.0f);
    Object& shown = turntable.create("Weapon", kForward * -0.3f).setLocalEuler({-20, 0, 0});
    shown.setLocalScale(weapon.model == art::HandWeapon::Pistol ? 3.6f : 2);
    shown.add<Model>(art::handWeaponMesh(weapon.model)).drawDistance = kDrawDistance;
}

} // namespace

void addWeaponPickups(Handles& handles, Object& notices) {
    Object& pickups = handles.scene.create("WeaponPickups").setLayer(layers::kPickups);
    const std::vector<Pose> spots = layout::weaponSpots();
    WeaponEquipScript& slots = *WeaponEquipScript::instance;
    for (std::size_t kind = 0; kind < kHeroWeapons.size(); ++kind) {
        const HeroWeapon& weapon = kHeroWeapons[kind];
        Object& notice = toast(notices, "WeaponNotice", std::string(weapon.name) + "! Tap to draw", weapon.icon,
                               centred(ui::placementOf(notices).size));
        notice.add<Disable_Me>(kNoticeSeconds);
        makeButton(notice, {action<&WeaponEquipScript::DefaultEquipWeapon>(slots, weapon.id), hide(notice)});
        slots.itemManager->rearmed.subscribe(notice, [&notice] { notice.setActive(false); });
        const MeshPtr stand = modelStand(weapon.glow);
        for (std::size_t spot = kind; spot < spots.size(); spot += kHeroWeapons.size())
            addPickup(pickups, spots[spot], int(kind), stand, notice);
    }
}

} // namespace brontar::openworld
