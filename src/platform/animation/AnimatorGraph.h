// The plan that animators follow: states that play clips, and the transitions between them. Many may share one.
//     auto graph = std::make_shared<AnimatorGraph>();
//     graph->state("Shut", Clip()).state("Opening", swing);
//     graph->transition("Shut", "Opening").on("Open").fade(0.1f);
#pragma once

#include "platform/animation/Clip.h"

#include <memory>
#include <optional>
#include <string_view>

namespace brontar {

/// It is taken when all of its conditions hold; of several, the one added first.
class Transition {
public:
    Transition& when(std::string flag) { return above(std::move(flag), 0.5f); }
    Transition& unless(std::string flag) { return below(std::move(flag), 0.5f); }
    Transition& above(std::string parameter, float limit);
    Transition& below(std::string parameter, float limit);
    Transition& equals(std::string parameter, int value);
    /// Taking the transition uses the trigger up.
    Transition& on(std::string trigger);
    Transition& provided(std::function<bool(const Animator&)> test);
    /// Not before the state has played this share of its clip.
    Transition& after(float normalisedTime = 1);
    Transition& fade(float seconds);

private:
    friend class Animator;
    friend class AnimatorGraph;
    struct Condition {
        enum class Test { Above, Below, Equals, Trigger } test;
        std::string parameter;
        float limit = 0;
    };

    std::size_t to_ = 0;
    std::vector<Condition> conditions_;
    std::function<bool(const Animator&)> test_;
    float exitTime_ = 0, fadeSeconds_ = 0;
};

class AnimatorGraph {
public:
    /// How many times as fast as written a clip plays just now.
    using Pace = std::function<float(const Animator&)>;

    /// Names the objects that the clips' posers know by number. Keyframed objects need no mention.
    explicit AnimatorGraph(std::vector<std::string> joints = {}) : joints_(std::move(joints)), layers_(1) {}

    /// Begins a layer that is posed over those before, and takes the states and transitions added from now on.
    /// With a mask, it moves only the joints with those numbers. A state with an empty clip lets the others show.
    AnimatorGraph& layer(std::vector<int> mask = {});
    /// A layer starts in its first state.
    AnimatorGraph& state(std::string name, Clip clip, Pace pace = {});
    /// These throw for a state that the layer does not have yet. Set the result up at once.
    Transition& transition(std::string_view from, std::string_view to);
    /// From every other state, ahead of that state's own transitions.
    Transition& fromAnyState(std::string_view to);

private:
    friend class Animator;
    struct State {
        std::string name;
        Clip clip;
        Pace pace;
        std::vector<Transition> exits;
    };
    struct Layer {
        std::vector<int> mask;
        std::vector<State> states;
        std::vector<Transition> fromAny;

        std::optional<std::size_t> find(std::string_view name) const;
        std::size_t indexOf(std::string_view name) const;
    };

    Transition& addTransition(std::vector<Transition>& list, std::string_view to);

    std::vector<std::string> joints_, values_;
    std::vector<Layer> layers_;
};

using GraphPtr = std::shared_ptr<const AnimatorGraph>;

/// A graph that only plays one clip.
GraphPtr graphOf(Clip clip, std::string stateName = "Play");

} // namespace brontar
