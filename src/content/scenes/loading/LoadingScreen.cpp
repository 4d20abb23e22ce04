/*
 * Builds two progress displays and hands their bar, percentage and texts to the components that
 * drive them: a screen for LoadingManager on a canvas of its own, and a timed LoadingFill panel
 * inside a parent that the caller gives.
 */
#include "content/scenes/loading/LoadingScreen.h"

#include "content/widgets/Widgets.h"
#include "frame/LoadingManager.h"

namespace brontar::loading {

using namespace widgets;

void addLoadingScreen(Scene& scene) {
    auto& manager = scene.create("LoadingManager").add<LoadingManager>();
    Object& canvas = screen(manager.object(), "LoadingCanvas", kLoadingOrder);
    // The canvas is the one switch: its panel is turned on below, so showing the canvas shows the
    // screen.
    canvas.setActive(false);

    const ProgressPanel progress = progressPanel(canvas, "LoadingScreen", "loadingBar", "progressText");
    progress.root.setActive(true);
    manager.canvas = canvas;
    manager.loadingBar = progress.bar;
    manager.progressText = progress.percent;
    manager.interstitial =
        toast(canvas, "interstitial", "Short break. Back in a moment!", Icon::Clock, at(kTop, {0, -80}, {560, 68}));
}

LoadingFill& addLoadingFill(Object& parent, std::string name, float seconds,
                            const std::array<const char*, LoadingFill::kStages>& headings) {
    const ProgressPanel progress = progressPanel(parent, std::move(name), "fillimg", "loading_text", "");
    auto& fill = progress.root.add<LoadingFill>();
    fill.fillimg = progress.bar;
    fill.loading_text = progress.percent;
    // The steps share `seconds` evenly: 5 seconds over 50 steps would be 0.1 each.
    fill.delay = seconds / LoadingFill::kSteps;
    for (std::size_t i = 0; i < headings.size(); ++i) {
        fill.Loading_T[i] = label(progress.heading, "Stage" + toText(i), stretch(), headings[i], 40).object();
        fill.Loading_T[i]->setActive(i == 0);
    }
    return fill;
}

} // namespace brontar::loading
