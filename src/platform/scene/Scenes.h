// The scenes the game knows and those that are loaded. Every load and unload takes effect at the end of a frame.
#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

#include <functional>

namespace brontar {

class Scene {
public:
    Scene(World& world, std::string name, int index) : world_(world), name_(std::move(name)), index_(index) {}

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    /// Its place in the game's list of scenes, or -1.
    int index() const { return index_; }
    const std::vector<Object*>& roots() const { return roots_; }
    Object& create(std::string name, Vec3 position = kZero);

private:
    friend class Object;
    World& world_;
    std::string name_;
    int index_;
    std::vector<Object*> roots_;
};

enum class LoadMode { Single, Additive };

/// An asynchronous load under way.
struct SceneLoad {
    /// Cleared, the load stops at a progress of 0.9 until it is set again.
    bool mayActivate = true;
    float progress = 0;
    bool done = false;
    /// There is no such scene.
    bool failed = false;
};

class Scenes {
public:
    /// Places the scene's objects and wires them. Nothing wakes until it returns.
    using Builder = std::function<void(Scene&)>;

    explicit Scenes(World& world);

    /// The first scene added has index 0.
    void add(std::string name, Builder build);
    bool has(std::string_view name) const { return indexOf(name) >= 0; }
    int count() const { return int(known_.size()); }

    /// An unknown scene is a logged error, and gives false.
    bool load(std::string_view name, LoadMode mode = LoadMode::Single);
    bool load(int index, LoadMode mode = LoadMode::Single);
    /// Takes at least one more frame than `load`.
    std::shared_ptr<SceneLoad> loadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> loadAsync(int index, LoadMode mode = LoadMode::Single);
    /// Takes away an additive scene.
    void unload(std::string_view name);

    /// The scene loaded last in single mode, which new objects join. Before the first load it is an empty one.
    Scene& current() const { return *loaded_.front(); }
    /// The current scene, then the additive ones.
    const std::vector<std::unique_ptr<Scene>>& loaded() const { return loaded_; }
    bool isLoaded(std::string_view name) const;
    /// The home of the objects kept across loads.
    Scene& kept() { return kept_; }

    /// After the new scene's objects have woken, before they start.
    Event<Scene&, LoadMode> sceneLoaded;
    /// A load was asked for by a name that no scene has.
    Event<std::string_view> loadFailed;

private:
    friend class World;
    struct Known {
        std::string name;
        Builder build;
    };
    struct Request {
        int index;
        LoadMode mode;
        int framesToWait;
        std::shared_ptr<SceneLoad> status;
    };

    int indexOf(std::string_view name) const;
    std::shared_ptr<SceneLoad> request(int index, std::string_view name, LoadMode mode, int framesToWait);
    /// True when the current scene was replaced.
    bool applyRequests();
    void open(int index, LoadMode mode);
    void empty(Scene& scene);
    void emptyAll();

    World& world_;
    std::vector<Known> known_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene kept_;
    std::vector<Request> requests_;
    std::vector<std::string> unloads_;
};

} // namespace brontar
