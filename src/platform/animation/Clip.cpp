/*
 * Gathers tracks, value curves and timed events into a clip, and applies the first two to a
 * posture at a given moment. AnimatorGraph::state assigns the tracks' slots, which pose relies on.
 */
#include "platform/animation/Clip.h"

namespace brontar {

// The minimum length keeps the animator's divisions by seconds_ finite.
Clip::Clip(float lengthSeconds, Poser poser) : seconds_(std::max(lengthSeconds, 1e-3f)), poser_(std::move(poser)) {}

Clip& Clip::loop() {
    loops_ = true;
    return *this;
}

Clip& Clip::move(std::string object, Curve<Vec3> offset) {
    tracks_.push_back({Track::Kind::Move, std::move(object), std::move(offset)});
    return *this;
}

Clip& Clip::turn(std::string object, Curve<Vec3> degrees) {
    tracks_.push_back({Track::Kind::Turn, std::move(object), std::move(degrees)});
    return *this;
}

Clip& Clip::scale(std::string object, Curve<Vec3> factors) {
    tracks_.push_back({Track::Kind::Scale, std::move(object), std::move(factors)});
    return *this;
}

Clip& Clip::value(std::string name, Curve<float> curve) {
    valueTracks_.push_back({std::move(name), std::move(curve)});
    return *this;
}

Clip& Clip::event(float seconds, std::string name) {
    // Cues stay sorted by time, and those with equal times keep the order they were added in.
    cues_.insert(std::ranges::upper_bound(cues_, seconds, {}, &Cue::seconds), {seconds, std::move(name)});
    return *this;
}

void Clip::pose(Posture& posture, const Playhead& at) const {
    // The poser goes first, and the tracks then build on its result: a joint at 2 with a Move key
    // of 0.5 ends at 2.5.
    if (poser_) poser_(posture, at);
    for (const Track& track : tracks_) {
        Joint& joint = posture.joints[track.slot];
        const Vec3 key = track.curve.at(at.seconds);
        if (track.kind == Track::Kind::Move) joint.position += key;
        else if (track.kind == Track::Kind::Turn) joint.rotation *= fromEuler(key);
        else joint.scale *= key;
    }
    // Values are replaced, not added to, so the last track for a slot wins.
    for (const ValueTrack& track : valueTracks_) posture.values[track.slot] = track.curve.at(at.seconds);
}

} // namespace brontar
