// Works out where every particle now is, and draws them and the lines, far effects first.
#pragma once

#include "platform/render/Stage.h"
#include "platform/render/passes/SpriteBatch.h"

namespace brontar {

void drawEffects(SpriteBatch& batch, const Stage& stage, const View& view);

} // namespace brontar
