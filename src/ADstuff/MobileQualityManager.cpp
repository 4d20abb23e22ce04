/*
 * Sorts the device into one of four graphics tiers and applies model rules to the shared ad flags.
 * Waking applies the built-in model lists and then the tier; `checkstringadmob` later applies the
 * lists held in `AdIDs`, so it must run after they are filled and after `deviceModel` is set.
 * Tiers leave a mark in the preferences, which `SetQuality` and the event reports read back.
 */
#include "ADstuff/MobileQualityManager.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/Ads.h"
#include "ADstuff/drivers/AdmobMedAdscaller.h"
#include "ADstuff/drivers/Adscaller.h"
#include "platform/render/Renderer.h"
#include "platform/services/Device.h"
#include "platform/storage/Preferences.h"

#include <sstream>

namespace brontar {
namespace {

// One row of settings. `key` is the preference that records that the tier was applied, and `event`
// is what is reported for it.
struct Tier {
    const char* key;
    const char* event;
    int level;
    int textureMipLimit;
    int antiAliasing;
    Quality::Shadows shadows;
    /// Unset, it stays as it is.
    std::optional<Quality::Anisotropy> anisotropy;
    int frameRate;
};

constexpr Tier kLow{"Low", "KVB19_LOW", 1, 2, 0, Quality::Shadows::Off, Quality::Anisotropy::Off, 30};
constexpr Tier kMedium{"Medium", "KVB19_MEDIUM", 2, 1, 0, Quality::Shadows::Hard, std::nullopt, 30};
constexpr Tier kHigh{"High", "KVB19_high", 3, 1, 4, Quality::Shadows::Soft, Quality::Anisotropy::On, 60};
constexpr Tier kVeryHigh{"VeryHigh", "KVB19_VeryHIGH", 4, 0, 8, Quality::Shadows::Soft, Quality::Anisotropy::Forced,
                         60};
// Lowest first: `SetQuality` takes the first marked tier, so the order decides the result.
constexpr std::array kTiers{kLow, kMedium, kHigh, kVeryHigh};

// Lower case, because the chip's name is lowered before the search.
constexpr const char* kLowChips = "ge8320,g52,adreno 308,adreno 330,adreno 610,adreno 505,t830,g72";
constexpr const char* kMediumChips = "adreno 618,t880,g57";
constexpr int kMostLowMb = 3072;
constexpr int kMostMediumMb = 4096;
constexpr int kMostHighMb = 6144;

constexpr const char* kDirectOnlyModels = "V2236";
constexpr const char* kAdFreeModels = "T770E";
constexpr const char* kMemoryReadKey = "CheckingStart";

// Fragments are compared as written, spaces and case included: "g57" is found in "mali-g57", but "
// g57" with a leading space is not.
bool containsAny(const std::string& text, const std::string& fragments) {
    std::istringstream list(fragments);
    // A blank fragment, as a trailing comma leaves, would match every device.
    for (std::string fragment; std::getline(list, fragment, ',');)
        if (!trimmed(fragment).empty() && text.find(fragment) != std::string::npos) return true;
    return false;
}

void apply(const Tier& tier, World& world) {
    Quality& quality = world.use<Renderer>().quality;
    quality.level = tier.level;
    quality.textureMipLimit = tier.textureMipLimit;
    quality.antiAliasing = tier.antiAliasing;
    quality.shadows = tier.shadows;
    quality.anisotropy = tier.anisotropy.value_or(quality.anisotropy);
    world.screen().targetFrameRate = tier.frameRate;
    // Marks are only added here, so a device that has run at several tiers carries several.
    world.use<Preferences>().setInt(tier.key, 1);
    if (tier.level == kLow.level) AdIDs::Check_TwogbRam = true;
}

// Also clears `AdmbOnly`, so a model on both kinds of list counts as ad-free and not as
// direct-only. For that, this rule has to run after the direct-only one, as it does in both
// callers.
void switchAdsOff() {
    AdIDs::Ads_Off = true;
    AdIDs::AdmbOnly = false;
}

} // namespace

void MobileQualityManager::onWake() {
    Instance = this;
    ram = use<Device>().memoryMb();
    CheckStatus();
}

void MobileQualityManager::CheckStatus() {
    const Device& device = use<Device>();
    deviceModel = device.model();
    logInfo("Device: " + device.name() + " (" + deviceModel + ")");
    if (modelIsIn(kDirectOnlyModels)) AdIDs::AdmbOnly = true;
    if (modelIsIn(kAdFreeModels)) switchAdsOff();
    if (device.memoryReport()) prefs().setInt(kMemoryReadKey, 1);
    SetGraphicsQuality();
}

void MobileQualityManager::SetGraphicsQuality() {
    const std::string chip = lowerCase(use<Device>().graphicsChip());
    const int memoryMb = use<Device>().memoryMb();
    // Either a small memory or a listed chip is enough for a tier, and lower tiers are tried
    // first. 8000 MB with an "adreno 610" gives Low; 4096 MB with an unlisted chip gives Medium,
    // as the limits are inclusive; 6145 MB with such a chip gives VeryHigh.
    if (memoryMb <= kMostLowMb || containsAny(chip, kLowChips)) ApplyLowSettings();
    else if (memoryMb <= kMostMediumMb || containsAny(chip, kMediumChips)) ApplyMediumSettings();
    else if (memoryMb <= kMostHighMb) ApplyHighSettings();
    else ApplyVeryHighSettings();
}

void MobileQualityManager::SetQuality() {
    // With both Low and High marked, Low is applied and the search ends. With no mark, nothing
    // changes.
    for (const Tier& tier : kTiers)
        if (prefs().getInt(tier.key) == 1) return apply(tier, world());
}

void MobileQualityManager::ApplyLowSettings() { apply(kLow, world()); }
void MobileQualityManager::ApplyMediumSettings() { apply(kMedium, world()); }
void MobileQualityManager::ApplyHighSettings() { apply(kHigh, world()); }
void MobileQualityManager::ApplyVeryHighSettings() { apply(kVeryHigh, world()); }

bool MobileQualityManager::modelIsIn(const std::string& list) {
    if (!containsAny(deviceModel, list)) return false;
    // Written only on a match, so a later list that does not match leaves the name for
    // `reportMatch`.
    DeviceMFound = deviceModel;
    return true;
}

void MobileQualityManager::checkstringadmob() {
    if (modelIsIn(AdIDs::AdbDv)) {
        AdIDs::AdmbOnly = true;
        // Setting the flag does not remove mediated ads that already exist, so they are destroyed
        // as well.
        if (Adscaller::instance) Adscaller::instance->destroyMaxAds();
    }
    if (modelIsIn(AdIDs::AdPrDv)) {
        switchAdsOff();
        if (AdmobMedAdscaller::Instance) AdmobMedAdscaller::Instance->DestroyAllAdMobAds();
        if (Adscaller::instance) Adscaller::instance->destroyMaxAds();
    }
    if (modelIsIn(AdIDs::AdQtDv)) {
        reportMatch("KVB19_AdQtDv_NM");
        world().requestQuit();
    }

    // Reports each tier ever marked on this device, not just the current one.
    for (const Tier& tier : kTiers)
        if (prefs().getInt(tier.key) == 1) ads::sendEvent(world(), tier.event);
    if (prefs().getInt(kMemoryReadKey) > 0) ads::sendEvent(world(), "KVB19_CheckRAMd");
    if (AdIDs::AdmbOnly) reportMatch("KVB19_DMFAdb");
    if (AdIDs::Ads_Off) reportMatch("KVB19_DMFAdPr");
}

// Sends the event and a common one that counts all matches, preceded by one with the model if the
// lists' logging is on. The model is made fit for a name: "AB-12 C" becomes "AB_12C".
void MobileQualityManager::reportMatch(const std::string& event) {
    std::string model = DeviceMFound;
    std::erase(model, ' ');
    std::ranges::replace(model, '-', '_');
    if (AdIDs::AdbDvLogs) ads::sendEvent(world(), event + "_" + model);
    ads::sendEvent(world(), event);
    ads::sendEvent(world(), "KVB19_DMF");
}

} // namespace brontar
