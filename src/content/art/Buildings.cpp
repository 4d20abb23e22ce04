#include "content/art/Buildings.h"

#include "content/art/Cache.h"
#include "content/art/city/BuildingDesigns.h"

namespace brontar::art {
namespace {

/// On a stage's object: when that is switched off, the building's model loses the stage.
class StageMarker : public Component {
public:
    Ref<Model> model;
    const BuildingArt* art = nullptr;
    std::size_t index = 0;

    void onDisable() override {
        // It is also disabled along with the whole building, and may break after a stage below it.
        if (object().activeSelf() || !model) return;
        for (std::size_t lower = index + 1; lower < art->stages.size(); ++lower)
            if (model->mesh() == art->stages[lower].remains) return;
        const BuildingStage& stage = art->stages.at(index);
        model->setMesh(stage.remains).addFarMesh(art->farFrom * object().scale().y, stage.farRemains);
    }
};

} // namespace

const BuildingArt& buildingArt(BuildingKind kind, int variant) {
    static Cache<std::pair<BuildingKind, int>, BuildingArt> buildings;
    variant = int(unsigned(variant) % kBuildingVariants);
    return buildings.get({kind, variant}, [&] { return designBuilding(kind, variant); });
}

PlacedBuilding placeBuilding(Object& parent, const BuildingArt& art, Pose localPose, float scale) {
    PlacedBuilding placed{parent.create(art.name).setLocalPose(localPose).setLocalScale(scale), art};
    Model& model = addModel(placed.root, art);
    for (std::size_t i = 0; i < art.stages.size(); ++i) {
        Object& stage = placed.root.create("Stage" + toText(i), art.stages[i].centre);
        auto& marker = stage.add<StageMarker>();
        marker.model = model;
        marker.art = &art;
        marker.index = i;
        placed.stages.emplace_back(stage);
    }
    return placed;
}

} // namespace brontar::art
