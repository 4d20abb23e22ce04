// A scene's sun, sky and fog.
#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace brontar {

/// The sky runs from the fog's colour at the horizon up to `zenith`, so the two always meet.
struct Sky {
    Color zenith = rgb(0x3D8FEA);
    /// The alpha is how much the clouds show.
    Color clouds = kWhite;
    /// 0..1.
    float stars = 0;
};

struct Look {
    /// The way the light travels.
    Vec3 sunDirection{0.48f, -0.74f, 0.47f};
    /// Added to the shade where the sun falls.
    Color sunColor{0.54f, 0.44f, 0.28f};
    float sunIntensity = 1;
    /// The light of the sky, which is all that shaded things get.
    Color shadeColor{0.60f, 0.66f, 0.80f};

    bool fog = true;
    Color fogColor = rgb(0xCFE8F7);
    /// Distances ahead of the camera. Nothing is drawn beyond the end, and fog is always whole at the far clip.
    float fogStart = 150;
    float fogEnd = 600;
    Sky sky;

    /// 0..1: how brightly windows and lamps are lit.
    float night = 0;
    /// How far ahead of the camera shadows reach; 0 for none. The shorter, the sharper and cheaper they are.
    float shadowDistance = 120;
};

/// The one enabled last is in force. With none, the scene has the default look.
class Environment : public Component {
public:
    explicit Environment(const Look& initial = {}) : look(initial) {}
    static Ref<Environment> current(World& world);

    Look look;

    void onEnable() override;
    void onDisable() override;
};

} // namespace brontar
