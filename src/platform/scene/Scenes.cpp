/*
 * Queues scene loads and unloads, then carries them out together when the world calls
 * applyRequests near the end of a frame. Unloads go first, so a scene can be taken away and loaded
 * again in one frame. A load passes through request, which hands back a shared status, and later
 * through open, which builds the scene under World::construct and then raises sceneLoaded.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/Component.h"

namespace brontar {
namespace {
constexpr float kReadyProgress = 0.9f;
}

Object& Scene::create(std::string name, Vec3 position) {
    auto* object = new Object(world_, std::move(name), this, nullptr);
    object->local_.position = position;
    return *object;
}

// The nameless scene with index -1 gives current() something to return before the first load.
Scenes::Scenes(World& world) : world_(world), kept_(world, "Kept", -1) {
    loaded_.push_back(std::make_unique<Scene>(world, "", -1));
}

void Scenes::add(std::string name, Builder build) { known_.push_back({std::move(name), std::move(build)}); }

int Scenes::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(known_, name, &Known::name);
    return found == known_.end() ? -1 : int(found - known_.begin());
}

bool Scenes::load(std::string_view name, LoadMode mode) { return !request(indexOf(name), name, mode, 0)->failed; }
bool Scenes::load(int index, LoadMode mode) { return !request(index, toText(index), mode, 0)->failed; }

std::shared_ptr<SceneLoad> Scenes::loadAsync(std::string_view name, LoadMode mode) {
    return request(indexOf(name), name, mode, 1);
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(int index, LoadMode mode) {
    return request(index, toText(index), mode, 1);
}

std::shared_ptr<SceneLoad> Scenes::request(int index, std::string_view name, LoadMode mode, int framesToWait) {
    auto status = std::make_shared<SceneLoad>();
    // A bad index is settled on the spot: loadFailed is raised before the caller even has the
    // status.
    if (index < 0 || index >= count()) {
        logError(std::string("Unknown scene: ").append(name));
        status->failed = status->done = true;
        loadFailed.raise(name);
    } else {
        requests_.push_back({index, mode, framesToWait, status});
    }
    return status;
}

void Scenes::unload(std::string_view name) { unloads_.emplace_back(name); }

bool Scenes::isLoaded(std::string_view name) const {
    return std::ranges::any_of(loaded_, [&](const auto& scene) { return scene->name() == name; });
}

bool Scenes::applyRequests() {
    for (const std::string& name : std::exchange(unloads_, {})) {
        // The search begins after the current scene, so asking to unload that one does nothing,
        // and neither does an unknown name.
        const auto found = std::ranges::find(loaded_.begin() + 1, loaded_.end(), name, &Scene::name);
        if (found == loaded_.end()) continue;
        empty(**found);
        loaded_.erase(found);
    }

    std::vector<Request> ready, waiting;
    for (Request& request : requests_) {
        request.status->progress = kReadyProgress;
        // Decided before the count goes down: with a count of 1, the first call keeps the request
        // and the second opens it, provided mayActivate is set.
        const bool waits = request.framesToWait > 0 || !request.status->mayActivate;
        request.framesToWait = std::max(request.framesToWait - 1, 0);
        (waits ? waiting : ready).push_back(std::move(request));
    }
    // Stored before anything opens, so that loads requested by a builder stay queued for the next
    // call.
    requests_ = std::move(waiting);

    // Whatever was asked for before the last single load would be thrown away unseen, so it is never built.
    std::size_t first = 0;
    // For additive A, single B, additive C, `first` becomes 1: A is skipped yet reported done,
    // while B and C open. With no single load it stays 0 and all of them open.
    for (std::size_t i = 0; i < ready.size(); ++i)
        if (ready[i].mode == LoadMode::Single) first = i;
    for (std::size_t i = 0; i < ready.size(); ++i) {
        if (i >= first) open(ready[i].index, ready[i].mode);
        ready[i].status->progress = 1;
        ready[i].status->done = true;
    }
    return !ready.empty() && ready[first].mode == LoadMode::Single;
}

void Scenes::open(int index, LoadMode mode) {
    if (mode == LoadMode::Single) {
        emptyAll();
        loaded_.clear();
    }
    // A copy, since a builder that adds scenes may make known_ reallocate.
    const Known known = known_[std::size_t(index)];
    Scene& scene = *loaded_.emplace_back(std::make_unique<Scene>(world_, known.name, index));
    if (mode == LoadMode::Single) world_.beginScene();
    world_.construct([&] { guarded(typeid(Scene), known.name.c_str(), [&] { known.build(scene); }); });
    sceneLoaded.raise(scene, mode);
}

void Scenes::empty(Scene& scene) {
    while (!scene.roots().empty()) scene.roots().back()->destroyNow();
}

void Scenes::emptyAll() {
    // The current scene goes last, because objects made during the others' destruction join it.
    for (auto scene = loaded_.rbegin(); scene != loaded_.rend(); ++scene) empty(**scene);
}

} // namespace brontar
