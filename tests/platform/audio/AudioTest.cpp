/*
 * Checks which sounds are audible, how loud and from where, and how long they last. Most tests
 * install a recorder in place of a sound device; it keeps the latest list of voices handed to the
 * output, which heardAfter() turns into names. One test runs with no device at all, and the last
 * opens a real one that writes to a file.
 */
#include "platform/audio/Audio.h"
#include "platform/audio/SoundOutput.h"
#include "platform/audio/SoundSource.h"
#include "platform/audio/Synth.h"
#include "support/WorldTest.h"

#include <fstream>
#include <thread>

namespace brontar {
namespace {

using testing::ElementsAre;

// The wave is filled in when the clip is synthesised, with a tone as long as the wave itself.
SoundClip hum(std::string name, float seconds, ClipKind kind = ClipKind::Effect) {
    return {std::move(name), seconds, [](Wave& wave) { wave.mix(synthesise({.seconds = wave.seconds()})); }, kind};
}

class AudioTest : public WorldTest {
protected:
    struct Recorder : SoundOutput {
        explicit Recorder(std::vector<AudibleVoice>& into) : heard(into) {}
        void prepare(const SoundClip&) override {}
        // Each update replaces the list, so a voice that has fallen silent disappears from it.
        void update(std::span<const AudibleVoice> voices) override { heard.assign(voices.begin(), voices.end()); }
        std::vector<AudibleVoice>& heard;
    };

    Audio& listenIn() { return world.install<Audio>(world, std::make_unique<Recorder>(heard)); }
    SoundSource& loopOf(const SoundClip& clip) {
        auto& source = world.create("Source").add<SoundSource>();
        source.clip = clip;
        source.loop = true;
        source.play();
        return source;
    }
    std::vector<std::string> heardAfter(float seconds) {
        runSeconds(seconds);
        std::vector<std::string> names;
        for (const AudibleVoice& voice : heard) names.push_back(voice.clip.name());
        return names;
    }

    std::vector<AudibleVoice> heard;
};

TEST_F(AudioTest, WithNoDeviceSoundsKeepRealTimeAndAreNeverSynthesised) {
    auto& source = world.create("Source").add<SoundSource>();
    source.clip = SoundClip("Bang", 1, [](Wave&) { ADD_FAILURE() << "synthesised"; });
    // At double pitch the 1 second clip lasts 0.5 seconds. It plays for 0.45 although the time
    // scale is 0, holds during the pause, and ends within the next 0.1.
    source.pitch = 2;
    world.clock().setTimeScale(0);
    source.play();
    runSeconds(0.45f);
    world.setPaused(true);
    runSeconds(2);
    EXPECT_TRUE(source.playing());
    world.setPaused(false);
    runSeconds(0.1f);
    EXPECT_FALSE(source.playing());
    EXPECT_THAT(journal.entries(Channel::Sounds), ElementsAre("Bang"));
}

TEST_F(AudioTest, ALoopFollowsItsSourcesSwitches) {
    listenIn();
    SoundSource& source = loopOf(hum("Siren", 0.5f));
    // This is what brings the loop back when its object is switched on again below.
    source.playOnEnable = true;
    EXPECT_THAT(heardAfter(2), ElementsAre("Siren"));
    // A muted source hands nothing to the output but keeps playing, so unmuting needs no new
    // start.
    source.mute = true;
    EXPECT_THAT(heardAfter(0.1f), ElementsAre());
    EXPECT_TRUE(source.playing());
    source.mute = false;
    source.object().setActive(false);
    EXPECT_THAT(heardAfter(0.1f), ElementsAre());
    source.object().setActive(true);
    EXPECT_THAT(heardAfter(0.1f), ElementsAre("Siren"));
    source.object().destroy();
    EXPECT_THAT(heardAfter(0.1f), ElementsAre());
}

TEST_F(AudioTest, DistanceFadesASoundAndTheListenersFacingPlacesIt) {
    Audio& audio = listenIn();
    // The listener faces along +x, which puts -z on its right. "Near" is therefore heard from the
    // right and "Far" from straight ahead, while a sound 101 m away is beyond its range of 100.
    world.create("Ears").setEuler({0, 90, 0}).add<SoundListener>();
    audio.playAt(hum("Far", 1), {60, 0, 0}, 1, 100);
    audio.playAt(hum("Near", 1), {0, 0, -5}, 1, 100);
    audio.playAt(hum("OutOfRange", 1), {0, 0, 101}, 1, 100);
    // Voices come loudest first, not in the order they were started.
    ASSERT_THAT(heardAfter(0.1f), ElementsAre("Near", "Far"));
    EXPECT_FLOAT_EQ(heard[0].gain, 1);
    EXPECT_TRUE(near(heard[0].direction, kRight));
    EXPECT_LT(heard[1].gain, 0.5f);
}

TEST_F(AudioTest, ACrowdOfSoundsKeepsTheMusicAndTheLoudest) {
    Audio& audio = listenIn();
    // Music leads the list however quiet it is, so a crowd of effects cannot push it out.
    loopOf(hum("Tune", 4, ClipKind::Music)).volume = 0.01f;
    const SoundClip crash = hum("Crash", 1);
    // Ten crashes at once must not fill the top places: the third voice is already "50", played at
    // half volume.
    for (int i = 0; i < 10; ++i) audio.play(crash);
    for (int i = 1; i <= 50; ++i) audio.play(hum(toText(i), 1), float(i) / 100);
    const std::vector<std::string> names = heardAfter(0.1f);
    // An assertion rather than an expectation, because first(3) below needs at least three names.
    ASSERT_EQ(names.size(), std::size_t(Audio::kVoiceLimit));
    EXPECT_THAT(std::span(names).first(3), ElementsAre("Tune", "Crash", "50"));
}

TEST_F(AudioTest, OlderMusicMakesWayAndComesBack) {
    listenIn();
    loopOf(hum("Old", 4, ClipKind::Music));
    SoundSource& newer = loopOf(hum("New", 4, ClipKind::Music));
    // Both loops are still playing here, but the newer one alone is heard; the older returns by
    // itself when that stops.
    EXPECT_THAT(heardAfter(1), ElementsAre("New"));
    newer.stop();
    EXPECT_THAT(heardAfter(1), ElementsAre("Old"));
}

TEST_F(AudioTest, TheDeviceGivesOutWhatIsPlayed) {
    // The library is told to use a device that writes its output to a file.
    const auto settings = dataFolder.path() / "sound.conf", output = dataFolder.path() / "out.wav";
    // Dither would add noise to silence. Without it silent samples are zero bytes, so counting the
    // others tells whether any sound came out.
    std::ofstream(settings) << "drivers=wave\nsample-type=int16\ndither=false\n[wave]\nfile=" << output.string()
                            << "\n";
    // Has to be set before the device is opened, since the library reads its settings when it
    // starts. ALSOFT_DRIVERS would override the driver chosen in the file, so it is removed.
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    auto device = openSoundDevice();
    ASSERT_TRUE(device);
    world.install<Audio>(world, std::move(device));
    loopOf(hum("Hum", 0.2f));

    const auto soundHasComeOut = [&] {
        constexpr int kMoreThanAHeaderBytes = 2000;
        std::ifstream file(output, std::ios::binary);
        return std::count_if(std::istreambuf_iterator(file), {}, [](char byte) { return byte != 0; }) >
               kMoreThanAHeaderBytes;
    };
    // The device writes in real time on its own thread, so the test waits in steps of 20 ms, for
    // 10 seconds of sleep at most.
    for (int tries = 0; tries < 500 && !soundHasComeOut(); ++tries) {
        runFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(soundHasComeOut());
}

} // namespace
} // namespace brontar
