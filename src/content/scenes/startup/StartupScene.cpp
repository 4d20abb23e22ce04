/*
 * Puts the startup scene together and builds its splash canvas. The splash component is added
 * first, then each part is made and stored in one of its fields, and the buttons call back into
 * it. The slides and the privacy window start hidden for the component to bring up, while the
 * loading bar fills by itself from the moment it is built.
 */
#include "content/scenes/startup/StartupScene.h"

#include "ADstuff/StartImagecontroller.h"
#include "content/services/SceneAds.h"
#include "content/widgets/Branding.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tweens.h"
#include "platform/scene/Scenes.h"

namespace brontar::startup {
namespace {

using namespace widgets;
using Splash = StartImagecontroller;

// The night view's camera takes the same 14 seconds for its approach, so the two values should
// change together.
constexpr float kTimelineSeconds = 14;
constexpr float kFadeSeconds = 0.4f;

/// The triggers fade a veil: out to show the slide, in to hide it again.
GraphPtr veilGraph() {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->state("Veiled", Clip().value("alpha", {{0, 0}}));
    graph->state("Shown", Clip(kFadeSeconds).value("alpha", {{0, 0}, {kFadeSeconds, 1}}));
    // A fade in that arrives while the slide is already hidden leads back to the same state, and
    // alpha stays at 0.
    graph->transition("Veiled", "Veiled").on(Splash::kFadeIn);
    graph->transition("Veiled", "Shown").on(Splash::kFadeOut);
    // The Veiled clip holds a single key and has no ramp of its own. The slide's fading away comes
    // from blending the two states over these 0.4 seconds.
    graph->transition("Shown", "Veiled").on(Splash::kFadeIn).fade(kFadeSeconds);
    return graph;
}

/// The slides lie on top of each other, so the latest one shown is the one seen.
Object& addSlide(Object& column, std::string name, Tone tone, Icon picture, std::string heading, std::string words) {
    Object& slide = card(column, std::move(name), centred({540, 150}, {0, -50}), tone);
    icon(slide, "Picture", at(kMidLeft, {22, 0}, {104, 104}), picture);
    label(slide, "Heading", at(kTopRight, {-20, -20}, {380, 46}), std::move(heading), 36, kMidLeft, kGoldText);
    paragraph(slide, "Words", at(kBottomRight, {-20, 18}, {380, 66}), std::move(words), 24, kMidLeft);

    auto& veil = slide.add<ui::CanvasGroup>();
    // Hides the slide until the animator first drives alpha, so that it can't flash up at full
    // strength when it is switched on.
    veil.alpha = 0;
    slide.add<Animator>(veilGraph()).drive("alpha", [&veil](float alpha) { veil.alpha = alpha; });
    slide.setActive(false);
    return slide;
}

Object& addLoader(Object& column) {
    Object& loader = group(column, "AddLoder", at(kBottom, {0, 60}, {540, 100}));
    label(loader, "Loading", at(kTop, {-34, 0}, {170, 44}), "LOADING", 32);
    addWaitingDots(loader, at(kTop, {96, -12}, {76, 24}));
    ui::Image& level = bar(loader, "SplashProgress", at(kBottom, {0, 6}, {540, 40}), kGreenTone, 0);
    // The level is the moving part of the bar; the outline belongs on the frame, which is its
    // parent.
    level.object().parent()->get<ui::Image>()->shape.outline = kSoftText;
    const auto fill = [&level](float share) { level.setFill(share); };
    // The bar shows time and not real loading progress: it is half full after 7 seconds, whatever
    // has been loaded by then.
    loader.world().use<Tweens>().value(loader, 0, 1, kTimelineSeconds, fill).ease(Ease::Linear);
    return loader;
}

Object& addAdNote(Object& canvas) {
    Object& note = plate(canvas, "NativeBan", at(kTopRight, {-24, -24}, {290, 44}));
    label(note, "Note", stretch(12, 0, 12, 0), "Free to play, with ads", kSmallestText, kCentre, kSoftText);
    return note;
}

Object& addPrivacyPanel(Object& canvas, Splash& splash) {
    const Window privacy = window(canvas, "PrivacyObj", "WELCOME", {680, 340}, kTealTone);
    paragraph(privacy.body, "Message", at(kTop, {0, -64}, {580, 120}), "By playing you agree to our privacy policy.",
              32);
    // The two keys are 290 wide and stand 156 to either side of the middle, which leaves 22
    // between them.
    button(privacy.body, "ReadPolicy", at(kBottom, {-156, 36}, {290, 84}), kBlueTone, Icon::Shield, "READ",
           action<&Splash::On_PrivacyButton>(splash));
    button(privacy.body, "Agree", at(kBottom, {156, 36}, {290, 84}), kGreenTone, Icon::Tick, "AGREE",
           action<&Splash::On_AgreeButton>(splash));
    return privacy.root;
}

void addSplash(Scene& scene) {
    Object& canvas = screen(scene, "Splash");
    canvas.tag = Splash::kTag;
    auto& splash = canvas.add<Splash>();

    Place lowerPart = wholeScreen();
    // The shade covers the lower 60% of the screen and runs from clear to 60% ink, so the words
    // stand out while the view above stays untouched.
    lowerPart.anchorMax.y = 0.6f;
    shape(canvas, "Dusk", lowerPart, {0, kInk.withAlpha(0), kInk.withAlpha(0.6f)});
    Object& column = addTitleColumn(canvas);
    // All three slides share one place in the column and start switched off.
    splash.startimage = addSlide(column, "startimage", kRedTone, Icon::Building, "WRECK THE CITY",
                                 "Punch, stomp and burn your way through every block.");
    splash.rend1 = addSlide(column, "rend1", kTealTone, Icon::Monster, "SEVEN MONSTERS",
                            "Unlock them all, and make each one mightier.");
    splash.rend2 = addSlide(column, "rend2", kPurpleTone, Icon::Helicopter, "FOUR WAYS TO PLAY",
                            "Race, rampage, win stars, or roam the open world.");
    splash.AddLoder = addLoader(column);
    splash.NativeBan = addAdNote(canvas);
    // Calls the same handler as the READ key of the privacy window, so a change to that handler
    // affects both.
    button(canvas, "SplashPrivacy", at(kBottomRight, {-24, 28}, {220, kSmallestControl}), kSlateTone, Icon::Shield,
           "PRIVACY", action<&Splash::On_PrivacyButton>(splash));
    splash.PrivacyObj = addPrivacyPanel(canvas, splash);
}

} // namespace

void buildStartupScene(Scene& scene) {
    // The device rules must come before the ads, and the services, which set time going, before the splash can stop it.
    services::addQualityManager(scene);
    addLastingServices(scene);
    addNightView(scene);
    addSplash(scene);
}

} // namespace brontar::startup
