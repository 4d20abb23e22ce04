/*
 * Holds two arrays in step, and each model remembers its slot in them, so adding, removing and
 * touching need no search. Changes only mark a place as stale; `refresh` measures it once at the
 * next drawing, however often it was touched.
 */
#include "platform/render/Stage.h"

namespace brontar {

void Stage::add(Model& model) {
    model.stage_ = this;
    model.slot_ = entries.size();
    places.emplace_back();
    entries.push_back({&model, dynamic_cast<const SkinnedModel*>(&model)});
}

void Stage::remove(Model& model) {
    // The last entry fills the gap and is told its new slot, so the order is not kept.
    const std::size_t slot = model.slot_;
    places[slot] = places.back();
    entries[slot] = entries.back();
    entries[slot].model->slot_ = slot;
    places.pop_back();
    entries.pop_back();
    model.stage_ = nullptr;
}

void Stage::refresh() {
    ++drawing;
    for (std::size_t slot = 0; slot < places.size(); ++slot) {
        if (!places[slot].stale) continue;
        Entry& entry = entries[slot];
        const Model& model = *entry.model;
        const Bounds bounds = model.bounds();
        // Bones move without telling the model, so a skinned one is measured every time.
        places[slot] = {bounds.centre(), bounds.size() * 0.5f, bounds.empty() ? 0 : layerMask(model.object().layer()),
                        entry.skinned || bounds.empty()};
        entry.meshRevision = model.mesh() ? model.mesh()->revision() : 0;
        // Moved in drawing 7 and again in 8 makes it restless in 8. The 0 stands for never, and
        // must not pass as the drawing before 1.
        if (entry.movedBefore != 0 && entry.movedBefore + 1 == drawing) entry.restlessIn = drawing;
        entry.movedBefore = drawing;
        entry.pooled = {};
    }
}

} // namespace brontar
