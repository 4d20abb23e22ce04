// Smoke, fire, sparks and the like. A particle is only a note of when and where it was born: the rest is worked out
// when it is drawn, so frames that nobody sees cost next to nothing. All particles and lines share one draw call.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <deque>

namespace brontar {

enum class Sprite { Glow, Puff, Flame, Spark, Star, Ring, Square, Shard, Swirl, Beam, Band, Disc };

/// Each particle draws its own value from between the two.
struct Spread {
    float low = 0, high = low;
};

/// One kind of particle. Lengths are multiplied by the component's and the object's scale; times are in seconds.
struct Emitter {
    Sprite sprite = Sprite::Glow;
    /// So many at once after `delay`, and then `rate` a second while the effect plays.
    int burst = 0;
    float rate = 0;
    float delay = 0;
    Spread life{1};

    /// Born in a ball around `offset`, stretched by `extent` along each of the object's axes.
    Vec3 offset = kZero;
    Vec3 extent = kZero;
    /// Thrown between the two angles, in degrees, from this axis of the object.
    Vec3 direction = kUp;
    Spread cone{0, 180};
    Spread speed;
    /// The share of its speed lost each second, as a rate.
    float drag = 0;
    /// Upward acceleration; negative falls.
    float lift = 0;
    /// Degrees a second about `direction`.
    float orbit = 0;
    /// Moves with the object instead of staying where it was born.
    bool attached = false;

    /// Width at birth, and what that is multiplied by at death. Most of the change comes early.
    Spread size{1};
    float growth = 1;
    /// The greatest turn at birth in degrees, and degrees a second either way.
    float tilt = 180;
    Spread spin;
    /// Lengthens it along its path by the way it goes in this many seconds.
    float stretch = 0;
    /// Faces along `direction` instead of the camera.
    bool flat = false;

    /// Evenly spaced over its life.
    std::vector<Color> colors{kWhite, kWhite.withAlpha(0)};
    /// Each particle is multiplied by one of these.
    std::vector<Color> tints;
    /// 0 covers what is behind it, 1 only adds light.
    float additive = 0;
    /// Darker at night, as dust is and fire is not.
    bool lit = false;
};

class Particles : public Component {
public:
    /// Later emitters are drawn over earlier ones.
    std::vector<Emitter> emitters;
    float scale = 1;
    /// Seconds for which the emitters' rates run; 0 is until stopped.
    float duration = 0;
    bool playsOnEnable = true;
    /// Destroys its object when it has stopped and the last particle has gone.
    bool destroysObject = false;

    /// From the start, bursts included. Particles in the air stay.
    void play();
    /// Those already born live out.
    void stop() { playing_ = false; }
    void clear();
    bool playing() const { return playing_; }
    int particleCount() const;

    struct Birth {
        double time;
        Pose pose;
        float scale;
        std::uint64_t seed;
        /// Degrees about the emitter's direction. They take turns, since chance alone leaves a burst lopsided.
        float bearing;
    };
    /// Oldest first; some may have died already.
    const std::deque<Birth>& births(std::size_t emitter) const;
    float worldScale() const { return scale * std::abs(object().scale().x); }

    void onEnable() override;
    void onDisable() override;
    void onAfterFrame() override;

private:
    struct Stream {
        std::deque<Birth> births;
        /// Since `play`, from the rate.
        std::int64_t emitted = 0;
        bool burstDone = false;
        float bearing = 0;
    };
    void emit(const Emitter& emitter, Stream& stream);

    std::vector<Stream> streams_;
    double startedAt_ = 0;
    std::optional<Vec3> lastPosition_;
    Random seeds_;
    bool playing_ = false;
};

} // namespace brontar
