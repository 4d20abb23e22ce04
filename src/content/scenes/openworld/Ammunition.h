// What the player's guns fire, on foot and from vehicles.
#pragma once

#include "platform/kit/Launcher.h"

namespace brontar::openworld {

/// It takes `damage` from vehicles and from people alike.
Template bullet(int damage = 20);
/// Wrecks the vehicles around it, and homes on what the launcher's aim has found.
Template rocket();
/// The same, but it also breaks buildings.
Template onFootRocket();
Template tankShell();

/// Launchers that fire along their object's z axis, with a flash, a sound and help for the aim.
kit::Launcher& addMachineGun(Object& mount);
kit::Launcher& addRocketTube(Object& mount);
kit::Launcher& addCannon(Object& mount);

} // namespace brontar::openworld
