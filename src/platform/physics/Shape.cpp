/*
 * Builds the wedge as a mesh of six corners and eight triangles, two of them the slope.
 */
#include "platform/physics/Shape.h"

namespace brontar {

Shape Shape::ramp(Vec3 size) {
    const float x = size.x / 2, y = size.y, z = size.z / 2;
    return mesh({{{-x, 0, -z}, {x, 0, -z}, {-x, 0, z}, {x, 0, z}, {-x, y, z}, {x, y, z}},
                 {0, 4, 5, 0, 5, 1, 2, 3, 5, 2, 5, 4, 0, 2, 4, 1, 5, 3, 0, 1, 3, 0, 3, 2}});
}

} // namespace brontar
