// Rounded capitals drawn with a pen, for signs.
#pragma once

#include "platform/render/Bitmap.h"

#include <string_view>

namespace brontar::art {

/// Centred, and as large as fits. Anything but A to Z leaves a gap.
void letter(Bitmap& bitmap, std::string_view text, Bitmap::Area area, Color color);

} // namespace brontar::art
