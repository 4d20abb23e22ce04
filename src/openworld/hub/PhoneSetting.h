// The character's phone: its dial pad and screens, vehicle deliveries, and teleports.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

class Camera;

class PhoneSetting : public Component {
public:
    static inline Ref<PhoneSetting> instance;
    /// Places in `home`. The first screen is followed by its apps; the screens that they open come last.
    static constexpr std::size_t kFirstApp = 1, kLastApp = 6, kFirstAppScreen = 8, kCameraScreen = 24;

    std::string dialpadtxt;
    Ref<ui::Text> displayText;
    Ref<Object> dialpad, calling, callbtn, phone, Homebtn;
    std::vector<Ref<Object>> home;
    Ref<ui::RawImage> displayImage;
    Ref<Camera> cameraToDisplay;
    Ref<Object> player;
    /// The open phone, and the button that opens it.
    Ref<Object> phoneset, btnmobile;
    Ref<Object> ferriswheelpos, trainpos, Home, policestation, AirPortPos, MarketPos, ArmyPos, DockYardPos,
        PetrolPumpPos;
    Ref<Object> VehicleEnterbtn;
    /// A delivered vehicle takes its rotation and, on foot, its position.
    Ref<Object> destcar;
    /// Where the driven car is about to be moved.
    Ref<Object> TargetPoint1;

    void inputdial(const std::string& digit);
    void UpdateDisplay();
    void RemoveDigit();
    void homefun();
    void EnableObject(Ref<Object> screen);
    void Cameraview();

    /// Delivers the parked vehicle of that resource path, beside anyone or anything that stands on the spot.
    void carchange(const std::string& path);
    /// Moves whatever the player controls; a car a second later.
    void GoToLocation(Ref<Object> target);
    void RCCControlActive();

    // These move only the character.
    void FerrisWheel() { sendCharacterTo(*ferriswheelpos); }
    void Train() { sendCharacterTo(*trainpos); }
    void HomeF() { sendCharacterTo(*Home); }
    void Policestation() { sendCharacterTo(*policestation); }
    void PetrolPump() { sendCharacterTo(*PetrolPumpPos); }
    void DockYard() { sendCharacterTo(*DockYardPos); }
    void Market() { sendCharacterTo(*MarketPos); }
    void ArmyBase() { sendCharacterTo(*ArmyPos); }
    void AirPort() { sendCharacterTo(*AirPortPos); }

    // Apps that do nothing.
    void Musiccall(int) {}
    void jumpcallls() {}
    void Dancecall(int) {}
    void clothchange(int) {}
    void capschange(const std::string&) {}
    void Glasseschange(const std::string&) {}
    void Bagchange(const std::string&) {}
    void chainchange(int) {}

    void onWake() override { instance = this; }
    void onEnable() override;

private:
    Vec3 deliveryPoint() const;
    void sendCharacterTo(const Object& place);
    void putAway();
};

} // namespace brontar
