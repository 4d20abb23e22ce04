// The services that the game reports to, and the values it can be sent from afar. Answers come in a later frame.
#pragma once

#include "platform/services/Device.h"

#include <functional>
#include <map>
#include <variant>
#include <vector>

namespace brontar {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;
    static constexpr const char* kAvailable = "available";

    virtual ~Analytics() = default;

    /// Answers `kAvailable`, or what is lacking.
    virtual void checkDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void setCollecting(bool collecting) = 0;
    virtual void send(const std::string& event, const Parameters& parameters = {}) = 0;
};

class RemoteValues {
public:
    struct Fetch {
        enum class Outcome { Success, Throttled, Failed, Canceled, Pending };
        Outcome outcome = Outcome::Success;
        /// When the values were fetched, or when the throttling ends.
        Date time;
    };

    virtual ~RemoteValues() = default;

    virtual void setDefaults(std::map<std::string, bool> defaults, std::function<void()> done) = 0;
    virtual void fetch(std::chrono::seconds cacheAge, std::function<void(const Fetch&)> done) = 0;
    /// Fetched values count only from here on.
    virtual void activate(std::function<void()> done) = 0;
    virtual bool flag(const std::string& name) const = 0;
};

/// Ties the ads' revenue to the campaigns that brought the players.
class Attribution {
public:
    struct Options {
        bool logging = false;
        bool remoteConfiguration = false;
    };
    struct Impression {
        std::string adPlatform, mediationPlatform, appId, adId;
        int adType = 0;
        /// The revenue of a thousand such impressions.
        double ecpm = 0;
        std::string currency;
        bool rendered = true;
    };

    virtual ~Attribution() = default;

    virtual void prepare(const std::string& appKey) = 0;
    virtual void initialise(const std::string& appKey, Options options, std::function<void(int code)> done) = 0;
    virtual void report(const Impression& impression) = 0;
};

} // namespace brontar
