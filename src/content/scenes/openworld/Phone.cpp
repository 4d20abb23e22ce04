/*
 * Builds the phone: a first screen of apps, and pages that take the player to places, deliver
 * vehicles, dial, show a live picture and count smashed levels. First screen, app tiles and pages
 * share one list, `phone.home`, and are told apart by index. The body has to come first, since it
 * sizes that list and makes the glass that the pages hang in; the apps come last, since their
 * buttons point at finished pages. Opening the phone hides its button on the HUD, and closing it
 * brings that back.
 */
#include "content/scenes/openworld/Phone.h"

#include "content/art/Portraits.h"
#include "content/scenes/openworld/Layout.h"
#include "content/scenes/openworld/VehicleTemplates.h"
#include "content/widgets/Widgets.h"
#include "openworld/hub/MobileCamFollow.h"
#include "openworld/hub/PhoneSetting.h"
#include "openworld/hub/SmallComponents.h"
#include "openworld/missions/BananaSpawner.h"
#include "openworld/vehicles/CarNames.h"
#include "platform/render/Camera.h"

namespace brontar::openworld {
namespace {

using namespace widgets;

/// Where the phone puts down a vehicle for him on foot: off to one side of him as the camera sees him, facing the way
/// it looks, where a tank or a helicopter clears him. It is his right, unless a row of bananas that his rest has laid
/// lies nearer that side, as it may once the view has turned.
class DeliverySpot : public Component {
public:
    // 5 m ahead and 5 m aside put the spot about 7 m from him.
    static constexpr float kAside = 5, kAhead = 5, kAboveFeet = 1;

    // Runs after the frame's movement and sets the pose in the world afresh, since as his child
    // the spot would otherwise turn with him and not with the view.
    void onAfterFrame() override {
        const auto camera = Camera::main(world());
        const Vec3 view = camera ? flat(camera->object().forward()) : kZero;
        // The component has to sit on a direct child of the hero.
        Object& hero = *object().parent();
        // With no camera, or one that looks straight up or down, nothing is left of the view on
        // the flat, and normalizing it would give no direction. His own then serves.
        const Vec3 ahead = length(view) > 0.01f ? normalized(view) : hero.forward();
        // For a view to the north, +z, this gives +x, the east, and so his right.
        const Vec3 right = normalized(cross(kUp, ahead));
        const Vec3 middle = hero.position() + ahead * kAhead + kUp * kAboveFeet;
        const Vec3 spot = clearOfBananas(middle + right * kAside, middle - right * kAside);
        object().setPose({spot, facing(ahead)});
    }

private:
    // Picks the spot whose nearest banana is farther off. With one 2 m from the first and none
    // within 9 m of the second, the second wins.
    Vec3 clearOfBananas(Vec3 first, Vec3 second) {
        // Finding it walks the whole world, which is too dear for every frame.
        if (!bananas_ || !bananas_->object().active()) bananas_ = world().first<BananaSpawner>();
        if (!bananas_) return first;
        const auto nearest = [&](Vec3 spot) {
            // With no active banana both spots keep this value, and the tie goes to the first.
            float least = std::numeric_limits<float>::max();
            for (const auto& banana : bananas_->activebananas)
                if (banana && banana->active()) least = std::min(least, distance(flat(banana->position()), flat(spot)));
            return least;
        };
        // Strictly greater, so that equal distances leave the spot on his right and it does not
        // flicker between the sides.
        return nearest(second) > nearest(first) ? second : first;
    }

    // Kept between frames, and looked up again once it is gone or switched off.
    Ref<BananaSpawner> bananas_;
};

using Phone = PhoneSetting;
using Spot = layout::Place;

// Three tiles and two gaps take 420 of the 428 that the glass is wide, so a larger tile or a
// fourth column would not fit.
constexpr Vec2 kBodySize{460, 660}, kTile{136, 132}, kTileGap{6, 8};
constexpr float kTitleHeight = 62;
constexpr Color kWallpaperTop = rgb(0x3B2C86), kWallpaperBottom = rgb(0x1F7FC4);

/// The screens that are in use, and those beyond them up to the camera's, which are free for more apps.
enum AppScreen : std::size_t { kPlaces = Phone::kFirstAppScreen, kCars, kArmy, kDial, kCalling, kProgress };

Object& addWallpaper(Object& glass, const char* name) {
    ui::Image& paper = shape(glass, name, stretch(), {.radius = 24, .top = kWallpaperTop, .bottom = kWallpaperBottom});
    // Keeps touches from reaching the tiles of a screen that lies underneath.
    paper.blocksTouches = true;
    return paper.object();
}

// Needs `addBody` to have run: the page becomes a sibling of the first screen, and `at` throws if
// the list has no such index.
Object& addScreen(Phone& phone, std::size_t index, const char* name, const char* title) {
    Object& page = addWallpaper(*phone.home[0]->parent(), name);
    label(page, "Title", at(kTop, {0, -12}, {340, 42}), title);
    page.setActive(false);
    phone.home.at(index) = page;
    return page;
}

// With `Icon::None` the space above the caption stays free, which the catalogue fills with a
// picture.
Object& addTile(Object& page, const char* name, const ui::Place& place, Tone tone, Icon which, const char* caption,
                Actions onClick) {
    Object& tile = card(page, name, place, tone);
    if (which != Icon::None) icon(tile, "Icon", at(kTop, {0, -14}, {70, 70}), which);
    label(tile, "Caption", at(kBottom, {0, 12}, {kTile.x - 8, 32}), caption, kSmallestText);
    makeButton(tile, std::move(onClick));
    return tile;
}

// Three to a row, from just under the title. Nine tiles reach down to 494 of the glass's 550, so a
// page has no room for a fourth row.
ui::Place cell(int index, float top = kTitleHeight + 20) { return gridCell(index, 3, kTile, kTileGap, top); }

/// Each also takes the vehicle along, if he is in one.
void addPlaces(Handles& handles, Phone& phone) {
    Object& page = addScreen(phone, kPlaces, "Places", "TAKE ME TO");
    Object& arrivals = handles.scene.create("Arrivals");
    // `point` is the phone's own field. It is filled before the tile is made, because the tile's
    // action takes the object that it refers to.
    const auto add = [&](Spot place, Ref<Object>& point, Icon which, const char* caption, Action teleport) {
        point = arrivals.create(caption).setPose(layout::arrival(place));
        // The value of the place is also its cell: the train, 1, is in the middle of the top row,
        // and the petrol pump, 8, is the last of the third. A reordered `Place` moves the tiles
        // too.
        addTile(page, caption, cell(int(place)), kTealTone, which, caption,
                {std::move(teleport), action<&Phone::GoToLocation>(phone, *point)});
    };
    add(Spot::FerrisWheel, phone.ferriswheelpos, Icon::FerrisWheel, "Big wheel", action<&Phone::FerrisWheel>(phone));
    add(Spot::Train, phone.trainpos, Icon::Train, "Train", action<&Phone::Train>(phone));
    add(Spot::Home, phone.Home, Icon::Home, "My house", action<&Phone::HomeF>(phone));
    add(Spot::PoliceStation, phone.policestation, Icon::Police, "Police", action<&Phone::Policestation>(phone));
    add(Spot::Airport, phone.AirPortPos, Icon::Plane, "Airport", action<&Phone::AirPort>(phone));
    add(Spot::Market, phone.MarketPos, Icon::Cart, "Market", action<&Phone::Market>(phone));
    add(Spot::ArmyBase, phone.ArmyPos, Icon::Tank, "Army base", action<&Phone::ArmyBase>(phone));
    add(Spot::Dockyard, phone.DockYardPos, Icon::Boat, "Dockyard", action<&Phone::DockYard>(phone));
    add(Spot::PetrolPump, phone.PetrolPumpPos, Icon::Fuel, "Petrol", action<&Phone::PetrolPump>(phone));
}

struct Listing {
    const char *vehicle, *caption;
};

void addCatalogue(Phone& phone, Object& page, Tone tone, const Actions& close,
                  std::initializer_list<Listing> listings) {
    Object& studios = page.scene().create(page.name + "Studios");
    // The studios are kept apart from the page and start switched off, so that no portraits are
    // drawn while nobody looks at them.
    studios.setActive(false);
    page.add<ON_Enable_Disable_Off>().AI_Obj = studios;
    for (const auto& [vehicle, caption] : listings) {
        // The count of studios so far is the index of this tile: 0 for the first, 1 once that has
        // its studio. So the tile has to be made before its own studio, and nothing else may be
        // put under `studios`.
        Object& tile = addTile(page, vehicle, cell(studios.childCount()), tone, Icon::None, caption,
                               Actions(action<&Phone::carchange>(phone, parkedPath(vehicle))).add(close));
        picture(tile, "Picture", at(kTop, {0, -9}, {96, 78}), art::addPortraitStudio(studios, vehicleArt(vehicle)), 12);
    }
}

// The first of each pair is a key, from which the parked vehicle's path and its art are found, and
// must match those; the second is only shown. At most nine fit on a page.
void addDeliveries(Phone& phone, const Actions& close) {
    addCatalogue(phone, addScreen(phone, kCars, "Cars", "ORDER A CAR"), kBlueTone, close,
                 {{"RedCar", "Racer"},
                  {"BlueCar02", "Saloon"},
                  {"YellowCar", "4 x 4"},
                  {"WhiteCar", "Cruiser"},
                  {"GreenCar", "Hatch"},
                  {"BlackCar", "Muscle"},
                  {"PolicCar01", "Patrol"}});
    addCatalogue(phone, addScreen(phone, kArmy, "Army", "CALL THE ARMY"), kOrangeTone, close,
                 {{"Tank01", "Tank"}, {"Tank02", "Crusher"}, {"Heli01", "Gunship"}, {"Heli02", "Rescue"}});
}

void addDialPad(Phone& phone) {
    constexpr Vec2 kKey{104, kSmallestControl};
    constexpr float kKeysTop = 128;
    Object& page = addScreen(phone, kDial, "dialpad", "DIAL");
    phone.dialpad = page;
    phone.displayText =
        label(plate(page, "Display", at(kTop, {0, -kTitleHeight}, {330, 54})), "displayText", stretch(8), "", 34);
    int index = 0;
    // The order of the characters is that of the keys, row by row. The twelve fill four rows and
    // leave `index` at 12.
    for (const char key : std::string_view("123456789*0#")) {
        const std::string digit(1, key);
        button(page, "Key" + digit, gridCell(index++, 3, kKey, kTileGap, kKeysTop), kSlateTone, Icon::None, digit,
               action<&Phone::inputdial>(phone, digit));
    }
    // Cell 14, the right end of the fifth row. The call button takes 13, in the middle, and 12
    // stays empty.
    button(page, "Erase", gridCell(index + 2, 3, kKey, kTileGap, kKeysTop), kRedTone, Icon::Back, "",
           action<&Phone::RemoveDigit>(phone));

    // Made before the call button, whose action shows it, and after the dial page, so that it lies
    // on top of that.
    Object& calling = addScreen(phone, kCalling, "calling", "CALLING");
    phone.calling = calling;
    calling.add<Disable_Me>(5.0f);
    pulse(icon(calling, "Icon", centred({150, 150}, {0, 60}), Icon::Phone), 0.1f);
    paragraph(calling, "Note", centred({320, 90}, {0, -80}), "Nobody picks up. They must have seen the monster.");
    phone.callbtn = button(page, "callbtn", gridCell(index + 1, 3, kKey, kTileGap, kKeysTop), kGreenTone, Icon::Phone,
                           "", show(calling))
                        .object();
    // Hidden at first, and handed to the phone, since there is no number to call yet.
    phone.callbtn->setActive(false);
}

// The zeros are only what the page starts with; the label and the bar are handed to
// `openWorldStat`, which has the say over them.
void addProgress(Phone& phone) {
    Object& page = addScreen(phone, kProgress, "Progress", "CITY SMASH");
    icon(page, "Icon", centred({170, 170}, {0, 100}), Icon::Monster);
    label(page, "Caption", centred({320, 40}, {0, -20}), "Levels smashed", 26, kCentre, kSoftText);
    auto& stat = page.add<openWorldStat>();
    stat.lvlCompleted1 = label(page, "lvlCompleted1", centred({200, 70}, {0, -76}), "0", 60, kCentre, kGoldText);
    stat.lvlProgressBar1 = bar(page, "lvlProgressBar1", centred({300, 36}, {0, -146}), kGreenTone, 0);
}

/// It looks back at whatever the player controls.
void addSelfieCamera(Handles& handles, Phone& phone) {
    Object& page = addScreen(phone, Phone::kCameraScreen, "Selfie", "SAY CHEESE");
    // In front of him and a little to the right, turned to look back. The angle is 180 degrees
    // plus 14, as 0.9 m aside over 3.6 m ahead is a slope of 14 degrees, so that he is in the
    // middle of the picture.
    Object& lens = handles.hub.TrafficMid->create("PhoneCamera", {0.9f, 2, 3.6f}).setLocalEuler({12, 194, 0});
    lens.setActive(false);
    Camera& camera = lens.add<Camera>();
    // The same size as the image that shows it, so that the picture is not stretched. The two must
    // change together.
    camera.target = Texture::target(340, 460);
    // This draws the world a second time, so it sees half as far and does without shadows.
    camera.farClip = kReach / 2;
    // Copied once, here, so the car's camera must already exist with its layers set.
    camera.layers = handles.hub.CarCamera->get<Camera>()->layers;
    camera.shadows = false;
    lens.add<MobileCamFollow>().target = handles.hub.TrafficMid;
    page.add<ON_Enable_Disable_Off>().AI_Obj = lens;
    phone.cameraToDisplay = camera;
    phone.displayImage = ui::create(page, "displayImage", at(kTop, {0, -kTitleHeight}, {340, 460})).add<ui::RawImage>();
    phone.displayImage->texture = camera.target;
    phone.displayImage->cornerRadius = 18;
}

void addApps(Phone& phone) {
    constexpr float kAppsTop = 210;
    Object& first = *phone.home[0];
    // One counter gives each tile both its index in `phone.home` and its cell. Six tiles and the
    // emblem take seven entries from `Phone::kFirstApp` on, which must end before
    // `Phone::kFirstAppScreen`, or they would overwrite pages.
    std::size_t app = Phone::kFirstApp;
    const auto add = [&](const char* name, Tone tone, Icon which, const char* caption, Action open) {
        const ui::Place place = cell(int(app - Phone::kFirstApp), kAppsTop);
        phone.home[app++] = addTile(first, name, place, tone, which, caption, std::move(open));
    };
    // Looks the page up at once, so every page named below has to be there already.
    const auto opens = [&](AppScreen page) { return action<&Phone::EnableObject>(phone, *phone.home[page]); };
    add("PlacesApp", kTealTone, Icon::Map, "Places", opens(kPlaces));
    add("CarsApp", kBlueTone, Icon::Car, "Cars", opens(kCars));
    add("ArmyApp", kOrangeTone, Icon::Helicopter, "Army", opens(kArmy));
    add("DialApp", kGreenTone, Icon::Phone, "Dial", opens(kDial));
    add("CameraApp", kPurpleTone, Icon::Camera, "Camera", action<&Phone::Cameraview>(phone));
    add("ProgressApp", kYellowTone, Icon::Trophy, "Progress", opens(kProgress));
    phone.home[app] = icon(first, "Emblem", at(kTop, {0, -36}, {140, 140}), Icon::Monster).object();
}

void addBody(Phone& phone, const Actions& close) {
    Object& canvas = phone.object();
    backdrop(canvas, "Backdrop", kInk.withAlpha(0.3f));
    Object& body = shape(canvas, "phone", at(kMidRight, {-120, 0}, kBodySize),
                         {.radius = 40,
                          .top = rgb(0x30364F),
                          .bottom = kInk,
                          .outlineWidth = 4,
                          .outline = kSlateTone.light,
                          .shadowBlur = 18})
                       .object();
    phone.phone = popIn(body);
    // Long enough for the camera's screen, the last index. The entries start empty and are filled
    // by the functions that follow.
    phone.home.resize(Phone::kCameraScreen + 1);
    phone.home[0] = addWallpaper(group(body, "Glass", stretch(16, 18, 16, 92)), "FirstScreen");
    phone.Homebtn = roundButton(body, "Homebtn", at(kBottom, {0, 14}, Vec2(kSmallestControl)), kSlateTone, Icon::Grid,
                                action<&Phone::homefun>(phone))
                        .object();
    roundButton(body, "ClosePhone", at(kTopRight, {92, -76}, {76, 76}), kRedTone, Icon::Close, close);
}

/// On the very first visit a hand points at the phone's button, until that is first pressed.
Object& addHint(Handles& handles) {
    // As a child of the phone's button, the hint disappears with it whenever the phone is open.
    Object& hint = hiddenGroup(*handles.hub.PhonePick, "PhoneHint");
    pulse(icon(hint, "Hand", centred({64, 64}, {-62, -34}), Icon::Hand), 0.15f).setLocalEuler({0, 0, -60});
    label(hint, "Caption", centred({260, 36}, {-232, -30}), "Order any vehicle!", 24, kMidRight, kGoldText);
    hint.add<Disable_Me>(20.0f);
    handles.hub.mbl_hands.emplace_back(hint);
    return hint;
}

} // namespace

void addPhone(Handles& handles) {
    MainControllerOpenWorld& hub = handles.hub;
    Object& canvas = screen(handles.scene, "phoneset", kWindowOrder - 1);
    // Switched off while it is filled, so that nothing in it wakes before its references are set.
    canvas.setActive(false);
    Phone& phone = canvas.add<Phone>();
    hub.phoneSetting = phone;
    phone.phoneset = canvas;
    phone.player = hub.OnFootPlayer;
    phone.btnmobile = hub.PhonePick;
    phone.VehicleEnterbtn = hub.CarEnterBtn;
    Object& delivery = hub.OnFootPlayer->create("Delivery");
    delivery.setSiblingIndex(0);
    delivery.add<DeliverySpot>();

    // The reverse of what the button does at the end: without the second action the phone could
    // not be opened again.
    const Actions close{hide(canvas), show(*hub.PhonePick)};
    addBody(phone, close);
    addPlaces(handles, phone);
    addDeliveries(phone, close);
    addDialPad(phone);
    addProgress(phone);
    addSelfieCamera(handles, phone);
    addApps(phone);
    // Fills the gaps left by indices that no app uses, so that the list holds no empty reference
    // when the phone goes through it.
    for (Ref<Object>& page : phone.home)
        if (!page) page = hiddenGroup(canvas, "FreeScreen");
    // The phone goes back to its first screen before it is shown, so that the page last used does
    // not appear for a moment.
    hub.PhonePick->get<ui::Button>()->onClick = {action<&Phone::homefun>(phone), show(canvas), hide(addHint(handles)),
                                                 hide(*hub.PhonePick)};
}

} // namespace brontar::openworld
