/*
 * Keeps two tallies of the same points: a bar that fills towards the next star, and a running
 * total shown against a target. AddWantedValue feeds both, redraws them and reports the total to
 * the hub. Meanwhile a repeating call to showtext rotates the hints.
 */
#include "openworld/police/WantedStarsManager.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

constexpr float kFirstHintSeconds = 10, kHintSeconds = 5;
constexpr std::array kHints{"Required points to finishlevel ....", "Police will come after 120 points ",
                            "Police robot will come after 220 points ", "Rhino will come after 320 points "};

} // namespace

void WantedStarsManager::onStart() {
    tempdestructpoint = couttext = 0;
    showPoints();
    Destructtext->setText("Required points to finishlevel ...");
    for (const auto& star : Stars) star->setActive(false);
    callEvery<&WantedStarsManager::showtext>(kFirstHintSeconds, kHintSeconds);
}

void WantedStarsManager::AddWantedValue(float value) {
    StarProgressValue += value;
    // Fractions are dropped here but not on the bar: 2.5 adds 2 to the total and 2.5 to the bar.
    tempdestructpoint += int(value);
    if (StarProgressValue >= StarProgressBarFullValue) {
        // The surplus carries over: 80 on the bar plus 50 lights a star and leaves 30.
        StarProgressValue -= StarProgressBarFullValue;
        wantedCount = std::min(wantedCount + 1, int(Stars.size()) - 1);
        for (int i = 0; i < wantedCount; ++i) Stars[i]->setActive(true);
    }
    showPoints();
    if (const auto hub = object().get<MainControllerOpenWorld>()) hub->on_pointslogic(tempdestructpoint);
    // The reset comes last, so the hub and the text still get the total that reached the target.
    if (tempdestructpoint >= totaldestructpoints) tempdestructpoint = 0;
}

void WantedStarsManager::DisableStar() {
    if (wantedCount < 0 || wantedCount >= int(Stars.size())) return;
    Stars[wantedCount]->setActive(false);
    wantedCount = std::max(wantedCount - 1, 0);
}

void WantedStarsManager::showtext() {
    if (couttext == 0) showPoints();
    else Destructtext->setText(kHints.at(couttext));
    couttext = (couttext + 1) % int(kHints.size());
}

void WantedStarsManager::showPoints() {
    StarProgressBar->setFill(StarProgressValue / StarProgressBarFullValue);
    TargetTxt->setText(toText(tempdestructpoint) + " / " + toText(totaldestructpoints));
    Destructtext->setText(kHints[0]);
}

} // namespace brontar
