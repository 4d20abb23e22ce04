// The city's elevated train.
#pragma once

#include "content/art/Piece.h"

namespace brontar::art {

/// It stands on the rails.
const Piece& carriageArt();
/// A lit doorway for a carriage's left side.
const Piece& openCarriageDoorArt();

} // namespace brontar::art
