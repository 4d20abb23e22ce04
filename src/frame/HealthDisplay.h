// Shows a monster's health, the same way in every mode.
#pragma once

#include "platform/ui/Declarations.h"

namespace brontar {

/// The text turns yellow below a half and red near the end, and never turns back.
void showHealth(ui::Image& bar, ui::Text& text, float health, float fullHealth);

} // namespace brontar
