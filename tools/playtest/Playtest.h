// The commands of the playtest tool: one line in, one JSON answer out. See docs/playtest.md.
#pragma once

#include "playtest/Fingers.h"
#include "playtest/Session.h"

#include <nlohmann/json.hpp>

namespace brontar::playtest {

using Json = nlohmann::ordered_json;

class Playtest {
public:
    explicit Playtest(const Options& options) : session(options), fingers(session.world()) {}

    /// Null for a blank line or a comment.
    Json run(std::string_view line);
    /// No command has failed, and no fault has been recorded.
    bool clean() { return !failed_ && session.journal().faultCount() == 0; }

    Session session;
    Fingers fingers;

private:
    bool failed_ = false;
};

} // namespace brontar::playtest
