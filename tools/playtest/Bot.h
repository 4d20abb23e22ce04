// The player that `autoplay` and `bench` put in front of the screen, and what each game mode adds to the tool.
#pragma once

#include "playtest/Fingers.h"
#include "playtest/Session.h"
#include "playtest/Words.h"

namespace brontar::playtest {

enum class Outcome { Playing, Won, Lost };

/// May read the world, but acts only with fingers: it never sets a field, a counter or a position.
class Bot {
public:
    virtual ~Bot() = default;
    /// Before every frame in which no ad is showing. Once its scene has gone it is not asked again, and has lost.
    virtual Outcome think(World& world, Fingers& fingers) = 0;
};

struct Mode {
    /// As in `start city 3`.
    std::string name;
    /// Reads the rest of the command, makes the choices that the menus would, and gives the scene to load.
    /// The splash is over by then.
    std::function<std::string(Session&, Words&)> choose;
    /// A bot for the current scene, or null if that is not one of this mode's levels.
    std::function<std::unique_ptr<Bot>(World&)> makeBot;
};

const std::vector<Mode>& modes();

/// Plays the current level until it ends; `Playing` if the time runs out first. Throws if no level is open.
Outcome autoplay(Session& session, Fingers& fingers, double limitSeconds);

} // namespace brontar::playtest
