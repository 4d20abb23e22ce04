// Gets the character into the parked vehicle in reach, or onto a ride. It sits on a trigger that moves with him.
#pragma once

#include "platform/scene/Component.h"

namespace brontar {

class CarInteractionScripts : public Component {
public:
    static inline Ref<CarInteractionScripts> instance;

    Ref<Object> RealTrainSystem, TrainDoorBtn, TrainOpenDoor;
    Ref<Object> FarrisDoorBtn, FarrisPlayer, FarrisCam, FarrisExitBtn;
    /// The name of the vehicle last entered.
    std::string carTag;
    /// Its drivable copy.
    Ref<Object> Car;

    /// The enter button: an ad, and then the entry.
    void CarEnterFunc();
    void btnvideoReward() {}
    Routine WatchDelay();
    /// Fades out, and two seconds later swaps the character for a drivable copy where the parked vehicle stood. In a
    /// mission a helicopter or a vehicle without a name gives the mission car.
    void OnDoorButtonClick();
    void FarrisWheelFunc();
    void TrainEnterFunc();

    void onWake() override { instance = this; }
    void onStart() override;
    void onDisable() override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerLeave(const Contact& contact) override;

private:
    /// `noted` is where the parked vehicle stood at the press.
    Routine handOver(Ref<Object> parked, Pose noted);
    /// False if there is no template of that name.
    bool swapForCopy(Object& parked, Pose at);
    void takeTheWheel(Object& copy);
    Routine boardFerrisWheel();
    Routine boardTrain(Ref<Object> standingTrain);
};

} // namespace brontar
