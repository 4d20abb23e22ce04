/*
 * Sizes a shape by its object's scale, places it in the world and answers closest-point, cast,
 * overlap and upright-line queries on it. The constructor fixes the size; `moveTo` afterwards
 * changes just the pose and the extent. The Bullet shape and the faces are made on first demand in
 * the form's own axes, so they stay valid however it moves. Boxes, spheres and capsules are cast
 * at with arithmetic on a core and a radius, while mesh casts go to Bullet.
 */
#include "platform/physics/inner/Form.h"

#include "platform/physics/inner/Bullet.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace brontar::physics {
namespace {

using Kind = Shape::Kind;

// A floor for radii and half sizes, so that a flat or zero-scaled shape keeps some thickness.
constexpr float kSmallestHalfSize = 0.001f;
constexpr float kHullMargin = 0.01f;
/// A cast has arrived when it is this near; about the precision of a float at the edge of a city.
constexpr float kArrivalGap = 2e-4f;
constexpr int kMostCastAdvances = 24;
/// Shares of the size of a hull: how far off a plane a corner may lie and still be on it, and the least area of a
/// triangle of corners that sets a plane.
constexpr float kFlatness = 1e-4f, kSmallestArea = 1e-6f;

float largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

/// Bullet's mesh shape only points at its triangles, so the two are kept together.
struct TriangleStore {
    // Declared before the shape, so that it is destroyed after the shape that points at it.
    btTriangleMesh triangles;
    std::optional<btBvhTriangleMeshShape> shape;
};

// Indices are taken in threes, and one or two left over are dropped. An index outside the points
// makes `at` throw.
std::shared_ptr<btCollisionShape> makeMesh(const std::vector<btVector3>& points, const std::vector<int>& indices) {
    auto store = std::make_shared<TriangleStore>();
    const auto corner = [&](std::size_t i) { return points.at(std::size_t(indices[i])); };
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        store->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // The returned pointer aims at the shape but shares ownership of the whole store. The shape
    // builds its search tree here, so every triangle must be in by now.
    return {store, &store->shape.emplace(&store->triangles, true)};
}

std::shared_ptr<btCollisionShape> makeHull(const std::vector<btVector3>& points) {
    auto hull = std::make_shared<btConvexHullShape>();
    for (const btVector3& point : points) hull->addPoint(point, false);
    hull->setMargin(kHullMargin);
    // Passing false above put off the bounding box until here. It takes in the margin, so the
    // margin is set first.
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> makeCapsule(float radius, float height, int axis) {
    // Bullet wants the length between the centres of the caps: a height of 2 with a radius of 0.5
    // leaves 1. The constructor keeps the height at two radii or more, so this is not negative.
    const float shaft = height - 2 * radius;
    if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, shaft);
    if (axis == 2) return std::make_shared<btCapsuleShapeZ>(radius, shaft);
    return std::make_shared<btCapsuleShape>(radius, shaft);
}

bool convexOverlap(const btCollisionShape& a, const btTransform& atA, const btCollisionShape& b,
                   const btTransform& atB) {
    // The distance is measured without margins, and false means that even the cores meet. Bullet's
    // margin for a sphere or capsule is its whole radius, so adding both margins restores the full
    // sizes.
    btGjkEpaSolver2::sResults cores;
    const bool apart = btGjkEpaSolver2::Distance(static_cast<const btConvexShape*>(&a), atA,
                                                 static_cast<const btConvexShape*>(&b), atB, {0, 1, 0}, cores);
    return !apart || cores.distance <= a.getMargin() + b.getMargin();
}

std::vector<Face> facesOfBox(Vec3 half) {
    std::vector<Face> faces;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal = kZero;
            normal[axis] = side;
            // As near as a cast must come to arrive, so that a line along a side still meets it.
            faces.push_back({normal, half[axis] + kArrivalGap});
        }
    return faces;
}

/// A hull has few corners, so every plane through three of them is tried: a face has all the corners on one side.
std::vector<Face> facesOfHull(const std::vector<Vec3>& corners, float size) {
    const float flatness = kFlatness * size;
    std::vector<Face> faces;
    const auto add = [&](Vec3 normal, float offset) {
        for (const Face& known : faces)
            if (dot(known.normal, normal) > 1 - kSmallestArea && std::abs(known.offset - offset) <= flatness) return;
        faces.push_back({normal, offset});
    };
    // The work grows with the fourth power of the corner count: 8 corners make 56 triples, each
    // checked against all 8.
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (std::size_t j = i + 1; j < corners.size(); ++j)
            for (std::size_t k = j + 1; k < corners.size(); ++k) {
                // Its length is twice the triangle's area. Corners in a line give almost 0, which
                // sets no plane and must not be divided by.
                const Vec3 across = cross(corners[j] - corners[i], corners[k] - corners[i]);
                const float area = length(across);
                if (area <= kSmallestArea * size * size) continue;
                const Vec3 normal = across / area;
                const float offset = dot(normal, corners[i]);
                // The order of the three corners is arbitrary, so the inside may be on either
                // side. If all corners share one plane, both stay true and two opposite faces are
                // added.
                bool below = true, above = true;
                for (const Vec3& corner : corners) {
                    below = below && dot(normal, corner) <= offset + flatness;
                    above = above && dot(normal, corner) >= offset - flatness;
                }
                if (below) add(normal, offset);
                if (above) add(-normal, -offset);
            }
    // Casts meet Bullet's margin round the hull, and so does this.
    for (Face& face : faces) face.offset += kHullMargin;
    return faces;
}

} // namespace

Form::Form(const Shape& shape, Vec3 scale, Pose pose, bool convex) : shape_(shape), scale_(scale) {
    const Vec3 stretch = glm::abs(scale);
    // The centre keeps the sign of the scale, unlike the sizes: a scale of -2 takes a centre from
    // 1 to -2 but still doubles the width.
    shape_.centre *= scale;
    if (isMesh() && (!shape.triangles || shape.triangles->vertices.empty())) shape_.kind = Kind::Box;
    switch (shape_.kind) {
    case Kind::Box:
        // The queries take `half_` less the radius as the core, so a radius left in a box would
        // shrink and round it.
        shape_.radius = 0;
        half_ = glm::max(glm::abs(shape.size) * stretch / 2.0f, kSmallestHalfSize);
        break;
    case Kind::Sphere:
        shape_.radius = std::max(shape.radius * largest(stretch), kSmallestHalfSize);
        half_ = Vec3(shape_.radius);
        break;
    case Kind::Capsule:
        // For axis 1 these are z and x, the axes across the shaft. Radius 0.5 and height 2 under a
        // scale of (3, 1, 1) give a radius of 1.5, and the height is then raised to 3, which makes
        // a ball.
        shape_.radius *= std::max(stretch[(shape.axis + 1) % 3], stretch[(shape.axis + 2) % 3]);
        shape_.radius = std::max(shape_.radius, kSmallestHalfSize);
        shape_.height = std::max(shape.height * stretch[shape.axis], 2 * shape_.radius);
        half_ = Vec3(shape_.radius);
        half_[shape.axis] = shape_.height / 2;
        break;
    case Kind::Mesh: {
        Extent all{Vec3(INFINITY), Vec3(-INFINITY)};
        for (const Vec3& vertex : shape.triangles->vertices)
            all = {glm::min(all.low, vertex * scale), glm::max(all.high, vertex * scale)};
        // The vertices are later shifted by this, so that the pose stands in the middle of their
        // box and `half_` reaches equally far both ways.
        meshCentre_ = all.centre();
        shape_.centre += meshCentre_;
        shape_.radius = 0;
        half_ = glm::max(all.size() / 2.0f, kSmallestHalfSize);
        // Fewer than three indices make no triangle, so such a mesh counts as the hull of its
        // vertices.
        convex_ = convex || shape.triangles->indices.size() < 3;
    }
    }
    // No finite centre equals this, so the first `moveTo` cannot return early and leave the extent
    // unset.
    pose_.position = Vec3(INFINITY);
    moveTo(pose);
}

bool Form::moveTo(Pose objectPose) {
    const Vec3 centre = objectPose.position + objectPose.rotation * shape_.centre;
    const Quat rotation = shape_.kind == Kind::Sphere ? kNoRotation : objectPose.rotation;
    if (centre == pose_.position && rotation == pose_.rotation) return false;
    pose_ = {centre, rotation};
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 core = half_ - shape_.radius;
    // A box with half sizes (2, 1, 1), turned a quarter about y, reaches 1 along x and 2 along z.
    // The radius reaches equally far in every direction, so it is added unturned.
    const Vec3 reach =
        glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + shape_.radius;
    extent_ = {centre - reach, centre + reach};
    return true;
}

const std::shared_ptr<btCollisionShape>& Form::bulletShape() const {
    if (bulletShape_) return bulletShape_;
    switch (shape_.kind) {
    case Kind::Box: return bulletShape_ = std::make_shared<btBoxShape>(toBullet(half_));
    case Kind::Sphere: return bulletShape_ = std::make_shared<btSphereShape>(shape_.radius);
    case Kind::Capsule: return bulletShape_ = makeCapsule(shape_.radius, shape_.height, shape_.axis);
    case Kind::Mesh: break;
    }
    std::vector<btVector3> points;
    for (const Vec3& vertex : shape_.triangles->vertices) points.push_back(toBullet(vertex * scale_ - meshCentre_));
    return bulletShape_ = convex_ ? makeHull(points) : makeMesh(points, shape_.triangles->indices);
}

Vec3 Form::closestOfCore(Vec3 point) const {
    const Vec3 core = half_ - shape_.radius;
    const Vec3 local = glm::conjugate(pose_.rotation) * (point - pose_.position);
    // As an offset from the point, so that it is exact inside and along the faces of a very large box.
    return point + pose_.rotation * (glm::clamp(local, -core, core) - local);
}

Vec3 Form::closestPoint(Vec3 point) const {
    // For a mesh the core is the box round its vertices, so the answer refers to that box and not
    // to the triangles.
    const Vec3 onCore = closestOfCore(point);
    return onCore + limitLength(point - onCore, shape_.radius);
}

std::optional<Impact> Form::cast(Vec3 from, Vec3 direction, float reach, float radius) const {
    if (isMesh()) return castAtMesh(from, direction, reach, radius);
    // The form lies wholly behind the plane through its closest point, so it is safe to advance to that plane.
    const Vec3 core = half_ - shape_.radius;
    const Quat toLocal = glm::conjugate(pose_.rotation);
    const Vec3 start = toLocal * (from - pose_.position), along = toLocal * direction;
    // With a sphere of radius 1 centred 10 ahead, a ray finds a gap of 9, advances by 9, finds a
    // gap of 0 and reports a distance of 9.
    float travelled = 0;
    Vec3 normal = -along;
    for (int advance = 0; advance < kMostCastAdvances; ++advance) {
        const Vec3 at = start + along * travelled;
        const Vec3 away = at - glm::clamp(at, -core, core);
        const float fromCore = length(away), gap = fromCore - shape_.radius - radius;
        // A cast that starts in touch reports no hit. Past this line `fromCore` is above 0 on the
        // first pass, so the division below is defined.
        if (advance == 0 && gap <= 0) return {};
        // Close to the core `away` is mostly rounding error, so the normal of the pass before is
        // kept.
        if (advance == 0 || fromCore > 2 * kArrivalGap) normal = away / fromCore;
        if (advance > 0 && gap <= kArrivalGap) {
            normal = pose_.rotation * normal;
            return Impact{std::min(travelled, reach), from + direction * travelled - normal * radius, normal};
        }
        // The share of each unit travelled that closes the gap: a gap of 3 at 0.5 takes an advance
        // of 6. At 0 or less the path never crosses the plane.
        const float closing = -dot(along, normal);
        if (closing <= 0) return {};
        travelled += gap / closing;
        if (travelled > reach + kArrivalGap) return {};
    }
    return {};
}

std::optional<Impact> Form::castAtMesh(Vec3 from, Vec3 direction, float reach, float radius) const {
    // Bullet's casts lose precision with length, so only the stretch that passes the mesh is cast.
    const float abreast = dot(pose_.position - from, direction), span = length(half_) + radius + 1;
    // With the mesh 500 ahead and a span of 4, a long cast skips 496 and covers 8. A reach that
    // ends before the mesh makes the stretch negative.
    const float skipped = std::max(abreast - span, 0.0f), stretch = std::min(abreast + span, reach) - skipped;
    if (stretch <= 0) return {};
    const btTransform start = toBullet(Pose{from + direction * skipped});
    const btTransform end = toBullet(Pose{from + direction * (skipped + stretch)});
    btCollisionObject target;
    target.setWorldTransform(toBullet(pose_));

    const auto impactOf = [&](const auto& result) -> std::optional<Impact> {
        // A fraction of 0 is a start in touch, which is no hit here either.
        if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
        return Impact{skipped + result.m_closestHitFraction * stretch, fromBullet(result.m_hitPointWorld),
                      normalized(fromBullet(result.m_hitNormalWorld))};
    };
    if (radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
        btCollisionWorld::rayTestSingle(start, end, &target, bulletShape().get(), target.getWorldTransform(), result);
        return impactOf(result);
    }
    const btSphereShape ball(radius);
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&ball, start, end, &target, bulletShape().get(), target.getWorldTransform(),
                                        result, 0);
    return impactOf(result);
}

bool Form::overlaps(const Form& other) const {
    if (!intersect(extent_, other.extent_)) return false;
    // Two concave meshes count as not overlapping, without a test.
    if (isConcave()) return !other.isConcave() && trianglesOverlap(other);
    if (other.isConcave()) return other.trianglesOverlap(*this);
    if (shape_.kind == Kind::Sphere && !other.isMesh())
        return distance(other.closestOfCore(pose_.position), pose_.position) <= shape_.radius + other.shape_.radius;
    // One swap is enough, because the sphere is then `this` and takes the branch above.
    if (other.shape_.kind == Kind::Sphere && !isMesh()) return other.overlaps(*this);
    return convexOverlap(*bulletShape(), toBullet(pose_), *other.bulletShape(), toBullet(other.pose_));
}

bool Form::trianglesOverlap(const Form& convex) const {
    struct Search : btTriangleCallback {
        const btCollisionShape* shape = nullptr;
        btTransform at;
        bool found = false;
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would count the triangle as touched from a small distance.
            triangle.setMargin(0);
            found = found || convexOverlap(triangle, btTransform::getIdentity(), *shape, at);
        }
    } search;
    search.shape = convex.bulletShape().get();
    // Bullet hands out the triangles in the mesh's own axes, so the convex form is brought into
    // those.
    search.at = toBullet(pose_).inverseTimes(toBullet(convex.pose_));
    btVector3 low, high;
    search.shape->getAabb(search.at, low, high);
    static_cast<const btConcaveShape&>(*bulletShape()).processAllTriangles(&search, low, high);
    return search.found;
}

bool Form::hasFaces() const {
    // A flat hull has only its two sides, which would not bound it.
    constexpr std::size_t kFewestFaces = 4;
    return shape_.kind == Kind::Box || (isMesh() && convex_ && faces().size() >= kFewestFaces);
}

const std::vector<Face>& Form::faces() const {
    if (!faces_) {
        std::vector<Vec3> corners;
        // Repeated corners would swell the triples: 24 vertices of a cube make 2024, its 8 corners
        // 56.
        if (isMesh())
            for (const Vec3& vertex : shape_.triangles->vertices)
                if (const Vec3 corner = vertex * scale_ - meshCentre_;
                    std::ranges::find(corners, corner) == corners.end())
                    corners.push_back(corner);
        faces_ = std::make_shared<const std::vector<Face>>(isMesh() ? facesOfHull(corners, length(half_))
                                                                    : facesOfBox(half_));
    }
    return *faces_;
}

std::optional<Stretch> Form::upright(float x, float z) const {
    const Quat toLocal = glm::conjugate(pose_.rotation);
    // Starting at height 0 makes the results world heights: an unturned box of half height 1
    // centred at 5 gives 3.9998 to 6.0002.
    const Vec3 start = toLocal * (Vec3(x, 0, z) - pose_.position), along = toLocal * kUp;
    Stretch stretch{-INFINITY, INFINITY};
    for (const Face& face : faces()) {
        const float room = face.offset - dot(face.normal, start), rise = dot(face.normal, along);
        if (rise == 0) {
            if (room < 0) return {};
        } else if (rise > 0) {
            if (room / rise < stretch.high) stretch = {stretch.low, room / rise, pose_.rotation * face.normal};
        } else {
            stretch.low = std::max(stretch.low, room / rise);
        }
    }
    // Written as a negation so that a NaN is turned away too.
    if (!(stretch.low <= stretch.high) || std::isinf(stretch.high) || std::isinf(stretch.low)) return {};
    return stretch;
}

} // namespace brontar::physics
