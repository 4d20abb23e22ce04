// The hub of the open world: it knows what the player is doing, and holds the scene's characters, cameras and panels
// for everyone else. Its operations are grouped by subject, each group in a source file of its own.
#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

namespace brontar {

namespace kit {
class Car;
class Tank;
} // namespace kit
class LevelManager;
class PhoneSetting;
class SoundSource;
class ZoneTrigger;

class MainControllerOpenWorld : public Component {
public:
    /// Real seconds from the start of a fade to the swap that it hides.
    static constexpr float kHandOverSeconds = 2;

    static inline Ref<MainControllerOpenWorld> instance;
    /// In a car or tank; in a helicopter.
    static inline bool &incar = perRun<bool>(false), &inheli = perRun<bool>(false);
    static inline bool& inMission = perRun<bool>(false);
    /// Standing in a mission's start zone.
    static inline bool& mission_trigger = perRun<bool>(false);
    /// The mission on offer or under way: 0 ramp, 1 parking.
    static inline int& mode_num = perRun<int>(0);
    /// Mission offers that the timer has shown.
    static inline int& mode_count = perRun<int>(0);
    /// The player has already left the opening plane by the button.
    static inline bool& can_AutoJump = perRun<bool>(false);
    static inline bool& BrontarMode = perRun<bool>(false);

    // The city and the player on foot.
    Ref<Object> City, OnFootPlayer, PlayerCamera;
    /// Traffic and pedestrians are placed around it. It hangs below whatever the player controls.
    Ref<Object> TrafficMid;
    Ref<Object> Map;
    Ref<ui::RawImage> minimap;
    Ref<SoundSource> audioSource;
    SoundClip BlastSound, CoinSound;
    /// Hints for the very first visit.
    std::vector<Ref<Object>> mbl_hands;
    Ref<PhoneSetting> phoneSetting;
    /// The phone's button.
    Ref<Object> PhonePick;
    /// Each hides itself.
    Ref<Object> Fade, Fade2, Fade3;

    // Vehicles.
    Ref<Object> CarCamera, CarCanvas, HeliCamera, HeliCanvas, CarEnterBtn, CarExitBtn;
    /// The parked vehicle last in reach, and the one that stands in when there is none.
    Ref<Object> triggeredCar, triggeredCar2;
    /// The driven car or tank.
    Ref<kit::Car> carControl;
    /// A tank that the scene itself hands to the player, if any.
    Ref<kit::Tank> tankControl;
    /// The flown helicopter.
    Ref<Object> heliModel;
    Ref<ui::Slider> heliSlider;
    Ref<ui::Stick> heliJoy;
    Ref<ui::Text> CarSpeedText;
    Ref<Object> carArrow;
    bool IsShooting = false;
    /// The player is on the way into or out of a vehicle.
    bool handingOver = false;
    /// Keeps `handingOver` set for as long as it lives. Getting out and a mission's way in can overlap, and the flag
    /// clears only when the last of them ends.
    class HandOverHold {
    public:
        explicit HandOverHold(MainControllerOpenWorld& hub);
        ~HandOverHold();
        HandOverHold(const HandOverHold&) = delete;
        HandOverHold& operator=(const HandOverHold&) = delete;

    private:
        Ref<MainControllerOpenWorld> hub_;
    };

    // The opening sky-dive.
    Ref<Object> StartCam, StartPlane, jumpBtn, EveryoneOffUi, WindSound, parachuite;
    /// The first shows while falling, the rest after the landing.
    std::vector<Ref<Object>> UiDuringFly;

    // The monster mode.
    Ref<Object> BrontorMode, PortalTimeLine, PortalReturnPos, MonsterRepelledUi, LoadingAssets, Clouds;

    // Missions, the safe zone and the player's foes.
    Ref<Object> Missions, MissionAbort, LoadingAssets2, CompletePanel, HomeLocation, Banana_Effect, BrontarCube;
    Ref<LevelManager> levelManager;
    Ref<ZoneTrigger> ZoneController;
    Ref<Object> Enemy_Spawner, policeaispawner;
    Ref<ui::Text> zone_timer, Remaining_en, Kill_Count, Inst_Count;
    int remain_en_count = 100, enemykillcount = 0;

    // Offers.
    /// The mission offer, then the vehicle offer.
    std::vector<Ref<Object>> AdPanels;
    /// Seconds between offers, and since the last.
    float Target_AdTime = 120, AdTimer = 0;
    /// The panel that comes next.
    int count = 0;

    // Pause, death and leaving.
    Ref<Object> PausePanel, wastedPanel, loading, LoadingP_Native;
    Ref<ui::Image> loading_slider;
    Ref<ui::Text> loadingtext2;
    /// The death camera: the share of the way that it rises and turns in a second, and its last view in degrees.
    float moveSpeed = 2, rotationSpeed = 2;
    Vec3 targetRotation{90, 0, 0};
    bool ChangePos = false;

    void onWake() override;
    void onStart() override;
    void onFrame() override;

    /// The driven or flown vehicle, or else the character.
    Object& controlled() const;
    void centreTrafficOn(Object& object);
    /// Closing one restarts the offer timer.
    void closeOffers();

    void DeadPerson();
    void DailoguePause();
    void Resume_btn();
    void Restart();
    void Btn_Restart();
    void Btn_Main();
    Routine HomeWithDelay();
    Routine ResumeAfterLoading();
    void AdCall();
    void Delay();
    void Ai_Death();
    void on_pointslogic(int currentpoints);
    void BlastSoundFunc();
    void CoinSoundFunc();
    void Auto_behindCam_on();
    void Auto_behindCam_off();

    // Vehicles: HubVehicles.cpp.
    /// The fade of a hand-over. It ends at the moment for the swap.
    Routine fadeOut();
    void CarOutFunc();
    /// At once: the parked vehicle takes the driven one's place, and the character stands beside it.
    void leaveVehicle();
    void ShootBoolFire() { IsShooting = true; }
    void ShootBoolOff() { IsShooting = false; }
    void ShootWeapon();
    void ShootRocket();
    void SpawnCars();
    void SpawnHeliTabk();
    void Call_Car(Ref<Object> car) { run(WaitForCar(std::move(car))); }
    Routine WaitForCar(Ref<Object> car);

    // The opening jump: HubSkyDive.cpp.
    void JumpFromPlane();
    void autoJumpFromPlane();

    // The return from the monster mode: HubMonsterMode.cpp.
    void BackToOpenWorld();
    Routine OpenWorldWithDelay();

    // Car missions: HubMissions.cpp.
    void Start_Mission();
    void OnDoorButtonClick2();
    void Mission_buttons(bool flag);
    void DeclineMission();
    void Abort_Mission();
    void Btn_Next();

private:
    /// False when an offer that is still open has used up the frame.
    bool runOfferTimer();
    void showNextOffer();
    void liftDeathCamera();
    Routine countToFull();
    Routine leaveFor(std::string scene);
    Routine getOut();
    void offerVehicle(std::string_view name);

    int handOversUnderWay_ = 0;
};

} // namespace brontar
