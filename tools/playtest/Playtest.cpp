/*
 * Turns a line of text into a call on the session, its fingers or its world, and the outcome into
 * JSON. The line is split, its first word is looked up in a table of function pointers, the app is
 * launched if the command needs it, and the command reads the remaining words. One that returns
 * null adds nothing to the plain ok answer, and one that throws becomes an error answer. Commands
 * share the session, so each starts from what the last left behind, held fingers included.
 */
#include "playtest/Playtest.h"

#include "platform/core/NumberText.h"
#include "platform/desktop/GlSurface.h"
#include "platform/input/Input.h"
#include "platform/services/local/Circumstances.h"
#include "platform/storage/Preferences.h"
#include "playtest/Bench.h"
#include "playtest/Bot.h"
#include "playtest/Fuzz.h"
#include "playtest/Reports.h"

namespace brontar::playtest {
namespace {

using Command = Json (*)(Playtest&, Words&);

World& worldOf(Playtest& playtest) { return playtest.session.world(); }

// A command reads all its words before it acts, so that a mistyped one changes nothing.
double onlySeconds(Words& words) {
    const double seconds = words.number("the seconds", 0, 1e7);
    words.end();
    return seconds;
}

std::string onlyText(Words& words, std::string_view what) {
    std::string text = words.text(what);
    words.end();
    return text;
}

/// Input is seen at the start of a frame, so each input command runs one.
Json deliverInput(Playtest& playtest) {
    playtest.session.runFrame();
    return {};
}

// Zero seconds runs no frame and just reports the state.
Json wait(Playtest& playtest, Words& words) {
    playtest.session.runSeconds(onlySeconds(words));
    return stateReport(worldOf(playtest));
}

Json frames(Playtest& playtest, Words& words) {
    const int count = words.whole("the number of frames");
    words.end();
    for (int i = 0; i < count && !worldOf(playtest).hasQuit(); ++i) playtest.session.runFrame();
    return stateReport(worldOf(playtest));
}

// The mode is looked up first, so a mistyped name fails before the splash is waited for. The
// mode's own words are read by choose once the splash is over, and leftovers are refused before
// the fingers are lifted and the scene is loaded.
Json start(Playtest& playtest, Words& words) {
    const std::string name = words.text("a mode");
    const auto mode = std::ranges::find(modes(), name, &Mode::name);
    if (mode == modes().end()) throw std::runtime_error("there is no mode named " + name);
    playtest.session.passSplash();
    const std::string scene = mode->choose(playtest.session, words);
    words.end();
    playtest.fingers.releaseAll();
    playtest.session.load(scene);
    return stateReport(worldOf(playtest));
}

Json load(Playtest& playtest, Words& words) {
    playtest.session.load(onlyText(words, "a scene"));
    return stateReport(worldOf(playtest));
}

// The gesture is a template argument, not a parameter, so that each instance has the signature of
// Command and can stand in the table. If the widget cannot be touched the gesture throws, and no
// frame is run.
template <void (Fingers::*Gesture)(const std::string&)>
Json gesture(Playtest& playtest, Words& words) {
    (playtest.fingers.*Gesture)(onlyText(words, "a widget"));
    return deliverInput(playtest);
}

Json drag(Playtest& playtest, Words& words) {
    const std::string widget = words.text("a widget");
    const double x = words.number("X", -1, 1);
    const double y = words.empty() ? 0 : words.number("Y", -1, 1);
    words.end();
    playtest.fingers.drag(widget, {x, y});
    return deliverInput(playtest);
}

Json touch(Playtest& playtest, Words& words) {
    // In the order of the words given to choice below, whose index picks the method: "up" is 2, so
    // touchUp.
    constexpr std::array kPhases{&Input::touchDown, &Input::touchMove, &Input::touchUp};
    const int finger = words.whole("the finger", 0, 999'999);
    const auto phase = kPhases.at(std::size_t(words.choice({"down", "move", "up"})));
    // Braces make the reads run from left to right. As arguments in parentheses they could run in
    // either order and swap X and Y.
    const Vec2 pixel{words.number("X"), words.number("Y")};
    words.end();
    (worldOf(playtest).use<Input>().*phase)(finger, pixel);
    return deliverInput(playtest);
}

Json key(Playtest& playtest, Words& words) {
    const std::string name = words.text("a key");
    const bool down = words.choice({"up", "down"}) == 1;
    words.end();
    Input& input = worldOf(playtest).use<Input>();
    if (down) input.keyDown(name);
    else input.keyUp(name);
    return deliverInput(playtest);
}

Json move(Playtest& playtest, Words& words) {
    const int id = words.whole("the id");
    const Vec3 position{words.number("X"), words.number("Y"), words.number("Z")};
    words.end();
    Ref<Object> found;
    worldOf(playtest).forEachActive([&](Object& object) {
        if (object.id() == id) found = object;
    });
    // Only active objects are searched, so the id of an inactive one ends here too.
    if (!found) throw std::runtime_error("no active object has the id " + toText(id));
    found->setPosition(position).skipBlending();
    return {};
}

Json pref(Playtest& playtest, Words& words) {
    Preferences& prefs = worldOf(playtest).use<Preferences>();
    const std::string name = words.text("a key");
    if (!words.empty()) {
        const std::string text = onlyText(words, "a value");
        // A whole number is tried first, as 5 would also parse as a float: 5 is stored as an int,
        // 0.5 as a float and "on" as a string.
        if (const auto whole = parseInt(text)) prefs.setInt(name, *whole);
        else if (const auto number = parseNumber(text)) prefs.setFloat(name, float(*number));
        else prefs.setString(name, text);
    }
    const auto value = prefs.raw(name);
    if (!value) return {{"value", nullptr}};
    // Left to the visit below, a float would widen to a double and show its rounding error.
    if (const float* number = std::get_if<float>(&*value)) return {{"value", shortestNumber(*number)}};
    return {{"value", std::visit([](const auto& held) { return Json(held); }, *value)}};
}

Json device(Playtest& playtest, Words& words) {
    const std::string name = words.text("a key");
    const std::string value = onlyText(words, "a value");
    if (name == "foreground") {
        const auto foreground = parseBool(value);
        if (!foreground) throw std::runtime_error("foreground must be true or false");
        worldOf(playtest).setPaused(!*foreground);
    } else {
        worldOf(playtest).use<Circumstances>().set(name, value);
    }
    return {};
}

Json shot(Playtest& playtest, Words& words) {
    saveShot(worldOf(playtest), onlyText(words, "a file"));
    return {};
}

Json fuzzFor(Playtest& playtest, Words& words) {
    fuzz(playtest, onlySeconds(words));
    return stateReport(worldOf(playtest));
}

template <Json (*Report)(World&)>
Json report(Playtest& playtest, Words& words) {
    words.end();
    return Report(worldOf(playtest));
}

// Not an instance of the report template, since the journal belongs to the session and not to the
// world.
Json journal(Playtest& playtest, Words& words) {
    words.end();
    return journalReport(playtest.session.journal());
}

const std::map<std::string, Command> kCommands{
    {"wait", wait},
    {"frames", frames},
    {"state", report<stateReport>},
    {"start", start},
    {"load", load},
    {"ui", report<widgetsReport>},
    {"tap", gesture<&Fingers::tap>},
    {"press", gesture<&Fingers::press>},
    {"release", gesture<&Fingers::release>},
    {"drag", drag},
    {"touch", touch},
    {"key", key},
    {"objects",
     [](Playtest& p, Words& w) { return objectsReport(worldOf(p), onlyText(w, "a component, tag or name")); }},
    {"move", move},
    {"pref", pref},
    {"device", device},
    {"journal", journal},
    {"census", report<censusReport>},
    {"sight", report<sightReport>},
    {"shot", shot},
    {"autoplay", [](Playtest& p, Words& w) { return autoplayReport(p, onlySeconds(w)); }},
    {"bench", [](Playtest& p, Words& w) { return bench(p, onlySeconds(w)); }},
    {"fuzz", fuzzFor},
};

} // namespace

Json Playtest::run(std::string_view line) {
    try {
        Words words(line);
        if (words.empty()) return {};
        const std::string name = words.text("a command");
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::runtime_error("there is no command named " + name);
        // These two work without a launch, so their settings can already be in place when the
        // splash loads. An unknown command has failed above and launches nothing.
        if (name != "device" && name != "pref") session.launch();

        Json answer{{"ok", true}};
        if (const Json details = command->second(*this, words); !details.is_null()) answer.update(details);
        return answer;
    } catch (const std::exception& failure) {
        // Stays set, so one failed command keeps clean() false for the rest of the run, though
        // later lines are still carried out.
        failed_ = true;
        return {{"ok", false}, {"error", failure.what()}};
    }
}

} // namespace brontar::playtest
