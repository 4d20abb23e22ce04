/*
 * Builds a building upwards: each call models at the current level, walls raise that level, and
 * roofs and clutter sit on it. The models go into the last stage's close and distant meshes, and
 * breakLine opens a new stage, so calls must run from the bottom up. Walls and pitched roofs also
 * enlarge the claimed size, which finish needs for the bounds and the rubble. finish adds up the
 * stages in order and, before each one joins, copies what stands so far to make the remains left
 * when that stage goes. Clutter and damage draw from one random source, so reordering the draws
 * changes the building.
 */
#include "content/art/city/BuildingSketch.h"

namespace brontar::art {
namespace {

using namespace palette;

constexpr float kBayWidth = 3.6f;
constexpr float kFarFrom = 125;
constexpr Color kInterior = rgb(0x8A7F7C);
constexpr Color kDust = rgb(0x8F8A8A);

/// Models each side in a space in which it faces z from the origin.
void eachWall(Modeller& m, Footprint plan, float y, const std::function<void(float width)>& model) {
    m.at(plan.at(y), kZero, [&] {
        m.around(4, [&](int side) {
            // Sides 0 and 2 lie half the depth out and are as wide as the plan's x; sides 1 and 3
            // swap the two.
            m.translate(kForward * (plan.size[1 - side % 2] / 2));
            model(plan.size[side % 2]);
        });
    });
}

// Rounds to the nearest whole bay, with at least one: 10 / 3.6 is 2.78, so 3 bays, and a wall 1
// wide still gets 1.
int baysIn(float width) { return std::max(int(std::lround(width / kBayWidth)), 1); }

// The corners come in the same order for any plan, so lofted rings join corner to corner.
LoftRing ringAround(Footprint plan, float y) {
    const Vec3 centre = plan.at(y), x = kRight * (plan.size.x / 2), z = kForward * (plan.size.y / 2);
    return {{centre + x + z, centre + x - z, centre - x - z, centre - x + z}};
}

/// Walls darken towards the street, which sets a building firmly on the ground.
MeshPtr shadedBuild(Modeller m) {
    // The modeller is a copy, so this darkening never reaches the caller's one, which finish goes
    // on adding to.
    m.edit({}, [](Vertex& vertex) {
        // Surfaces that face upwards keep their colour. The rest are shaded by 0.9 at the ground
        // and 0.95 at a height of 3.5.
        if (vertex.normal.y < 0.5f) vertex.color = vertex.color.shaded(blend(0.9f, 1.0f, vertex.position.y / 7));
    });
    return m.build();
}

void addWaterButt(Modeller& m) {
    m.paint(kGunmetal).block(kZero, {1.6f, 1, 1.6f}, kSideFaces);
    m.wear(Picture::Ribs, 0, kWood).cylinder({0, 1, 0}, {0, 3.2f, 0}, 1.4f, 6, Caps::None);
    m.paint(kTerracotta).cone({0, 3.2f, 0}, {0, 4.2f, 0}, 1.6f, 6, Caps::None);
}

void addCooler(Modeller& m) {
    m.wear(Picture::Ribs, 0, kSteel).block(kZero, {2, 1.2f, 2}, kSideFaces);
    m.wear(Picture::Fan).ground({0, 1.2f, 0}, {2, 2});
}

void addStairhead(Modeller& m) {
    m.paint(kCream).block(kZero, {2.8f, 2.5f, 3}, kSideFaces);
    m.paint(kSlate).ground({0, 2.5f, 0}, {3.1f, 3.3f});
    // The wall's front is at 1.5, so the door stands 0.05 proud of it; 1.05 is half its height,
    // which puts its foot on the roof.
    m.wear(Picture::Door, 1).plate({0, 1.05f, 1.55f}, {1.1f, 2.1f});
}

void addSolarPanel(Modeller& m) {
    // The top has no depth and is shifted by 1.3, half the base's 2.6, so it stands straight over
    // the front edge and the back face becomes the slope that carries the panel.
    m.wear(Picture::Solar).taperedBox(kZero, {3.6f, 2.6f}, {3.6f, 0}, 1.1f, {0, 1.3f}, kBackFace);
    m.paint(kSteel).taperedBox(kZero, {3.6f, 2.6f}, {3.6f, 0}, 1.1f, {0, 1.3f}, kSideFaces & ~kBackFace);
}

void addSkylight(Modeller& m) {
    m.wear(Picture::Glazing, kTwoPanes).taperedBox(kZero, {3, 2.4f}, {2, 0}, 0.9f, {0, 0}, kSideFaces);
}

// The order matters, because finish and addRubble pick by index: 0 is a piece with a window, 1
// wall, 2 roof, 3 darker wall and 4 concrete.
std::vector<MeshPtr> debrisOf(const Facade& walls, Color roof) {
    std::vector<MeshPtr> chunks;
    Modeller window;
    window.wear(walls.part(1, 1), walls.tint).box(kZero, {1, 1, 0.4f}, kFrontFace | kBackFace);
    window.paint(walls.wall.shaded(0.8f)).box(kZero, {1, 1, 0.4f}, kAllFaces & ~(kFrontFace | kBackFace));
    chunks.push_back(window.build());
    for (Color color : {walls.wall, roof, walls.wall.shaded(0.8f), kConcrete}) {
        Modeller m;
        addChunk(m.paint(color), int(chunks.size()));
        chunks.push_back(m.build());
    }
    return chunks;
}

} // namespace

// The model runs twice, once for each mesh, so drawing random numbers inside it would make the
// near and far shapes differ.
void BuildingSketch::solid(const std::function<void(Modeller&)>& model) {
    model(detail());
    model(distant());
}

void BuildingSketch::claim(Footprint plan, float top) {
    // The size is measured symmetrically about the origin, so an off-centre part counts twice its
    // offset: a wing 4 wide centred at x = 5 reaches x = 7 and needs 2 * 5 + 4 = 14.
    const Vec2 reach = 2.0f * glm::abs(plan.centre) + plan.size;
    size_ = glm::max(size_, Vec3(reach.x, top, reach.y));
}

void BuildingSketch::floors(Footprint plan, int count, const Facade& walls) {
    // One picture covers at most kFloors storeys, so a taller wall is stacked in strips, and the
    // last one takes just the rows that are left.
    for (int left = count; left > 0; left -= Facade::kFloors) {
        const int rows = std::min(left, Facade::kFloors);
        const float height = kFloorHeight * float(rows);
        solid([&](Modeller& m) {
            eachWall(m, plan, level + height / 2, [&](float width) {
                // A wall a little too long for the picture stretches it; a longer one repeats it.
                const int repeats = (baysIn(width) + Facade::kBays) / (Facade::kBays + 1);
                // The repeats are the bays divided by kBays + 1, rounded up: kBays + 1 bays still
                // give one, and kBays + 2 give two. A wall 12 wide with two repeats has plates 6
                // wide centred at -3 and 3.
                const float each = width / float(repeats);
                m.wear(walls.part(std::min(baysIn(each), Facade::kBays), rows));
                for (int i = 0; i < repeats; ++i)
                    m.plate(kRight * (each * (float(i) + 0.5f) - width / 2), {each, height});
            });
        });
        level += height;
    }
    claim(plan, level);
}

void BuildingSketch::groundFloor(Footprint plan, UvRegion front, float height, Color tint) {
    solid([&](Modeller& m) {
        m.wear(front, tint).block(plan.at(level), {plan.size.x, height, plan.size.y}, kSideFaces);
    });
    level += height;
    claim(plan, level);
}

// Leaves the level and the claimed size alone, so what comes next starts at the same height and
// the overhang isn't counted.
void BuildingSketch::ledge(Footprint plan, Color color) {
    const Vec2 size = plan.grown(0.3f).size;
    detail().paint(color).box(plan.at(level), {size.x, 0.5f, size.y});
    distant().paint(color).ground(plan.at(level), plan.size);
}

void BuildingSketch::flatRoof(Footprint plan, Color parapet, Color deck) {
    const Footprint outer = plan.grown(0.35f), inner = plan.grown(-0.35f);
    // The rings run up the flared outside, across the top and down the inside to the deck. The
    // plan must be more than 0.7 wide and deep, or the inner ring turns inside out.
    detail().paint(parapet).loft({ringAround(plan, level - 0.3f), ringAround(outer, level + 0.8f),
                                  ringAround(inner, level + 0.8f), ringAround(inner, level)},
                                 Caps::None);
    detail().wear(Picture::Deck, 0, deck).ground(plan.at(level), inner.size);
    // From afar the parapet is gone, so a quarter of its colour is mixed into the deck instead.
    distant().wear(Picture::Deck, 0, blend(deck, parapet, 0.25f)).ground(plan.at(level), plan.size);
}

void BuildingSketch::gableRoof(Footprint plan, float rise, Color tiles, Color gable, bool gableFront) {
    constexpr float kEaves = 0.6f, kBoard = 0.35f;
    // The model always has its ridge along x, so for a front gable the sides are swapped here and
    // the turn of 90 degrees puts them back.
    const Vec2 size = gableFront ? Vec2(plan.size.y, plan.size.x) : plan.size, spread = size + 2 * kEaves;
    // Carries the slope on past the wall: with a rise of 3 over a depth of 9, eaves of 0.6 hang 3
    // * 0.6 / 4.5 = 0.4 lower.
    const float drop = rise * kEaves / (size.y / 2);
    const Vec3 turn(0, gableFront ? 90 : 0, 0);
    solid([&](Modeller& m) {
        m.at(plan.at(level), turn, [&] {
            m.paint(gable).taperedBox(kZero, size, {size.x, 0}, rise + kBoard, {0, 0}, kLeftFace | kRightFace);
            m.wear(Picture::Tiles, 0, tiles);
            // Starts lower by the drop and is taller by as much, so the ridge ends at rise +
            // kBoard, level with the peak of the gable walls.
            m.taperedBox(kUp * (kBoard - drop), spread, {spread.x, 0}, rise + drop, {0, 0}, kFrontFace | kBackFace);
        });
    });
    Modeller& m = detail().paint(kSnow);
    m.at(plan.at(level), turn, [&] {
        // Models the boards of one gable end and the edge and underside of one slope; the second
        // turn supplies the other end and slope.
        m.around(2, [&](int) {
            const Vec3 ridge(spread.x / 2, rise, 0), eave(spread.x / 2, -drop, spread.y / 2), up = kUp * kBoard;
            const Vec3 backEave = eave * Vec3(1, 1, -1), acrossX(-spread.x, 0, 0);
            m.polygon({backEave, backEave + up, ridge + up, eave + up, eave, ridge});
            m.quad(eave, eave + up, eave + up + acrossX, eave + acrossX);
            m.quad(ridge, eave, eave + acrossX, ridge + acrossX);
        });
    });
    claim(plan, level + rise);
}

void BuildingSketch::hipRoof(Footprint plan, float rise, Color tiles) {
    const Vec2 spread = plan.grown(0.6f).size;
    detail().paint(kSnow).box(plan.at(level - 0.15f), {spread.x, 0.3f, spread.y}, kSideFaces | kBottomFace);
    solid([&](Modeller& m) {
        // As outlines, which keep the rows of tiles straight where a tapered box would skew them.
        const float run = std::min(spread.x, spread.y) / 2;
        eachWall(m.wear(Picture::Tiles, 0, tiles), plan.grown(0.6f), level, [&](float width) {
            const float half = width / 2;
            // Each slope leans in by half the shorter side. On a 10 by 6 outline the run is 3, so
            // the long sides end in a ridge from 2 to -2, while the short sides' two top points
            // meet and make a triangle.
            m.polygon({{half, 0, 0}, {half - run, rise, -run}, {run - half, rise, -run}, {-half, 0, 0}});
        });
    });
    claim(plan, level + rise);
}

void BuildingSketch::clutter(Footprint plan, int count) {
    static constexpr std::array kThings{addStairhead, addCooler, addWaterButt, addSolarPanel, addCooler, addSkylight};
    static constexpr Vec2 kQuarters[] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
    const int firstThing = random.below(int(kThings.size())), firstQuarter = random.below(4);
    // Things and quarters advance together from random starts, so up to four items stand in
    // different quarters; a fifth shares the first one's.
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = cycle(kQuarters, firstQuarter + i) * plan.size * random.range(0.17f, 0.23f);
        detail().at(plan.at(level) + Vec3(offset.x, 0, offset.y), kZero,
                    [&] { cycle(kThings, firstThing + i)(detail()); });
    }
}

void BuildingSketch::breakLine(Footprint plan, const Facade& walls) {
    // From here detail() and distant() mean the new stage. Adding it may move the others, so don't
    // hold on to a modeller reference across this call.
    stages_.push_back({.base = level, .tear = plan, .walls = walls});
}

void BuildingSketch::addTornWalls(Modeller& m, Footprint plan, float base, const Facade& walls, float height) {
    eachWall(m, plan, base, [&](float width) {
        // High at one corner and ragged from there on.
        const float half = width / 2;
        std::vector<Vec3> outline{{half, 0, 0}, {half, height, 0}};
        // The jitter keeps the points apart, at 0.4 to 0.7, -0.05 to 0.25 and -0.5 to -0.2 of the
        // half width, so the outline never doubles back on itself.
        for (float along : {0.55f, 0.1f, -0.35f})
            outline.emplace_back(half * (along + random.range(-0.15f, 0.15f)),
                                 height * (along == 0.1f ? random.range(0.5f, 0.9f) : random.range(0.1f, 0.4f)), 0);
        outline.insert(outline.end(), {{-half, height * random.range(0.4f, 1), 0}, {-half, 0, 0}});
        m.wear(walls.part(std::min(baysIn(width), Facade::kBays), 1), walls.tint.shaded(0.85f)).polygon(outline);
        // The same outline in reverse order faces inwards and shows the interior.
        std::ranges::reverse(outline);
        m.paint(blend(kInterior, walls.wall, 0.3f)).polygon(outline);
    });
}

void BuildingSketch::addRubble(BuildingStage& stage, Footprint plan, const BuildingArt& art, const Facade& walls) {
    const float height = std::clamp(art.size.y * 0.15f, 2.0f, 4.5f);
    Modeller m;
    m.push().scale({plan.size.x, height, plan.size.y});
    m.paint(blend(kDust, walls.wall, 0.2f)).lathe(kZero, {{0.58f, 0}, {0.3f, 0.55f}, {0, 1}}, 7, Caps::None).pop();
    // Must come before the chunks and torn walls are added, so that only the mound gets lumpy. Its
    // rim is at height 0 and stays on the ground.
    m.edit({}, [&](Vertex& vertex) {
        const float lump = smoothNoise({vertex.position.x, vertex.position.z});
        vertex.position.y *= 0.6f + 0.7f * lump;
        vertex.color = vertex.color.shaded(0.55f + 0.5f * lump);
    });
    for (std::size_t i = 0; i < art.debris.size(); ++i) {
        const Vec3 outward =
            aroundAxis(kUp, 72.0f * float(i) + random.range(0, 40)) * kForward * random.range(0.12f, 0.33f);
        m.push()
            .translate(outward * Vec3(plan.size.x, 0, plan.size.y) + kUp * (height * 0.65f))
            .rotate(random.rotation());
        m.scale(std::min(plan.size.x, plan.size.y) * random.range(0.22f, 0.32f)).append(*art.debris[i]).pop();
        // The far version is taken midway: the mound and the first two chunks, without the other
        // chunks or the torn walls.
        if (i == 1) stage.farRemains = m.build();
    }
    addTornWalls(m, plan.grown(-1), 0, walls, kFloorHeight);
    stage.remains = m.build();
}

BuildingArt BuildingSketch::finish(std::string name, const Facade& walls, Color roof) {
    BuildingArt art{{.name = std::move(name),
                     .size = size_,
                     .color = walls.wall,
                     .debris = debrisOf(walls, roof),
                     .farFrom = kFarFrom}};
    const Footprint whole{{size_.x, size_.z}};
    Modeller close, afar;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        const Stage& stage = stages_[i];
        const Footprint plan = i == 0 ? whole : stage.tear;
        // A stage reaches up to the base of the next one. The last reaches the claimed height, but
        // is at least 1 tall even if nothing was claimed above its break.
        const float top = i + 1 < stages_.size() ? stages_[i + 1].base : std::max(size_.y, stage.base + 1);
        BuildingStage made{plan.at((stage.base + top) / 2), {plan.size.x, top - stage.base, plan.size.y}};
        if (i == 0) addRubble(made, whole, art, walls);
        else {
            // These copies hold just the stages below this one, since its own meshes are appended
            // at the end of the loop.
            Modeller torn = close, farTorn = afar;
            for (Modeller* m : {&torn, &farTorn})
                m->wear(Picture::Deck, 0, kInterior.shaded(0.8f)).ground(plan.at(stage.base + 0.3f), plan.size);
            for (Modeller* m : {&torn, &farTorn}) addTornWalls(*m, plan, stage.base, stage.walls, kFloorHeight);
            for (const MeshPtr& chunk : {art.debris[1], art.debris[2], art.debris[4]}) {
                const Vec2 spot = random.inCircle() * plan.size * 0.35f;
                torn.push().translate(plan.at(stage.base + 0.8f) + Vec3(spot.x, 0, spot.y)).rotate(random.rotation());
                torn.scale(std::min(plan.size.x, plan.size.y) * 0.2f).append(*chunk).pop();
            }
            made.remains = shadedBuild(torn);
            made.farRemains = shadedBuild(farTorn);
        }
        // Goes in at the front, so the stages end up listed from the top of the building down to
        // the rubble.
        art.stages.insert(art.stages.begin(), made);
        close.append(*stage.close.build());
        afar.append(*stage.distant.build());
    }
    art.mesh = shadedBuild(close);
    art.farMesh = shadedBuild(afar);
    return art;
}

} // namespace brontar::art
