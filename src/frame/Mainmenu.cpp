/*
 * Plays two splash images, then moves between panels by a stack whose last entry is the panel on
 * show. The settings stay off that stack, so Back deals with them first.
 */
#include "frame/Mainmenu.h"

#include "platform/scene/Scenes.h"

namespace brontar {
namespace {
constexpr float kSplashSeconds = 3;
}

Routine Mainmenu::playSplash() {
    for (const Ref<Object>& panel :
         {splash2, unlockPanel, mainMenuPanel, modeSelectPanel, levelSelectPanel, settingsPanel})
        panel->setActive(false);
    splash1->setActive(true);
    co_await waitSeconds(kSplashSeconds);
    splash1->setActive(false);
    splash2->setActive(true);
    co_await waitSeconds(kSplashSeconds);
    splash2->setActive(false);
    unlockPanel->setActive(true);
    panelHistory = {unlockPanel};
}

void Mainmenu::openAfresh(Ref<Object> panel) {
    panelHistory.clear();
    OpenPanel(std::move(panel));
}

void Mainmenu::OpenPanel(Ref<Object> newPanel) {
    // Hiding comes before showing, so reopening the current panel leaves it visible.
    if (!panelHistory.empty()) panelHistory.back()->setActive(false);
    newPanel->setActive(true);
    panelHistory.push_back(std::move(newPanel));
}

void Mainmenu::Back() {
    if (settingsPanel->activeSelf()) return CloseSettings();
    // The first panel stays as the root. From unlock, mode, level, two steps back reach unlock and
    // a third does nothing.
    if (panelHistory.size() <= 1) return;
    panelHistory.back()->setActive(false);
    panelHistory.pop_back();
    panelHistory.back()->setActive(true);
}

void Mainmenu::LoadLevel(const std::string& sceneName) { scenes().load(sceneName); }

} // namespace brontar
