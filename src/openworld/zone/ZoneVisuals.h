// Two components that drive the materials of the safe zone's visuals.
#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace brontar {

/// Hands its settings to the material of the cubes that drift along the wall.
class LargeFloatingCubesController : public Component {
public:
    /// Unset, it is that of the model on the same object.
    MaterialPtr zoneMaterial;
    float cubeSize = 20, cubeDensity = 0.1f;
    float animationSpeed = 1, floatSpeed = 1, rotationSpeed = 0.5f;
    float glowIntensity = 2;
    Color cubeColor{0, 1, 1, 0.9f}, backgroundColor{0, 0.3f, 0.6f, 0.2f};

    void SetColors(Color cube, Color background);

    void onStart() override;
    void onFrame() override;
};

/// Sweeps a material's fill round to a target.
class RadialFillController : public Component {
public:
    MaterialPtr material;
    float targetFillAmount = 1;
    /// Seconds.
    float duration = 1;

    void AnimateFill(float newFillAmount, float animationDuration);
    /// It holds only until the next frame.
    void SetFillImmediate(float fill) { show(clamp01(fill)); }
    float GetCurrentFill() const { return currentFillAmount; }

    void onStart() override;
    void onFrame() override;

private:
    void show(float fill);

    float currentFillAmount = 0, startFillAmount = 0, elapsedTime = 0;
};

} // namespace brontar
