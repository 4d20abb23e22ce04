/*
 * Registers a builder under a scene name for the map, for the loading screen and for each level.
 * The level table is read once and shared by the builders, which run later, when their scene is
 * made.
 */
#include "content/scenes/map/MapScenes.h"

#include "content/scenes/map/Managers.h"
#include "content/widgets/Widgets.h"
#include "maplevels/levels/LevelLoaders.h"
#include "maplevels/levels/LevelManagers.h"
#include "platform/Platform.h"
#include "platform/scene/Scenes.h"

namespace brontar::maplevels {
namespace {

void buildLoading(Scene& scene, const LevelTable& table) {
    addManagers(scene, table);
    const widgets::SliderPanel panel = widgets::sliderPanel(widgets::screen(scene, "Canvas"), "Loading", "progressBar");
    // Switched on here, since this panel is all that the loading scene shows.
    panel.root.setActive(true);
    panel.root.add<LevelLoaders>().progressBar = panel.bar;
}

} // namespace

void addScenes(World& world) {
    // Each builder holds a share of the table, so it outlives this function for as long as a
    // builder remains.
    const auto table = std::make_shared<const LevelTable>(readLevelTable(world.use<Folders>().assets));
    if (table->empty()) return;
    Scenes& scenes = world.scenes();
    scenes.add(kMapSceneName, [table](Scene& scene) { buildMap(scene, *table); });
    scenes.add(kLoadingSceneName, [table](Scene& scene) { buildLoading(scene, *table); });
    for (int index = 0; index < std::ssize(*table); ++index)
        scenes.add((*table)[std::size_t(index)].rules.name,
                   [table, index](Scene& scene) { buildLevel(scene, *table, index); });
}

} // namespace brontar::maplevels
