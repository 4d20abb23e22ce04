// "Brontar_GamePlay": the monsters on show in a town square, with their stats and prices.
#pragma once

#include <string>

namespace brontar {
class Object;
class Scene;
} // namespace brontar

namespace brontar::selection {

void buildScene(Scene& scene);

/// The square with its light and camera, which leaves the right of the screen free. Gives the turntable.
Object& addStage(Object& parent);
/// A monster on the turntable, switched off. It brings its name up on the canvas when it is shown.
Object& addCharacter(Object& turntable, Object& canvas, int index, const std::string& remark);

} // namespace brontar::selection
