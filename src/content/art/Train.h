// The city's elevated train.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

/// It stands on the rails.
const Piece& carriageArt();
/// From the middle of a carriage to that of each bogie.
inline constexpr float kBogieOffset = 3.8f, kCarriageWheelRadius = 0.4f;
/// A pair of wheels around its hub, along x.
const Piece& carriageAxleArt();
/// A lit doorway for a carriage's left side.
const Piece& openCarriageDoorArt();

} // namespace brontar::art
