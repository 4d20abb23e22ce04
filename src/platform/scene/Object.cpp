/*
 * Keeps a tree of objects in which activity passes from parent to child, and world matrices are
 * worked out on demand from local poses. An object owns its children through plain pointers, and
 * siblings() finds the list that holds it: its parent's children or its scene's roots. The
 * position and rotation setters call noteChange before they write and moved afterwards; the first
 * saves the pose to blend from, the second marks matrices stale and tells watching components.
 * showBlended writes in-between poses into the local pose itself, until restoreStepPose puts the
 * real one back.
 */
#include "platform/scene/Object.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

#include <stdexcept>

namespace brontar {

/// How an object moved in the last physics step. Position and rotation are blended apart, since game code may set one
/// of them every frame while the physics drives the other.
struct Object::StepMotion {
    // `from` is the local pose before the step's first change, `to` the real pose saved at the
    // first blended showing.
    Pose from, to;
    // The first two say which halves to blend; `shown` says that the local pose now holds a blend.
    bool position = false, rotation = false, listed = false, shown = false;
};

Object::Object(World& world, std::string objectName, Scene* scene, Object* parent)
    : name(std::move(objectName)), world_(world), id_(++world.lastObjectId_), scene_(scene), parent_(parent) {
    siblings().push_back(this);
    if (parent) {
        layer_ = parent->layer_;
        active_ = parent->active_;
    }
    // building_ holds back waking: Component::refresh wakes nothing while it is set.
    if (world.underConstruction_) {
        building_ = true;
        world.underConstruction_->push_back(this);
    }
}

Object::~Object() {
    for (Object* child : children_) delete child;
}

Object& Object::setLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("no such layer");
    if (std::exchange(layer_, layer) != layer)
        for (const auto& component : components_)
            if (component->live_) component->onLayerChanged();
    return *this;
}

Object& Object::setLayerWithChildren(int layer) {
    for (Object* child : children_) child->setLayerWithChildren(layer);
    return setLayer(layer);
}

Scene& Object::scene() const { return parent_ ? parent_->scene() : *scene_; }

void Object::setActive(bool active) {
    activeSelf_ = active;
    updateActive();
}

void Object::updateActive() {
    // The whole tree changes state before any component hears of it, so each sees a consistent picture.
    std::vector<Object*> changed;
    markActive(changed);
    const World::Waking waking(world_);
    for (Object* object : changed) object->refreshComponents();
}

void Object::markActive(std::vector<Object*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // An unchanged object ends the descent, since its children's state depends only on it and
    // their own switches.
    if (std::exchange(active_, active) == active) return;
    changed.push_back(this);
    for (Object* child : children_) child->markActive(changed);
}

void Object::refreshComponents() {
    // By index, because a hook may add components and so reallocate the vector.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refresh();
}

void Object::destroy(float afterSeconds) {
    world_.doomedObjects_.push_back({this, world_.clock().exactTime() + afterSeconds});
}

void Object::destroyNow() {
    // Components may rearrange the tree as they shut down: what they move out survives, what they move in goes too.
    std::vector<Object*> tree, before;
    listTree(tree);
    // Repeats until a pass leaves the tree as it was. If P's shutdown moves X in, the list grows
    // from P to P, X; the second pass shuts X down, finds the same list and ends. Components
    // already shut down ignore the repeat.
    while (tree != before) {
        before = std::exchange(tree, {});
        for (Object* object : before)
            for (std::size_t i = 0; i < object->components_.size() && object->isWithin(*this); ++i)
                object->components_[i]->shutDown();
        listTree(tree);
    }
    for (Object* object : tree) {
        object->expire();
        for (const auto& component : object->components_) component->expire();
    }
    // Only the top object is unlinked; the destructor deletes the rest through children_.
    std::erase(siblings(), this);
    delete this;
}

void Object::keepAcrossScenes() {
    // Detaching first keeps the world pose, which moveUnder alone would not.
    setParent(nullptr);
    moveUnder(nullptr, world_.scenes().kept());
}

Object& Object::root() { return parent_ ? parent_->root() : *this; }

Ref<Object> Object::findChild(std::string_view path) const {
    const auto slash = path.find('/');
    // "Arm/Hand" matches "Arm" here, then looks for "Hand" below it. The first child of that name
    // decides the result.
    for (Object* child : children_)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->findChild(path.substr(slash + 1));
    return {};
}

Ref<Object> Object::findBelow(std::string_view wanted) const {
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        if (auto match = child->findBelow(wanted)) return match;
    }
    return {};
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object& Object::create(std::string childName, Vec3 localPosition) {
    auto* child = new Object(world_, std::move(childName), nullptr, this);
    // Written directly: a new object has no components to tell, and its matrix starts out stale.
    child->local_.position = localPosition;
    return *child;
}

std::vector<Object*>& Object::siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

void Object::moveUnder(Object* parent, Scene& scene) {
    // siblings() follows parent_ and scene_, so this call finds the old list and the one below the
    // new.
    std::erase(siblings(), this);
    parent_ = parent;
    scene_ = &scene;
    siblings().push_back(this);
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    // A loop in the tree would make the walks up and down it endless.
    if (parent && parent->isWithin(*this)) throw std::logic_error(name + " cannot go under itself");
    const Pose worldPose = pose();
    const Vec3 worldScale = scale();
    // scene() is read before the parent changes, so an object that becomes a root stays in its
    // scene.
    moveUnder(parent, scene());
    if (keep == Keep::WorldPlace) {
        const Vec3 parentScale = parent ? parent->scale() : kOne;
        // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's scale is 0,
        // the local scale stays as it was.
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) localScale_[axis] = worldScale[axis] / parentScale[axis];
        setPose(worldPose);
    }
    // The saved pose belongs to the old parent's space, so it cannot be blended from.
    skipBlending();
    // Needed even if the local pose is unchanged, as the new parent alone can move the object in
    // the world.
    moved(Move::Real);
    updateActive();
}

int Object::siblingIndex() const { return int(std::ranges::find(siblings(), this) - siblings().begin()); }

void Object::setSiblingIndex(int index) {
    auto& list = siblings();
    std::erase(list, this);
    // The index counts places after removal: moving A to 1 in A, B, C gives B, A, C.
    list.insert(list.begin() + std::clamp(index, 0, int(list.size())), this);
}

void Object::listTree(std::vector<Object*>& tree) {
    tree.push_back(this);
    for (Object* child : children_) child->listTree(tree);
}

void Object::attach(Component* component, unsigned hooks) {
    components_.emplace_back(component);
    // refresh reads object_, so it has to come last.
    component->object_ = this;
    component->hooks_ = hooks;
    watched_ |= (hooks & kWatchesMoves) != 0;
    component->refresh();
}

Object& Object::setLocalPosition(Vec3 position) {
    if (position == local_.position) return *this;
    // Has to precede the write, as it may save local_ as the pose to blend from.
    noteChange(true, false);
    local_.position = position;
    moved(Move::Real);
    return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
    if (rotation == local_.rotation) return *this;
    noteChange(false, true);
    local_.rotation = rotation;
    moved(Move::Real);
    return *this;
}

Object& Object::setLocalPose(Pose pose) {
    // Flags only the half that differs, so setting a new position leaves the blending of rotation
    // alone.
    const bool ofPosition = pose.position != local_.position, ofRotation = pose.rotation != local_.rotation;
    if (!ofPosition && !ofRotation) return *this;
    noteChange(ofPosition, ofRotation);
    local_ = pose;
    moved(Move::Real);
    return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) moved(Move::Real);
    return *this;
}

Quat Object::rotation() const {
    if (stale_) recompute();
    return rotation_;
}

Vec3 Object::scale() const { return parent_ ? parent_->scale() * localScale_ : localScale_; }

Object& Object::setPosition(Vec3 position) {
    return setLocalPosition(parent_ ? parent_->pointToLocal(position) : position);
}

Object& Object::setRotation(Quat rotation) {
    return setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Object& Object::setPose(Pose pose) {
    if (parent_) pose = {parent_->pointToLocal(pose.position), glm::conjugate(parent_->rotation()) * pose.rotation};
    return setLocalPose(pose);
}

Object& Object::lookAt(Vec3 point, Vec3 upHint) {
    const Vec3 direction = normalized(point - position());
    return direction == kZero ? *this : setRotation(facing(direction, upHint));
}

Vec3 Object::pointToLocal(Vec3 point) const {
    const glm::mat3 axes(matrix());
    // A scale of 0 on some axis leaves no inverse, so the result is then zero.
    return glm::determinant(axes) == 0 ? kZero : glm::inverse(axes) * (point - position());
}

void Object::recompute() const {
    matrix_ = composeMatrix(local_.position, local_.rotation, localScale_);
    rotation_ = local_.rotation;
    if (parent_) {
        // matrix() must come before the next line: it also refreshes the parent's rotation_, which
        // is read there directly.
        matrix_ = parent_->matrix() * matrix_;
        rotation_ = parent_->rotation_ * rotation_;
    }
    stale_ = false;
}

void Object::moved(Move kind) {
    stale_ = true;
    if (watched_)
        for (const auto& component : components_)
            if (component->live_ && (component->hooks_ & kWatchesMoves)) component->onMoved(kind);
    for (Object* child : children_)
        if (child->active_ || !child->stale_) child->moved(kind);
}

void Object::noteChange(bool ofPosition, bool ofRotation) {
    // Outside a step, a value that is set takes its half out of blending, or the next blend would
    // overwrite it.
    if (!world_.clock().stepping() || building_) {
        if (!stepMotion_) return;
        stepMotion_->position &= !ofPosition;
        stepMotion_->rotation &= !ofRotation;
        return;
    }
    if (!stepMotion_) stepMotion_ = std::make_unique<StepMotion>();
    StepMotion& motion = *stepMotion_;
    // Only the first change in a step saves the starting pose; later ones just add their flags.
    if (!motion.listed) {
        motion = {.from = local_, .to = local_, .listed = true};
        world_.steppedObjects_.emplace_back(this);
    }
    motion.position |= ofPosition;
    motion.rotation |= ofRotation;
}

void Object::skipBlending() {
    if (!stepMotion_) return;
    // The object stays listed, so a later change in the same step blends from the new place.
    stepMotion_->from = local_;
    stepMotion_->position = stepMotion_->rotation = false;
}

void Object::showBlended(float fraction) {
    StepMotion& motion = *stepMotion_;
    // Saves the real pose once, before local_ is overwritten; later showings blend from that and
    // not from an earlier blend. Needs the stepMotion_ that noteChange makes.
    if (!std::exchange(motion.shown, true)) motion.to = local_;
    if (motion.position) local_.position = blend(motion.from.position, motion.to.position, fraction);
    if (motion.rotation) local_.rotation = blend(motion.from.rotation, motion.to.rotation, fraction);
    moved(Move::Blended);
}

void Object::restoreStepPose() {
    StepMotion& motion = *stepMotion_;
    if (motion.shown) {
        // A half whose flag was cleared since the step keeps the value set then.
        if (motion.position) local_.position = motion.to.position;
        if (motion.rotation) local_.rotation = motion.to.rotation;
        moved(Move::Blended);
    }
    // Clears `listed` too, so the next change in a step saves a new start and lists the object
    // again.
    motion = {};
}

} // namespace brontar
