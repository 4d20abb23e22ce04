// The monsters: "monster-brontar" stands, and "brontar-Attack1" and the like play one state.
#include "Exhibits.h"
#include "Treadmill.h"

#include "content/art/Monsters.h"
#include "platform/animation/Animator.h"

namespace brontar::gallery {
namespace {

constexpr float kHeight = 30, kWalkSpeed = 14, kRageSpeed = 40;

// The Treadmill is added only for the two states that travel; the others play on the spot. Only
// the rage run goes on to swap in the rage texture and make it glow.
void show(Object& root, int index, const std::string& state) {
    const art::Monster monster = art::buildMonster(root, index, kHeight);
    root.add<Animator>(art::showMonsterGraph(index), monster.root).play(state);
    const bool raging = state == "UltimateRunLoop";
    if (raging || state == "WalkLoop") root.add<Treadmill>(raging ? kRageSpeed : kWalkSpeed);
    if (!raging) return;
    monster.model->material->texture = monster.rageTexture;
    monster.model->material->emissive = true;
}

// The initializer runs at program start for its side effect, and the bool only gives it something
// to initialize. Each monster gets one standing exhibit and ten with a state. The name is in lower
// case but the state keeps its capitals, as in "brontar-Attack1".
const bool kListed = [] {
    for (int index = 0; index < kMonsterCount; ++index) {
        const std::string name = lowerCase(art::monsterProfile(index).name);
        Exhibits::all().push_back({"monster-" + name, [index](Object& root) { show(root, index, "Idle"); }});
        for (const std::string state : {"WalkLoop", "UltimateRunLoop", "Attack1", "Attack2", "Attack3", "Attack4",
                                        "FirePlay", "Roar", "Victory", "Death"})
            Exhibits::all().push_back({name + "-" + state, [index, state](Object& root) { show(root, index, state); }});
    }
    return true;
}();

} // namespace
} // namespace brontar::gallery
