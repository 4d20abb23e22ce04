#include "content/services/SceneAds.h"

#include "ADstuff/MobileQualityManager.h"
#include "ADstuff/promotion/AdIcon_Shower.h"
#include "ADstuff/promotion/FullScreen_IntersController.h"
#include "ADstuff/screens/AdPanels.h"
#include "ADstuff/screens/SceneHooks.h"
#include "content/services/Orders.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"

namespace brontar::services {

using namespace widgets;

namespace {

/// Makes its raw image as large as its parent allows without distorting the picture.
class FitPicture : public Component {
public:
    void onAfterFrame() override {
        // Looked up anew after each frame, so a texture that arrives late or a parent that changes
        // size is followed. Until there is a texture the placement stays as it was.
        const TexturePtr& picture = object().get<ui::RawImage>()->texture;
        if (!picture) return;
        const Vec2 size{picture->width(), picture->height()};
        // The smaller of the two ratios wins, so neither side overflows. An 800 x 400 picture in a
        // 1000 x 600 parent has ratios 1.25 and 1.5 and becomes 1000 x 500.
        const Vec2 room = ui::placementOf(*object().parent()).size / size;
        object().get<ui::Rect>()->setPlace(centred(size * std::min(room.x, room.y)));
    }
};

/// The caller puts the component that fills it on the same object.
Object& addPromotedPicture(Parent parent, std::string name, const Place& place, float cornerRadius) {
    Object& picture = group(parent, std::move(name), place);
    picture.add<ui::RawImage>().cornerRadius = cornerRadius;
    return picture;
}

void addAdBadge(Object& picture) {
    label(patch(picture, "AdBadge", at(kBottomLeft, {4, 4}, {44, 26}), kYellowTone.dark, 8), "Label", stretch(), "AD",
          18);
}

} // namespace

void addGameplayAds(Scene& scene) { scene.create("GameplayAds").add<Gameplayprefab>(); }

Object& addQualityManager(Scene& scene) { return scene.create("QualityManager").add<MobileQualityManager>().object(); }

void addRectangleAd(Object& panel) {
    Object& promoted = addPromotedIcon(panel, at(kTopLeft, {28, -40}, {132, 132}));
    // The icon starts switched off and is handed to the component on the panel through Adicon;
    // nothing here switches it on.
    promoted.setActive(false);
    panel.add<AdsFBNativeADs>().Adicon = promoted;
}

Object& addPromotedIcon(Parent parent, const Place& place) {
    Object& picture = addPromotedPicture(parent, "PromotedIcon", place, 22);
    auto& shower = picture.add<AdIcon_Shower>();
    makeButton(picture, action<&AdIcon_Shower::on_Icon_Click>(shower));
    addAdBadge(picture);
    roundButton(picture, "cross", at(kTopRight, {22, 22}, {56, 56}), kSlateTone, Icon::Close,
                action<&AdIcon_Shower::OnCrossbtn>(shower));
    return picture;
}

RateUs& addRateUs(Scene& scene) {
    constexpr int kStars = 5;
    Object& canvas = screen(scene, "RateUsCanvas", kRateUsOrder);
    // Sits on the canvas and not on the panel, so that it stays awake while RateUs_Panel is off.
    auto& rateUs = canvas.add<RateUs>();
    const Window panel = window(canvas, "RateUs_Panel", "RATE BRONTAR", {640, 450});
    rateUs.RateUs_Panel = panel.root;
    closeButton(panel).object().name = "RateClose";
    icon(panel.body, "Monster", at(kTop, {0, -56}, {160, 160}), Icon::Monster);
    label(panel.body, "Question", at(kTop, {0, -222}, {560, 50}), "Having a smashing time? Tap a star!", 32);

    for (int i = 0; i < kStars; ++i) {
        Object& socket = group(panel.body, "RateStar" + toText(i + 1), gridCell(i, kStars, {100, 100}, {10, 0}, 296));
        // One star is made per socket and pushed in order, so stars[i] lies in the socket whose
        // button passes i. The object names count from 1, the index from 0.
        rateUs.stars.push_back(stars(socket, "Socket", centred({100, 100}), 1).front());
        makeButton(socket, action<&RateUs::RateUsStart>(rateUs, i));
    }
    return rateUs;
}

void buildHouseInterstitial(Scene& scene) {
    using Controller = FullScreen_IntersController;
    Object& canvas = screen(scene, "HouseAdCanvas", kHouseAdOrder);
    backdrop(canvas, "Backdrop", kInk);
    // FitPicture measures the parent, so the picture gets a frame of its own, which keeps a margin
    // of 40 to the canvas.
    Object& picture = addPromotedPicture(group(canvas, "Frame", stretch(40)), "HouseAd", stretch(), 24);
    picture.add<FitPicture>();
    auto& controller = picture.add<Controller>();
    makeButton(picture, action<&Controller::on_ClickAdButton>(controller));
    addAdBadge(picture);
    // Beside the picture, not below it: there is a way out even when the picture has hidden itself.
    roundButton(canvas, "AdClose", at(kTopRight, {-20, -20}, {76, 76}), kRedTone, Icon::Close,
                action<&Controller::on_CloseButton>(controller));
}

} // namespace brontar::services
