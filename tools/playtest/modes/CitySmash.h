// `start city N`, and the bot of the city levels.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

Mode citySmashMode();

} // namespace brontar::playtest
