// What the passes need to know of one camera's picture.
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"

namespace brontar {

class Frustum {
public:
    explicit Frustum(const Mat4& toClip = Mat4(1));
    /// May also say yes to a box just outside a corner. `sweep` drags the box that far first.
    bool touches(Vec3 centre, Vec3 halfSize, Vec3 sweep = kZero) const {
        for (const Vec4& plane : planes_) {
            const Vec3 inward(plane);
            const float reach = dot(glm::abs(inward), halfSize) + std::max(dot(inward, sweep), 0.0f);
            if (dot(inward, centre) + plane.w + reach < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};

/// The space between a camera and its subject, where whatever stands opens up.
struct CutAway {
    explicit CutAway(const Camera& camera);
    bool touches(Vec3 centre, Vec3 halfSize) const;
    /// Flat, and at about the height of the subject's feet.
    bool isGround(Vec3 centre, Vec3 halfSize) const;
    /// Whether the model is drawn with holes: anything in the way but the subject itself and the ground.
    bool opens(const Model& model, Vec3 centre, Vec3 halfSize) const;
    /// 0..1: how squarely a point stands in the way.
    float blockedBy(Vec3 point) const;
    /// Whether some of the box lies within the clearance ahead of the lens, or where it fades.
    bool nearsLens(Vec3 centre, Vec3 halfSize) const;
    /// As the surface shader has it: at 1 or more a point is drawn, at 0 or less it is gone, and in between it is
    /// thinned to that share.
    float solidAt(Vec3 point) const;

    /// x and y: radii away from the line of sight; z: radii on the camera's side of the subject; w: radii above
    /// the subject's feet, below which nothing opens, so that the ground it stands on stays whole.
    Mat4 fromWorld;
    const Object* subject;
    /// As the camera's `holeWidening`.
    float widening;
    /// Times a point, with 1 appended: its depth ahead of the lens, less the clearance, over the depth over which
    /// it fades in. At 0 or less a point near the lens is gone; all of it, for a camera without a clearance.
    Vec4 nearLens;
    /// Metres ahead of the lens within which everything but the ground opens up.
    float clearance;
};

/// A box far wider than it is high: ground, water, a road.
inline bool liesFlat(Vec3 halfSize) { return halfSize.y < 0.02f * std::max(halfSize.x, halfSize.z); }

struct View {
    View(const Camera& from, const Look& sceneLook, const Quality& wanted, FrameStats& counts);

    float depthOf(Vec3 point) const { return dot(point - eye, forward); }
    /// How many pixels a length covers at a distance.
    float pixelsOf(float size, float distance) const {
        return size * pixelsPerUnit / (camera.orthographic ? 1 : std::max(distance, camera.nearClip));
    }
    float fogAt(float depth) const { return clamp01(depth * fogRamp.x + fogRamp.y); }
    void countDraw(std::size_t triangles) const {
        ++stats.drawCalls;
        stats.triangles += int(triangles);
    }

    const Camera& camera;
    const Look& look;
    const Quality& quality;
    FrameStats& stats;

    /// Scaled seconds.
    double time;
    Vec2 size;
    Vec3 eye, right, up, forward;
    Vec3 sunDirection;
    /// The depth at which the fog or the far clip ends the view.
    float reach;
    /// Fog is depth times x plus y, held to 0..1.
    Vec2 fogRamp{0, 0};
    /// At a distance of 1.
    float pixelsPerUnit;
    Mat4 toClip;
    Frustum frustum;
    std::optional<CutAway> cutAway;
};

inline Vec3 rgbOf(Color color) { return {color.r, color.g, color.b}; }
inline Vec4 rgbaOf(Color color) { return {color.r, color.g, color.b, color.a}; }

} // namespace brontar
