/*
 * Steps the state of each layer through time and poses the rig from the result. Once a frame
 * Animators::animate calls update, which measures travel, advances the layers (events first, then
 * transitions), stacks their postures and writes the differences to the objects. Events and state
 * changes run hooks that may call back into the animator, so changes_ is compared before and after
 * them, and a step that has been overtaken stops. Posing needs bind to have run; setGraph, setRig
 * and drive undo it after putting the resting posture back.
 */
#include "platform/animation/Animator.h"

#include "platform/render/Camera.h"

namespace brontar {
namespace {

constexpr float kTravelSmoothingSeconds = 0.08f;

/// The share of a gap that closes in `seconds`.
float damping(float dampSeconds, float seconds) { return dampSeconds > 0 ? 1 - std::exp(-seconds / dampSeconds) : 1; }

// Both postures must have the same number of joints and values; poseLayer checks this before it
// calls.
void mixInto(Posture& posture, const Posture& other, float share) {
    for (std::size_t i = 0; i < posture.joints.size(); ++i) {
        Joint& joint = posture.joints[i];
        const Joint& to = other.joints[i];
        joint.position = blend(joint.position, to.position, share);
        // Equal rotations are left exactly as they are, so rounding in the blend cannot make show
        // see a change.
        if (joint.rotation != to.rotation) joint.rotation = blend(joint.rotation, to.rotation, share);
        joint.scale = blend(joint.scale, to.scale, share);
    }
    for (std::size_t i = 0; i < posture.values.size(); ++i)
        posture.values[i] = blend(posture.values[i], other.values[i], share);
}

} // namespace

Animator::Animator(GraphPtr graph, Ref<Object> rig) : graph_(std::move(graph)), rig_(std::move(rig)) { restart(); }

void Animator::setGraph(GraphPtr graph) {
    // This comes before graph_ changes, because show looks up value names in the old graph and
    // bind will read the objects' places as the new resting ones.
    if (bound_) show(resting_);
    bound_ = false;
    graph_ = std::move(graph);
    restart();
}

void Animator::setRig(Ref<Object> rig) {
    rig_ = std::move(rig);
    // joints_ still refers to the old rig's objects here, so those are the ones put back at rest.
    setGraph(graph_);
}

Animator& Animator::drive(std::string value, std::function<void(float)> set, float resting) {
    // Unbinding makes the next pose read the new driver's resting value and hand every value over
    // afresh.
    if (bound_) show(resting_);
    bound_ = false;
    drivers_.push_back({std::move(value), std::move(set), resting});
    return *this;
}

void Animator::setFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    if (found == parameters_.end()) parameters_.push_back({std::string(name), value});
    else found->value = value;
}

void Animator::setFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    // The exponential gives the same result however the time is cut into frames. With dampSeconds
    // and deltaSeconds both 0.1, a value going from 0 to 10 reaches about 6.3; a dampSeconds of 0
    // takes it there at once.
    setFloat(name, blend(getFloat(name), value, damping(dampSeconds, deltaSeconds)));
}

float Animator::getFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

void Animator::crossFade(std::string_view state, float seconds) {
    // Only the first layer that has the state enters it. Without a graph there are no layers, so
    // the call ends in the error.
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        if (const auto index = graph_->layers_[layer].find(state)) return enter(layer, *index, seconds);
    logError(object().name + " has no animator state called " + std::string(state));
}

std::string_view Animator::state(int layer) const {
    return std::size_t(layer) < layers_.size() ? current(std::size_t(layer)).name : std::string_view();
}

float Animator::normalisedTime(int layer) const {
    return std::size_t(layer) < layers_.size() ? layers_[std::size_t(layer)].time : 0;
}

void Animator::onEnable() {
    // listed_ keeps the animator from being added twice when it is disabled and enabled again
    // before Animators has dropped it.
    if (!std::exchange(listed_, true)) use<Animators>().live_.emplace_back(this);
    // Forgetting the last place keeps a move made while disabled from counting as speed.
    lastPlace_.reset();
}

void Animator::onDisable() {
    if (object().active()) return;
    parameters_.clear();
    restart();
}

const AnimatorGraph::State& Animator::current(std::size_t layer) const {
    return graph_->layers_[layer].states.at(layers_[layer].state);
}

void Animator::restart() {
    // The fresh layers are not announced yet, so advance raises stateEntered for their first
    // states at the next update.
    layers_.assign(graph_ ? graph_->layers_.size() : 0, {});
    groundSpeed_ = turnRate_ = 0;
    stale_ = true;
    ++changes_;
}

void Animator::update() {
    // A hook may swap the graph while one of its states is at work.
    const GraphPtr held = graph_;
    const float seconds = realTime ? clock().realDelta() : clock().delta();
    if (seconds > 0) measureTravel(seconds);
    for (std::size_t layer = 0; layer < layers_.size() && live(); ++layer) advance(layer, seconds * speed);
    // With time stopped, a stale posture is still shown once, so a state entered during a pause
    // becomes visible.
    if (!graph_ || !live() || (seconds <= 0 && !stale_) || !worthPosing()) return;

    if (!bound_) bind();
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        poseLayer(layer, layer == 0 ? resting_ : layers_[layer - 1].shown);
    stale_ = false;
    show(layers_.back().shown);
}

void Animator::measureTravel(float seconds) {
    const Pose place = rig().pose();
    const Pose before = lastPlace_.value_or(place);
    lastPlace_ = place;
    // Dividing by the rig's scale gives its own units: a rig of scale 2 that moves 0.1 in 0.05
    // seconds goes 1 unit a second before smoothing.
    const float share = damping(kTravelSmoothingSeconds, seconds), unit = std::max(rig().scale().y, 1e-6f);
    const float turned = place.rotation == before.rotation
                             ? 0
                             : angleDelta(yawOf(before.rotation * kForward), yawOf(place.rotation * kForward));
    groundSpeed_ = blend(groundSpeed_, length(flat(place.position - before.position)) / unit / seconds, share);
    turnRate_ = blend(turnRate_, turned / seconds, share);
}

void Animator::advance(std::size_t layer, float seconds) {
    const AnimatorGraph::State& playing = current(layer);
    const unsigned changesBefore = changes_;
    if (!std::exchange(layers_[layer].announced, true)) stateEntered.raise(playing.name);
    // changes_ is shared by all layers, so a hook that changes any of them ends this layer's step
    // for the frame.
    if (changes_ != changesBefore) return;

    LayerPlay& play = layers_[layer];
    const float from = play.time;
    // Time is counted in clip lengths: 0.1 seconds at pace 2 in a clip of 0.5 seconds adds 0.4. A
    // negative step counts as 0, so time never runs backwards.
    play.time += std::max(seconds * (playing.pace ? playing.pace(*this) : 1), 0.0f) / playing.clip.seconds_;
    play.fadeLeft -= seconds;
    runEvents(playing.clip, from, play.time);
    if (changes_ != changesBefore) return;

    if (const Transition* due = dueTransition(layer)) {
        // Triggers are used up before enter runs its hooks, so a hook can set the same trigger
        // again without losing it.
        for (const Transition::Condition& condition : due->conditions_)
            if (condition.test == Transition::Condition::Test::Trigger) resetTrigger(condition.parameter);
        enter(layer, due->to_, due->fadeSeconds_);
    }
}

void Animator::runEvents(const Clip& clip, float from, float to) {
    if (clip.cues_.empty()) return;
    const unsigned changesBefore = changes_;
    // A looping clip also looks at the round before, for a cue placed beyond the clip's end: one
    // at 1.5 lengths in round 0 is due at 1.5, during round 1.
    for (int round = clip.loops_ ? std::max(int(from) - 1, 0) : 0; round <= (clip.loops_ ? int(to) : 0); ++round)
        for (const Clip::Cue& cue : clip.cues_) {
            const float due = float(round) + cue.seconds / clip.seconds_;
            // Leaving out `from` and including `to` makes a cue on the border of two steps run
            // once. A cue at 0 would then be missed at the start, so it runs on the first step
            // that moves time.
            const bool passed = due == 0 ? from == 0 && to > 0 : from < due && due <= to;
            if (!passed || changes_ != changesBefore) continue;
            if (const auto bound = events_.find(cue.name); bound != events_.end()) bound->second.run();
        }
}

const Transition* Animator::dueTransition(std::size_t layer) const {
    const LayerPlay& play = layers_[layer];
    const auto open = [&](const Transition& way) {
        return play.time >= way.exitTime_ && (!way.test_ || way.test_(*this)) &&
               std::ranges::all_of(way.conditions_, [this](const auto& condition) { return holds(condition); });
    };
    // The current state is passed over, or a condition that stays true would enter it again every
    // frame.
    for (const Transition& way : graph_->layers_[layer].fromAny)
        if (way.to_ != play.state && open(way)) return &way;
    for (const Transition& way : current(layer).exits)
        if (open(way)) return &way;
    return nullptr;
}

bool Animator::holds(const Transition::Condition& condition) const {
    using Test = Transition::Condition::Test;
    const float value = getFloat(condition.parameter);
    if (condition.test == Test::Below) return value < condition.limit;
    // A trigger is tested like Above with its limit left at 0, so the 1 from setTrigger passes and
    // an unset parameter does not.
    return condition.test == Test::Equals ? value == condition.limit : value > condition.limit;
}

void Animator::enter(std::size_t layer, std::size_t state, float fadeSeconds) {
    // `left` refers into this graph, and a hook may replace graph_ while it is in use.
    const GraphPtr held = graph_;
    const std::string& left = current(layer).name;
    LayerPlay& play = layers_[layer];
    // A state whose entry was never announced is not reported as left either.
    const bool wasAnnounced = std::exchange(play.announced, true);
    play.state = state;
    play.time = 0;
    play.fadeSeconds = play.fadeLeft = fadeSeconds;
    // The fade starts from the last posture shown, even one in the middle of another fade, so
    // nothing jumps.
    play.fadingFrom = play.shown;
    stale_ = true;
    const unsigned change = ++changes_;
    if (wasAnnounced) stateLeft.raise(left);
    // If a stateLeft hook has changed the state again, this entry is out of date and is not
    // announced.
    if (change == changes_) stateEntered.raise(current(layer).name);
}

bool Animator::worthPosing() const {
    // An unbound animator is posed once at any distance, so that it does not stay in its
    // unanimated shape.
    if (poseDistance <= 0 || !bound_) return true;
    const auto camera = Camera::main(world());
    return !camera || lengthSquared(camera->object().position() - rig().position()) < poseDistance * poseDistance;
}

void Animator::bind() {
    joints_.clear();
    resting_ = {};
    for (const std::string& name : graph_->joints_) {
        Ref<Object> joint = name.empty() ? Ref<Object>(rig()) : rig().findChild(name);
        if (!joint) joint = rig().findBelow(name);
        if (!joint) logError(rig().name + " has nothing called " + name + " to animate");
        // A missing object still takes its place in the list, so the numbers of the joints after
        // it stay right.
        joints_.push_back(joint);
        resting_.joints.push_back(joint ? Joint{joint->localPosition(), joint->localRotation(), joint->localScale()}
                                        : Joint{});
    }
    for (const std::string& name : graph_->values_) {
        const auto driver = std::ranges::find(drivers_, name, &Driver::name);
        resting_.values.push_back(driver == drivers_.end() ? 0 : driver->resting);
    }
    shown_ = resting_;
    // Unlike any value, so that each is handed over the first time.
    std::ranges::fill(shown_.values, NAN);
    bound_ = true;
}

void Animator::poseLayer(std::size_t layer, const Posture& below) {
    LayerPlay& play = layers_[layer];
    const Clip& clip = current(layer).clip;
    // At time 2.25 a looping clip is at 0.25 of its length, while any other holds its end at 1.
    const float phase = clip.loops_ ? wrap(play.time, 1) : std::min(play.time, 1.0f);
    play.shown = below;
    clip.pose(play.shown, {phase * clip.seconds_, phase, *this});

    // A layer that has not been posed before has an empty posture to fade from, so it appears
    // without a fade.
    const bool canFade =
        play.fadingFrom.joints.size() == below.joints.size() && play.fadingFrom.values.size() == below.values.size();
    // The old posture's share falls as the fade runs out: with 0.2 of 0.4 seconds left it is one
    // half.
    if (play.fadeLeft > 0 && canFade)
        mixInto(play.shown, play.fadingFrom, smoothStep(play.fadeLeft / play.fadeSeconds));

    // The mask comes last, so it also undoes what the clip and the fade did to joints outside it.
    // Values are not masked.
    const std::vector<int>& mask = graph_->layers_[layer].mask;
    for (std::size_t joint = 0; !mask.empty() && joint < below.joints.size(); ++joint)
        if (std::ranges::find(mask, int(joint)) == mask.end()) play.shown.joints[joint] = below.joints[joint];
}

// Only what has changed is written, so others may move whatever the clips leave alone.
void Animator::show(const Posture& posture) {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        if (!joints_[i]) continue;
        const Joint &to = posture.joints[i], &from = shown_.joints[i];
        if (to.position != from.position) joints_[i]->setLocalPosition(to.position);
        if (to.rotation != from.rotation) joints_[i]->setLocalRotation(to.rotation);
        if (to.scale != from.scale) joints_[i]->setLocalScale(to.scale);
    }
    const std::vector<float> before = std::move(shown_.values);
    shown_ = posture;
    for (std::size_t i = 0; i < before.size(); ++i)
        for (const Driver& driver : drivers_)
            if (shown_.values[i] != before[i] && driver.name == graph_->values_[i]) driver.set(shown_.values[i]);
}

void Animators::animate() {
    // Counting by index allows a hook to enable another animator, which makes live_ grow during
    // the loop.
    for (std::size_t i = 0; i < live_.size(); ++i)
        if (Animator* animator = live_[i].get(); animator && animator->live())
            guarded(typeid(Animator), "animation", [&] { animator->update(); });
    std::erase_if(live_, [](const Ref<Animator>& animator) {
        // Clearing listed_ along with the removal lets onEnable add the animator again.
        if (animator) animator->listed_ = animator->live();
        return !animator || !animator->listed_;
    });
}

} // namespace brontar
