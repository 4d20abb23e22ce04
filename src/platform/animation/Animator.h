// Plays a graph of clips on the objects below it, steered by named parameters.
//     auto& animator = door.add<Animator>(graph);
//     animator.on("Slam").add(action<&Door::playSlam>(sounds));
//     animator.stateEntered.subscribe(*this, [this](const std::string& state) { ... });
// Disabling it freezes it. Switching its object off and on starts the graph again, with the parameters cleared.
#pragma once

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Action.h"
#include "platform/scene/Event.h"

namespace brontar {

class Animator : public Component {
public:
    /// The graph's objects are looked for below `rig`, or else below the animator's own object.
    explicit Animator(GraphPtr graph = {}, Ref<Object> rig = {});

    float speed = 1;
    /// Plays whatever the time scale.
    bool realTime = false;
    /// Farther than this from the main camera its states and events go on, but nothing is posed; 0 is no limit.
    float poseDistance = 0;
    /// With the state's name. A state is left, and the next is current, from the start of the fade between them.
    Event<const std::string&> stateEntered, stateLeft;

    /// These start the graph again. The objects' resting places are read when they are first posed.
    void setGraph(GraphPtr graph);
    void setRig(Ref<Object> rig);
    /// What the clips' events of that name do.
    Actions& on(const std::string& event) { return events_[event]; }
    /// Ties a value of the clips to anything. It reads `resting` in states that have no keys for it.
    Animator& drive(std::string value, std::function<void(float)> set, float resting = 0);

    // Parameters need no declaring, and read as 0 until they are set.

    void setFloat(std::string_view name, float value);
    /// Closes most of the gap to `value` in `dampSeconds`, when called with the time that has passed.
    void setFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    void setInt(std::string_view name, int value) { setFloat(name, float(value)); }
    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }
    float getFloat(std::string_view name) const;
    int getInt(std::string_view name) const { return int(getFloat(name)); }
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }

    /// These enter the state at once and from its start, on whichever layer has it. An unknown one is a logged error.
    void play(std::string_view state) { crossFade(state, 0); }
    void crossFade(std::string_view state, float seconds);
    /// Empty without a graph.
    std::string_view state(int layer = 0) const;
    bool inState(std::string_view name, int layer = 0) const { return state(layer) == name; }
    /// How many times the current clip's length has been played; it goes on past 1.
    float normalisedTime(int layer = 0) const;

    /// How fast the rig is being carried over the ground, in its own units a second, for clips that keep their feet
    /// from sliding.
    float groundSpeed() const { return groundSpeed_; }
    /// In degrees a second, positive to the right.
    float turnRate() const { return turnRate_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Animators;
    struct Parameter {
        std::string name;
        float value = 0;
    };
    struct Driver {
        std::string name;
        std::function<void(float)> set;
        float resting = 0;
    };
    struct LayerPlay {
        std::size_t state = 0;
        float time = 0, fadeSeconds = 0, fadeLeft = 0;
        bool announced = false;
        /// What the layer showed last, and what it showed when the fade began.
        Posture shown, fadingFrom;
    };

    Object& rig() const { return rig_ ? *rig_ : object(); }
    const AnimatorGraph::State& current(std::size_t layer) const;
    void restart();
    void update();
    void measureTravel(float seconds);
    void advance(std::size_t layer, float seconds);
    void runEvents(const Clip& clip, float from, float to);
    const Transition* dueTransition(std::size_t layer) const;
    bool holds(const Transition::Condition& condition) const;
    void enter(std::size_t layer, std::size_t state, float fadeSeconds);
    bool worthPosing() const;
    void bind();
    void poseLayer(std::size_t layer, const Posture& below);
    void show(const Posture& posture);

    GraphPtr graph_;
    Ref<Object> rig_;
    std::vector<Parameter> parameters_;
    std::map<std::string, Actions> events_;
    std::vector<Driver> drivers_;
    std::vector<LayerPlay> layers_;
    /// Rises with every change of state, so that a step can tell when a hook has overtaken it.
    unsigned changes_ = 0;

    std::vector<Ref<Object>> joints_;
    Posture resting_, shown_;
    std::optional<Pose> lastPlace_;
    float groundSpeed_ = 0, turnRate_ = 0;
    bool bound_ = false, listed_ = false, stale_ = true;
};

/// Runs the live animators once a frame.
class Animators : public System {
public:
    void animate() override;

private:
    friend class Animator;
    std::vector<Ref<Animator>> live_;
};

} // namespace brontar
