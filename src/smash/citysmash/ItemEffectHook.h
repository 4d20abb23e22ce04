// Sends a shower of items from a widget to their counter.
#pragma once

#include "platform/ui/ItemCollectEffect.h"

namespace brontar {

class ItemEffectHook : public Component {
public:
    /// The hook that woke last.
    static inline Ref<ItemEffectHook> Instance;

    /// The widget that the items come from.
    Ref<Object> start;
    std::string itemName = "coin";
    int itemCount = 20;
    ui::ItemCollectEffect::Kind kind = ui::ItemCollectEffect::Kind::Burst;

    void generateeffect() {
        logInfo("generatefun");
        ui::ItemCollectEffect::instance->fly(itemName, itemCount, ui::placementOf(*start).origin, kind);
    }

    void onWake() override { Instance = this; }
};

} // namespace brontar
