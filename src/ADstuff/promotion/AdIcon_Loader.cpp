#include "ADstuff/promotion/AdIcon_Loader.h"

#include "ADstuff/AdIDs.h"
#include "ADstuff/promotion/PromotedPictures.h"

namespace brontar {

void AdIcon_Loader::onStart() {
    object().keepAcrossScenes();
    run<&AdIcon_Loader::Load_Save_IconRoutine>();
    run<&AdIcon_Loader::Load_Save_FullintersRoutine>();
}

Routine AdIcon_Loader::Load_Save_IconRoutine() {
    return cacheAll(
        {AdIDs::Iconlist, promotion::kIconKey, AdIDs::icon_firstload, AdIDs::icon_iterate, AdIDs::icon_loadercheck});
}

Routine AdIcon_Loader::Load_Save_FullintersRoutine() {
    return cacheAll({AdIDs::FullInst_list, promotion::kFullScreenKey, AdIDs::fullinters_firstload,
                     AdIDs::fullinters_iterate, AdIDs::fullinters_loadercheck});
}

Routine AdIcon_Loader::cacheAll(Pass pass) {
    if (AdIDs::checkAdIcon && !pass.list.empty()) {
        for (std::size_t i = 0; i < pass.list.size(); ++i) {
            bool cached = false;
            co_await promotion::cachePicture(world(), pass.list[i], pass.key, cached);
            if (!cached) co_return logInfo("Icon not find.");
            pass.firstCached = true;
        }
        pass.allCached = true;
    }
    pass.over = true;
    if (AdIDs::icon_loadercheck && AdIDs::fullinters_loadercheck) object().destroy();
}

} // namespace brontar
