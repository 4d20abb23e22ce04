// The open world's bot outside missions. It jumps from the plane, arms itself, and then takes turns on foot, where it
// fights, and at the wheel of the nearest car or tank, which it drives round town.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

std::unique_ptr<Bot> makeRoamingBot(World& world);

} // namespace brontar::playtest
