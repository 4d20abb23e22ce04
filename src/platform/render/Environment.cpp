#include "platform/render/Environment.h"

#include "platform/render/Renderer.h"
#include "platform/render/Stage.h"

namespace brontar {

Ref<Environment> Environment::current(World& world) {
    const auto& live = world.use<Renderer>().stage().environments;
    // While a scene wakes, its environment may not have been enabled yet.
    if (!live.empty()) return live.back();
    const Ref<Environment> waking = world.first<Environment>();
    return waking && waking->enabled() ? waking : nullptr;
}

void Environment::onEnable() { use<Renderer>().stage().environments.push_back(this); }

void Environment::onDisable() { std::erase(use<Renderer>().stage().environments, this); }

} // namespace brontar
