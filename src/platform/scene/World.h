// One run of the game: its scenes, its clock, the platform's facilities, and the order of a frame.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/scene/Object.h"
#include "platform/scene/System.h"
#include "platform/scene/Template.h"

#include <array>
#include <map>
#include <set>

namespace brontar {

class Scenes;
class Scheduler;

/// What this run has met so far, by name.
struct Census {
    std::set<std::string> components;
    std::set<std::string> actions;
};

class World {
public:
    explicit World(std::uint64_t seed = 1);
    ~World();

    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    Scenes& scenes() { return *scenes_; }
    Census& census() { return census_; }

    // Facilities: the systems and services that the host hands in. They outlive every object.

    /// Makes an `Actual` and offers it as a `T`, in place of any offered before. A `System` joins the frame.
    template <class T, class Actual = T, class... Args>
    Actual& install(Args&&... args) {
        auto facility = std::make_shared<Actual>(std::forward<Args>(args)...);
        if constexpr (std::derived_from<Actual, System>) systems_.push_back(facility.get());
        offer(slotOf<T>(), static_cast<T*>(facility.get()), facility);
        return *facility;
    }
    /// Null when there is none.
    template <class T>
    T* tryUse() const {
        const std::size_t slot = slotOf<T>();
        return slot < facilities_.size() ? static_cast<T*>(facilities_[slot]) : nullptr;
    }
    template <class T>
    T& use() const {
        if (T* facility = tryUse<T>()) return *facility;
        throwMissing(typeid(T*));
    }

    // Making objects.

    /// A new root of the current scene.
    Object& create(std::string name, Vec3 position = kZero);
    /// A copy named "<template>(Clone)" at a place in the world. It wakes inside the call and starts later.
    Object& spawn(const Template& from, Vec3 position = kZero, Quat rotation = kNoRotation, Object* parent = nullptr);
    /// The same at the parent's own place.
    Object& spawn(const Template& from, Object& parent);
    /// Runs `build`, and only then wakes the objects it made, in hierarchy order.
    void construct(const std::function<void()>& build);

    void addResource(std::string path, Template recipe) { resources_[std::move(path)] = std::move(recipe); }
    /// An unknown path is a logged error, and gives an empty template.
    Template resource(const std::string& path) const;

    // Finding active objects. Each of these walks the whole world: keep what you find.

    void forEachActive(const std::function<void(Object&)>& visit);
    Ref<Object> findByName(std::string_view name);
    Ref<Object> findByTag(std::string_view tag);
    std::vector<Ref<Object>> allWithTag(std::string_view tag);
    template <class T>
    std::vector<Ref<T>> all() {
        std::vector<Ref<T>> found;
        for (const Object* root : roots())
            if (root->active()) root->collect(found, false);
        return found;
    }
    template <class T>
    Ref<T> first() {
        for (const Object* root : roots())
            if (auto match = root->active() ? root->getInChildren<T>() : nullptr) return match;
        return {};
    }
    /// Of the loaded scenes and then of the kept objects, active or not.
    std::vector<Object*> roots();

    // The host's side.

    void runFrame(double realSeconds);
    /// True after a frame that replaced the scene: its objects have not started, so it is not worth showing.
    bool sceneIsFresh() const { return sceneIsFresh_; }
    void draw();
    /// The app goes to the background or comes back. Frames go on.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    /// Ends the run when this frame ends.
    void requestQuit() { quitRequested_ = true; }
    /// Ends the run now; not for use inside a frame.
    void quit();
    bool hasQuit() const { return hasQuit_; }
    /// While objects that were made or switched on wake one by one: some active objects' components may not be
    /// awake yet.
    bool waking() const { return wakings_ > 0; }

private:
    friend class Component;
    friend class Object;
    friend class Scenes;

    /// For as long as it lives, `waking()` is true.
    struct Waking {
        explicit Waking(World& world) : counted(++world.wakings_) {}
        ~Waking() { --counted; }
        int& counted;
    };
    struct Doomed {
        Ref<Object> object;
        double dueAt;
    };

    static std::size_t nextSlot();
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }
    void offer(std::size_t slot, void* facility, std::shared_ptr<void> owned);
    [[noreturn]] static void throwMissing(const std::type_info& type);

    void enlist(Component& component);
    void delist(Component& component);
    void startPending();
    void tick(Tick kind, void (Component::*hook)(), const char* during);
    void tellSystems(const char* during, const std::function<void(System&)>& tell);
    void tellComponents(const char* during, const std::function<void(Component&)>& tell);
    void runSteps();
    void destroyPending();
    void beginScene();

    Clock clock_;
    Random random_;
    Screen screen_;
    Census census_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scenes> scenes_;
    std::map<std::string, Template> resources_;

    std::vector<void*> facilities_;
    std::vector<std::shared_ptr<void>> ownedFacilities_;
    std::vector<System*> systems_;

    std::array<std::vector<Component*>, kTickCount> ticking_;
    std::vector<Ref<Component>> unstarted_, doomedComponents_;
    std::vector<Doomed> doomedObjects_;
    std::vector<Ref<Object>> steppedObjects_;
    std::vector<Object*>* underConstruction_ = nullptr;
    int lastObjectId_ = 0, wakings_ = 0;
    bool sceneIsFresh_ = false, paused_ = false, quitRequested_ = false, hasQuit_ = false;
};

} // namespace brontar
