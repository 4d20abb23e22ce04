/*
 * Converts between a UTC moment and text that shows local time with its offset. Writing adds the
 * offset before splitting the moment into date and time; reading checks the form, then the ranges,
 * and takes the offset away again. Text that fails a check gives no value.
 */
#include "maplevels/save/RoundTripTime.h"

#include "platform/core/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace brontar::maplevels {
namespace {

using namespace std::chrono;

/// The fraction is written in tenths of a microsecond.
constexpr int kTicksPerMicrosecond = 10;

minutes localOffsetAt(Moment moment) {
    // Rounds towards the past, so a moment before 1970 with a fraction still falls in its own
    // second.
    const std::time_t whole = floor<seconds>(moment).time_since_epoch().count();
    std::tm local{};
    localtime_r(&whole, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

/// In the pattern, "9" stands for any digit.
bool hasForm(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(
        text, pattern, [](char got, char wanted) { return wanted == '9' ? got >= '0' && got <= '9' : got == wanted; });
}

int numberAt(std::string_view text, std::size_t start, std::size_t digits) {
    // The callers check the text with `hasForm` first, since `value()` needs a number to be there.
    return parseInt(text.substr(start, digits)).value();
}

} // namespace

std::string toRoundTrip(Moment moment) {
    const minutes offset = localOffsetAt(moment);
    // The offset goes in before the day is cut off, because the local date may differ: 23:30 UTC
    // at +02:00 is 01:30 on the next day.
    const sys_days midnight = floor<days>(moment + offset);
    const year_month_day date(midnight);
    const hh_mm_ss time(moment + offset - midnight);
    const hh_mm_ss zone(offset);
    // `hh_mm_ss` holds magnitudes, so the sign of the zone is written separately. 123456
    // microseconds become "1234560".
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count(), time.subseconds().count() * kTicksPerMicrosecond,
                       zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

std::optional<Moment> parseRoundTrip(const std::string& text) {
    constexpr std::string_view kForm = "9999-99-99T99:99:99.9999999";
    // A shorter text fails too, as the comparison includes the length.
    if (!hasForm(text.substr(0, kForm.size()), kForm)) return std::nullopt;
    const year_month_day date = year(numberAt(text, 0, 4)) / numberAt(text, 5, 2) / numberAt(text, 8, 2);
    const hours hour(numberAt(text, 11, 2));
    const minutes minute(numberAt(text, 14, 2));
    const seconds second(numberAt(text, 17, 2));
    // The form alone would let through February 30, 24:00 or a second of 60.
    if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1)) return std::nullopt;
    // The seventh digit is dropped: "1234567" gives 123456 microseconds.
    const Moment shown =
        sys_days(date) + hour + minute + second + microseconds(numberAt(text, 20, 7) / kTicksPerMicrosecond);

    const std::string zone = text.substr(kForm.size());
    // The true moment is not known yet, so the offset is looked up as if the local time were UTC.
    if (zone.empty()) return shown - localOffsetAt(shown);
    if (zone == "Z") return shown;
    if (!hasForm(zone, "+99:99") && !hasForm(zone, "-99:99")) return std::nullopt;
    const minutes offset = hours(numberAt(zone, 1, 2)) + minutes(numberAt(zone, 4, 2));
    // A positive zone is ahead of UTC, so 10:20 at +02:00 is 08:20 UTC.
    return zone[0] == '+' ? shown - offset : shown + offset;
}

} // namespace brontar::maplevels
