/*
 * Orders vehicles, travels and dials through the in-game phone, and rides the wheel and the train,
 * checking where everything ends up. The Phone fixture opens an app, orders a vehicle and finds
 * the delivered object by its name, so tests destroy each delivery before the next order. Several
 * tests put a person, a car, a tree or a house where the vehicle would come down and expect it to
 * land close by but clear of them. Whatever was moved for one case is put back before the next.
 */
#include "frame/Layers.h"
#include "openworld/missions/BananaSpawner.h"
#include "platform/kit/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "support/OpenWorldTest.h"

namespace brontar {
namespace {

namespace layout = openworld::layout;

class Phone : public OpenWorldTest {
protected:
    void open(const std::string& app) {
        tap("PhonePick");
        tap(app);
    }
    // The name picks the app and also the object looked for: "RedCar" is ordered from CarsApp and
    // found as "ParkedRedCar(Clone)". The result is empty if nothing was delivered, so callers
    // assert it first.
    Ref<Object> order(const std::string& name, double seconds) {
        open(isTank(name) || isHelicopter(name) ? "ArmyApp" : "CarsApp");
        tap(name);
        pass(seconds);
        return world().findByName("Parked" + name + "(Clone)");
    }
    /// How far the point lies outside the vehicle's hull, seen from above, in the vehicle's own axes.
    static float clearance(const Object& vehicle, Vec3 point) {
        const Shape& hull = vehicle.get<Collider>()->shape();
        // Moved into the hull's own frame, the point can be compared with half the size on each
        // axis, however the vehicle is turned.
        const Vec3 local = vehicle.pointToLocal(point) - hull.centre, half = hull.size / 2.0f;
        // Only the excess over each half size counts, and height is ignored. With halves of 1 and
        // 2, a point at x 1.3 and z 2.4 is 0.3 and 0.4 outside, so 0.5 away; a point over the hull
        // gives 0.
        return length(Vec2{std::max(std::abs(local.x) - half.x, 0.0f), std::max(std::abs(local.z) - half.z, 0.0f)});
    }
};

TEST_F(Phone, TakesThePlayerToEachPlaceAndHisCarToo) {
    using enum layout::Place;
    // Button names and places differ in spelling, so each pair is written out.
    const std::pair<std::string, layout::Place> places[] = {
        {"FerrisWheel", FerrisWheel},     {"Train", Train},       {"HomeF", Home},
        {"Policestation", PoliceStation}, {"AirPort", Airport},   {"Market", Market},
        {"ArmyBase", ArmyBase},           {"DockYard", Dockyard}, {"PetrolPump", PetrolPump}};
    const auto visit = [&](const std::string& button, layout::Place place) {
        open("PlacesApp");
        tap("PhoneSetting." + button);
        pass(1.5);
        // controlled() is whatever he steers at the moment, so the same check serves him on foot
        // and, in the last visit, the car he sits in.
        EXPECT_LT(distance(hub().controlled().position(), layout::arrival(place).position), 1) << button;
    };
    for (const auto& [button, place] : places) visit(button, place);

    goToOpenGround();
    parkBeside("RedCar");
    getIn();
    visit("Market", Market);
}

TEST_F(Phone, DeliversEveryVehicle) {
    goToOpenGround();
    for (const std::string name : {"PolicCar01", "RedCar", "BlueCar02", "YellowCar", "WhiteCar", "GreenCar", "BlackCar",
                                   "Tank01", "Tank02", "Heli01", "Heli02"}) {
        open(isTank(name) || isHelicopter(name) ? "ArmyApp" : "CarsApp");
        tap(name);
        pass(1.5);
        const auto delivered = world().findByName("Parked" + name + "(Clone)");
        ASSERT_TRUE(delivered) << name;
        EXPECT_EQ(delivered->get<CarNames>()->CarName, name);
        EXPECT_LT(distance(delivered->position(), hero().position()), 8) << name;
        // An upward part above 0.99 allows a tilt of about 8 degrees, so a vehicle lying on its
        // side or leaning on something fails.
        EXPECT_GT(delivered->up().y, 0.99f) << name;
        // Clears the ground, so the next delivery is judged by itself.
        delivered->destroy();
    }
}

TEST_F(Phone, AVehicleOrderedAfterARestLandsClearOfHimAndOfTheBananas) {
    const BananaSpawner& spawner = *world().first<BananaSpawner>();
    goToOpenGround();
    hub().Auto_behindCam_on();
    // With the view from behind him, as after the landing; after a walk to the left, which leaves the view looking past
    // his right hand; and with the view turned to the left once the row lies.
    for (const std::string_view before :
         {"", "drag Stick -1 0\nwait 1\nrelease Stick", "drag Stick 1 0\nwait 1\nrelease Stick"}) {
        SCOPED_TRACE(before);
        play(std::string(before));
        // The row of bananas appears only after he has rested for a while, and the assertion below
        // makes sure that it has.
        pass(11);
        ASSERT_FALSE(spawner.activebananas.empty());
        // Matches the third case alone, because "Stick -1 0" has a minus sign in between. The
        // finger then moves 300 to the left in two steps.
        if (before.find("Stick 1 0") != std::string_view::npos)
            play("touch 7 down 1000 300\ntouch 7 move 850 300\ntouch 7 move 700 300\ntouch 7 up 700 300\nwait 1");
        for (const std::string name : {"GreenCar", "Tank02", "Heli02"}) {
            const Ref<Object> delivered = order(name, 0.5);
            ASSERT_TRUE(delivered) << name;
            for (const auto& banana : spawner.activebananas)
                EXPECT_GT(clearance(*delivered, banana->position()), 0.5f) << name;
            // He needs twice the room that a banana does, measured from the hull and not from the
            // vehicle's middle.
            EXPECT_GT(clearance(*delivered, hero().position()), 1) << name;
            delivered->destroy();
        }
    }
}

TEST_F(Phone, AVehicleOrderedOntoSomeoneOrAnotherCarComesDownBesideThem) {
    constexpr float kBodyRadius = 0.45f;
    goToOpenGround();
    pass(0.5);
    // His first child marks where an ordered vehicle would come down if nothing stood there.
    const Object& spot = hero().child(0);
    // Across the ground this is the marker's place, but the height is his own, since that is where
    // the feet of whoever stands there belong.
    const Vec3 ground{spot.position().x, hero().position().y, spot.position().z};
    Object& bystander = *world().findByName("Bystander");
    const Vec3 home = bystander.position();
    // On the spot stands one of those who stay about at the sights, or a car that was left there.
    const std::pair<std::string, std::string> cases[] = {
        {"Bystander", "GreenCar"}, {"Bystander", "Tank02"}, {"Bystander", "Heli01"}, {"YellowCar", "RedCar"}};
    for (const auto& [standing, name] : cases) {
        SCOPED_TRACE(standing + " under " + name);
        // Both branches yield the object that now occupies the spot: the bystander moved there, or
        // a car newly parked with the marker's rotation.
        Object& there =
            standing == "Bystander" ? bystander.setPosition(ground) : park(standing, {ground, spot.rotation()});
        // Two seconds let a vehicle that landed on something slide or tip before its tilt and
        // height are read.
        const Ref<Object> delivered = order(name, 2);
        ASSERT_TRUE(delivered);
        EXPECT_GT(delivered->up().y, 0.99f);
        EXPECT_LT(delivered->position().y, ground.y + 0.5f) << "it came down on top";
        EXPECT_LT(distance(flat(delivered->position()), flat(ground)), 8);
        // Both people are checked in every case, so getting out of one's way by landing on the
        // other fails too.
        for (const Object* person : {&bystander, &hero()})
            EXPECT_GT(clearance(*delivered, person->position()), kBodyRadius) << person->name;
        // Only a parked car is tested for having been pushed and then destroyed; the bystander
        // belongs to the scene and goes home instead.
        if (&there != &bystander) {
            EXPECT_LT(distance(there.position(), ground), 0.5f) << "it knocked the car away";
            there.destroy();
        }
        bystander.setPosition(home);
        delivered->destroy();
    }
}

TEST_F(Phone, AVehicleOrderedIntoTheTreesComesDownBesideThem) {
    goToOpenGround();
    pass(0.5);
    const Object& spot = hero().child(0);
    const Vec3 ground{spot.position().x, hero().position().y, spot.position().z};
    // One of the park's trees, whose crown reaches far out of the trunk that a walker meets, or a building's corner,
    // stands where it would come down.
    const std::vector<Ref<Object>> slight = world().allWithTag("Tree");
    Object& tree = **std::ranges::find_if(slight, [](const Ref<Object>& each) { return each->name == "Tree"; });
    Object& house = *world().findByName("Buildings")->children().front();
    // Copied before the first case, since both are moved about and have to be put back.
    const Pose treeHome = tree.pose(), houseHome = house.pose();
    // Only these layers count as obstacles, so contact with anything on another layer is not
    // reported.
    const QueryFilter solid{.layers = layerMask(layers::kBuildings, layers::kProps, layers::kTrees, layers::kScenery)};
    const std::pair<Object*, std::string> cases[] = {
        {&tree, "Heli02"}, {&tree, "Heli01"}, {&tree, "GreenCar"}, {&house, "Tank02"}};
    for (const auto& [standing, name] : cases) {
        SCOPED_TRACE(standing->name + " under " + name);
        // Set 1.5 to the side of the marker, so the obstacle is off centre and still reaches into
        // the landing place.
        standing->setPosition(ground + spot.right() * 1.5f);
        const Ref<Object> delivered = order(name, 2);
        ASSERT_TRUE(delivered);
        const Ref<Collider> hull = delivered->get<Collider>();
        // Each collider met is a failure of its own, named in the message; no overlap means the
        // loop does not run.
        for (const Ref<Collider>& met : world().use<Physics>().overlap(hull->shape(), delivered->pose(), solid))
            ADD_FAILURE() << "it came down in " << met->object().name;
        if (standing == &tree) {
            Bounds crown;
            for (const Ref<Model>& part : tree.allInChildren<Model>()) crown.include(part->bounds());
            // With its rotor, which reaches far beyond its hull.
            Bounds body;
            for (const Ref<Model>& part : delivered->allInChildren<Model>()) body.include(part->bounds());
            // Two boxes are apart if they are separated along x or along z. With the crown from 2
            // to 6 and the body from -1 to 1 in x, the first comparison holds. Height is left out,
            // so a rotor passing under the crown still counts as a collision.
            EXPECT_TRUE(body.high.x < crown.low.x || crown.high.x < body.low.x || body.high.z < crown.low.z ||
                        crown.high.z < body.low.z)
                << "it came down in the crown";
        }
        // More generous than the 8 allowed beside a person or car, as a crown or a house takes
        // more room to avoid.
        EXPECT_LT(distance(flat(delivered->position()), flat(ground)), 14);
        delivered->destroy();
        // Both go back whichever was moved, so every case starts from the same town.
        tree.setPose(treeHome);
        house.setPose(houseHome);
    }
}

TEST_F(Phone, DialsAtMostElevenDigitsAndLeadsBackFromItsApps) {
    open("DialApp");
    tap("Erase");
    // Twelve keys are pressed and the last is dropped. Since the display then holds exactly the
    // first eleven, the Erase before it has left nothing behind.
    for (const char digit : std::string("123456789012")) tap(std::string("Key") + digit);
    EXPECT_EQ(textOf("displayText"), "12345678901");
    tap("Erase");
    EXPECT_EQ(textOf("displayText"), "1234567890");
    tap("callbtn");
    tap("Homebtn");

    // Tapped without PhonePick: after the call, Homebtn has led back to where the apps can be
    // chosen.
    tap("CameraApp");
    EXPECT_TRUE(world().findByName("PhoneCamera"));
    tap("ClosePhone");
    EXPECT_FALSE(world().findByName("PhoneCamera"));
    // The stored level is set before the app opens, and the app then has to show it.
    play("pref UnlockLevel 25");
    open("ProgressApp");
    pass(0.1);
    EXPECT_EQ(textOf("lvlCompleted1"), "25");
}

using Rides = OpenWorldTest;

TEST_F(Rides, CarryThePlayerAndLetHimOffAgain) {
    // The name is also the first half of the button names, as in "FarrisDoorBtn" and
    // "FarrisExitBtn".
    const std::pair<std::string, Pose> rides[] = {{"Farris", layout::ferrisWheelGate()},
                                                  {"Train", layout::trainGate()}};
    for (const auto& [ride, gate] : rides) {
        SCOPED_TRACE(ride);
        hero().setPose(gate);
        changeSeat(ride + "DoorBtn");
        EXPECT_FALSE(hero().active());
        // Fetched after boarding, because the ride brings its own main camera; the one that
        // follows him on foot takes over again at the end.
        const Object& view = Camera::main(world())->object();
        const Vec3 start = view.position();
        pass(8);
        EXPECT_GT(distance(view.position(), start), 5);
        // While he is switched off the map has to follow something on the ride, which must stay
        // within 30 of the view across the ground.
        EXPECT_LT(length(flat(kit::Minimap::instance->target->position() - view.position())), 30);

        changeSeat(ride + "ExitBtn");
        EXPECT_EQ(kit::Minimap::instance->target, &hero());
        EXPECT_TRUE(hero().active());
        EXPECT_EQ(Camera::main(world()), hub().PlayerCamera->getInChildren<Camera>());
        // The door button can be touched again only if he was let off near the gate.
        EXPECT_TRUE(canTouch("PhonePick") && canTouch(ride + "DoorBtn"));
    }
}

} // namespace
} // namespace brontar
