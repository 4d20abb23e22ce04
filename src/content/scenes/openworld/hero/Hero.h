// The player on foot, from the opening plane on, and the people who share the streets with him.
#pragma once

#include "content/art/People.h"
#include "content/art/Streets.h"
#include "content/scenes/openworld/Handles.h"
#include "content/widgets/Icons.h"

namespace brontar::kit {
class Character;
class Fighter;
class Parachute;
} // namespace brontar::kit

namespace brontar::openworld {

struct HeroWeapon {
    int id;
    const char* name;
    art::HandWeapon model;
    widgets::Icon icon;
    Color glow;
};
inline constexpr std::array<HeroWeapon, 3> kHeroWeapons{{
    {1, "RIFLE", art::HandWeapon::Rifle, widgets::Icon::Rifle, rgb(0xFFC93B)},
    {2, "ROCKETS", art::HandWeapon::RocketLauncher, widgets::Icon::Rocket, rgb(0xFF5A48)},
    {3, "PISTOL", art::HandWeapon::Pistol, widgets::Icon::Gun, rgb(0x52C8FF)},
}};

struct Hero {
    Object& root;
    kit::Character& character;
    kit::Fighter& fighter;
    kit::Parachute& parachute;
};

/// With his camera, controls and weapons, all switched off until he jumps.
void addHero(Handles& handles);
void addHeroControls(Handles& handles, const Hero& hero);
void addWeaponPickups(Handles& handles);
void addFence(Scene& scene);
void addOpeningPlane(Handles& handles);
void addPedestrians(Handles& handles, const art::Streets& streets);

} // namespace brontar::openworld
