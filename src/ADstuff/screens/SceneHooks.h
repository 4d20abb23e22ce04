// Components for scenes: they bring the banner back, and see to it that the ads layer exists.
#pragma once

#include "platform/scene/Action.h"

namespace brontar {

/// The run's first creates the configuration reader. Each later one is a break.
class Mainplayprefab : public Component {
public:
    static inline bool& onetime = perRun<bool>(true);

    Template xml_Readerobj;

    void onWake() override;
    void onStart() override;
};

/// For a scene that is played in.
class Gameplayprefab : public Component {
public:
    void onWake() override;
};

/// For a menu. It sets time going, and has the reader create the ads object if that is still missing.
class MainMenuadloader : public Component {
public:
    void onEnable() override;
};

/// The same for a level selection.
class Levelselectionprefab : public MainMenuadloader {};

/// Runs its actions when it starts, or once the configuration being downloaded then has come.
class AfterConfiguration : public Component {
public:
    Actions actions;

    void onStart() override { run(awaitConfiguration()); }

private:
    Routine awaitConfiguration();
};

} // namespace brontar
