// A thing in a scene: a name, a place in the hierarchy and in space, and the components that give it behaviour.
#pragma once

#include "platform/core/Maths.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brontar {

class Component;
class Scene;
class World;
enum class Move;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
template <class... Layers>
constexpr LayerMask layerMask(Layers... layers) {
    return (0u | ... | (1u << layers));
}

/// The calls that come again and again. Only components that override one are visited for it.
enum Tick { kStepTick, kFrameTick, kAfterFrameTick, kTickCount };

class Object final : public Referable {
public:
    ~Object();

    std::string name;
    std::string tag;
    bool hasTag(std::string_view wanted) const { return tag == wanted; }
    /// Unique within a run, and rising in order of creation.
    int id() const { return id_; }
    int layer() const { return layer_; }
    Object& setLayer(int layer);
    Object& setLayerWithChildren(int layer);
    World& world() const { return world_; }
    Scene& scene() const;

    /// On, and so is every ancestor.
    bool active() const { return active_; }
    bool activeSelf() const { return activeSelf_; }
    void setActive(bool active);
    /// With all below it, at the end of this frame or of the one in which the scaled delay runs out.
    void destroy(float afterSeconds = 0);
    /// Makes it a root that scene loads leave alone.
    void keepAcrossScenes();

    // Hierarchy.

    /// Null for a root.
    Object* parent() const { return parent_; }
    Object& root();
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    /// Throws when there is no such child.
    Object& child(int index) const { return *children_.at(std::size_t(index)); }
    /// A child by name, or a descendant by a path such as "Arm/Hand"; active or not.
    Ref<Object> findChild(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<Object> findBelow(std::string_view wanted) const;
    /// True also for the ancestor itself.
    bool isWithin(const Object& ancestor) const;
    /// A new last child, on this object's layer.
    Object& create(std::string childName, Vec3 localPosition = kZero);

    enum class Keep { WorldPlace, LocalPlace };
    void setParent(Object* parent, Keep keep = Keep::WorldPlace);
    int siblingIndex() const;
    void setSiblingIndex(int index);

    // Components.

    /// Wakes inside the call if the object is active and no scene or template is building it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        attach(component, hooksOf<T>());
        return *component;
    }
    /// The first of that type, or an empty handle.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }
    template <class T>
    Ref<T> getInParents() const {
        if (auto own = get<T>()) return own;
        return parent_ ? parent_->getInParents<T>() : Ref<T>{};
    }
    /// Searches this object and the descendants that are switched on (or all), depth first.
    template <class T>
    Ref<T> getInChildren(bool includeOff = false) const {
        if (auto own = get<T>()) return own;
        for (const Object* child : children_)
            if (includeOff || child->activeSelf_)
                if (auto match = child->getInChildren<T>(includeOff)) return match;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> allInChildren(bool includeOff = false) const {
        std::vector<Ref<T>> found;
        collect(found, includeOff);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Place in space. What moves during physics steps reads, outside them, as blended between the last two.

    Vec3 localPosition() const { return local_.position; }
    Quat localRotation() const { return local_.rotation; }
    Vec3 localEuler() const { return toEuler(local_.rotation); }
    Vec3 localScale() const { return localScale_; }
    Object& setLocalPosition(Vec3 position);
    Object& setLocalRotation(Quat rotation);
    Object& setLocalEuler(Vec3 degrees) { return setLocalRotation(fromEuler(degrees)); }
    Object& setLocalPose(Pose pose);
    Object& setLocalScale(Vec3 scale);
    Object& setLocalScale(float scale) { return setLocalScale(Vec3(scale)); }

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    /// The product of its own and its ancestors' scales.
    Vec3 scale() const;
    Pose pose() const { return {position(), rotation()}; }
    /// From its own space to the world's.
    const Mat4& matrix() const {
        if (stale_) recompute();
        return matrix_;
    }
    Object& setPosition(Vec3 position);
    Object& setRotation(Quat rotation);
    Object& setEuler(Vec3 degrees) { return setRotation(fromEuler(degrees)); }
    Object& setPose(Pose pose);
    /// Call after a teleport made inside a physics step, so that it is not drawn as a glide.
    void skipBlending();

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    void moveBy(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    /// Turns about its own axes.
    void turnBy(Vec3 degrees) { setLocalRotation(glm::normalize(local_.rotation * fromEuler(degrees))); }
    Object& lookAt(Vec3 point, Vec3 upHint = kUp);

    Vec3 pointToWorld(Vec3 local) const { return Vec3(matrix() * Vec4(local, 1)); }
    Vec3 pointToLocal(Vec3 point) const;
    Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 directionToLocal(Vec3 direction) const { return glm::conjugate(rotation()) * direction; }

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class World;
    struct StepMotion;
    static constexpr unsigned kWatchesMoves = 1u << kTickCount;

    Object(World& world, std::string objectName, Scene* scene, Object* parent);

    // A hook that is still the base's own has the base's type; any other, also a private one, is an override.
    template <class T>
    static constexpr unsigned hooksOf() {
        using Plain = void (Component::*)();
        using Moved = void (Component::*)(Move);
        constexpr bool noStep = requires { requires std::same_as<decltype(&T::onStep), Plain>; };
        constexpr bool noFrame = requires { requires std::same_as<decltype(&T::onFrame), Plain>; };
        constexpr bool noAfter = requires { requires std::same_as<decltype(&T::onAfterFrame), Plain>; };
        constexpr bool noMoved = requires { requires std::same_as<decltype(&T::onMoved), Moved>; };
        return !noStep << kStepTick | !noFrame << kFrameTick | !noAfter << kAfterFrameTick |
               (noMoved ? 0 : kWatchesMoves);
    }
    template <class T>
    void collect(std::vector<Ref<T>>& found, bool includeOff) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        for (const Object* child : children_)
            if (includeOff || child->activeSelf_) child->collect(found, includeOff);
    }

    void attach(Component* component, unsigned hooks);
    std::vector<Object*>& siblings() const;
    void moveUnder(Object* parent, Scene& scene);
    /// This object and all below it, parents first.
    void listTree(std::vector<Object*>& tree);
    void updateActive();
    void markActive(std::vector<Object*>& changed);
    void refreshComponents();
    void destroyNow();

    void recompute() const;
    void moved(Move kind);
    void noteChange(bool ofPosition, bool ofRotation);
    /// Shows the pose part of the way through the last step.
    void showBlended(float fraction);
    void restoreStepPose();

    World& world_;
    int id_;
    int layer_ = 0;
    /// Meaningful on roots only.
    Scene* scene_;
    Object* parent_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true, active_ = true, building_ = false, watched_ = false;

    Pose local_;
    Vec3 localScale_ = kOne;
    std::unique_ptr<StepMotion> stepMotion_;
    mutable bool stale_ = true;
    mutable Mat4 matrix_{1};
    mutable Quat rotation_ = kNoRotation;
};

} // namespace brontar
