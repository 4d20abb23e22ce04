// What the modes hand to each other from scene to scene. It lasts for one run of the app and is never saved.
#pragma once

#include "platform/core/PerRun.h"

namespace brontar {

struct Globalscript {
    /// Cash earned in the smash modes since the app started.
    static inline float& Score = perRun<float>(0);
    /// The running cash of the levels; not cleared between them.
    static inline float& currentscore = perRun<float>(0);
    /// The city-smash level being played, from 1.
    static inline int& currentlevel = perRun<int>(1);
    /// The runner level being played, from 1.
    static inline int& currentlevelScale = perRun<int>(1);
    /// A mode is handing back to the menu, which then opens on its mode selection.
    static inline bool& Fromotherscene = perRun<bool>(false);

    static void SetTotalScore(float score) { Score = score; }
    static float GetTotalScore() { return Score; }
    static void SetCurrentScore(float score) { currentscore = score; }
    static float GetCurrentScore() { return currentscore; }
};

} // namespace brontar
