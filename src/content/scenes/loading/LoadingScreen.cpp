#include "content/scenes/loading/LoadingScreen.h"

#include "content/widgets/Widgets.h"
#include "frame/LoadingManager.h"

namespace brontar::loading {

using namespace widgets;

void addLoadingScreen(Scene& scene) {
    auto& manager = scene.create("LoadingManager").add<LoadingManager>();
    Object& canvas = screen(manager.object(), "LoadingCanvas", kLoadingOrder);
    canvas.setActive(false);

    const ProgressPanel progress = progressPanel(canvas, "LoadingScreen", "loadingBar", "progressText");
    progress.root.setActive(true);
    manager.canvas = canvas;
    manager.loadingBar = progress.bar;
    manager.progressText = progress.percent;
    manager.interstitial =
        toast(canvas, "interstitial", "Short break. Back in a moment!", Icon::Clock, at(kTop, {0, -80}, {560, 68}));
}

} // namespace brontar::loading
