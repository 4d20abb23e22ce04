// The small components that dress the runner: flying cars, moving water, and the sky.
#pragma once

#include "platform/render/Environment.h"

namespace brontar {

class Model;

/// On a trigger below a parked car: throws the car up when the monster comes by.
class CarFly : public Component {
public:
    bool isunder = false;

    void onTriggerEnter(const Contact& contact) override;
    void onTriggerLeave(const Contact& contact) override;
    void onFrame() override;
};

/// Slides its model's texture in small jumps, out of step with others of its kind.
class UVScrollers : public Component {
public:
    /// Textures a second.
    float scrollSpeed = 0.5f;
    float updateDelay = 0.1f;

    void onStart() override;

private:
    Routine scroll();

    Ref<Model> rend;
    float randomOffset = 0;
    Vec2 offsetValue{0, 0};
};

/// Slides a texture of the water steadily sideways.
class WaterScroll : public Component {
public:
    /// Textures a second.
    float scrollSpeed1 = -0.07f;
    /// Its own object's, unless set.
    Ref<Model> WaterRenderer;
    std::string name1 = "_MainTex";

    void onStart() override;
    void onFrame() override;
};

/// Gives the scene its sky and fog colour.
class EnvironmentHandler : public Component {
public:
    static inline Ref<EnvironmentHandler> EnvironmentsHandler;

    Sky skyboxe;
    Color Fogcolor = kWhite;

    void onWake() override { EnvironmentsHandler = this; }
    void onStart() override;
};

} // namespace brontar
