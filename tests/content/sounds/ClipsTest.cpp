/*
 * Renders the sound clips and measures their samples, then checks the names in the bank. Looping
 * kinds are tested for a seam by comparing the bend where the end meets the start with the bends
 * close by. Effects need quiet ends instead, as they are not played round.
 */
#include "content/sounds/Banks.h"
#include "platform/audio/Wave.h"

#include <gtest/gtest.h>

namespace brontar::sounds {
namespace {

// The clips named here are listed by hand, so a new one outside the bank is tested only once it is
// added.
std::vector<SoundClip> everyClip() {
    std::vector<SoundClip> clips{kCarEngine, kTankEngine,  kPlaneEngine, kRotor,          kSkid,
                                 kSiren,     kWind,        kFire,        kPortal,         kMenuMusic,
                                 kCityMusic, kRunnerMusic, kMapMusic,    kOpenWorldMusic, kWin};
    for (const NamedSound& entry : bankEntries({})) clips.push_back(entry.clip);
    return clips;
}

/// How sharply the wave bends at a frame, going round the loop: a click is a bend far sharper than its neighbours.
float bendAt(std::span<const float> samples, int frame) {
    // Wraps the index round the loop, so -1 reads the last sample. It holds for indices down to
    // minus the sample count.
    const auto at = [&](int index) { return samples[std::size_t(index + std::ssize(samples)) % samples.size()]; };
    // The second difference: 0.1, 0.2, 0.3 gives 0, while 0.1, 0.2, 0 gives 0.3.
    return std::abs(at(frame - 1) - 2 * at(frame) + at(frame + 1));
}

void expectNoSeam(std::span<const float> samples) {
    float sharpestNearby = 0;
    // Takes the sharpest bend within a fiftieth of a second on either side of the seam. The seam's
    // own frames, -1 and 0, stay out, or a click would raise the limit it is measured against.
    for (int frame = 2; frame < kSampleRate / 50; ++frame)
        sharpestNearby = std::max({sharpestNearby, bendAt(samples, frame), bendAt(samples, -1 - frame)});
    EXPECT_LE(std::max(bendAt(samples, -1), bendAt(samples, 0)), sharpestNearby * 1.1f);
}

TEST(Clips, AreAudibleUnclippedAndFreeOfClicks) {
    std::set<std::string> names;
    for (const SoundClip& clip : everyClip()) {
        SCOPED_TRACE(clip.name());
        // Insertion reports false for a name already in the set, so two clips sharing a name fail
        // here.
        EXPECT_TRUE(names.insert(clip.name()).second);
        const Wave wave = clip.render();
        EXPECT_GT(wave.loudness(), 0.04f);
        EXPECT_LT(wave.peak(), 0.95f);
        for (int side = 0; side < wave.channels(); ++side) {
            if (clip.kind() != ClipKind::Effect) expectNoSeam(wave.channel(side));
            else EXPECT_LT(std::abs(wave.channel().front()) + std::abs(wave.channel().back()), 0.01f);
        }
    }
}

TEST(Clips, TheBanksHoldTheNamesThatTheRulesAskFor) {
    const std::vector<NamedSound> entries = bankEntries(kMapMusic);
    for (const char* name :
         {"music", "Click", "ClockTick", "Brontar_Rage", "Brontar_Breath", "Brontar_Footstep1", "Building_Crash0",
          "Building_Crash1", "CoinCollected", "RageCollected", "LootboxCollectSound"})
        EXPECT_EQ(std::ranges::count(entries, name, &NamedSound::name), 1) << name;
}

} // namespace
} // namespace brontar::sounds
