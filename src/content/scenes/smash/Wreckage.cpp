/*
 * Builds wreckage lazily and throws it about. A holder starts switched off with one or more
 * recipes on it; switching it on for the first time spawns their pieces inside it. Each piece gets
 * a collider, a body and the rules' script first, and then a Chunk, which sets it moving and later
 * shrinks its model.
 */
#include "content/scenes/smash/Wreckage.h"

#include "frame/AudioClipManager.h"
#include "frame/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "smash/citysmash/Debris.h"

namespace brontar::smash {
namespace {

// Metres a second.
constexpr float kSlowestThrow = 12, kFastestThrow = 27;
// Multiplied by the scale and by 0.4 to 1 for each chunk, so at scale 1 chunks leave at 6.8 to 17
// metres a second.
constexpr float kOutwardSpeed = 17;
/// At true gravity, chunks this large would seem to float.
constexpr float kGravityPerScale = 3.2f;
/// Scaled seconds after a chunk has landed. The rules remove it at 2.
constexpr float kFadeFrom = 1.1f, kFadeUntil = 1.9f;
/// Of a heap's usual size: smaller chunks shatter where they land.
constexpr float kShattersBelowShare = 0.75f;

/// The rules push all pieces the same way; this makes them burst apart, and shrinks each away before it is removed.
class Chunk : public Component {
public:
    Chunk(Object& shown, Vec3 outward, Vec3 spin) : shown_(shown), outward_(outward), spin_(spin) {}

    // Needs the body and the rules' script on the same object, which is why makeFly comes before
    // the Chunk is added. The outward direction is in the parent's space and has to be turned into
    // the world's.
    void onWake() override {
        brick_ = object().get<BrickCollidersScript>();
        fullSize_ = shown_->localScale();
        Body& body = *object().get<Body>();
        body.setVelocity(object().parent()->directionToWorld(outward_));
        body.setAngularVelocity(spin_);
    }
    void onFrame() override {
        if (brick_->isDestroying) landed_ += clock().delta();
        // Halfway through the fade, at 1.5 seconds, the model has half its full size. Only the
        // model is scaled, so the collider keeps its shape.
        if (landed_ > kFadeFrom)
            shown_->setLocalScale(fullSize_ * (1 - fractionBetween(kFadeFrom, kFadeUntil, landed_)));
    }

private:
    Ref<Object> shown_;
    Ref<BrickCollidersScript> brick_;
    Vec3 outward_, spin_, fullSize_ = kOne;
    float landed_ = 0;
};

// The mass is worked out backwards from the speed wanted, for a force that acts for one physics
// step: speed = push * step / mass. With a step of 0.02 seconds, a push of 250 and 20 metres a
// second at scale 1, it is 0.25. Neither the throw speed nor the scale may be zero.
void makeFly(Object& piece, Shape shape, float push, float throwSpeed, float scale) {
    piece.add<Collider>(std::move(shape)).setBounce(0.25f).setFriction(0.9f);
    Body& body = piece.add<Body>(push * Clock::kStepSeconds / (throwSpeed * scale));
    body.gravityScale = kGravityPerScale * scale;
    body.drag = 0.3f;
    piece.add<BrickCollidersScript>();
}

// Waking happens once, when the holder is first active, so switching it off and on again makes no
// second copy.
class Deferred : public Component {
public:
    explicit Deferred(Template recipe) : recipe_(std::move(recipe)) {}
    void onWake() override { world().spawn(recipe_, object()); }

private:
    Template recipe_;
};

void fillWithChunks(Object& chunks, const std::vector<MeshPtr>& debris, const Heap& heap, float scale) {
    chunks.setLayer(layers::kDebris);
    Random random(std::uint64_t(chunks.id()));
    for (int i = 0; i < heap.count; ++i) {
        const float size = heap.chunkSize * random.range(0.6f, 1.4f);
        // Each chunk has its own slice of the circle and a random angle within it: the second of
        // four flies off somewhere between 90 and 180 degrees.
        const Vec3 outward = aroundAxis(kUp, 360 * (float(i) + random.unit()) / float(heap.count)) * kForward;
        Vec3 place = heap.centre + (outward * 0.4f + kUp * random.range(-0.3f, 0.4f)) * heap.size;
        place.y = std::max(place.y, size);

        Object& chunk = chunks.create("Chunk", place).setLocalRotation(random.rotation());
        Object& shown = chunk.create("Model").setLocalScale(size);
        shown.add<Model>(random.pick(debris), art::cityMaterial()).castsShadow = false;
        makeFly(chunk, Shape::box(Vec3(size * 0.8f)), heap.push, random.range(kSlowestThrow, kFastestThrow), scale);
        // Sizes run from 0.6 to 1.4 of the usual, so about one chunk in five falls below 0.75.
        if (size < kShattersBelowShare * heap.chunkSize) chunk.add<BuildingDestroy>();
        chunk.add<Chunk>(shown, outward * kOutwardSpeed * scale * random.range(0.4f, 1), random.inSphere() * 6.0f);
    }
}

void makeWreck(Object& hull, const art::Piece& piece, float scale) {
    hull.setLayer(layers::kDebris).setLocalPosition(kUp * 0.2f * scale);
    Object& shown = art::place(hull, art::wreckOf(piece), {}, scale);
    makeFly(hull, Shape::standingBox(piece.size * scale), kPropPush, kFastestThrow * 0.8f, scale);
    // With no outward speed the hull goes up by the rules' push alone, aimed at 21.6 metres a
    // second at scale 1, while it tumbles at a fixed spin.
    hull.add<Chunk>(shown, kZero, Vec3{4, 1, 3});
}

} // namespace

void Crash::onEnable() {
    CameraKick::kick(strength_);
    if (!sound_.empty()) AudioClipManager::playIfPresent(sound_);
}

void addWhenNeeded(Object& holder, Template recipe) { holder.add<Deferred>(std::move(recipe)); }

Object& addChunks(Object& parent, const art::Piece& piece, const Heap& heap, float scale) {
    Object& chunks = parent.create("Debris");
    // Has to come before the recipe is added, or the holder would already be awake and fill itself
    // at once. The recipe runs much later, so it keeps copies of what it needs.
    chunks.setActive(false);
    addWhenNeeded(chunks,
                  {"Chunks", [=, debris = piece.debris](Object& root) { fillWithChunks(root, debris, heap, scale); }});
    return chunks;
}

void addWreck(Object& chunks, const art::Piece& piece, float scale) {
    addWhenNeeded(chunks, {"Wreck", [=](Object& hull) { makeWreck(hull, piece, scale); }});
}

} // namespace brontar::smash
