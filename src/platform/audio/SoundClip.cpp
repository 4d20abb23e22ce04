#include "platform/audio/SoundClip.h"

#include "platform/audio/Wave.h"

#include <algorithm>

namespace brontar {
namespace {

constexpr float kHighestPeak = 0.89f;
/// Keeps a steady tone from drowning a sound of the same peak that dies away.
constexpr float kHighestLoudness = 0.2f;
constexpr float kFadeShare = 0.08f;

} // namespace

SoundClip::SoundClip(std::string name, float seconds, Recipe recipe, ClipKind kind)
    : data_(std::make_shared<const Data>(Data{std::move(name), seconds, std::move(recipe), kind})) {}

Wave SoundClip::render() const {
    Wave wave(seconds(), kind() == ClipKind::Music ? 2 : 1, kind() != ClipKind::Effect);
    data_->recipe(wave);
    wave.removeSubsonics();
    if (kind() == ClipKind::Effect) wave.fadeOut(seconds() * kFadeShare);
    if (const float peak = wave.peak(); peak > 0)
        wave.amplify(std::min(kHighestPeak / peak, kHighestLoudness / wave.loudness()));
    return wave;
}

} // namespace brontar
