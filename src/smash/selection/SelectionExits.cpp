#include "smash/selection/SelectionExits.h"

#include "frame/Globalscript.h"
#include "platform/scene/Scenes.h"

namespace brontar {

void SelectionExits::onStart() {
    // The runner hands over in portrait, and perhaps with time stopped.
    world().screen().setOrientation(Orientation::Automatic);
    clock().setTimeScale(1);
}

void SelectionExits::BackToMenu() {
    Globalscript::Fromotherscene = true;
    scenes().load("MainScene");
}

} // namespace brontar
