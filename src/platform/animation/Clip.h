// One movement that an animator can play: keyframes on named objects and values, or a function that poses joints.
//     Clip(0.4f).scale("", {{0, kOne}, {0.2f, kOne * 1.3f}, {0.4f, kOne}}).value("alpha", {{0, 1}, {0.4f, 0}})
#pragma once

#include "platform/animation/Ease.h"

#include <functional>
#include <string>

namespace brontar {

class Animator;

/// An animated object's place within its parent.
struct Joint {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
};

/// All that an animator moves, in the order of its graph's joints and values.
struct Posture {
    std::vector<Joint> joints;
    std::vector<float> values;
};

/// Where a clip has got to.
struct Playhead {
    /// Into the clip; a loop starts again from 0.
    float seconds;
    /// The same, 0..1.
    float phase;
    const Animator& animator;
};

class Clip {
public:
    /// Changes a posture that stands at rest, or as the layers below have left it.
    using Poser = std::function<void(Posture&, const Playhead&)>;

    explicit Clip(float lengthSeconds = 1, Poser poser = {});

    Clip& loop();
    // Keys are timed in seconds. An object is named as it is below the animator's rig; "" is the rig itself.
    /// Added to its resting position.
    Clip& move(std::string object, Curve<Vec3> offset);
    /// Euler degrees on top of its resting rotation.
    Clip& turn(std::string object, Curve<Vec3> degrees);
    /// Multiplies its resting scale.
    Clip& scale(std::string object, Curve<Vec3> factors);
    /// Reaches whatever `Animator::drive` has tied to that name.
    Clip& value(std::string name, Curve<float> curve);
    /// Runs `Animator::on(name)` each time the clip passes that moment.
    Clip& event(float seconds, std::string name);

    float seconds() const { return seconds_; }

private:
    friend class Animator;
    friend class AnimatorGraph;
    struct Track {
        enum class Kind { Move, Turn, Scale } kind;
        std::string name;
        Curve<Vec3> curve;
        std::size_t slot = 0;
    };
    struct ValueTrack {
        std::string name;
        Curve<float> curve;
        std::size_t slot = 0;
    };
    struct Cue {
        float seconds;
        std::string name;
    };

    void pose(Posture& posture, const Playhead& at) const;

    float seconds_;
    bool loops_ = false;
    Poser poser_;
    std::vector<Track> tracks_;
    std::vector<ValueTrack> valueTracks_;
    std::vector<Cue> cues_;
};

} // namespace brontar
