/*
 * Reads the state of the world and lays it out as JSON, for commands to merge into their answers.
 * Nothing here runs a frame, but the journal report takes away the entries it shows. Fractional
 * values go through one helper that keeps their digits short. The lists built here start as empty
 * arrays, so that finding nothing gives [] and not null.
 */
#include "playtest/Reports.h"

#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sight.h"
#include "platform/render/Stage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Inspection.h"

#include <fmt/core.h>

#include <bit>

namespace brontar::playtest {
namespace {

Json triple(Vec3 v) { return {shortestNumber(v.x), shortestNumber(v.y), shortestNumber(v.z)}; }

// Chains the transforms of the active objects into one number, feeding each result into the next,
// so the order in which they are visited counts too. The floats are taken bit for bit, so even 0
// and -0 count as different. With no active object the text is sixteen zeros.
std::string transformHash(World& world) {
    std::uint64_t hash = 0;
    world.forEachActive([&](Object& object) {
        const Mat4& matrix = object.matrix();
        // Four columns of three rows make twelve floats. The fourth row of an affine matrix is 0,
        // 0, 0, 1 and would tell nothing.
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 3; ++row)
                hash = Random(hash ^ std::bit_cast<std::uint32_t>(matrix[column][row])).next();
    });
    return fmt::format("{:016x}", hash);
}

bool answersTo(const Object& object, const std::string& what) {
    return object.name == what || object.hasTag(what) ||
           std::ranges::any_of(object.components(), [&](const auto& owned) {
               // The name is that of the component's own class, so asking for a base class does
               // not match.
               const Component& component = *owned;
               return typeName(typeid(component)) == what;
           });
}

} // namespace

Json shortestNumber(float value) {
    // Goes by way of text: 0.1f is written as 0.1 and read back as the double nearest to that.
    // Text that does not parse back gives null.
    const auto shortest = parseNumber(toText(value));
    return shortest ? Json(*shortest) : Json();
}

Json stateReport(World& world) {
    Json additive = Json::array();
    // Compared by address, so another scene with the same name as the current one is still listed.
    for (const auto& scene : world.scenes().loaded())
        if (scene.get() != &world.scenes().current()) additive.push_back(scene->name());
    return {{"scene", world.scenes().current().name()},
            {"additive", additive},
            {"timeScale", shortestNumber(world.clock().timeScale())},
            {"realTime", shortestNumber(world.clock().realTime())},
            {"orientation", world.screen().portrait() ? "portrait" : "landscape"},
            {"quit", world.hasQuit()},
            {"hash", transformHash(world)}};
}

Json widgetsReport(World& world) {
    Json widgets = Json::array();
    for (const ui::WidgetInfo& info : ui::listWidgets(world)) {
        if (!info.inView) continue;
        const auto [x, y, width, height] = info.rect;
        Json widget{{"name", info.name},
                    {"rect", {std::lround(x), std::lround(y), std::lround(width), std::lround(height)}}};
        // A key is left out when the widget has no such value, so a missing fill is not a fill of
        // 0.
        if (info.text) widget["text"] = *info.text;
        // To one decimal: 23.46 becomes 234.6, then 235, then 23.5.
        if (info.textSize) widget["textSize"] = shortestNumber(std::round(*info.textSize * 10) / 10);
        if (info.interactable) widget["interactable"] = *info.interactable;
        if (info.fill) widget["fill"] = shortestNumber(*info.fill);
        if (info.value) widget["value"] = shortestNumber(*info.value);
        if (!info.actions.empty()) widget["actions"] = info.actions;
        widgets.push_back(std::move(widget));
    }
    return {{"widgets", widgets}};
}

Json objectsReport(World& world, const std::string& what) {
    Json objects = Json::array();
    world.forEachActive([&](Object& object) {
        if (!answersTo(object, what)) return;
        objects.push_back({{"id", object.id()},
                           {"name", object.name},
                           {"tag", object.tag},
                           {"position", triple(object.position())},
                           {"forward", triple(object.forward())},
                           {"scale", triple(object.scale())}});
    });
    return {{"objects", objects}};
}

Json journalReport(Journal& journal) {
    return {{"log", journal.take(Channel::Log)},       {"faults", journal.take(Channel::Faults)},
            {"events", journal.take(Channel::Events)}, {"ads", journal.take(Channel::Ads)},
            {"links", journal.take(Channel::Links)},   {"sounds", journal.take(Channel::Sounds)}};
}

Json censusReport(World& world) {
    return {{"components", world.census().components}, {"actions", world.census().actions}};
}

Json sightReport(World& world) {
    Json cameras = Json::array();
    for (const Camera* camera : world.use<Renderer>().stage().cameras) {
        // The measures below are relative to the subject, so a camera without one is passed over.
        if (camera->target || !camera->subject) continue;
        Json hiders = Json::array();
        for (const Model* model : hidersOf(*camera)) hiders.push_back(model->object().name);
        cameras.push_back({{"name", camera->object().name},
                           {"hiders", hiders},
                           {"covered", shortestNumber(shareCoveredNearerThanSubject(*camera))},
                           {"nearLens", shortestNumber(shareCoveredNearTheLens(*camera))}});
    }
    return {{"cameras", cameras}};
}

} // namespace brontar::playtest
