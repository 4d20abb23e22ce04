/*
 * Caches the pictures of two promotion lists, so that they are ready when an ad is to be shown.
 * Both routines share one loop that works through references, so its progress shows at once in
 * this object's fields and in the flags of `AdIDs`.
 */
#include "ADstuff/promotion/AdIcon_Loader.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/promotion/PromotedPictures.h"

namespace brontar {

void AdIcon_Loader::onStart() {
    object().keepAcrossScenes();
    icon_linkKey = promotion::kIconKey;
    fullinters_linkKey = promotion::kFullScreenKey;
    run<&AdIcon_Loader::Load_Save_IconRoutine>();
    run<&AdIcon_Loader::Load_Save_FullintersRoutine>();
}

Routine AdIcon_Loader::Load_Save_IconRoutine() {
    return cacheAll({AdIDs::Iconlist, icon_linkKey, temp_iconlink, iterateicon, AdIDs::icon_firstload,
                     AdIDs::icon_iterate, AdIDs::icon_loadercheck});
}

Routine AdIcon_Loader::Load_Save_FullintersRoutine() {
    return cacheAll({AdIDs::FullInst_list, fullinters_linkKey, temp_fullinterslink, iteratefullinters,
                     AdIDs::fullinters_firstload, AdIDs::fullinters_iterate, AdIDs::fullinters_loadercheck});
}

Routine AdIcon_Loader::cacheAll(Pass pass) {
    if (AdIDs::checkAdIcon && !pass.list.empty()) {
        for (; std::size_t(pass.next) < pass.list.size(); ++pass.next) {
            pass.entry = pass.list[std::size_t(pass.next)];
            bool cached = false;
            co_await promotion::cachePicture(world(), pass.entry, pass.key, cached);
            // `over` stays unset, so the object remains. A first picture that did get cached can
            // still be offered by itself.
            if (!cached) co_return logInfo("Icon not find.");
            if (pass.next == 0) pass.firstCached = true;
        }
        pass.allCached = true;
    }
    pass.over = true;
    // An empty list counts as over too. Whichever routine ends second finds both flags set.
    if (AdIDs::icon_loadercheck && AdIDs::fullinters_loadercheck) object().destroy();
}

} // namespace brontar
