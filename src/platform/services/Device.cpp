/*
 * Writes a date as UTC text, to the whole second.
 */
#include "platform/services/Device.h"

#include <fmt/chrono.h>

namespace brontar {

std::string dateText(Date date) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S} UTC", fmt::gmtime(std::chrono::system_clock::to_time_t(date)));
}

} // namespace brontar
