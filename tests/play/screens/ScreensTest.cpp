#include "ADstuff/screens/AdPanels.h"
#include "maplevels/ui/UIIngameEnding.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/services/local/StandInHost.h"
#include "platform/ui/Inspection.h"
#include "platform/ui/Ui.h"
#include "support/PlayTest.h"

namespace brontar {
namespace {

// At 720 pixels across the short side of the screen, as the player holds it.
constexpr float kSmallestControl = 56, kSmallestText = 18;
/// What rounding and soft edges may add.
constexpr float kSlack = 1;

struct Size {
    int width, height;
};
/// 16:9, 20:9 and 4:3. The runner stands each upright: 720 x 1280, 720 x 1600 and 720 x 960.
constexpr Size kSizes[] = {{1280, 720}, {1600, 720}, {960, 720}};

/// Walks a screen and each window that it can show, and tells what a player would find too small, overlapping or cut
/// off.
class ScreensTest : public PlayTest {
protected:
    void open(Size size, const std::string& commands) {
        quit();
        neverHere_.clear();
        options.width = size.width;
        options.height = size.height;
        std::istringstream lines(commands);
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("tap ")) tap(line.substr(4));
            else if (line.starts_with("visit ")) // Sets the hero down there.
                world().findByName("OnFootPlayer")->setPosition(world().findByName(line.substr(6))->position() + kUp);
            else if (line.starts_with("until "))
                waitUntil(line, [&, widget = line.substr(6)] { return canTouch(widget); });
            else if (line.starts_with("never ")) // That notice cannot come up here.
                neverHere_.insert(line.substr(6));
            else if (line.starts_with("seen "))
                waitUntil(
                    line, [&, widget = line.substr(5)] { return onScreen(widget); }, 60);
            else play(line);
        std::string said = commands;
        std::ranges::replace(said, '\n', ';');
        where_ = fmt::format("{}x{} {}", size.width, size.height, said);
    }

    /// The screen as it stands, then with each of its hidden windows shown alone; each time with every notice that
    /// it can pass on, since one may come up over anything there.
    void judgeWithWindows() {
        const std::vector<Ref<Object>> notices = showHiddenNotices();
        judge("");
        for (const Ref<Object>& window : hiddenWindows()) {
            if (!window) continue; // Gone with one shown before.
            // A hidden panel that holds the window is shown in place of the panels beside it.
            std::vector<Ref<Object>> switched, covered;
            for (Object* above = window.get(); above && !above->active(); above = above->parent())
                if (!above->activeSelf()) {
                    switched.emplace_back(above);
                    if (above != window.get() && above->parent())
                        for (Object* beside : above->parent()->children())
                            if (beside != above && beside->activeSelf()) covered.emplace_back(beside);
                }
            for (const Ref<Object>& each : covered)
                if (each) each->setActive(false);
            for (const Ref<Object>& each : switched)
                if (each) each->setActive(true);
            play("wait 0.6"); // It pops in.
            // A level's result shows one of its two endings.
            if (const Ref<maplevels::UIIngameEnding> ending = window->get<maplevels::UIIngameEnding>();
                ending && ending->frameWin && ending->frameLose)
                for (Object* shown : {ending->frameWin.get(), ending->frameLose.get()}) {
                    Object* other = shown == ending->frameWin.get() ? ending->frameLose.get() : ending->frameWin.get();
                    other->setActive(false);
                    judge(window->name + " " + shown->name);
                    other->setActive(true);
                }
            else judge(window->name);
            for (const Ref<Object>& each : switched)
                if (each) each->setActive(false);
            for (const Ref<Object>& each : covered)
                if (each) each->setActive(true);
        }
        for (const Ref<Object>& notice : notices)
            if (notice) notice->setActive(false);
    }

    void judge(const std::string& shown) {
        const std::string context = where_ + (shown.empty() ? "" : " with " + shown);
        std::vector<Ref<Object>> strips = showAdStrips();
        const float across = float(std::min(world().screen().size().x, world().screen().size().y));
        const float floorScale = across / 720;
        const ui::PixelRect screen{0, 0, world().screen().size().x, world().screen().size().y};
        const std::vector<ui::WidgetInfo> widgets = ui::listWidgets(world());
        std::vector<ui::WidgetInfo> adStrips;
        // Of those that a player can see and touch.
        std::vector<std::size_t> controls, texts, notices;
        for (std::size_t index = 0; index < widgets.size(); ++index) {
            const ui::WidgetInfo& info = widgets[index];
            if (!info.inView) continue;
            const auto [x, y, w, h] = info.rect;
            const bool inside =
                x >= -kSlack && y >= -kSlack && x + w <= screen.w + kSlack && y + h <= screen.h + kSlack;
            if (!inside && drawn(*info.object) && !meantToSpill(*info.object))
                ADD_FAILURE() << context << ": " << info.name << " is cut off";
            if (info.textSize && *info.textSize + kSlack / 2 < kSmallestText * floorScale)
                ADD_FAILURE() << context << ": " << info.name << " \"" << *info.text << "\" is " << *info.textSize
                              << " px";
            const bool control = isControl(info);
            if (control && std::min(w, h) + kSlack < kSmallestControl * floorScale)
                ADD_FAILURE() << context << ": " << info.name << " is " << w << " x " << h << " px";
            if (info.name == "AdStrip") adStrips.push_back(info);
            else if (underPanel(widgets, index)) continue;
            else if (control) controls.push_back(index);
            else if (isNotice(*info.object)) notices.push_back(index);
            if (control || info.name == "AdStrip") continue;
            if (info.text && !info.text->empty() && drawn(*info.object) && !inAdStrip(*info.object))
                texts.push_back(index);
        }
        for (auto one = controls.begin(); one != controls.end(); ++one) {
            const ui::WidgetInfo& control = widgets[*one];
            for (auto other = one + 1; other != controls.end(); ++other)
                if (overlap(control, widgets[*other]))
                    ADD_FAILURE() << context << ": " << control.name << " and " << widgets[*other].name << " overlap";
                else if (control.name == widgets[*other].name && touches(control.rect, widgets[*other].rect))
                    ADD_FAILURE() << context << ": two of " << control.name << " lie on one another";
            for (const std::size_t index : texts) {
                const ui::WidgetInfo& text = widgets[index];
                // A text that the control hides whole, drawn under it, is out of sight until the control goes.
                const bool hidden = index < *one && covers(control.rect, text.rect);
                if (!hidden && !text.object->isWithin(*control.object) && !coversOwner(control, text) &&
                    touches(control.rect, text.rect))
                    ADD_FAILURE() << context << ": " << control.name << " and the text " << text.name << " \""
                                  << *text.text << "\" overlap";
            }
            for (const ui::WidgetInfo& strip : adStrips)
                if (touches(control.rect, strip.rect))
                    ADD_FAILURE() << context << ": " << control.name << " lies under the ad strip at " << strip.rect.x
                                  << ", " << strip.rect.y;
            // Whichever is drawn above, the words would hide the control, or the control the words.
            for (const std::size_t index : notices)
                if (touches(control.rect, widgets[index].rect))
                    ADD_FAILURE() << context << ": the notice " << widgets[index].name << " and " << control.name
                                  << " overlap at " << control.rect.x << ", " << control.rect.y << " " << control.rect.w
                                  << "x" << control.rect.h;
        }
        // A banner would be drawn over the words, or they over it.
        for (const std::size_t index : notices)
            for (const ui::WidgetInfo& strip : adStrips)
                if (touches(widgets[index].rect, strip.rect))
                    ADD_FAILURE() << context << ": the notice " << widgets[index].name
                                  << " reaches into the ad strip at " << strip.rect.x << ", " << strip.rect.y;
        for (const std::size_t index : texts)
            for (const ui::WidgetInfo& strip : adStrips)
                if (touches(widgets[index].rect, strip.rect))
                    ADD_FAILURE() << context << ": the text " << widgets[index].name << " \"" << *widgets[index].text
                                  << "\" reaches into the ad strip at " << strip.rect.x << ", " << strip.rect.y;
        for (Ref<Object>& strip : strips) StandInHost::dismiss(strip);
    }

private:
    /// The ad strips, where the game's banners and rectangles would stand beside what is on screen. The main banner
    /// may show in every scene; the others show with the windows that ask for them.
    std::vector<Ref<Object>> showAdStrips() {
        std::vector<AdView::Layout> places{{.position = AdPosition::Bottom}};
        if (!world().all<Banner1>().empty()) places.push_back({.position = AdPosition::BottomRight});
        if (!world().all<AdsFBNativeADs>().empty() || !world().all<AdmobNativeController>().empty())
            for (const AdPosition corner : {AdPosition::BottomLeft, AdPosition::TopLeft})
                places.push_back({.format = AdFormat::MediumRectangle, .position = corner});
        StandInHost& host = world().use<StandInHost>();
        std::vector<Ref<Object>> shown;
        for (const AdView::Layout& place : places)
            shown.emplace_back(&host.present("JudgedStrip", host.looks.strip, place));
        play("frames 1");
        return shown;
    }
    /// A passing message or an info label: a pill that holds its words and no control, and lets touches through to
    /// what lies under it.
    static bool isNotice(const Object& widget) {
        const Ref<ui::Graphic> graphic = widget.get<ui::Graphic>();
        if (!graphic || graphic->blocksTouches || !drawn(widget)) return false;
        if (widget.getInParents<ui::Button>() || !widget.allInChildren<ui::Button>(true).empty()) return false;
        return std::ranges::any_of(widget.children(), [](const Object* child) { return bool(wordsOf(*child)); });
    }
    static Ref<ui::Text> wordsOf(const Object& child) {
        return child.name == "Message" || child.name == "infoText" ? child.get<ui::Text>() : nullptr;
    }
    /// Those of the loaded scenes that are switched off where they stand, shown with words in them.
    std::vector<Ref<Object>> showHiddenNotices() {
        std::vector<Ref<Object>> shown;
        const std::function<void(Object&)> visit = [&](Object& object) {
            if (!object.active()) {
                if (object.parent() && object.parent()->active() && isNotice(object) &&
                    !neverHere_.contains(object.name))
                    shown.emplace_back(object);
                return;
            }
            for (Object* child : object.children()) visit(*child);
        };
        for (const auto& scene : world().scenes().loaded())
            for (Object* root : scene->roots()) visit(*root);
        for (const Ref<Object>& notice : shown) {
            for (Object* child : notice->children())
                if (const Ref<ui::Text> words = wordsOf(*child); words && words->text.empty())
                    words->text = "Added +200 rads";
            notice->setActive(true);
        }
        return shown;
    }
    static bool isControl(const ui::WidgetInfo& info) {
        return info.interactable && *info.interactable && info.object->get<ui::Button>();
    }
    /// Out of sight and reach: a panel drawn later, which is no part of a control, holds neither it nor is held by it,
    /// lies over its centre.
    static bool underPanel(const std::vector<ui::WidgetInfo>& widgets, std::size_t index) {
        const Object& widget = *widgets[index].object;
        const Vec2 centre = widgets[index].rect.centre();
        return std::any_of(
            widgets.begin() + std::ptrdiff_t(index) + 1, widgets.end(), [&](const ui::WidgetInfo& above) {
                const Object& panel = *above.object;
                const Ref<ui::Graphic> graphic = panel.get<ui::Graphic>();
                return graphic && graphic->enabled() && graphic->blocksTouches && above.rect.contains(centre) &&
                       !panel.getInParents<ui::Button>() && !widget.isWithin(panel) && !panel.isWithin(widget);
            });
    }
    static bool touches(const ui::PixelRect& a, const ui::PixelRect& b) {
        const ui::PixelRect both = a.within(b);
        return both.w > kSlack && both.h > kSlack;
    }
    /// In part: a cover over the whole of a control, such as a lock, is meant. A finger lands by a control's box, also
    /// where a round key leaves its corners bare.
    static bool overlap(const ui::WidgetInfo& one, const ui::WidgetInfo& other) {
        return touches(one.rect, other.rect) && !covers(one.rect, other.rect);
    }
    /// One lies wholly over the other.
    static bool covers(const ui::PixelRect& a, const ui::PixelRect& b) {
        const ui::PixelRect both = a.within(b);
        const auto whole = [&](const ui::PixelRect& each) {
            return both.w + kSlack >= each.w && both.h + kSlack >= each.h;
        };
        return whole(a) || whole(b);
    }
    /// The text is that of a control which this one covers, or is covered by, as a whole.
    static bool coversOwner(const ui::WidgetInfo& control, const ui::WidgetInfo& text) {
        const Ref<ui::Button> owner = text.object->getInParents<ui::Button>();
        return owner && covers(control.rect, ui::pixelRectOf(owner->object()));
    }
    static bool inAdStrip(const Object& widget) {
        for (const Object* above = &widget; above; above = above->parent())
            if (above->name == "AdStrip") return true;
        return false;
    }
    static bool drawn(const Object& widget) {
        const Ref<ui::Graphic> graphic = widget.get<ui::Graphic>();
        return graphic && graphic->enabled() && graphic->color.a > 0;
    }
    /// A backdrop over the notches, or a picture that a clip cuts down.
    static bool meantToSpill(const Object& widget) {
        if (const auto rect = widget.get<ui::Rect>(); rect && rect->wholeScreen) return true;
        for (const Object* above = widget.parent(); above; above = above->parent())
            if (const auto rect = above->get<ui::Rect>(); rect && (rect->wholeScreen || rect->clips)) return true;
        return false;
    }
    /// Those of the loaded scenes: every switched-off root of a window (it holds a backdrop and a body).
    std::vector<Ref<Object>> hiddenWindows() {
        std::vector<Ref<Object>> found;
        const std::function<void(Object&)> visit = [&](Object& object) {
            if (!object.activeSelf() && object.findChild("Backdrop") && object.findChild("Body"))
                found.emplace_back(object);
            for (Object* child : object.children()) visit(*child);
        };
        for (const auto& scene : world().scenes().loaded())
            for (Object* root : scene->roots()) visit(*root);
        return found;
    }

    std::string where_;
    std::set<std::string> neverHere_;
};

/// One shape of screen at a time, so that the three can run side by side.
class EveryScreen : public ScreensTest, public testing::WithParamInterface<Size> {};

TEST_P(EveryScreen, KeepsItsControlsAndTextsLargeWholeAndUncovered) {
    const char* menu = "pref UnlockMode 2\nload MainScene\nwait 1\n";
    const std::string places[] = {
        "wait 1", std::string(menu), menu + std::string("tap Play\nwait 1.5"),
        menu + std::string("tap Play\ntap Mode_Starbtn\nuntil Level1\nwait 1"),
        menu + std::string("tap Monsters\nwait 3"),
        // What a phone would open is told over the screen that asked for it.
        menu + std::string("tap More\nwait 1\ntap MoreGames\nwait 0.5"), "wait 1\ntap SplashPrivacy\nwait 0.5",
        "start city 1\nwait 2", "start runner 1\nwait 2", "load MenuMap\nwait 2",
        "load MenuMap\nwait 2\ntap Monsters\nwait 2", "start map 1\nwait 2", "start world\nwait 8",
        "start world\nuntil PhonePick\nvisit RIFLE\ntap Slot0\nuntil Drop\nwait 1",
        "start world\nuntil PhonePick\nvisit RIFLE\ntap Slot0\nuntil Drop\nvisit ROCKETS\nwait 0.5\n"
        "visit PISTOL\nwait 1",
        "start world\nuntil PhonePick\nvisit ParkedRedCar\ntap CarEnterBtn\nuntil CarExitBtn\nwait 1.5",
        "start world\nseen warningPanel\nwait 1",
        // The monster is driven off only once the rampage is over.
        "start world\nseen warningPanel\nvisit Portal\nseen buildingCountText\n"
        "tap MainControllerOpenWorld.DailoguePause\ntap MainControllerOpenWorld.Resume_btn\ntap AdClose\nwait 1\n"
        "never MonsterRepelledUi",
        "start world\nuntil PhonePick\nvisit RampZone\nuntil MainControllerOpenWorld.Start_Mission\nwait 1",
        "start world\nuntil PhonePick\nvisit RampZone\ntap MainControllerOpenWorld.Start_Mission\n"
        "until MainControllerOpenWorld.Abort_Mission\nwait 1",
        "start world\nuntil PhonePick\nvisit RampZone\ntap MainControllerOpenWorld.Start_Mission\n"
        "until MainControllerOpenWorld.Abort_Mission\nautoplay 150\nuntil MainControllerOpenWorld.Btn_Next\nwait 1",
        "start world\nwait 8\ntap PhonePick\nwait 1", "start world\nwait 8\ntap PhonePick\ntap PlacesApp\nwait 1",
        "start world\nwait 8\ntap PhonePick\ntap CarsApp\nwait 1",
        "start world\nwait 8\ntap PhonePick\ntap DialApp\nwait 1",
        "start world\nwait 8\ntap PhonePick\ntap ProgressApp\nwait 1"};
    for (const std::string& place : places) {
        open(GetParam(), place);
        judgeWithWindows();
    }
}

TEST_P(EveryScreen, LeavesTheHeroOnFootInSightOfHisControls) {
    open(GetParam(), "start world\nuntil PhonePick\nvisit RIFLE\ntap Slot0\nuntil Drop\nwait 1");
    const Object& hero = *world().findByName("OnFootPlayer");
    const Camera& view = *world().findByName("PlayerCamera")->get<Camera>();
    // Standing after he drew his gun, after a run ahead, and after a run to either side, with the view behind him.
    for (const char* moves : {"wait 0.1", "drag Stick 0 1\nwait 1.5", "drag Stick 1 0.4\nwait 1.5",
                              "drag Stick -1 0.4\nwait 1.5", "release Stick\nwait 1"}) {
        play(moves);
        // From his feet to the top of his head, as wide as his shoulders.
        Bounds body;
        for (const float up : {0.0f, 1.8f})
            for (const float side : {-0.35f, 0.35f})
                body.include(view.worldToScreen(hero.position() + kUp * up + hero.right() * side));
        const ui::PixelRect figure{body.low.x, body.low.y, body.size().x, body.size().y};
        for (const ui::WidgetInfo& widget : ui::listWidgets(world()))
            if (widget.interactable && *widget.interactable && widget.object->get<ui::Button>()) {
                const ui::PixelRect both = figure.within(widget.rect);
                if (both.w > kSlack && both.h > kSlack)
                    ADD_FAILURE() << GetParam().width << "x" << GetParam().height << " after " << moves << ": "
                                  << widget.name << " lies over the hero";
            }
    }
}

TEST_P(EveryScreen, ShowsTheFirstStepOfEachStatClearOfWhatIsDrawnOverIt) {
    std::string commands = "pref Score 5000\nload Brontar_GamePlay\nwait 1";
    for (const char* stat : {"Upgradeseed", "Upgradehealth", "Upgradepower", "Upgraderadiation"})
        commands += "\ntap PlayerSelection." + std::string(stat);
    open(GetParam(), commands + "\nframes 2");
    const std::vector<ui::WidgetInfo> widgets = ui::listWidgets(world());
    int bars = 0;
    for (auto bar = widgets.begin(); bar != widgets.end(); ++bar) {
        if (!bar->fill) continue;
        ++bars;
        EXPECT_FLOAT_EQ(*bar->fill, 0.2f) << bar->name;
        const ui::PixelRect filled{bar->rect.x, bar->rect.y, bar->rect.w * *bar->fill, bar->rect.h};
        for (auto above = bar + 1; above != widgets.end(); ++above) {
            const ui::PixelRect both = filled.within(above->rect);
            if (above->object->get<ui::Image>() && !above->object->isWithin(*bar->object) && both.w > kSlack &&
                both.h > kSlack)
                ADD_FAILURE() << GetParam().width << "x" << GetParam().height << ": " << above->name << " hides "
                              << both.w << " of the " << filled.w << " px of " << bar->name << "'s first step";
        }
    }
    EXPECT_EQ(bars, 4);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreen, testing::ValuesIn(kSizes), [](const testing::TestParamInfo<Size>& shape) {
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
});

} // namespace
} // namespace brontar
