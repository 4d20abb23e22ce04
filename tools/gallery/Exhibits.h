// What the gallery can show. Each file of exhibits in this folder lists its own:
//     const Exhibits kExhibits{{"house", [](Object& root) { root.add<Model>(art::house()); }}};
#pragma once

#include "platform/scene/Component.h"

namespace brontar::gallery {

struct Exhibit {
    std::string name;
    /// Fills in an object that stands on the ground at the origin. It may bring its own `Environment` and main camera.
    std::function<void(Object& root)> build;
    /// The height of the space to frame, for what has no models to measure.
    float size = 0;
};

struct Exhibits {
    Exhibits(std::initializer_list<Exhibit> more) { all().insert(all().end(), more); }

    static std::vector<Exhibit>& all() {
        static std::vector<Exhibit> exhibits;
        return exhibits;
    }
};

} // namespace brontar::gallery
