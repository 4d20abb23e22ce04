// The one set of colours that the whole world is painted from.
#pragma once

#include "platform/core/Color.h"

#include <array>

namespace brontar::art::palette {

// Paint.
inline constexpr Color kSnow = rgb(0xF7F5EF);
inline constexpr Color kCream = rgb(0xF6E7C1);
inline constexpr Color kLemon = rgb(0xFBE08A);
inline constexpr Color kSunflower = rgb(0xFFC72E);
// People.h repeats this value as the default canopy colour of `addParachute`, so a change here
// does not reach that canopy.
inline constexpr Color kOrange = rgb(0xF98A2B);
inline constexpr Color kPeach = rgb(0xF8B88B);
inline constexpr Color kCoral = rgb(0xF27F6B);
inline constexpr Color kCherry = rgb(0xE2403A);
inline constexpr Color kRose = rgb(0xF4A6B8);
inline constexpr Color kLilac = rgb(0xBBA7E6);
inline constexpr Color kViolet = rgb(0x8659D1);
inline constexpr Color kPowderBlue = rgb(0x9FD0F0);
inline constexpr Color kCobalt = rgb(0x2F7BDE);
inline constexpr Color kNavy = rgb(0x283D6E);
inline constexpr Color kTeal = rgb(0x23AFA8);
inline constexpr Color kMint = rgb(0xA3E0C1);
inline constexpr Color kLime = rgb(0x93D53C);

// Building stuff.
inline constexpr Color kBrick = rgb(0xC9684C);
inline constexpr Color kTerracotta = rgb(0xDB5F3B);
inline constexpr Color kSlate = rgb(0x5B6B8C);
inline constexpr Color kConcrete = rgb(0xC4C3C0);
inline constexpr Color kRoofing = rgb(0x9199A8);
inline constexpr Color kSteel = rgb(0xA9B6C4);
inline constexpr Color kGunmetal = rgb(0x4B5363);
inline constexpr Color kCharcoal = rgb(0x2B2E38);
inline constexpr Color kWood = rgb(0xB98551);
inline constexpr Color kGlass = rgb(0x69B4E6);
inline constexpr Color kDarkGlass = rgb(0x2F4E73);
// Nearly the same as `kSunflower`, but set apart: the coin's face uses this one, the emblems of
// rage and fire the other.
inline constexpr Color kGold = rgb(0xFFC933);
inline constexpr Color kOlive = rgb(0x6F8444);
inline constexpr Color kKhaki = rgb(0xC5AD72);

// Ground and growth.
inline constexpr Color kAsphalt = rgb(0x5C6272);
inline constexpr Color kPavement = rgb(0xD6D1C6);
inline constexpr Color kGrass = rgb(0x82C456);
inline constexpr Color kLeaf = rgb(0x55AE48);
inline constexpr Color kPine = rgb(0x2F8A58);
inline constexpr Color kBark = rgb(0x7F5637);
inline constexpr Color kSand = rgb(0xEDD9A0);
inline constexpr Color kRock = rgb(0x97969F);
inline constexpr Color kWater = rgb(0x35A8DC);

// Light.
inline constexpr Color kLamplight = rgb(0xFFDF94);
inline constexpr Color kRadioactive = rgb(0x8CFF3A);
// The fire pickup is known by this colour, though its token is painted in `kCherry`.
inline constexpr Color kFlame = rgb(0xFF7A1C);

// The order matters, since `cycle` picks by position: inserting or moving an entry recolours what
// was chosen by variant number.
inline constexpr std::array kWalls{kCream, kCoral, kPowderBlue, kLemon, kMint, kBrick, kSnow, kPeach, kLilac, kRose};
// Five roofs go evenly into ten walls. If one variant number picks both, a wall always gets the
// same roof: variants 0 and 5 give cream and brick walls, both under terracotta.
inline constexpr std::array kRoofs{kTerracotta, kSlate, kCherry, kTeal, kCobalt};
/// For awnings, signs, cars and clothes.
inline constexpr std::array kBrights{kCherry, kCobalt, kSunflower, kTeal, kOrange, kViolet, kLime, kSnow};

/// The entry for a variant number, going round the list as often as it takes.
template <class List>
constexpr auto cycle(const List& list, int variant) {
    // Variant 13 of the ten walls gives entry 3, `kLemon`. The list must not be empty, as that
    // would divide by zero. A negative variant stays in range, because it turns into a large
    // unsigned number first, but it does not count back from the end: with a 64-bit size, -1 gives
    // entry 5 of the walls, not entry 9.
    return list[std::size_t(variant) % std::size(list)];
}

} // namespace brontar::art::palette
