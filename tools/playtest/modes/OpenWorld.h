// The open world in the playtest tool: `start world`, and the choice of its bot.
#pragma once

#include "playtest/Bot.h"

namespace brontar::playtest {

Mode openWorldMode();

} // namespace brontar::playtest
