/*
 * Turns health into a bar fill, a text colour and a figure rounded up, so that 0.4 left reads as
 * 1, not 0.
 */
#include "frame/HealthDisplay.h"

#include "platform/ui/Text.h"

namespace brontar {

void showHealth(ui::Image& bar, ui::Text& text, float health, float fullHealth) {
    constexpr float kYellowBelowFill = 0.5f, kRedBelowFill = 0.15f;
    const float fill = health / fullHealth;
    bar.setFill(fill);
    if (fill < kYellowBelowFill) text.color = kYellow;
    // Tested after yellow so that red wins: a fill of 0.1 passes both tests.
    if (fill < kRedBelowFill) text.color = kRed;
    text.text = toText(int(std::ceil(health))) + "/" + toText(fullHealth);
}

} // namespace brontar
