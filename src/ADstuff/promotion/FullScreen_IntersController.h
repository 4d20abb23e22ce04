// The house interstitial: a picture of one of our other games, in a scene of its own laid over the current one.
#pragma once

#include "ADstuff/promotion/PromotedImage.h"

namespace brontar {

class FullScreen_IntersController : public PromotedImage {
public:
    static constexpr const char* kScene = "FullScrenInstertitial";

    void on_ClickAdButton() { openStorePage(); }
    void on_CloseButton();

    void onEnable() override;
};

} // namespace brontar
