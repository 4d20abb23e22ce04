/*
 * Sends an entry to the journal opened last, or to standard error if none is open and the channel
 * is for log lines or faults. Open journals form a chain through outer_, headed by openJournal, so
 * an outer one receives nothing while an inner one lives.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace brontar {
namespace {
Journal* openJournal = nullptr;
}

void logInfo(std::string_view text) { record(Channel::Log, text); }
void logWarning(std::string_view text) { record(Channel::Log, std::string("warning: ").append(text)); }
void logError(std::string_view text) { record(Channel::Log, std::string("error: ").append(text)); }

void record(Channel channel, std::string_view text) {
    const bool fault = channel == Channel::Faults;
    if (openJournal) {
        openJournal->entries_[std::size_t(channel)].emplace_back(text);
        openJournal->faultCount_ += fault;
    } else if (fault || channel == Channel::Log) {
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", fault ? "fault: " : "", int(text.size()), text.data());
    }
}

Journal::Journal() : outer_(std::exchange(openJournal, this)) {}

Journal::~Journal() {
    // Searches the chain for itself, so journals may be destroyed in any order.
    Journal** link = &openJournal;
    while (*link != this) link = &(*link)->outer_;
    *link = outer_;
}

std::vector<std::string> Journal::take(Channel channel) { return std::exchange(entries_[std::size_t(channel)], {}); }

bool Journal::mentions(Channel channel, std::string_view text) const {
    return std::ranges::any_of(entries(channel),
                               [&](const std::string& entry) { return entry.find(text) != std::string::npos; });
}

} // namespace brontar
