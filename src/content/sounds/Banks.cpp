/*
 * Puts together the table of one-shot sounds and hangs it, with a source, on an object in the
 * scene. The table is grouped by loudness, so a sound's place in the mix is the group it stands
 * in. Buttons reach the bank by sound name and hold no reference to it. Loops do not pass through
 * the bank: they get a source on their own object.
 */
#include "content/sounds/Banks.h"

#include "content/widgets/Widgets.h"
#include "platform/scene/Scenes.h"

namespace brontar::sounds {
namespace {

constexpr float kMusicVolume = 0.42f;

/// Sounds that come again and again vary a little, or the ear would tire of them.
void addEntries(std::vector<NamedSound>& entries, float volume, float variety, std::initializer_list<SoundClip> clips) {
    // The volume's spread is a share of the volume: 0.65 with a variety of 0.12 gives 0.078. The
    // base of 1 takes the variety unscaled. A variety of 0 makes the sound the same each time.
    for (const SoundClip& clip : clips) entries.push_back({clip.name(), clip, volume, volume * variety, 1, variety});
}

} // namespace

std::vector<NamedSound> bankEntries(const SoundClip& music) {
    std::vector<NamedSound> entries;
    addEntries(entries, 0.7f, 0, {kLootbox});
    addEntries(entries, 0.5f, 0,
               {kClick, kStar, kPowerUp, kWeaponPickup, kClockTick, kPhone, kTeleport, kParachute, kReload});
    addEntries(entries, 0.35f, 0, {kDenied, kHorn});
    addEntries(entries, 0.25f, 0.05f, {kCoin, kTyping, kFootstep});
    addEntries(entries, 0.8f, 0.05f, {kRoar, kMonsterDeath, kChestBeat, kFireBreath, kBigExplosion});
    addEntries(entries, 0.65f, 0.12f,
               {kBuildingCrash0, kBuildingCrash1, kCollapse, kExplosion, kPunch, kGrowl, kCannon, kShotgun});
    addEntries(entries, 0.48f, 0.12f,
               {kMonsterStep, kCarCrash, kMetalCrash, kWoodCrash, kGlassCrash, kSplash, kRocket, kPistol});
    addEntries(entries, 0.3f, 0.1f, {kWhoosh, kYelp, kRifle, kLaser, kBulletHit});
    // An empty clip adds no entry, so a bank without music has no sound called "music".
    if (music) entries.push_back({"music", music, kMusicVolume});
    return entries;
}

AudioClipManager& addBank(Scene& scene, const SoundClip& music) {
    Object& object = scene.create("SoundBank");
    addSource(object, 0.3f);
    auto& bank = object.add<AudioClipManager>();
    bank.sounds = bankEntries(music);
    bank.coinPickSound = kCoin;
    // The same test as in bankEntries, so the opening music is named only when its entry exists.
    if (music) bank.openingMusic = "music";
    return bank;
}

void clickThroughBank(Object& part) {
    // The bank is looked for at the click, so the part may be built before it.
    widgets::clickWithin(part, [] { AudioClipManager::playIfPresent(kClick.name()); });
}

SoundSource& addSource(Object& object, float volume, float range) {
    auto& source = object.add<SoundSource>();
    source.volume = volume;
    source.range = range;
    return source;
}

SoundSource& addLoop(Object& object, const SoundClip& clip, float volume, float range) {
    SoundSource& source = addSource(object, volume, range);
    source.clip = clip;
    // playOnEnable serves the later times the object is switched on; the call below serves this
    // first one.
    source.loop = source.playOnEnable = true;
    // On an object that is already awake, the moment of enabling has passed.
    source.play();
    return source;
}

} // namespace brontar::sounds
