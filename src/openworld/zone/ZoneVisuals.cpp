/*
 * Copies the cube settings to one material and sweeps another material's fill from a start value
 * to a target over time. Both components work from their fields on each frame, so a changed field
 * takes effect at the next one, and both leave the drawing alone while they have no material.
 */
#include "openworld/zone/ZoneVisuals.h"

#include "platform/render/Model.h"

namespace brontar {
namespace {

const std::string kFillProperty = "_FillAmount";
constexpr float kFirstFill = 0.413f, kShortestSeconds = 0.01f;

} // namespace

void LargeFloatingCubesController::SetColors(Color cube, Color background) {
    cubeColor = cube;
    backgroundColor = background;
}

void LargeFloatingCubesController::onStart() {
    // A material that was set beforehand is kept.
    if (const auto model = object().get<Model>(); model && !zoneMaterial) zoneMaterial = model->ownMaterial();
    onFrame();
}

void LargeFloatingCubesController::onFrame() {
    if (!zoneMaterial) return;
    zoneMaterial->setFloat("_CubeSize", cubeSize);
    zoneMaterial->setFloat("_CubeDensity", cubeDensity);
    zoneMaterial->setFloat("_AnimationSpeed", animationSpeed);
    zoneMaterial->setFloat("_FloatSpeed", floatSpeed);
    zoneMaterial->setFloat("_RotationSpeed", rotationSpeed);
    zoneMaterial->setFloat("_GlowIntensity", glowIntensity);
    zoneMaterial->setColor("_CubeColor", cubeColor);
    zoneMaterial->setColor("_BackgroundColor", backgroundColor);
}

void RadialFillController::onStart() {
    if (material) currentFillAmount = material->getFloat(kFillProperty);
    startFillAmount = kFirstFill;
}

void RadialFillController::onFrame() {
    elapsedTime += clock().delta();
    show(blend(startFillAmount, targetFillAmount, elapsedTime / duration));
}

void RadialFillController::AnimateFill(float newFillAmount, float animationDuration) {
    // Starting from the fill now shown lets a new sweep interrupt a running one without a jump.
    startFillAmount = currentFillAmount;
    elapsedTime = 0;
    targetFillAmount = clamp01(newFillAmount);
    // The lower limit keeps onFrame from dividing by zero: a duration of 0 becomes 0.01 seconds.
    duration = std::max(animationDuration, kShortestSeconds);
}

void RadialFillController::show(float fill) {
    currentFillAmount = fill;
    if (material) material->setFloat(kFillProperty, fill);
}

} // namespace brontar
