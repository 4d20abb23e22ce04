// The log, and the journal of what the game did to the outside world.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brontar {

void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

enum class Channel { Log, Faults, Events, Ads, Links, Sounds };

/// Notes an entry in the open journal. With none open, log lines and faults go to standard error.
void record(Channel channel, std::string_view text);

/// Collects everything recorded while it lives.
class Journal {
public:
    Journal();
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    const std::vector<std::string>& entries(Channel channel) const { return entries_[std::size_t(channel)]; }
    /// Hands the entries over and forgets them.
    std::vector<std::string> take(Channel channel);
    /// Whether some entry contains `text`.
    bool mentions(Channel channel, std::string_view text) const;
    /// All faults so far, also those already taken.
    int faultCount() const { return faultCount_; }

private:
    friend void record(Channel channel, std::string_view text);
    std::array<std::vector<std::string>, std::size_t(Channel::Sounds) + 1> entries_;
    int faultCount_ = 0;
    Journal* outer_;
};

} // namespace brontar
