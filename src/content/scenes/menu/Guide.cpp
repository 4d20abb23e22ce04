// A short guide for new players: two slides of story, what unlocks what, and then pages to leaf through.
#include "ADstuff/screens/RewardedVideoCaller.h"
#include "content/scenes/menu/Parts.h"
#include "content/widgets/Branding.h"
#include "frame/Mainmenu.h"

namespace brontar::menu {
namespace {

using namespace widgets;

struct Line {
    Icon picture;
    std::string words;
};

// The slide is built hidden. The caller hands it to the Mainmenu, which holds both slides and the
// pages.
Object& addSlide(Object& body, std::string name, Mode mode, std::string words) {
    Object& slide = hiddenGroup(body, std::move(name));
    addIllustration(slide, at(kMidLeft, {50, -10}, {340, 340}), mode);
    paragraph(slide, "Words", at(kMidRight, {-50, 10}, {440, 260}), std::move(words), 40);
    addWaitingDots(slide, at(kBottomRight, {-232, 90}, {76, 24}));
    return slide;
}

/// Its lines lie on a sheet that covers any page below, with room for buttons at the foot.
Object& addPage(Object& body, std::string name, const std::vector<Line>& lines) {
    Object& page = card(body, std::move(name), stretch(20, 56, 20, 20), kSlateTone);
    page.setActive(false);
    // Rows are 70 high with gaps of 8 and start at 22, so four lines end at 22 + 4 * 70 + 3 * 8 =
    // 326. The foot buttons start at 350, and a fifth line would run into them. An empty list
    // leaves a bare sheet for the caller to fill.
    for (int index = 0; const Line& line : lines) {
        Object& row = plate(page, "Line", gridCell(index++, 1, {820, 70}, {0, 8}, 22));
        icon(row, "Picture", at(kMidLeft, {12, 0}, {56, 56}), line.picture);
        paragraph(row, "Words", stretch(84, 2, 12, 2), line.words, 26, kMidLeft);
    }
    return page;
}

// The number of columns equals the number of buttons, so they share one row: one button takes (0,
// 1), and a pair takes (0, 2) and (1, 2).
Place footPlace(int column, int columns) { return gridCell(column, columns, {260, 80}, {20, 0}, 350); }

// The numbers in the words come from Menu's own constants, so the page follows when a limit there
// changes. Its two buttons leave through different methods of the guide.
void addUnlockPage(Mainmenu& guide, Object& body) {
    Object& page = addPage(
        body, "unlockPanel",
        {{Icon::Run, "Giant Run is open from the start."},
         {Icon::Building, toText(Menu::kPressesForCitySmash) + " videos open City Smash."},
         {Icon::Map, toText(Menu::kVideosForMonsterMap) + " videos, or " + toText(Menu::kCityLevelsForMonsterMap) +
                         " city levels, open the Monster Map."},
         {Icon::Globe, "Level " + toText(Menu::kRunnerLevelForOpenWorld) + " of Giant Run opens the open world."}});
    guide.unlockPanel = page;
    button(page, "GuideSkip", footPlace(0, 2), kBlueTone, Icon::Skip, "SKIP",
           action<&Mainmenu::SkipUnlockPanel>(guide));
    button(page, "GuideNext", footPlace(1, 2), kGreenTone, Icon::Tick, "GOT IT",
           action<&Mainmenu::UnlockEverything>(guide));
}

// The contents page has no lines of its own, just a grid of two by two buttons and a strip below
// it for trying out a video. It opens the three pages that addTopics makes.
void addContents(Mainmenu& guide, Object& body) {
    Object& page = addPage(body, "mainMenuPanel", {});
    guide.mainMenuPanel = page;
    const auto cell = [](int index) { return gridCell(index, 2, {390, 110}, {28, 26}, 36); };
    button(page, "GuideModes", cell(0), kBlueTone, Icon::Grid, "MODES", action<&Mainmenu::GoModeSelect>(guide));
    button(page, "GuideLevels", cell(1), kBlueTone, Icon::Flag, "LEVELS", action<&Mainmenu::GoLevelSelect>(guide));
    button(page, "GuideControls", cell(2), kBlueTone, Icon::Hand, "CONTROLS", action<&Mainmenu::OpenSettings>(guide));
    // The same scene name that the first panel's MONSTERS button opens, so a renamed scene has to
    // be changed in both places.
    button(page, "GuideMonsters", cell(3), kOrangeTone, Icon::Monster, "MONSTERS",
           action<&Mainmenu::LoadLevel>(guide, "Brontar_GamePlay"));

    // The grid above ends at 36 + 2 * 110 + 26 = 282, which leaves 30 free. The width is that of
    // the two columns with their gap, 2 * 390 + 28 = 808.
    Object& practice = plate(page, "Practice", gridCell(0, 1, {808, 110}, {0, 0}, 312));
    // The caller sits on the strip itself and must exist before the button, whose action is bound
    // to it.
    auto& caller = practice.add<RewardedVideoCaller>();
    paragraph(practice, "Words", at(kMidLeft, {20, 0}, {340, 90}),
              "Purple buttons play a video. Try one, just for fun:", 24, kMidLeft);
    // The caller gets this counter to write to, and the button's label takes its amount from the
    // caller's kReward, so the promise follows the constant.
    caller.Rewardtext = counter(practice, "Rewardtext", at(kMidRight, {-240, 0}, {170, 56}), Icon::Trophy);
    button(practice, "GuideVideo", at(kMidRight, {-20, 0}, {200, 76}), kPurpleTone, Icon::Video,
           "+" + toText(RewardedVideoCaller::kReward), action<&RewardedVideoCaller::showvideo>(caller));
}

// One page of lines with a single button at the foot. The way back is passed in, because the
// settings page leaves by another method than the rest.
Object& addTopic(Object& body, std::string name, Action back, const std::vector<Line>& lines) {
    Object& page = addPage(body, std::move(name), lines);
    button(page, "GuideBack", footPlace(0, 1), kBlueTone, Icon::Back, "BACK", std::move(back));
    return page;
}

void addTopics(Mainmenu& guide, Object& body) {
    // Two pages share this action. addTopic takes it by value, so each gets a copy and this one
    // stays usable.
    const Action back = action<&Mainmenu::Back>(guide);
    guide.modeSelectPanel = addTopic(body, "modeSelectPanel", back,
                                     {{Icon::Run, "Giant Run: change your size to beat the rival to the finish."},
                                      {Icon::Building, "City Smash: reach every target before your health runs out."},
                                      {Icon::Map, "Monster Map: finish the tasks, then face the army."},
                                      {Icon::Globe, "Open World: drive, fly, and find the monster's portal."}});
    guide.levelSelectPanel = addTopic(body, "levelSelectPanel", back,
                                      {{Icon::Trophy, "Win a level to open the next."},
                                       {Icon::Video, "In City Smash a video also opens the next level."},
                                       {Icon::Star, "Map levels have three difficulties, each worth a star."},
                                       {Icon::Coin, "Smashing pays for new monsters and upgrades."}});
    // Opened by OpenSettings from the contents, so it closes through CloseSettings, the other half
    // of that pair, and not through Back.
    guide.settingsPanel = addTopic(body, "settingsPanel", action<&Mainmenu::CloseSettings>(guide),
                                   {{Icon::Hand, "Steer with the stick under your left thumb."},
                                    {Icon::Fist, "Attack with the buttons under your right."},
                                    {Icon::Swap, "In Giant Run the slider makes you grow and shrink."},
                                    {Icon::Info, "On a desktop: the mouse is a finger, and W A S D move the stick."}});
}

} // namespace

// Builds the window with its slides and pages, and returns what a button must do to open it.
// Everything is made at once and kept hidden, and the guide holds references to the parts it
// switches.
Actions addGuide(Object& canvas) {
    const Window shown = window(canvas, "GuideWindow", "HOW TO PLAY", {920, 530}, kBlueTone);
    // Outside the window, so that it starts at the first opening and closing the window does not cut its slides short.
    auto& guide = hiddenGroup(canvas, "Guide").add<Mainmenu>();
    // The slides and pages are handed over while the guide's group is still hidden, so it has all
    // of them by the time the returned actions wake it.
    guide.splash1 =
        addSlide(shown.body, "splash1", Mode::Runner, "Deep under the city, something huge has woken up...");
    guide.splash2 =
        addSlide(shown.body, "splash2", Mode::CitySmash, "...and that something is YOU. Go and make a mess!");
    addUnlockPage(guide, shown.body);
    addContents(guide, shown.body);
    addTopics(guide, shown.body);
    closeButton(shown);
    // Both are needed: the window holds the slides and pages, while the guide that runs them hangs
    // on a group of its own, which showing the window would not wake.
    return {show(shown.root), show(guide.object())};
}

} // namespace brontar::menu
