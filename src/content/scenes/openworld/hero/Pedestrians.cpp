// The people in the streets, and those who stand about at the sights.
#include "platform/kit/Pedestrians.h"

#include "content/art/Effects.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/hero/Hero.h"
#include "content/sounds/Sounds.h"
#include "frame/Layers.h"
#include "openworld/Tags.h"
#include "openworld/onfoot/NPCHealthManager.h"
#include "openworld/police/WantedCaller.h"
#include "platform/kit/Fighter.h"
#include "platform/kit/Launcher.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace brontar::openworld {
namespace {

// Worn by strollers and bystanders alike, and added to the tags that the hero's weapons help him
// aim at.
constexpr const char* kCivilianTag = "Pedestrian";
constexpr float kWantedPoints = 10, kDrawDistance = 70;

/// A trigger stands for his body, so that a car runs him over instead of being stopped dead.
void addCivilian(Object& root, int variant) {
    root.tag = kCivilianTag;
    root.setLayer(layers::kPeople);
    const art::Person person = art::buildPerson(root, art::Outfit::Pedestrian, variant);
    person.model->drawDistance = kDrawDistance;
    art::animatePerson(root, person);
    root.add<Collider>(Shape::standingCapsule(0.45f, art::kPersonHeight)).setTrigger(true);
    root.add<WantedCaller>(kWantedPoints);
}

// The template keeps the variant by value, since people are built from it long after this call has
// returned. Speeds run from 1.15 to 1.63 in five steps: variant 7 walks at 1.15 + 0.12 * 2 = 1.39.
Template stroller(int variant) {
    return {"Pedestrian", [variant](Object& root) {
                addCivilian(root, variant);
                // Kinematic, so that his walk moves him and neither gravity nor a push does.
                root.add<Body>().kinematic = true;
                auto& pedestrian = root.add<kit::Pedestrian>();
                pedestrian.walkSpeed = 1.15f + 0.12f * float(variant % 5);
                pedestrian.deadlyTags = {tags::kBrontar};
            }};
}

// Unlike a stroller he has no body and no walk, but he has health of his own, with the sound and
// dust of his death.
void addBystander(Object& parent, Pose pose, int variant) {
    Object& root = parent.create("Bystander").setPose(pose);
    addCivilian(root, variant);
    auto& health = root.add<NPCHealthManager>();
    health.deathSound = sounds::kYelp;
    health.deathFX = art::dustBurst(1.5f);
    // The aim's help passes over the fallen.
    root.get<Animator>()->stateEntered.subscribe(health, [&root](const std::string& state) {
        if (state == "Die") root.tag.clear();
    });
}

void addBystanders(Scene& scene) {
    using layout::Place;
    Object& people = scene.create("Bystanders");
    // These two stand about 1.8 apart with headings half a turn apart, so they face each other as
    // if in talk.
    addBystander(people, layout::on(layout::kCentralPark, 19, -11, 130), 1);
    addBystander(people, layout::on(layout::kCentralPark, 20.3f, -12.2f, -50), 4);
    for (const Place place : {Place::FerrisWheel, Place::Train, Place::Market, Place::Airport, Place::PetrolPump}) {
        const Pose arrival = layout::arrival(place);
        // Four to the left of the arrival point and three ahead of it, which is 5 away, and turned
        // 140 degrees so that he roughly faces whoever arrives.
        addBystander(people,
                     {arrival.position + arrival.rotation * Vec3(-4, 0, 3), arrival.rotation * aroundAxis(kUp, 140)},
                     5 + int(place));
    }
}

} // namespace

// The hero must already exist and carry his weapons, because the loop below goes through them
// once. A weapon added later would get neither the aim's help nor the alarm.
void addPedestrians(Handles& handles, const art::Streets& streets) {
    auto& crowd = handles.scene.create("Pedestrians").add<kit::Pedestrians>();
    crowd.object().add<PedestrianReports>();
    crowd.centre = handles.hub.TrafficMid;
    for (const art::Streets::Block& block : streets.blocks) crowd.pavements.push_back(block.walk);
    // One template for each outfit variant, so every look can turn up in the crowd.
    for (int variant = 0; variant < art::kOutfitVariants; ++variant) crowd.people.push_back(stroller(variant));

    kit::Fighter& hero = *handles.hub.OnFootPlayer->get<kit::Fighter>();
    for (const auto& [id, weapon] : hero.items) {
        weapon->assistTags.emplace_back(kCivilianTag);
        // Each shot alarms the crowd around the place where the shot itself is, whichever weapon
        // fired it.
        weapon->fired.subscribe(crowd, [&crowd](Object& shot) { crowd.alarm(shot.position()); });
    }
    addBystanders(handles.scene);
}

} // namespace brontar::openworld
