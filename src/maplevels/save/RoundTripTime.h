// A moment as the save file writes it: local time with its distance from UTC, "2024-05-01T10:20:30.1234567+02:00".
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace brontar::maplevels {

using Moment = std::chrono::sys_time<std::chrono::microseconds>;

std::string toRoundTrip(Moment moment);
/// Also takes "Z" for UTC, and a time with no zone as local.
std::optional<Moment> parseRoundTrip(const std::string& text);

} // namespace brontar::maplevels
