// The loading screens.
#pragma once

#include "frame/LoadingFill.h"

namespace brontar::loading {

/// A `LoadingManager` with its canvas. Every scene that loads through it should carry one; only the first stays.
void addLoadingScreen(Scene& scene);

/// A full-screen panel, switched off, that fills once when it is shown and has a heading for each stage.
LoadingFill& addLoadingFill(Object& parent, std::string name, float seconds,
                            const std::array<const char*, LoadingFill::kStages>& headings);

} // namespace brontar::loading
