// Every sound of the game. The banks hold all the one-shots, each under the name given beside it.
#pragma once

#include "platform/audio/SoundClip.h"

namespace brontar::sounds {

// Screens and rewards.
extern const SoundClip kClick;        // "Click"
extern const SoundClip kDenied;       // "Denied": a lock, or too little money
extern const SoundClip kStar;         // "Star": a star or a task earned
extern const SoundClip kCoin;         // "CoinCollected"
extern const SoundClip kPowerUp;      // "RageCollected"
extern const SoundClip kLootbox;      // "LootboxCollectSound"
extern const SoundClip kWeaponPickup; // "WeaponPickup"
extern const SoundClip kClockTick;    // "ClockTick"
extern const SoundClip kTyping;       // "Typing": one letter
extern const SoundClip kWhoosh;       // "Whoosh": a swing, a jump, a panel sliding in
extern const SoundClip kWin;          // a city level won; not in the banks, the level plays it itself
extern const SoundClip kPhone;        // "Phone"
extern const SoundClip kTeleport;     // "Teleport"

// Monsters and people.
extern const SoundClip kRoar;         // "Brontar_Rage"
extern const SoundClip kGrowl;        // "Brontar_Breath"
extern const SoundClip kMonsterStep;  // "Brontar_Footstep1"
extern const SoundClip kMonsterDeath; // "Brontar_Death"
extern const SoundClip kChestBeat;    // "ChestBeat"
extern const SoundClip kPunch;        // "Punch"
extern const SoundClip kFireBreath;   // "FireBreath"
extern const SoundClip kFootstep;     // "Footstep": a person's
extern const SoundClip kYelp;         // "Yelp": a person knocked out
extern const SoundClip kParachute;    // "Parachute"

// Wreckage and weapons.
extern const SoundClip kBuildingCrash0; // "Building_Crash0"
extern const SoundClip kBuildingCrash1; // "Building_Crash1"
extern const SoundClip kCollapse;       // "Building_Collapse"
extern const SoundClip kCarCrash;       // "Car_Crash"
extern const SoundClip kMetalCrash;     // "Metal_Crash": a lamp, a crane, a container
extern const SoundClip kWoodCrash;      // "Wood_Crash": a tree, a fence, a crate
extern const SoundClip kGlassCrash;     // "Glass_Crash"
extern const SoundClip kSplash;         // "Splash"
extern const SoundClip kExplosion;      // "Explosion"
extern const SoundClip kBigExplosion;   // "Big_Explosion"
extern const SoundClip kPistol;         // "Pistol"
extern const SoundClip kRifle;          // "Rifle": one round of an automatic gun
extern const SoundClip kShotgun;        // "Shotgun"
extern const SoundClip kCannon;         // "Cannon"
extern const SoundClip kRocket;         // "Rocket"
extern const SoundClip kLaser;          // "Laser"
extern const SoundClip kBulletHit;      // "BulletHit"
extern const SoundClip kReload;         // "Reload"
extern const SoundClip kHorn;           // "Horn"

// Loops, for `addLoop`. The engines idle at a pitch of about 0.7 and race at about 2.
extern const SoundClip kCarEngine;
extern const SoundClip kTankEngine;
extern const SoundClip kPlaneEngine;
extern const SoundClip kRotor;
extern const SoundClip kSkid;
extern const SoundClip kSiren;
extern const SoundClip kWind;
extern const SoundClip kFire;
extern const SoundClip kPortal;

// Music.
extern const SoundClip kMenuMusic;
extern const SoundClip kCityMusic;
extern const SoundClip kRunnerMusic;
extern const SoundClip kMapMusic;
extern const SoundClip kOpenWorldMusic;

} // namespace brontar::sounds
