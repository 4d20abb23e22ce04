// The runner in the playtest tool: `start runner N`, and its bot.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

Mode runnerMode();

} // namespace brontar::playtest
