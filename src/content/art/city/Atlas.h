// The one texture that the whole city wears, and its twin that says what is lit at night.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/MeshBuilder.h"

namespace brontar::art {

/// A painted wall of so many bays and floors. Smaller walls wear a part of it.
struct Facade {
    static constexpr int kBays = 4, kFloors = 4;
    UvRegion uv;
    Color wall;
    /// White, unless the picture is one that takes a tint.
    Color tint = kWhite;

    UvRegion part(int bays, int floors) const {
        return uv.part({0, 1 - float(floors) / kFloors}, {float(bays) / kBays, 1});
    }
};

enum class WallStyle { Shutters, Sashes, Balconies, Ribbons, Glass, Piers, Works };

/// The variant chooses among the style's colours, and any number will do.
Facade facade(WallStyle style, int variant = 0);

enum class Picture {
    // White, to take a tint.
    Plain,
    Lit,
    Ribs,
    Tiles,
    Deck,
    Planks,
    // In their own colours.
    Stripes,
    ShopFront,
    Lobby,
    Door,
    Shutter,
    Sign,
    Advert,
    Clock,
    Helipad,
    Fan,
    Solar,
    Hazard,
    Glazing,
    Wheel,
    CarNose,
    CarTail,
    TankTrack,
};

/// The variants of `Picture::Sign`.
enum SignText { kFuelSign, kPoliceSign, kFireSign, kHospitalSign, kAirportSign, kHotelSign, kTaxiSign, kStationSign };
/// The variants of `Picture::Glazing`.
enum Panes { kOnePane, kTwoPanes, kManyPanes };

UvRegion picture(Picture which, int variant = 0);
/// The colour of that shop front's sign board.
Color shopColor(int variant);

const TexturePtr& atlasTexture();
const TexturePtr& atlasNightTexture();

/// One picture while it is being painted: as it is by day, and the light it gives at night.
struct Tile {
    Tile(int width, int height, Color background) : day(width, height, background), night(width, height, kBlack) {}
    Bitmap day, night;
};

} // namespace brontar::art
