// The bar of destruction points: it fills star by star, cycles its hints, and reports the running points to the
// open world's controller, which must be on the same object.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class WantedStarsManager : public Component {
public:
    static inline Ref<WantedStarsManager> instance;

    std::vector<Ref<Object>> Stars;
    Ref<ui::Image> StarProgressBar;
    /// The hint, and the points against their target.
    Ref<ui::Text> Destructtext, TargetTxt;
    /// Points for each star, and those gathered towards the next.
    float StarProgressBarFullValue = 100, StarProgressValue = 0;
    /// The running points, which start again from 0 at the target.
    int tempdestructpoint = 0, totaldestructpoints = 500;
    /// The next hint.
    int couttext = 0;
    int wantedCount = 0;

    void AddWantedValue(float value);
    void DisableStar();
    void showtext();

    void onWake() override { instance = this; }
    void onStart() override;

private:
    void showPoints();
};

} // namespace brontar
