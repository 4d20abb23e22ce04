#include "content/art/Looks.h"
#include "content/scenes/menu/Parts.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

namespace brontar::menu {

Object& addCityView(Scene& scene) {
    scene.create("Environment").add<Environment>(art::dayLook(400));
    Object& eye = scene.create("Main Camera");
    eye.tag = kMainCameraTag;
    eye.add<Camera>();
    return eye;
}

} // namespace brontar::menu
