// Everything that is there to be drawn. The render components keep it up to date; only the renderer reads it.
#pragma once

#include "platform/render/Model.h"

namespace brontar {

class Camera;
class Environment;
class Line;
class Particles;

class Stage {
public:
    /// What culling needs of a model, packed so that going through thousands touches none of them.
    struct Place {
        Vec3 centre = kZero, halfSize = kZero;
        LayerMask layer = 0;
        bool stale = true;
    };
    /// Where a model's vertices lie in the vertex pool, and what they were made from.
    struct Pooled {
        std::uint64_t poolEpoch = 0, meshRevision = 0;
        std::uint32_t firstVertex = 0;
        Color tint;
        bool mirrored = false;
    };
    struct Entry {
        Model* model;
        const SkinnedModel* skinned;
        std::uint64_t meshRevision = 0;
        /// The last drawing before which it moved, and the last before which it moved for a second time in a row.
        std::uint64_t movedBefore = 0, restlessIn = 0;
        Pooled pooled;
    };

    void add(Model& model);
    void remove(Model& model);
    void touch(const Model& model) { places[model.slot_].stale = true; }
    /// Begins a drawing: measures the models that have changed.
    void refresh();

    /// In step with each other.
    std::vector<Place> places;
    std::vector<Entry> entries;
    /// The number of the drawing under way.
    std::uint64_t drawing = 0;

    std::vector<Camera*> cameras;
    std::vector<Environment*> environments;
    std::vector<Particles*> particles;
    std::vector<Line*> lines;
};

} // namespace brontar
