// Models a mesh out of simple solids. Each solid takes the builder's current place, colour, glow, uv region, bone and
// shading:
//     MeshBuilder b;
//     b.color(red).box({0, 1, 0}, {2, 2, 2}).push().translate({0, 2, 0}).smooth().sphere(kZero, 1).pop();
//     MeshPtr mesh = b.build();
#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <optional>

namespace brontar {

/// A rectangle of a texture, from its top left corner to its bottom right.
struct UvRegion {
    Vec2 low{0, 0}, high{1, 1};

    Vec2 at(Vec2 fraction) const { return low + (high - low) * fraction; }
    UvRegion part(Vec2 from, Vec2 to) const { return {at(from), at(to)}; }
};

/// The sides of a box, to be combined with `|`. The front faces z, the right x.
enum Faces : unsigned {
    kFrontFace = 1,
    kRightFace = 2,
    kBackFace = 4,
    kLeftFace = 8,
    kTopFace = 16,
    kBottomFace = 32,
    kSideFaces = kFrontFace | kRightFace | kBackFace | kLeftFace,
    kNoBottom = kSideFaces | kTopFace,
    kAllFaces = kNoBottom | kBottomFace,
};

/// Which ends of a round solid are closed.
enum class Caps { None, Start, End, Both };

/// Moved by one bone alone, or by two, `share` of the way towards the second.
BoneWeights onBone(int bone);
BoneWeights betweenBones(int first, int second, float share = 0.5f);

/// One cross-section of a loft. The colour and bones, where given, hold in place of the builder's.
struct LoftRing {
    std::vector<Vec3> points;
    std::optional<Color> color;
    std::optional<BoneWeights> bones;
};

/// One cross-section of a tube: an ellipse across the path.
struct TubePoint {
    Vec3 position = kZero;
    /// Half the width, along x for a path in the y-z plane.
    float radius = 1;
    /// The other radius as a multiple of the first.
    float depthRatio = 1;
    std::optional<Color> color;
    std::optional<BoneWeights> bones;
};

class MeshBuilder {
public:
    /// A moment in the building, for changing or mirroring all that came after it.
    struct Mark {
        std::size_t vertices = 0, indices = 0;
    };

    /// Saves the whole current state, for `pop` to bring back.
    MeshBuilder& push();
    MeshBuilder& pop();
    /// Each of these works in the space that the earlier ones have made. A mirroring scale keeps solids right side out.
    MeshBuilder& translate(Vec3 offset);
    MeshBuilder& rotate(Quat rotation);
    MeshBuilder& rotate(float xDegrees, float yDegrees, float zDegrees);
    MeshBuilder& scale(Vec3 factors);
    MeshBuilder& scale(float factor) { return scale(Vec3(factor)); }
    MeshBuilder& transform(const Mat4& matrix);

    MeshBuilder& color(Color color);
    MeshBuilder& glow(float glow);
    /// Each flat face shows the whole region upright; a round solid wears it once around, its start at the bottom.
    MeshBuilder& uv(UvRegion region);
    /// The first use of these makes it a skinned mesh, in which what came before follows bone 0.
    MeshBuilder& bone(int bone) { return bones(onBone(bone)); }
    MeshBuilder& bones(BoneWeights weights);
    /// Whether round solids and lofts hide their facets. They show them at first.
    MeshBuilder& smooth(bool on = true);

    /// Faces run clockwise as seen from outside. A quad starts at the bottom left of its picture.
    MeshBuilder& triangle(Vec3 a, Vec3 b, Vec3 c);
    MeshBuilder& quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight);
    /// A quad by its middle and the vectors from there to its right and top edges, as seen from outside.
    MeshBuilder& panel(Vec3 centre, Vec3 toRight, Vec3 toTop);
    /// A level rectangle facing up, with the top of its picture towards z.
    MeshBuilder& ground(Vec3 centre, Vec2 size);
    /// Any flat outline, convex or not.
    MeshBuilder& polygon(const std::vector<Vec3>& outline);
    MeshBuilder& disc(Vec3 centre, Vec3 normal, float radius, int sides = 12);

    MeshBuilder& box(Vec3 centre, Vec3 size, unsigned faces = kAllFaces);
    MeshBuilder& bevelledBox(Vec3 centre, Vec3 size, float bevel);
    /// Stands on `base`. Sizes and the top's shift are in x and z; a top with no depth is a ridge, with no size a tip.
    MeshBuilder& taperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift = {0, 0},
                            unsigned faces = kAllFaces);
    MeshBuilder& cylinder(Vec3 from, Vec3 to, float radius, int sides = 10, Caps caps = Caps::Both);
    MeshBuilder& cone(Vec3 base, Vec3 tip, float radius, int sides = 10, Caps caps = Caps::Both);
    /// With `bands` at 0 there are half as many as sides.
    MeshBuilder& sphere(Vec3 centre, float radius, int sides = 10, int bands = 0);
    MeshBuilder& ellipsoid(Vec3 centre, Vec3 radii, int sides = 10, int bands = 0);
    /// An outline in x and y, convex or not and running either way, made solid from one z to another.
    MeshBuilder& extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, Caps caps = Caps::Both);
    /// A profile of (radius, height) pairs, from the bottom up the outside, turned about the upright through `base`.
    MeshBuilder& lathe(Vec3 base, const std::vector<Vec2>& profile, int sides = 10, Caps caps = Caps::Both);
    /// A skin along a path that bends without twisting. A radius of 0 makes a tip.
    MeshBuilder& tube(const std::vector<TubePoint>& path, int sides = 8, Caps caps = Caps::Both);
    /// A skin over rings of equally many points, which run anticlockwise as seen from the first towards the last.
    /// Colours blend from ring to ring when smooth; otherwise each band has the colour of the ring that starts it.
    MeshBuilder& loft(const std::vector<LoftRing>& rings, Caps caps = Caps::Both);
    /// Another mesh at the current place, its colours multiplied by `tint`. Without bones it takes the current ones.
    MeshBuilder& append(const Mesh& mesh, Color tint = kWhite);

    Mark mark() const { return {mesh_.vertices.size(), mesh_.indices.size()}; }
    /// Adds the mirror image, across the current space's x = 0, of all since the mark. `twinOf` maps bones to theirs.
    MeshBuilder& mirror(Mark since, const std::function<int(int bone)>& twinOf = {});
    /// Visits the vertices since the mark, which are in the finished mesh's space: for belly colours, stripes, dents.
    MeshBuilder& edit(Mark since, const std::function<void(Vertex&)>& change);

    int triangleCount() const { return mesh_.triangleCount(); }
    MeshPtr build() const;

private:
    struct State {
        Mat4 matrix{1};
        bool mirrored = false;
        Color color = kWhite;
        float glow = 0;
        UvRegion uv;
        BoneWeights bones;
        bool smooth = false;
    };
    /// A vertex to be, already in the finished mesh's space.
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
        BoneWeights bones;
    };

    Corner corner(Vec3 position, Vec2 uvFraction) const;
    Corner corner(const LoftRing& ring, std::size_t index, Vec2 uvFraction);
    std::uint32_t addVertex(const Corner& corner, Vec3 normal);
    void addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void addFace(std::vector<Corner> corners);
    void addOutline(const LoftRing& ring, bool reversed);
    void addSmoothSkin(const std::vector<Corner>& grid, std::size_t columns);

    Mesh mesh_;
    bool skinned_ = false;
    State state_;
    std::vector<State> saved_;
};

} // namespace brontar
