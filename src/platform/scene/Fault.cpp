/*
 * Turns a caught exception into one line on the faults channel, such as "Door (wake): no hinge".
 */
#include "platform/scene/Fault.h"

#include "platform/core/Log.h"
#include "platform/scene/Names.h"

#include <fmt/core.h>

namespace brontar {

void recordFault(const std::type_info& source, const char* during, const std::exception& failure) {
    record(Channel::Faults, fmt::format("{} ({}): {}", typeName(source), during, failure.what()));
}

} // namespace brontar
