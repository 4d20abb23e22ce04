// A set of panels with a history to go back through. It opens with two splash images and then its unlock panel.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class Mainmenu : public Component {
public:
    Ref<Object> splash1, splash2;
    Ref<Object> unlockPanel, mainMenuPanel, modeSelectPanel, levelSelectPanel;
    /// Lies over the others, outside the history.
    Ref<Object> settingsPanel;

    void OpenPanel(Ref<Object> newPanel);
    /// Closes the settings if they are open, or else returns to the panel before, if there is one.
    void Back();
    /// These two forget the history, then open the main panel; so the panel that was open is left as it is.
    void SkipUnlockPanel() { openAfresh(mainMenuPanel); }
    void UnlockEverything() { openAfresh(mainMenuPanel); }
    void GoModeSelect() { OpenPanel(modeSelectPanel); }
    void GoLevelSelect() { OpenPanel(levelSelectPanel); }
    void OpenSettings() { settingsPanel->setActive(true); }
    void CloseSettings() { settingsPanel->setActive(false); }
    void LoadLevel(const std::string& sceneName);

    void onStart() override { run(playSplash()); }

private:
    Routine playSplash();
    void openAfresh(Ref<Object> panel);

    std::vector<Ref<Object>> panelHistory;
};

} // namespace brontar
