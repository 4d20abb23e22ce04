/*
 * Drives the game frame by frame and owns what the frame needs: clock, scheduler, scenes, systems
 * and facilities. Inside runFrame control passes from input through physics steps, frame hooks,
 * routines, animation and late hooks to destruction and scene changes, so objects are removed and
 * scenes replaced only after the hooks have run. New objects go through construct, which holds
 * back their waking until the whole group is built. Components enter the tick lists through enlist
 * and leave through delist, and startPending runs onStart before their first tick.
 */
#include "platform/scene/World.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

namespace brontar {
namespace {

// An inactive object hides everything below it. Parents are visited before their children.
void visitActive(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.active()) return;
    visit(object);
    for (int i = 0; i < object.childCount(); ++i) visitActive(object.child(i), visit);
}

template <class Test>
Object* firstActive(const std::vector<Object*>& objects, const Test& test) {
    for (Object* object : objects) {
        if (!object->active()) continue;
        if (test(*object)) return object;
        if (Object* below = firstActive(object->children(), test)) return below;
    }
    return nullptr;
}

} // namespace

World::World(std::uint64_t seed)
    : random_(seed), scheduler_(std::make_unique<Scheduler>(clock_)), scenes_(std::make_unique<Scenes>(*this)) {
    resetPerRunValues();
}

World::~World() {
    // Repeated because objects being destroyed may create others, in the current scene or among
    // the kept ones.
    while (!roots().empty()) {
        scenes_->emptyAll();
        scenes_->empty(scenes_->kept());
    }
    // Routines go while the facilities still exist, since destroying a coroutine also destroys its
    // local variables. Facilities then go in reverse order, so a later one may rely on an earlier
    // one to the end.
    scheduler_.reset();
    while (!ownedFacilities_.empty()) ownedFacilities_.pop_back();
}

std::size_t World::nextSlot() {
    static std::size_t count = 0;
    return count++;
}

void World::offer(std::size_t slot, void* facility, std::shared_ptr<void> owned) {
    facilities_.resize(std::max(facilities_.size(), slot + 1));
    // Offering a slot again replaces the pointer, but the earlier facility stays owned.
    facilities_[slot] = facility;
    ownedFacilities_.push_back(std::move(owned));
}

void World::throwMissing(const std::type_info& type) { throw std::logic_error("not installed: " + typeName(type)); }

Object& World::create(std::string name, Vec3 position) { return scenes_->current().create(std::move(name), position); }

Object& World::spawn(const Template& from, Vec3 position, Quat rotation, Object* parent) {
    if (!from) throw std::logic_error("empty template " + from.name);
    Object* copy = nullptr;
    construct([&] {
        std::string name = from.name + "(Clone)";
        copy = parent ? &parent->create(std::move(name)).setLayer(0) : &create(std::move(name));
        // The pose is set before the build, so the template's builder can already read it.
        copy->setPose({position, rotation});
        from.build(*copy);
    });
    return *copy;
}

Object& World::spawn(const Template& from, Object& parent) {
    // The wrapper resets the local pose before building, which puts the copy at the parent's
    // origin whatever position is passed below. It captures by reference, which works because
    // spawn runs it before returning.
    const Template placed{from.name, [&](Object& root) { from.build(root.setLocalPose({})); }};
    // An empty template is passed on as it is, because the wrapper always holds a function and
    // would get past the check for emptiness.
    return spawn(from ? placed : from, kZero, kNoRotation, &parent);
}

void World::construct(const std::function<void()>& build) {
    // A nested call only builds: its objects belong to the outermost call and wake with the rest.
    if (underConstruction_) return build();
    const Waking waking(*this);
    std::vector<Object*> made;
    underConstruction_ = &made;
    try {
        build();
    } catch (...) {
        // Cleared before the clean-up, as it points to a local list that is about to disappear.
        underConstruction_ = nullptr;
        for (Object* halfMade : made) halfMade->destroy();
        throw;
    }
    underConstruction_ = nullptr;

    std::vector<Object*> ordered;
    // Collects whole trees from their topmost new object. This has to happen before the building_
    // flags are cleared, since they tell a new parent from an existing one.
    for (Object* object : made)
        if (!object->parent_ || !object->parent_->building_) object->listTree(ordered);
    // Every flag is cleared before the first object is refreshed, so waking code finds none of its
    // group still marked as under construction.
    for (Object* object : made) object->building_ = false;
    for (Object* object : ordered) object->refreshComponents();
}

Template World::resource(const std::string& path) const {
    const auto found = resources_.find(path);
    if (found != resources_.end()) return found->second;
    // The caller gets an empty template, which spawn refuses with an exception.
    logError("Unknown template: " + path);
    return {};
}

// Builds a new list with the current scene first, then the additive ones, then the kept objects.
// The searches below therefore prefer a match in the current scene.
std::vector<Object*> World::roots() {
    std::vector<Object*> all;
    for (const auto& scene : scenes_->loaded()) all.insert(all.end(), scene->roots().begin(), scene->roots().end());
    all.insert(all.end(), scenes_->kept().roots().begin(), scenes_->kept().roots().end());
    return all;
}

void World::forEachActive(const std::function<void(Object&)>& visit) {
    for (Object* root : roots()) visitActive(*root, visit);
}

Ref<Object> World::findByName(std::string_view name) {
    return firstActive(roots(), [&](const Object& object) { return object.name == name; });
}

Ref<Object> World::findByTag(std::string_view tag) {
    return firstActive(roots(), [&](const Object& object) { return object.hasTag(tag); });
}

std::vector<Ref<Object>> World::allWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    forEachActive([&](Object& object) {
        if (object.hasTag(tag)) found.emplace_back(object);
    });
    return found;
}

void World::enlist(Component& component) {
    if (!component.started_) unstarted_.emplace_back(component);
    for (std::size_t kind = 0; kind < kTickCount; ++kind) {
        if (!(component.hooks_ & 1u << kind)) continue;
        // Remembers the position so that delist can find the entry without searching.
        component.tickSlots_[kind] = int(ticking_[kind].size());
        ticking_[kind].push_back(&component);
    }
}

void World::delist(Component& component) {
    // The entry is emptied, not erased, because tick may be walking this list and the other
    // components' slots must stay valid.
    for (std::size_t kind = 0; kind < kTickCount; ++kind)
        if (component.hooks_ & 1u << kind) ticking_[kind][std::size_t(component.tickSlots_[kind])] = nullptr;
}

// Repeats until no onStart has enlisted further components. One that is not live when its turn
// comes is dropped without being marked as started, so enlisting it again gives it another chance.
// The mark is set before the call, so onStart cannot run twice.
void World::startPending() {
    while (!unstarted_.empty())
        for (const auto& component : std::exchange(unstarted_, {}))
            if (component && component->live_ && !std::exchange(component->started_, true))
                component->call(&Component::onStart, "start");
}

void World::tick(Tick kind, void (Component::*hook)(), const char* during) {
    startPending();
    auto& list = ticking_[kind];
    // Components enlisted during the walk lie beyond `count` and get their first call in the next
    // tick. Access is by index because the list may grow and move.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (list[i] && list[i]->started_) list[i]->call(hook, during);
    // Closing the gaps shifts the entries, so each remembered slot is written anew.
    if (std::erase(list, nullptr) > 0)
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->tickSlots_[kind] = int(i);
}

void World::tellSystems(const char* during, const std::function<void(System&)>& tell) {
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System& system = *systems_[i];
        guarded(typeid(system), during, [&] { tell(system); });
    }
}

void World::tellComponents(const char* during, const std::function<void(Component&)>& tell) {
    // Goes through handles, because one component's reaction may destroy another that is still to
    // be told.
    for (const auto& handle : all<Component>())
        if (Component* component = handle.get(); component && component->awake_)
            guarded(typeid(*component), during, [&] { tell(*component); });
}

void World::runFrame(double realSeconds) {
    if (hasQuit_) return;
    // In the background and under a full-screen ad game time stands still, so that no level is lost unseen.
    const float timeScale = clock_.timeScale();
    if (paused_) clock_.setTimeScale(0);
    clock_.advance(realSeconds);
    // Restored at once, so code that reads the time scale during a pause sees the game's own
    // value.
    clock_.setTimeScale(timeScale);
    // A fresh scene starts before it can be touched: its controls may rely on what their starts set up.
    if (sceneIsFresh_) startPending();
    tellSystems("begin frame", &System::beginFrame);
    startPending();
    runSteps();
    tick(kFrameTick, &Component::onFrame, "frame");
    scheduler_->afterFrameCalls();
    // Components made by frame hooks, routines or delayed calls start before anything is animated.
    startPending();
    tellSystems("animate", &System::animate);
    tick(kAfterFrameTick, &Component::onAfterFrame, "after frame");
    tellSystems("end frame", &System::endFrame);
    destroyPending();
    // Remembered for the next frame, where a replaced scene starts ahead of input.
    sceneIsFresh_ = scenes_->applyRequests();
    if (quitRequested_) quit();
}

// Takes as many physics steps as the clock allows, possibly none. Blended poses are only for show,
// so they are undone before each step. Without a step the list is kept, and its objects are
// blended again with the new fraction.
void World::runSteps() {
    while (clock_.takeStep()) {
        for (const auto& object : steppedObjects_)
            if (object) object->restoreStepPose();
        steppedObjects_.clear();
        tick(kStepTick, &Component::onStep, "step");
        tellSystems("step", &System::step);
        scheduler_->afterStep();
    }
    for (const auto& object : steppedObjects_)
        if (object) object->showBlended(clock_.stepFraction());
}

void World::destroyPending() {
    const double now = clock_.exactTime() + 1e-5;
    // Goes round again after any destruction, since shutting something down may doom more
    // components or objects.
    for (bool more = true; more;) {
        more = !doomedComponents_.empty();
        for (const auto& handle : std::exchange(doomedComponents_, {})) {
            Component* component = handle.get();
            if (!component) continue;
            component->shutDown();
            std::erase_if(component->object_->components_, [&](const auto& own) { return own.get() == component; });
        }
        // The size is read each time because destroyNow may add entries. An object already gone,
        // for instance along with its parent, leaves an empty handle and is skipped.
        for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
            Object* object = doomedObjects_[i].object.get();
            if (!object || doomedObjects_[i].dueAt > now) continue;
            object->destroyNow();
            more = true;
        }
    }
    // Erased only after the loops, which rely on stable indices; objects due later remain.
    std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });
}

void World::beginScene() {
    clock_.sceneStart_ = clock_.time_;
    tellSystems("scene change", &System::sceneChanged);
}

void World::draw() { tellSystems("draw", &System::draw); }

void World::setPaused(bool paused) {
    // Repeating the same state tells nobody, and after quitting the flag no longer changes.
    if (hasQuit_ || std::exchange(paused_, paused) == paused) return;
    tellComponents("pause", [&](Component& component) { component.onAppPause(paused); });
    tellSystems("pause", [&](System& system) { system.appPaused(paused); });
}

void World::quit() {
    // Set before anyone is told, so quitting again from a handler does nothing and later frames
    // return at once.
    if (std::exchange(hasQuit_, true)) return;
    tellComponents("quit", &Component::onAppQuit);
    tellSystems("quit", &System::appQuit);
}

} // namespace brontar
