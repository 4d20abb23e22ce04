// The bot for a car mission. It steers along the course with the stick, and slows for bends and roadblocks.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

std::unique_ptr<Bot> makeMissionBot();

} // namespace brontar::playtest
