// The outside world as the stand-in services present it. Tools, tests and "device.json" change it; the game never does.
#pragma once

#include "platform/services/Consent.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace brontar {

struct Circumstances {
    bool online = true;
    Consent::Status consent = Consent::Status::NotRequired;
    /// Unset, the device answers for itself.
    std::optional<int> memoryMb;
    std::optional<std::string> chip, model;
    /// Added to the date.
    double clockSeconds = 0;
    std::map<std::string, bool> remoteFlags;
    /// Cleared, every ad load fails as "no fill".
    bool fill = true;
    std::set<std::string> installedApps;

    /// Requests that fail for as long as they are listed, each with its code:
    ///     "<mediated|direct>.<interstitial|rewarded|appopen|banner|mrec>.<load|ready|show>", "analytics", "memory",
    ///     "remote.<fetch|throttled|canceled|pending>", "review.<request|launch>"
    std::map<std::string, int> failures;
    /// The code with which that request fails, or 0.
    int failureOf(const std::string& request) const;

    /// Sets "online", "consent", "memory", "chip", "model", "clock", "Check_XML" or "fill". A bad key or value throws,
    /// saying what is wrong.
    void set(const std::string& key, const std::string& value);
    /// Sets the keys of a JSON object, if the file exists. What is wrong in it is logged and skipped.
    void read(const std::filesystem::path& file);
};

} // namespace brontar
