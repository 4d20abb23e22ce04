/*
 * Carries the closed train route through the city on straight decks, with piers under the longer
 * stretches and one platform at the route's first point. Each stretch is cut into equal decks, and
 * the solid boxes, map marks and reserved room go in along with the art. The reservations keep
 * trees and furniture away only if they are made before the districts are filled.
 */
#include "content/art/Landmarks.h"
#include "content/art/Palette.h"
#include "content/scenes/openworld/city/Parts.h"

namespace brontar::openworld::city {
namespace {

using namespace layout;

/// In metres. A pier's legs stand just behind the kerbs, so far each way from the middle of a block.
constexpr float kPierSpan = kRoadWidth + 1.4f, kPierFromMiddle = 15, kRoomForALeg = 4;
constexpr float kLongestDeck = 40;

void addDeck(Plot& plot, Vec3 from, Vec3 to) {
    // A little too long, so that no gap opens on the outside of a bend.
    const float length = distance(from, to) + 0.5f;
    const Pose pose{(from + to) / 2.0f, facing(to - from)};
    const Vec3 size{art::kViaductWidth, art::kViaductDepth, length};
    // The box is let down so that its top lies 0.2 m under the route's own height.
    Plot::makeSolid(plot.decor(art::viaductArt(length), pose), size, -kUp * (size.y + 0.2f));
    plot.mark({pose, size * Vec3(0.6f, 1, 1), art::palette::kTeal});
}

void addPiers(Plot& plot, Vec3 from, Vec3 to) {
    static const art::Piece pier = art::viaductPierArt(kPierSpan, kRailHeight);
    const Vec3 along = normalized(to - from);
    const float start = dot(from, along), end = dot(to, along);
    // Takes in one block beyond the end, whose nearer pier may still fall short of it. With a
    // pitch of 60, a start of 10 and an end of 140, the middles 30, 90 and 150 give piers at 15,
    // 45, 75, 105 and 135, while 165 is dropped.
    for (float middle = (std::floor(start / kPitch) + 0.5f) * kPitch; middle < end + kPitch; middle += kPitch)
        for (const float at : {middle - kPierFromMiddle, middle + kPierFromMiddle}) {
            if (at < start || at > end) continue;
            Object& made = plot.decor(pier, {flat(from) + along * (at - start), facing(along)});
            for (const Vec3& foot : {kRight * kPierSpan / 2.0f, -kRight * kPierSpan / 2.0f}) {
                Plot::makeSolid(made, {0.6f, pier.size.y, 0.6f}, foot);
                plot.reserve(made.pointToWorld(foot), kRoomForALeg);
            }
        }
}

void addPlatform(Plot& plot, Vec3 stop) {
    constexpr float kTowerFromTrack = 16.5f, kBridgeLength = 6;
    const art::Piece& platform = art::propArt(art::Prop::Platform);
    const Vec3 middle = stop - kRight * (art::kViaductWidth + platform.size.x) / 2.0f;
    Object& shown = plot.decor(platform, {middle});
    Plot::makeSolid(shown, platform.size);
    static const art::Piece deck = art::viaductArt(platform.size.z);
    plot.decor(deck, {middle + kUp * 0.15f}).setLocalScale({platform.size.x / art::kViaductWidth, 1, 1});
    // Reserved room is round, so three circles in a row follow the platform's length.
    for (const float z : {-10.0f, 0.0f, 10.0f}) plot.reserve(middle + kForward * z, platform.size.x);

    static const art::Piece tower = art::stairTowerArt(kRailHeight, kBridgeLength);
    Plot::makeSolid(plot.decor(tower, {flat(stop) - kRight * kTowerFromTrack, facing(kRight)}), tower.size);
}

} // namespace

void addRailway(Plot& plot) {
    const std::vector<Vec3> route = trainRoute();
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Vec3 from = route[i], to = route[(i + 1) % route.size()];
        // A stretch of 100 m gets three decks of 33.3 m; one of no length gets none, and so
        // nothing is divided by zero.
        const float decks = std::ceil(distance(from, to) / kLongestDeck);
        for (float deck = 0; deck < decks; ++deck)
            addDeck(plot, blend(from, to, deck / decks), blend(from, to, (deck + 1) / decks));
        if (decks > 1) addPiers(plot, from, to);
    }
    addPlatform(plot, route.front());
}

} // namespace brontar::openworld::city
