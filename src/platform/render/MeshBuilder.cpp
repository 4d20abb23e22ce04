/*
 * Turns calls for solids into one growing list of vertices and triangles. Flat shapes go through
 * `addFace`, which gives each face its own vertices and normal; others become rings of points that
 * `loft` skins, face by face or with blended normals. Corners pass through the current matrix as
 * they are made, so state has to be set before the solid it is meant for. `mesh_.skin` grows in
 * step with the vertices even without bones, and `build` leaves it out unless `skinned_` is set.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numeric>

namespace brontar {
namespace {

/// Unlike `normalized`, it copes with the cross products of very small faces.
Vec3 unitOr(Vec3 v, Vec3 fallback) { return lengthSquared(v) > 1e-24f ? v / length(v) : fallback; }

/// A direction at right angles to `axis`, as near to x as can be.
Vec3 across(Vec3 axis) {
    // An axis close to x leaves almost nothing of x once the part along it is taken away. `axis`
    // must have unit length.
    const Vec3 hint = std::abs(axis.x) > 0.95f ? kForward : kRight;
    return unitOr(hint - axis * dot(hint, axis), kRight);
}

/// Points of an ellipse, half a side off the axes so that four sides make an upright square.
std::vector<Vec3> ellipsePoints(Vec3 centre, Vec3 firstRadius, Vec3 secondRadius, int sides) {
    std::vector<Vec3> points;
    for (int side = 0; side < sides; ++side) {
        // With 4 sides the angles are 45, 135, 225 and 315 degrees. The points run about
        // cross(firstRadius, secondRadius), so `areaNormal` points that way.
        const float angle = 2 * kPi * (float(side) + 0.5f) / float(sides);
        points.push_back(centre + firstRadius * std::sin(angle) - secondRadius * std::cos(angle));
    }
    return points;
}

/// Twice the area, pointing out of the face.
Vec3 areaNormal(const std::vector<Vec3>& outline) {
    // The triangles fanned out from the first point carry signs, so at a hollow the surplus
    // cancels.
    Vec3 sum = kZero;
    for (std::size_t i = 2; i < outline.size(); ++i) sum += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum;
}

/// Cuts one corner after another off a flat outline, choosing those that hold no other point.
std::vector<std::uint32_t> triangulate(const std::vector<Vec3>& outline, Vec3 normal) {
    // Holds the points not yet cut off. Each pass adds one triangle and removes its middle point:
    // a square 0, 1, 2, 3 gives 0, 1, 2 and then 0, 2, 3.
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    const auto turn = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return dot(cross(outline[b] - outline[a], outline[c] - outline[a]), normal);
    };
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto isEar = [&](std::array<std::uint32_t, 3> ear) {
        const auto holds = [&](std::uint32_t p) {
            return p != ear[0] && p != ear[1] && p != ear[2] && turn(ear[0], ear[1], p) >= 0 &&
                   turn(ear[1], ear[2], p) >= 0 && turn(ear[2], ear[0], p) >= 0;
        };
        // The corner must turn the same way as the whole outline, so a hollow or straight one is
        // no ear. A point on an edge counts as held.
        return turn(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(left, holds);
    };
    while (left.size() >= 3) {
        // If no ear turns up, `i` stops at the last place and that corner is cut untested, so the
        // loop always ends.
        std::size_t i = 0;
        while (i + 1 < left.size() && !isEar(cornerAt(i))) ++i;
        for (std::uint32_t index : cornerAt(i)) triangles.push_back(index);
        left.erase(left.begin() + std::ptrdiff_t((i + 1) % left.size()));
    }
    return triangles;
}

} // namespace

BoneWeights onBone(int bone) { return betweenBones(bone, bone, 0); }

BoneWeights betweenBones(int first, int second, float share) {
    return {{std::uint8_t(first), std::uint8_t(second), 0, 0}, {1 - share, share, 0, 0}};
}

MeshBuilder& MeshBuilder::push() {
    saved_.push_back(state_);
    return *this;
}

MeshBuilder& MeshBuilder::pop() {
    if (saved_.empty()) throw std::logic_error("a mesh builder was popped more often than pushed");
    state_ = saved_.back();
    saved_.pop_back();
    return *this;
}

MeshBuilder& MeshBuilder::translate(Vec3 offset) { return transform(glm::translate(Mat4(1), offset)); }
MeshBuilder& MeshBuilder::rotate(Quat rotation) { return transform(glm::mat4_cast(rotation)); }
MeshBuilder& MeshBuilder::scale(Vec3 factors) { return transform(glm::scale(Mat4(1), factors)); }

MeshBuilder& MeshBuilder::rotate(float xDegrees, float yDegrees, float zDegrees) {
    return rotate(fromEuler(xDegrees, yDegrees, zDegrees));
}

MeshBuilder& MeshBuilder::transform(const Mat4& matrix) {
    // Multiplying on the right makes the newest step act first on a point: after a translation by
    // (0, 2, 0) and a scale of 2, (1, 0, 0) lands at (2, 2, 0).
    state_.matrix *= matrix;
    // Taken from the whole matrix, so two mirrorings cancel out.
    state_.mirrored = glm::determinant(glm::mat3(state_.matrix)) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::color(Color color) {
    state_.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::glow(float glow) {
    state_.glow = glow;
    return *this;
}

MeshBuilder& MeshBuilder::uv(UvRegion region) {
    state_.uv = region;
    return *this;
}

MeshBuilder& MeshBuilder::bones(BoneWeights weights) {
    state_.bones = weights;
    skinned_ = true;
    return *this;
}

MeshBuilder& MeshBuilder::smooth(bool on) {
    state_.smooth = on;
    return *this;
}

MeshBuilder::Corner MeshBuilder::corner(Vec3 position, Vec2 uvFraction) const {
    return {Vec3(state_.matrix * Vec4(position, 1)), state_.uv.at(uvFraction), state_.color, state_.bones};
}

MeshBuilder::Corner MeshBuilder::corner(const LoftRing& ring, std::size_t index, Vec2 uvFraction) {
    Corner made = corner(ring.points.at(index), uvFraction);
    made.color = ring.color.value_or(made.color);
    made.bones = ring.bones.value_or(made.bones);
    skinned_ |= ring.bones.has_value();
    return made;
}

std::uint32_t MeshBuilder::addVertex(const Corner& corner, Vec3 normal) {
    mesh_.vertices.push_back({corner.position, normal, corner.uv, corner.color, state_.glow});
    // Pushed even while nothing is skinned, so that a later call of `bones` finds the earlier
    // vertices already on bone 0.
    mesh_.skin.push_back(corner.bones);
    return std::uint32_t(mesh_.vertices.size() - 1);
}

void MeshBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 &pa = mesh_.vertices[a].position, &pb = mesh_.vertices[b].position, &pc = mesh_.vertices[c].position;
    // The comparison is exact, so a tip's points must come out at precisely one position to be
    // dropped here.
    if (pa == pb || pb == pc || pc == pa) return;
    // A mirroring matrix turns the winding round; this turns it back.
    if (state_.mirrored) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::addFace(std::vector<Corner> corners) {
    // Tips and ridges bring corners together.
    const auto together = [](const Corner& a, const Corner& b) { return a.position == b.position; };
    // `unique` compares neighbours only, so the last corner is checked against the first
    // separately. A quad with one side shrunk to a point goes on as a triangle, and a cap at a tip
    // disappears.
    corners.erase(std::unique(corners.begin(), corners.end(), together), corners.end());
    if (corners.size() > 1 && together(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) return;

    std::vector<Vec3> outline;
    for (const Corner& each : corners) outline.push_back(each.position);
    const Vec3 normal = unitOr(areaNormal(outline), kUp);
    const auto first = std::uint32_t(mesh_.vertices.size());
    // A mirroring has already turned the outline round, so its normal points inwards and is
    // negated for shading. `triangulate` still needs the one that the outline runs about.
    for (const Corner& each : corners) addVertex(each, state_.mirrored ? -normal : normal);
    const std::vector<std::uint32_t> order = triangulate(outline, normal);
    for (std::size_t i = 0; i < order.size(); i += 3)
        addTriangle(first + order[i], first + order[i + 1], first + order[i + 2]);
}

void MeshBuilder::addOutline(const LoftRing& ring, bool reversed) {
    const Vec3 normal = unitOr(areaNormal(ring.points), kUp) * (reversed ? -1.0f : 1.0f);
    const Vec3 upHint = std::abs(normal.y) > 0.95f ? kForward : kUp;
    const Vec3 right = unitOr(cross(normal, upHint), kRight), down = cross(normal, right);
    const auto onPlane = [&](Vec3 point) { return Vec3(dot(point, right), dot(point, down), 0); };
    Bounds extent;
    for (Vec3 point : ring.points) extent.include(onPlane(point));

    std::vector<Corner> corners;
    // Stretches the uv region over the outline's bounding rectangle: across a width from -1 to 1,
    // a point at 0 gets 0.5. The tiny addend keeps the flat third axis from dividing 0 by 0.
    for (std::size_t i = 0; i < ring.points.size(); ++i)
        corners.push_back(corner(ring, i, Vec2((onPlane(ring.points[i]) - extent.low) / (extent.size() + 1e-9f))));
    if (reversed) std::ranges::reverse(corners);
    addFace(std::move(corners));
}

MeshBuilder& MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c) {
    addFace({corner(a, {0, 1}), corner(b, {0.5f, 0}), corner(c, {1, 1})});
    return *this;
}

MeshBuilder& MeshBuilder::quad(Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight) {
    addFace(
        {corner(bottomLeft, {0, 1}), corner(topLeft, {0, 0}), corner(topRight, {1, 0}), corner(bottomRight, {1, 1})});
    return *this;
}

MeshBuilder& MeshBuilder::panel(Vec3 centre, Vec3 toRight, Vec3 toTop) {
    return quad(centre - toRight - toTop, centre - toRight + toTop, centre + toRight + toTop, centre + toRight - toTop);
}

MeshBuilder& MeshBuilder::ground(Vec3 centre, Vec2 size) {
    return panel(centre, {size.x / 2, 0, 0}, {0, 0, size.y / 2});
}

MeshBuilder& MeshBuilder::polygon(const std::vector<Vec3>& outline) {
    addOutline({outline}, false);
    return *this;
}

MeshBuilder& MeshBuilder::disc(Vec3 centre, Vec3 normal, float radius, int sides) {
    const Vec3 axis = unitOr(normal, kUp), side = across(axis);
    return polygon(ellipsePoints(centre, side * radius, cross(axis, side) * radius, sides));
}

MeshBuilder& MeshBuilder::box(Vec3 centre, Vec3 size, unsigned faces) {
    return taperedBox(centre - kUp * (size.y / 2), {size.x, size.z}, {size.x, size.z}, size.y, {0, 0}, faces);
}

MeshBuilder& MeshBuilder::taperedBox(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Vec2 topShift,
                                     unsigned faces) {
    // Corner i is at the left of side i, as seen from outside.
    static constexpr Vec3 kCorners[] = {{0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}};
    Vec3 low[4], high[4];
    for (int i = 0; i < 4; ++i) {
        low[i] = base + kCorners[i] * Vec3(baseSize.x, 0, baseSize.y);
        high[i] = base + Vec3(topShift.x, height, topShift.y) + kCorners[i] * Vec3(topSize.x, 0, topSize.y);
    }
    // Shifting by 0, 1, 2, 3 gives front, right, back, left. Corner (i + 3) % 4 is at the side's
    // right, so the front runs between corners 0 and 3.
    for (int i = 0; i < 4; ++i)
        if (faces & (kFrontFace << i)) quad(low[i], high[i], high[(i + 3) % 4], low[(i + 3) % 4]);
    if (faces & kTopFace) quad(high[2], high[3], high[0], high[1]);
    if (faces & kBottomFace) quad(low[3], low[2], low[1], low[0]);
    return *this;
}

MeshBuilder& MeshBuilder::bevelledBox(Vec3 centre, Vec3 size, float bevel) {
    const Vec3 outer = size / 2.0f, inner = glm::max(outer - bevel, 0.0f);
    const auto ring = [&](float y, float x, float z) {
        LoftRing made{{{inner.x, y, z},
                       {x, y, inner.z},
                       {x, y, -inner.z},
                       {inner.x, y, -z},
                       {-inner.x, y, -z},
                       {-x, y, -inner.z},
                       {-x, y, inner.z},
                       {-inner.x, y, z}}};
        for (Vec3& point : made.points) point += centre;
        return made;
    };
    // In the lowest and highest rings the eight points fall together in pairs. `addFace` drops the
    // doubles, which leaves rectangular caps and a triangle at each corner of the box.
    return push()
        .smooth(false)
        .loft({ring(-outer.y, inner.x, inner.z), ring(-inner.y, outer.x, outer.z), ring(inner.y, outer.x, outer.z),
               ring(outer.y, inner.x, inner.z)})
        .pop();
}

MeshBuilder& MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides, Caps caps) {
    return tube({{from, radius}, {to, radius}}, sides, caps);
}

MeshBuilder& MeshBuilder::cone(Vec3 base, Vec3 tip, float radius, int sides, Caps caps) {
    return tube({{base, radius}, {tip, 0}}, sides, caps);
}

MeshBuilder& MeshBuilder::sphere(Vec3 centre, float radius, int sides, int bands) {
    return ellipsoid(centre, Vec3(radius), sides, bands);
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 centre, Vec3 radii, int sides, int bands) {
    if (bands < 2) bands = std::max((sides + 1) / 2, 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = kPi * float(band) / float(bands);
        // The ends are set to exactly 0, because the sine of pi in floats is not quite 0 and would
        // leave a tiny ring in place of a tip.
        profile.emplace_back(band % bands == 0 ? 0 : std::sin(angle), -std::cos(angle));
    }
    return push().translate(centre).scale(radii).lathe(kZero, profile, sides, Caps::None).pop();
}

MeshBuilder& MeshBuilder::extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, Caps caps) {
    LoftRing from, to;
    for (Vec2 point : outline) from.points.emplace_back(point, fromZ);
    // The ring has to run about the direction in which the loft travels. (0, 0), (1, 0), (1, 1)
    // has its normal towards +z, so it is kept from z 0 to 1 but reversed from 1 to 0.
    if ((areaNormal(from.points).z > 0) != (toZ > fromZ)) std::ranges::reverse(from.points);
    for (Vec3 point : from.points) to.points.emplace_back(point.x, point.y, toZ);
    return push().smooth(false).loft({from, to}, caps).pop();
}

MeshBuilder& MeshBuilder::lathe(Vec3 base, const std::vector<Vec2>& profile, int sides, Caps caps) {
    std::vector<LoftRing> rings;
    for (Vec2 point : profile)
        rings.push_back({ellipsePoints(base + kUp * point.y, kRight * point.x, -kForward * point.x, sides)});
    return loft(rings, caps);
}

MeshBuilder& MeshBuilder::tube(const std::vector<TubePoint>& path, int sides, Caps caps) {
    std::vector<LoftRing> rings;
    Vec3 axis = kUp, side = kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const TubePoint& point = path[i];
        const Vec3 before = path[i == 0 ? 0 : i - 1].position, after = path[std::min(i + 1, path.size() - 1)].position;
        // Adding unit directions halves the angle at a bend, however long the two pieces are: up
        // and then along x gives (0.71, 0.71, 0). At either end one of them is zero, and where
        // points coincide the last axis serves again.
        axis = unitOr(unitOr(point.position - before, kZero) + unitOr(after - point.position, kZero), axis);
        // The last side, less its part along the new axis, keeps each ring's points in line with
        // those before.
        side = i == 0 ? across(axis) : unitOr(side - axis * dot(side, axis), across(axis));
        const Vec3 depth = cross(axis, side) * (point.radius * point.depthRatio);
        rings.push_back({ellipsePoints(point.position, side * point.radius, depth, sides), point.color, point.bones});
    }
    return loft(rings, caps);
}

MeshBuilder& MeshBuilder::loft(const std::vector<LoftRing>& rings, Caps caps) {
    if (rings.size() < 2 || rings.front().points.empty()) return *this;
    // The first point of each ring comes again at its end, with the far edge of the picture.
    const std::size_t sides = rings.front().points.size(), columns = sides + 1;
    std::vector<Corner> grid;
    for (std::size_t row = 0; row < rings.size(); ++row)
        for (std::size_t column = 0; column < columns; ++column) {
            // A ring runs from right to left as seen from outside. With 4 sides and 2 rings the
            // first corner gets (1, 1), the bottom right, and the last (0, 0).
            const Vec2 uvFraction = 1.0f - Vec2(column, row) / Vec2(sides, rings.size() - 1);
            grid.push_back(corner(rings[row], column % sides, uvFraction));
        }

    if (state_.smooth) addSmoothSkin(grid, columns);
    else
        for (std::size_t at = 0; at + columns < grid.size(); ++at) {
            if (at % columns == sides) continue;
            std::vector<Corner> face{grid[at], grid[at + 1], grid[at + 1 + columns], grid[at + columns]};
            for (Corner& each : face) each.color = grid[at].color;
            addFace(std::move(face));
        }
    // Caps get vertices of their own, so the rim stays sharp even on a smooth skin.
    if (caps == Caps::Start || caps == Caps::Both) addOutline(rings.front(), true);
    if (caps == Caps::End || caps == Caps::Both) addOutline(rings.back(), false);
    return *this;
}

void MeshBuilder::addSmoothSkin(const std::vector<Corner>& grid, std::size_t columns) {
    const std::size_t sides = columns - 1;
    // The seam's two vertices share one normal, and so do all those of a tip.
    const auto sharedWith = [&](std::size_t at) {
        // A row's first vertex collects for all in the row at its position. Otherwise the seam
        // would show as a crease.
        const std::size_t rowStart = at - at % columns;
        return grid[at].position == grid[rowStart].position ? rowStart : at;
    };
    std::vector<Vec3> normals(grid.size(), kZero);
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (const Corner& each : grid) addVertex(each, kUp);
    for (std::uint32_t at = 0; at + columns < grid.size(); ++at) {
        if (at % columns == sides) continue;
        const std::uint32_t next = at + 1, above = at + std::uint32_t(columns), nextAbove = above + 1;
        // The cross product of the diagonals works even where the face has shrunk to a triangle.
        // Large and small faces count alike, and one without area adds nothing.
        const Vec3 normal =
            cross(grid[nextAbove].position - grid[at].position, grid[above].position - grid[next].position);
        for (std::uint32_t index : {at, next, above, nextAbove}) normals[sharedWith(index)] += unitOr(normal, kZero);
        addTriangle(first + at, first + next, first + nextAbove);
        addTriangle(first + at, first + nextAbove, first + above);
    }
    // The sums follow the grid's winding, which a mirroring matrix has turned round, hence the
    // sign.
    for (std::size_t at = 0; at < grid.size(); ++at)
        mesh_.vertices[first + at].normal = unitOr(normals[sharedWith(at)], kUp) * (state_.mirrored ? -1.0f : 1.0f);
}

MeshBuilder& MeshBuilder::append(const Mesh& mesh, Color tint) {
    // The inverse transpose keeps normals at right angles to a stretched surface: scaling x by 2
    // halves a normal's x. It mirrors them too, so no sign is flipped here. The matrix must have
    // an inverse, which rules out a scale of 0.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(state_.matrix)));
    const auto first = std::uint32_t(mesh_.vertices.size());
    for (Vertex vertex : mesh.vertices) {
        vertex.position = Vec3(state_.matrix * Vec4(vertex.position, 1));
        vertex.normal = unitOr(forNormals * vertex.normal, kUp);
        vertex.color = vertex.color * tint;
        mesh_.vertices.push_back(vertex);
    }
    mesh_.skin.insert(mesh_.skin.end(), mesh.skin.begin(), mesh.skin.end());
    // Fills in the current bones where the mesh brought none. This relies on both lists having
    // been equally long before.
    mesh_.skin.resize(mesh_.vertices.size(), state_.bones);
    skinned_ |= !mesh.skin.empty();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        addTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    return *this;
}

MeshBuilder& MeshBuilder::mirror(Mark since, const std::function<int(int)>& twinOf) {
    // Copied out first, because `append` grows the very lists it would be reading.
    Mesh half;
    half.vertices.assign(mesh_.vertices.begin() + std::ptrdiff_t(since.vertices), mesh_.vertices.end());
    if (skinned_) half.skin.assign(mesh_.skin.begin() + std::ptrdiff_t(since.vertices), mesh_.skin.end());
    // Counts from the mark, as `append` adds its own start. No triangle after the mark may use a
    // vertex from before it.
    for (std::size_t i = since.indices; i < mesh_.indices.size(); ++i)
        half.indices.push_back(mesh_.indices[i] - std::uint32_t(since.vertices));
    // All four slots are mapped, those of weight 0 too, so `twinOf` needs an answer for bone 0.
    if (twinOf)
        for (BoneWeights& weights : half.skin)
            for (std::uint8_t& each : weights.bones) each = std::uint8_t(twinOf(each));
    // Finished points go back to the current space, have x negated and come out again: in a space
    // moved 5 along x, 6 becomes 1, then -1, then 4.
    const Mat4 toCurrentSpace = glm::inverse(state_.matrix);
    return push().scale({-1, 1, 1}).transform(toCurrentSpace).append(half).pop();
}

MeshBuilder& MeshBuilder::edit(Mark since, const std::function<void(Vertex&)>& change) {
    for (std::size_t i = since.vertices; i < mesh_.vertices.size(); ++i) change(mesh_.vertices[i]);
    return *this;
}

MeshPtr MeshBuilder::build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = mesh_.vertices;
    mesh->indices = mesh_.indices;
    if (skinned_) mesh->skin = mesh_.skin;
    return mesh;
}

} // namespace brontar
