#include "content/services/Placeholders.h"

#include "content/services/Orders.h"
#include "content/widgets/Widgets.h"

namespace brontar::services {
namespace {

using namespace widgets;

/// Three fit side by side in portrait.
constexpr Vec2 kStripSize{240, kAdStripHeight};
/// A medium rectangle keeps its shape, so that it is not taken for a banner out of its place, and is small enough to
/// leave the words and keys beside its corner in sight.
constexpr Vec2 kRectangleSize{220, 184};
constexpr float kNoticeSeconds = 3;

/// Counts an ad down in real time, and then shows that it is over.
class AdCountdown : public Component {
public:
    Ref<ui::Text> seconds;
    Ref<ui::Image> ring;
    Ref<Object> finished;

    void onWake() override { endsAt_ = clock().realTime() + StandInLooks::kCountdownSeconds; }
    void onFrame() override {
        const float left = endsAt_ - clock().realTime();
        seconds->text = left > 0 ? toText(int(std::ceil(left))) : "";
        ring->setFill(1 - left / StandInLooks::kCountdownSeconds);
        finished->setActive(left <= 0);
    }

private:
    float endsAt_ = 0;
};

/// Destroys its object after a while, also when the game is paused.
class Passing : public Component {
public:
    void onStart() override { run(pass()); }

private:
    Routine pass() {
        co_await waitRealSeconds(kNoticeSeconds);
        object().destroy();
    }
};

void dressCard(Object& root, AdFormat format, Orientation orientation, const Action& close) {
    const bool video = format == AdFormat::Rewarded;
    const char* kind = video ? "REWARDED VIDEO" : format == AdFormat::AppOpen ? "WELCOME BACK" : "SHORT BREAK";
    const Tone tone = video ? kPurpleTone : kBlueTone;
    // An ad made for a tall screen is tall.
    const Vec2 size = orientation == Orientation::Portrait ? Vec2{500, 640} : Vec2{620, 520};
    const float textWidth = size.x - 100;

    Object& canvas = screen(root, "AdCanvas", kAdCardOrder);
    backdrop(canvas, "Backdrop", kWhite).shape = {0, kSlateTone.dark, kInk};
    Object& body = card(canvas, "AdCard", centred(size, {0, -14}), kSlateTone);
    ribbon(body, "AdKind", at(kTop, {0, 34}, {420, 76}), kind, tone);
    label(body, "AdMark", at(kTop, {0, -62}, {textWidth + 20, 60}), "PLACEHOLDER AD", textWidth > 500 ? 46 : 40,
          kCentre, kGoldText);
    paragraph(body, "AdNote", at(kTop, {0, -122}, {textWidth, 70}),
              video ? "A video would play here. Closing it at once may still pay its reward."
                    : "An advert would show here. Close it whenever you like.");

    // Whatever height the card has to spare goes above and below the timer.
    Object& timer = group(body, "Timer", at(kTop, {0, -210 - (size.y - 520) / 2}, {160, 160}));
    auto& countdown = timer.add<AdCountdown>();
    countdown.ring = dial(timer, "AdProgress", stretch(), tone, 0);
    countdown.seconds = label(timer, "AdSeconds", stretch(24), toText(StandInLooks::kCountdownSeconds), 84);
    countdown.finished = popIn(hiddenGroup(timer, "AdFinished"));
    icon(*countdown.finished, "Tick", stretch(36), Icon::Tick).color = kGoodText;

    button(body, "AdClose", at(kBottom, {0, 36}, {300, 84}), kBlueTone, Icon::Close, "CLOSE", close);
}

Vec2 anchorOf(AdPosition position) {
    constexpr Vec2 kAnchors[]{kTopLeft, kTop, kTopRight, kBottomLeft, kBottom, kBottomRight};
    return kAnchors[std::size_t(position)];
}

void dressStrip(Object& root, AdView::Layout layout) {
    Place place =
        at(anchorOf(layout.position), {0, 0}, layout.format == AdFormat::MediumRectangle ? kRectangleSize : kStripSize);
    if (layout.adaptive) {
        place.anchorMin.x = place.size.x = place.offset.x = 0;
        place.anchorMax.x = 1;
    }
    ui::Image& strip = patch(screen(root, "StripCanvas", kStripOrder), "AdStrip", place, kInk.withAlpha(0.6f), 6);
    ui::Text& text = label(strip, "AdStripText", stretch(0), "placeholder ad", kSmallestText, kCentre, kSoftText);
    text.style.outlineWidth = text.style.shadowDrop = 0;
}

void dressConsentForm(Object& root, const Action& accept) {
    const Window form =
        window(screen(root, "ConsentCanvas", kConsentOrder), "ConsentPanel", "YOUR PRIVACY", {640, 430}, kTealTone);
    form.root.setActive(true);
    icon(form.body, "Shield", at(kTopLeft, {36, -92}, {150, 150}), Icon::Shield);
    paragraph(
        form.body, "Message", at(kTopRight, {-36, -66}, {400, 210}),
        "Brontar needs your consent before it shows ads. In this version they are placeholders, and nothing about "
        "you is sent anywhere.",
        27, kMidLeft);
    button(form.body, "ConsentAccept", at(kBottom, {0, 36}, {320, 88}), kGreenTone, Icon::Tick, "I AGREE", accept);
}

void dressNotice(Object& root, const std::string& text) {
    root.add<Passing>();
    // At the top, where the banner never is, and above the titles of the windows that open links.
    Object& note = popIn(patch(screen(root, "NoticeCanvas", kStripOrder), "ServiceNotice",
                               at(kTop, {0, -10}, {640, 68}), kInk.withAlpha(0.92f), 20));
    paragraph(note, "Message", stretch(18, 6, 18, 6), text, kSmallestText);
}

} // namespace

StandInLooks placeholderLooks() { return {dressCard, dressStrip, dressConsentForm, dressNotice}; }

} // namespace brontar::services
