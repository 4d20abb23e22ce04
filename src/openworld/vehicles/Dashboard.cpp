/*
 * Subscribes two handlers to the events of the car on the same object: one writes the rounded
 * speed to the hub's text, the other passes distance and height on to the hub's car camera.
 */
#include "openworld/vehicles/Dashboard.h"

#include "openworld/hub/MainControllerOpenWorld.h"
#include "platform/kit/Car.h"
#include "platform/kit/ChaseCamera.h"
#include "platform/ui/Text.h"

namespace brontar {
namespace {

void showSpeed(float kmh) {
    MainControllerOpenWorld::instance->CarSpeedText->setText(toText(int(std::nearbyint(kmh))) + " KMH");
}

void setCamera(float distance, float height) {
    const auto camera = MainControllerOpenWorld::instance->CarCamera->get<kit::ChaseCamera>();
    logInfo(camera ? "c_distance" : "nc_distance");
    // Without a chase camera on it, the settings are dropped.
    if (!camera) return;
    camera->distance = distance;
    camera->height = height;
}

} // namespace

void Dashboard::onWake() {
    kit::Car& car = *object().get<kit::Car>();
    car.speedMeasured.subscribe(*this, showSpeed);
    car.cameraSettingsApplied.subscribe(*this, setCamera);
}

} // namespace brontar
