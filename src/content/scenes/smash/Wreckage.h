// What is left when something breaks: flying chunks, burnt-out hulls, and the jolt and noise of it.
#pragma once

#include "content/art/Piece.h"
#include "platform/render/CameraKick.h"

namespace brontar::smash {

/// Kicks the camera, and plays a sound of the bank if one is named, when its object is switched on.
class Crash : public Component {
public:
    explicit Crash(float strength, std::string sound = {}) : strength_(strength), sound_(std::move(sound)) {}
    void onEnable() override;

private:
    float strength_;
    std::string sound_;
};

/// The upward force with which the rules throw a piece of a building, and of a prop on average.
inline constexpr float kBuildingPush = 250, kPropPush = 75;

/// Where chunks come from, in the parent's space.
struct Heap {
    Vec3 centre, size;
    int count;
    float chunkSize;
    /// The force that will throw them. Their mass is chosen so that it sends them flying at any scale.
    float push;
};

/// Gives `holder` a copy of the recipe when it is first switched on. A city has far more wreckage than is ever seen.
void addWhenNeeded(Object& holder, Template recipe);

/// A switched-off child that holds the chunks. Each shrinks away a while after it has hit the ground.
Object& addChunks(Object& parent, const art::Piece& piece, const Heap& heap, float scale);
/// Adds a prop's burnt-out hull to its chunks.
void addWreck(Object& chunks, const art::Piece& piece, float scale);

} // namespace brontar::smash
