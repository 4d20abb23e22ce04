// A view of the world along its object's z axis. Every live camera draws, in rising order of `depth`.
#pragma once

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace brontar {

inline constexpr const char* kMainCameraTag = "MainCamera";

struct ScreenRay {
    Vec3 origin;
    Vec3 direction;
};

class Camera : public Component {
public:
    enum class Background { Sky, Color, Keep };

    /// The first live camera whose object is tagged "MainCamera".
    static Ref<Camera> main(World& world);

    /// From the top of the picture to its bottom, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    bool orthographic = false;
    /// Half the height of an orthographic view, in world units.
    float orthographicSize = 5;

    float depth = 0;
    LayerMask layers = kAllLayers;
    /// Models on a layer are left out beyond its distance; 0 is no limit.
    std::array<float, 32> layerCullDistances{};
    /// A `Texture::target` to draw into in place of the screen.
    TexturePtr target;
    /// Draws its target only in every so many frames, which is plenty for a small map.
    int framesPerPicture = 1;
    /// Draws its target only once: for portraits.
    bool still = false;
    /// For the renderer.
    bool stillTaken = false;

    Background background = Background::Sky;
    Color backgroundColor = kBlack;
    bool shadows = true;
    bool fog = true;

    /// Whatever stands in front of a ball around the subject opens up, but for the subject's own models, what lies
    /// flat at about the height of its feet, and what is lower than its feet. Offset and radius are in world units.
    Ref<Object> subject;
    Vec3 subjectOffset = kZero;
    float subjectRadius = 0;
    /// The hole widens towards the camera by this share of its width for each radius, so that what stands close
    /// beside the lens, which would fill a side of the picture, opens up too. Worth it for a camera that follows
    /// closely through trees and traffic; each share costs the drawing of what the hole lays bare.
    float holeWidening = 0;
    /// For a camera that follows closely through trees and traffic.
    static constexpr float kCloseFollowWidening = 0.4f;
    /// Whatever comes within this many metres ahead of the lens opens up too, in the way or not, so that nothing
    /// passing close by fills the picture: a crown overhead, a crate falling past. It never reaches the subject's
    /// ball, nor what lies flat at its feet.
    float lensClearance = 4;

    /// Of its target or of the screen, in pixels.
    Vec2 pictureSize() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    /// Pixels from the top left; z is the distance ahead of the camera, negative behind it.
    Vec3 worldToScreen(Vec3 point) const;
    /// Through a pixel counted from the top left.
    ScreenRay screenRay(Vec2 pixel) const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace brontar
