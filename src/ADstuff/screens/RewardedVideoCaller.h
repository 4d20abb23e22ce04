// The simplest reward button: each video adds to a number on screen.
#pragma once

#include "ADstuff/Ads.h"
#include "platform/ui/Text.h"

namespace brontar {

class RewardedVideoCaller : public Component {
public:
    static constexpr int kReward = 500;

    Ref<ui::Text> Rewardtext;
    int rewardamount = 0;

    void showvideo() {
        ads::askForVideo(*this, [this] { increasetext(); });
    }

private:
    void increasetext() {
        rewardamount += kReward;
        Rewardtext->text = toText(rewardamount);
    }
};

} // namespace brontar
