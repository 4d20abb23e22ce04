/*
 * Holds the countdown back while the targets are read out, then hands over to play. Waking shows
 * the panel and disables the countdown; starting builds a line for each objective with a count
 * above zero and launches the routine that shows them; `LevelPlay` hides the panel and enables the
 * countdown. The waits are in real seconds, so the reading pace does not depend on the time scale.
 */
#include "smash/citysmash/Levels_Statement.h"

#include "frame/Globalscript.h"
#include "platform/ui/Text.h"
#include "smash/citysmash/GamePlay_Handler.h"
#include "smash/citysmash/TimeHandler.h"
#include "smash/selection/CharacterStats.h"

namespace brontar {
namespace {

// Real seconds.
constexpr float kOpeningPause = 1;
constexpr float kLineShown = 3;
constexpr float kClosingPause = 0.5f;

// One row of the readout: the per-level list that holds the count, the words around the number,
// and the children to switch on. An empty `counter` or `group` switches nothing on.
struct Objective {
    std::vector<int> GamePlay_Handler::*counts;
    const char* verb;
    const char* noun;
    std::optional<Levels_Statement::Counter> counter;
    std::optional<Levels_Statement::VehicleGroup> group;
    float pauseBefore = 0;
};

using Level = GamePlay_Handler;
using Intro = Levels_Statement;
/// In the order they are read out.
constexpr Objective kObjectives[]{
    {&Level::buildingCount, "Destroy ", " Buildings ", {}, {}, kOpeningPause},
    {&Level::GasStationCount, "Destroy ", " GasStation ", Intro::kGasCounter, {}},
    {&Level::vehiclesCount, "Destroy ", " Cars ", Intro::kCarCounter, Intro::kCarGroup},
    {&Level::radiationCount, "Collect ", " Radiation ", Intro::kRadiationCounter, {}},
    {&Level::tankcount, "Destroy ", " Tank ", Intro::kTankCounter, Intro::kTankGroup},
    {&Level::HeliCount, "Destroy ", " HeliCopter ", Intro::kHeliCounter, Intro::kHeliGroup},
};

} // namespace

void Levels_Statement::onWake() {
    selectedplayer = selectedCharacter(prefs());
    // Needs the character index read just above.
    OnSelectedVirtualcamera();
    instance = this;
    statementPanel->setActive(true);
    object().get<TimeHandler>()->setEnabled(false);
}

void Levels_Statement::OnSelectedVirtualcamera() { showOnly(cameraendpos, selectedplayer); }

void Levels_Statement::onStart() {
    std::vector<Line> lines;
    for (const Objective& objective : kObjectives) {
        // Levels count from 1 and the lists from 0, so level 3 reads entry 2; `at` throws if the
        // list is too short.
        const int count = ((*Level::instance).*objective.counts).at(std::size_t(Globalscript::currentlevel - 1));
        if (count <= 0) continue;
        lines.push_back({objective.verb + toText(count) + objective.noun, objective.pauseBefore});
        if (objective.counter) UITarget->child(*objective.counter).setActive(true);
        if (objective.group) VehiclesTarget->child(*objective.group).setActive(true);
    }
    run(readOut(std::move(lines)));
}

Routine Levels_Statement::readOut(std::vector<Line> lines) {
    for (const Line& line : lines) {
        missionTextMesh->text = line.text;
        // The opening pause belongs to the buildings line, so a level without buildings goes
        // without it.
        if (line.pauseBeforeSeconds > 0) co_await waitRealSeconds(line.pauseBeforeSeconds);
        missionTextMesh->object().setActive(true);
        co_await waitRealSeconds(kLineShown);
        missionTextMesh->object().setActive(false);
    }
    co_await waitRealSeconds(kClosingPause);
    All->setActive(true);
    LevelPlay();
}

void Levels_Statement::LevelPlay() {
    // A call made before the readout has ended stops it here, so its remaining lines are not shown
    // and it does not switch `All` on.
    stopRoutines();
    clock().setTimeScale(GamePlay_Handler::kTimeScale);
    statementPanel->setActive(false);
    controls->setActive(true);
    object().get<TimeHandler>()->setEnabled(true);
}

} // namespace brontar
