/*
 * Builds the plan that an Animator reads: layers of states, with each transition holding the index
 * of its target. States and transitions go to the layer added last, so a layer's states must exist
 * before the transitions that name them. Object and value names become slot numbers as clips are
 * added, which spares posing any search by name.
 */
#include "platform/animation/AnimatorGraph.h"

#include <stdexcept>

namespace brontar {
namespace {

// Names are only appended, so slots given out earlier stay valid. With A and B listed, B gives 1
// and a new C gives 2.
std::size_t slotFor(std::vector<std::string>& names, const std::string& name) {
    const auto slot = std::size_t(std::ranges::find(names, name) - names.begin());
    if (slot == names.size()) names.push_back(name);
    return slot;
}

} // namespace

Transition& Transition::above(std::string parameter, float limit) {
    conditions_.push_back({Condition::Test::Above, std::move(parameter), limit});
    return *this;
}

Transition& Transition::below(std::string parameter, float limit) {
    conditions_.push_back({Condition::Test::Below, std::move(parameter), limit});
    return *this;
}

Transition& Transition::equals(std::string parameter, int value) {
    // setInt stores parameters as floats too, so whole numbers up to 16,777,216 compare exactly.
    conditions_.push_back({Condition::Test::Equals, std::move(parameter), float(value)});
    return *this;
}

Transition& Transition::on(std::string trigger) {
    conditions_.push_back({Condition::Test::Trigger, std::move(trigger)});
    return *this;
}

Transition& Transition::provided(std::function<bool(const Animator&)> test) {
    // There is room for one test: a second call replaces the first, whereas conditions add up.
    test_ = std::move(test);
    return *this;
}

Transition& Transition::after(float normalisedTime) {
    exitTime_ = normalisedTime;
    return *this;
}

Transition& Transition::fade(float seconds) {
    fadeSeconds_ = seconds;
    return *this;
}

std::optional<std::size_t> AnimatorGraph::Layer::find(std::string_view name) const {
    // Of several states with the same name, the first is found.
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional(std::size_t(found - states.begin()));
}

std::size_t AnimatorGraph::Layer::indexOf(std::string_view name) const {
    if (const auto index = find(name)) return *index;
    throw std::invalid_argument("no animator state is called " + std::string(name));
}

AnimatorGraph& AnimatorGraph::layer(std::vector<int> mask) {
    layers_.emplace_back().mask = std::move(mask);
    return *this;
}

AnimatorGraph& AnimatorGraph::state(std::string name, Clip clip, Pace pace) {
    // The slots are written into the graph's own copy of the clip, so the caller's clip can go
    // into other graphs with other numbering.
    for (Clip::Track& track : clip.tracks_) track.slot = slotFor(joints_, track.name);
    for (Clip::ValueTrack& track : clip.valueTracks_) track.slot = slotFor(values_, track.name);
    layers_.back().states.push_back({std::move(name), std::move(clip), std::move(pace), {}});
    return *this;
}

Transition& AnimatorGraph::transition(std::string_view from, std::string_view to) {
    Layer& top = layers_.back();
    return addTransition(top.states[top.indexOf(from)].exits, to);
}

Transition& AnimatorGraph::fromAnyState(std::string_view to) { return addTransition(layers_.back().fromAny, to); }

Transition& AnimatorGraph::addTransition(std::vector<Transition>& list, std::string_view to) {
    Transition made;
    // An unknown name throws here, before the list has changed.
    made.to_ = layers_.back().indexOf(to);
    // The reference points into the list and may dangle once another transition is added to it.
    return list.emplace_back(made);
}

GraphPtr graphOf(Clip clip, std::string stateName) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->state(std::move(stateName), std::move(clip));
    return graph;
}

} // namespace brontar
