// A named sound. It holds the recipe for its samples, not the samples: they are made only when a device wants them.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brontar {

class Wave;

enum class ClipKind {
    /// Mono, fades to nothing at its end.
    Effect,
    /// Mono, its end runs into its beginning.
    Loop,
    /// A stereo loop. Of several that play, only the one started last is heard.
    Music
};

/// Cheap to copy. The default one is empty, and playing it does nothing.
class SoundClip {
public:
    /// Mixes the sound into a silent wave of the clip's length. Runs on any thread, so it must touch nothing else.
    using Recipe = std::function<void(Wave&)>;

    SoundClip() = default;
    SoundClip(std::string name, float seconds, Recipe recipe, ClipKind kind = ClipKind::Effect);

    explicit operator bool() const { return bool(data_); }
    bool operator==(const SoundClip&) const = default;
    const std::string& name() const { return data_->name; }
    float seconds() const { return data_->seconds; }
    ClipKind kind() const { return data_->kind; }

    /// Runs the recipe and brings the result to a common level. Slow.
    Wave render() const;

private:
    struct Data {
        std::string name;
        float seconds;
        Recipe recipe;
        ClipKind kind;
    };
    std::shared_ptr<const Data> data_;
};

} // namespace brontar
