// Stands an exhibit on a plain ground, frames it and takes its picture.
#pragma once

#include "Exhibits.h"

#include "platform/render/Bitmap.h"
#include "platform/render/Environment.h"

namespace brontar::gallery {

struct Take {
    const Exhibit* exhibit = nullptr;
    /// Where the camera stands: a yaw of 0 faces the exhibit's front, and a pitch of 90 looks straight down.
    float yaw = 0, pitch = 0;
    /// How long the exhibit has been running.
    float seconds = 0;
    float zoom = 1;
    /// The height to look at, as a share of the exhibit's.
    float aim = 0.5f;
    Look (*look)(float reach) = nullptr;
    int width = 0, height = 0;
    /// Draws this many frames as the game would, and prints what they cost.
    int timedFrames = 0;
};

/// Also prints the picture's draw calls and triangles.
Bitmap photograph(const Take& take);

} // namespace brontar::gallery
