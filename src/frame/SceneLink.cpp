/*
 * Shows the optional display, waits frame by frame until its is_loading clears, then loads, hiding
 * the display on failure.
 */
#include "frame/SceneLink.h"

#include "frame/LoadingFill.h"
#include "platform/scene/Scenes.h"

namespace brontar {

Routine SceneLink::fillAndLoad(std::string scene) {
    if (display) {
        display->object().setActive(true);
        while (display->is_loading) co_await waitFrame();
    }
    if (scenes().loadAsync(scene)->failed && display) display->object().setActive(false);
}

} // namespace brontar
