// Plays sounds from an object, and hears them on another.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace brontar {

/// Disabling it, switching its object off or destroying it stops all it plays. The fields may change while it plays.
class SoundSource : public Component {
public:
    SoundClip clip;
    float volume = 1;
    /// 2 is an octave higher and twice as fast.
    float pitch = 1;
    bool loop = false;
    /// Silent, but still playing.
    bool mute = false;
    /// Plays `clip` whenever the source is enabled or its object switched on.
    bool playOnEnable = false;
    /// The distance in metres at which it has faded to nothing; 0 for a sound that is everywhere.
    float range = 0;

    /// Plays `clip` from its beginning.
    void play();
    /// Plays a clip over whatever else the source plays, at the present volume and pitch.
    void playOnce(const SoundClip& once, float volumeScale = 1);
    /// Stops the one-shots too.
    void stop();
    /// Whether anything it started is still going. Follows the game's real clock, with or without a device.
    bool playing() const;

    void onEnable() override;
    void onDisable() override;
};

/// The ears. The one enabled last hears; with none, the main camera does.
class SoundListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace brontar
