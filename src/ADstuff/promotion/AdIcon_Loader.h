// Fills the cache with every promoted picture, raising the flags in `AdIDs` as it goes, and then removes itself.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class AdIcon_Loader : public Component {
public:
    void onStart() override;

private:
    /// One list with its flags.
    struct Pass {
        const std::vector<std::string>& list;
        const char* key;
        bool &firstCached, &allCached, &over;
    };

    Routine Load_Save_IconRoutine();
    Routine Load_Save_FullintersRoutine();
    /// Stops for good at the first picture that cannot be had.
    Routine cacheAll(Pass pass);
};

} // namespace brontar
