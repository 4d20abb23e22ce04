// Fills the cache with every promoted picture, raising the flags in `AdIDs` as it goes, and then removes itself.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class AdIcon_Loader : public Component {
public:
    /// What marks each kind's cached files; set when it starts.
    std::string icon_linkKey, fullinters_linkKey;
    /// The entry of each list being cached.
    std::string temp_iconlink, temp_fullinterslink;
    /// The index of each list's next entry.
    int iterateicon = 0, iteratefullinters = 0;

    void onStart() override;

private:
    /// One list with its place in it and its flags.
    struct Pass {
        const std::vector<std::string>& list;
        const std::string& key;
        std::string& entry;
        int& next;
        bool &firstCached, &allCached, &over;
    };

    Routine Load_Save_IconRoutine();
    Routine Load_Save_FullintersRoutine();
    /// Stops for good at the first picture that cannot be had.
    Routine cacheAll(Pass pass);
};

} // namespace brontar
