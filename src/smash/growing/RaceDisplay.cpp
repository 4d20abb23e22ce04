/*
 * Refreshes the runner's read-outs after each frame. The race part stops at the finish, keeping
 * the last standings on show, while the cash and the obstacle hints go on updating.
 */
#include "smash/growing/RaceDisplay.h"

#include "frame/Globalscript.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "smash/growing/AI_Enemy.h"
#include "smash/growing/Course.h"
#include "smash/growing/PlayerScale.h"

#include <fmt/core.h>

namespace brontar {

// The global count may already hold cash, so the label shows only what was added since.
void RaceDisplay::onStart() { cashAtStart_ = Globalscript::currentscore; }

void RaceDisplay::onAfterFrame() {
    smashedText->setText("+" + toText(Globalscript::currentscore - cashAtStart_, 0));
    if (!PlayerScale::instance->finished) showRace();
    showObstacle();
}

void RaceDisplay::showRace() {
    const float monsterLeft = course->finishAt - course->travelled();
    const float rivalLeft = distance(rival->object().position(), rival->endPosition->position());
    // With the finish at 1000 and 250 travelled, 750 is left and the bar shows 0.25. A rival with
    // 700 left, measured in a straight line, reads "Rival 50 m ahead". `finishAt` must not be 0.
    monsterProgress->setValueQuietly(1 - monsterLeft / course->finishAt);
    rivalProgress->setValueQuietly(1 - rivalLeft / course->finishAt);
    const float lead = monsterLeft - rivalLeft;
    leadText->setText(fmt::format("Rival {} m {}", toText(std::abs(lead), 0), lead >= 0 ? "ahead" : "behind"));
}

void RaceDisplay::showObstacle() {
    const SizeObstacle* obstacle = course->next();
    fitBand->object().setActive(obstacle != nullptr);
    if (obstacle) {
        fitBand->anchorMin.y = obstacle->leastSetting;
        fitBand->anchorMax.y = obstacle->mostSetting;
    }
    // Hints stay hidden while the clock is stopped, as before the start.
    const bool close = obstacle && obstacle->from - course->travelled() < warningDistance && clock().timeScale() > 0;
    growHint->setActive(close && course->need() == Course::Need::Grow);
    shrinkHint->setActive(close && course->need() == Course::Need::Shrink);
}

} // namespace brontar
