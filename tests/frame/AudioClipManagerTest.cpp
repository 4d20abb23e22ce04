/*
 * Opens a sound bank in a test world and checks what it plays, logs and mutes. The bank is reached
 * through a static instance that is ready once the scene is built and a frame has run. The journal
 * records played sounds and log lines in order, while the sources show volume, pitch and playing
 * state directly.
 */
#include "frame/AudioClipManager.h"
#include "content/sounds/Banks.h"
#include "frame/SharedKeys.h"
#include "platform/storage/Preferences.h"
#include "support/WorldTest.h"

namespace brontar {
namespace {

class AudioClipManagerTest : public WorldTest {
protected:
    AudioClipManager& openBank() {
        world.construct([&] { sounds::addBank(world.scenes().current(), sounds::kCityMusic); });
        runFrames();
        return *AudioClipManager::Instance;
    }
};

TEST_F(AudioClipManagerTest, PlaysByNameWithinTheFluctuationsAndWarnsOfUnknownNames) {
    AudioClipManager& bank = openBank();
    bank.Play("Click");
    bank.Play("Nothing");
    bank.PlaySound();
    // CityMusic comes first because opening the bank starts it. The unknown name adds no sound,
    // only a log line.
    EXPECT_THAT(journal.entries(Channel::Sounds), testing::ElementsAre("CityMusic", "Click", "CoinCollected"));
    EXPECT_TRUE(journal.mentions(Channel::Log, "SoundManager: No sound found (Nothing)"));

    const AudioClipManager::Clip& crash = *bank.getSound("Building_Crash0");
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        bank.Play(crash.name);
        EXPECT_NEAR(crash.source->volume, crash.volume, crash.volumeFluctuation);
        EXPECT_NEAR(crash.source->pitch, crash.pitch, crash.pitchFluctuation);
        pitches.insert(crash.source->pitch);
    }
    // Pitch has to be drawn anew on most plays; a value fixed once would leave a single entry in
    // the set.
    EXPECT_GT(pitches.size(), 10u);
}

TEST_F(AudioClipManagerTest, MusicObeysOnlyTheCurrentModesLivingController) {
    Component& controller = world.create("Controller").add<Component>();
    const bool muted = true;
    // The flag and the mode are set before the bank opens, so the music has to be silent from the
    // start.
    AudioClipManager::obeyMuteFlag(AudioClipManager::Side::City, controller, muted);
    world.use<Preferences>().setInt(keys::kScaleMode, kCitySmashMode);
    AudioClipManager& bank = openBank();
    const SoundSource& music = *bank.getSound("music")->source;
    EXPECT_FALSE(music.playing());

    const auto playsIn = [&](int mode) {
        world.use<Preferences>().setInt(keys::kScaleMode, mode);
        // A changed mode takes effect through this call, and the answer is read at once, with no
        // frame in between.
        bank.ToggleMute();
        return music.playing();
    };
    EXPECT_TRUE(playsIn(kRunnerMode));
    EXPECT_FALSE(playsIn(kMonsterMapMode));
    // The flag still says muted, but with its controller gone it must no longer count, even in the
    // mode it was given for.
    controller.object().destroy();
    runFrames();
    EXPECT_TRUE(playsIn(kCitySmashMode));
}

} // namespace
} // namespace brontar
