// People in a row of outfits, each with a weapon in turn, and the hero in each of his states.
#include "Exhibits.h"
#include "Treadmill.h"

#include "content/art/People.h"

namespace brontar::gallery {
namespace {

using namespace art;

// Nine people stand 0.9 apart, from x = 0 to 7.2. The first four take the outfits in kArmed and
// the weapons numbered 0 to 3; places 4 to 8 are pedestrians with empty hands.
void lineUp(Object& root) {
    constexpr std::array kArmed{Outfit::Hero, Outfit::Police, Outfit::Enemy, Outfit::Robot};
    for (int place = 0; place < 9; ++place) {
        Object& spot = root.create("Spot", kRight * (0.9f * float(place)));
        const bool armed = place < int(kArmed.size());
        const Person person = buildPerson(spot, armed ? kArmed[std::size_t(place)] : Outfit::Pedestrian, place);
        // Place 2, the Enemy outfit, is posed through "armed" and everyone else through "aiming",
        // which is false for the pedestrians.
        animatePerson(spot, person).setBool(place == 2 ? "armed" : "aiming", armed);
        if (armed) addHandWeapon(*person.hand, HandWeapon(place));
    }
}

// A speed of 0 keeps the Treadmill at the origin, so standing states need no case of their own.
// The size is fixed instead of measured: 1.9 for the body, 5.5 to leave room for the parachute.
Exhibit hero(const std::string& name, const std::string& state, float speed = 0) {
    const bool hanging = state == "Parachute";
    const auto build = [=](Object& root) {
        const Person person = buildPerson(root, Outfit::Hero);
        Animator& animator = animatePerson(root, person);
        animator.play(state);
        animator.setBool("panic", state == "Panic");
        root.add<Treadmill>(speed);
        if (hanging) addParachute(root);
    };
    return {"person-" + name, build, hanging ? 5.5f : 1.9f};
}

const Exhibits kExhibits{{"people", lineUp},        hero("walk", "Move", 1.4f),
                         hero("run", "Move", 5),    hero("panic", "Panic", 4),
                         hero("jump", "Jump"),      hero("dive", "SkyDive"),
                         hero("hang", "Parachute"), hero("sit", "Sit"),
                         hero("punch", "Punch"),    hero("exit", "GettingOutOfVehicle"),
                         hero("die", "Die")};

} // namespace
} // namespace brontar::gallery
