// The game's icons. To add one, name it here and draw it in Icons.cpp.
#pragma once

#include "platform/ui/Image.h"

namespace brontar::widgets {

// clang-format off
enum class Icon {
    None,
    // Signs, in white so that they take a tint.
    Play, Pause, Home, Back, Next, Skip, Restart, Close, Tick, Plus, Minus, Left, Right, Up, Down, SoundOn, SoundOff,
    Music, Settings, Info, Exit, Wifi, Video, Grid, Target, Jump, Run, Crouch, Fist, Claw, Pedal, Brake, Door, Horn,
    Camera, Swap, Hand, Cart, Person,
    // Things, in their own colours.
    Lock, Star, Coin, Cash, Heart, Fire, Rage, Radiation, Bolt, Building, Tree, Car, Tank, Helicopter, Plane, Boat,
    Truck, Crane, Fuel, Clock, Calendar, Trophy, Flag, Gift, Chest, Upgrade, Speed, Magnet, Shield, Map, Pin, Globe,
    Phone, Gun, Rifle, Rocket, Parachute, Skull, Police, Warning, Monster, Portal, Parking, Ramp, Burst,
    Train, FerrisWheel, OilTank,
    Count
};
// clang-format on

/// Empty for `Icon::None`.
ui::Sprite sprite(Icon icon);

} // namespace brontar::widgets
