// What comes up over a city level: the mission statement, and the pause, resume, win and fail panels.
#pragma once

namespace brontar {
class AudioClipManager;
class GamePlay_Handler;
class Levels_Statement;
class Object;
class TimeHandler;
} // namespace brontar

namespace brontar::citysmash {

/// The intro's `All` has to be set, since skipping switches it on.
void addStatementPanel(Object& canvas, Levels_Statement& intro);
/// The pause panel's music switch works through `bank`.
void addPanels(Object& canvas, GamePlay_Handler& level, TimeHandler& countdown, AudioClipManager& bank);

} // namespace brontar::citysmash
