// Runs the levels of the two car missions: puts the car on a course, puts it back after a mishap, and keeps the count.
#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace brontar {

/// The values of `MainControllerOpenWorld::mode_num`.
enum MissionMode { kRampMission, kParkingMission };

struct LevelsData {
    std::string name;
    /// The course.
    Ref<Object> Level;
    Ref<Object> StartPoint, EndPoint;
    Ref<Object> CheckPointParent;
    /// The pickups, in the order they are met. A pickup once taken stays taken for the rest of the visit.
    std::vector<Ref<Object>> CheckPoints;
};

class LevelManager : public Component {
public:
    static inline Ref<LevelManager> instance;

    std::vector<LevelsData> RampLevels, ParkingLevels;
    std::vector<Ref<Object>> Confettie;

    Ref<Object> Car;
    /// Where a failed attempt begins again.
    Vec3 car_position = kZero;
    Quat car_rotation = kNoRotation;
    int levelindex = 0;
    /// The list of the current mode.
    const std::vector<LevelsData>* levels = &RampLevels;

    /// Over all runs of the game. The lists repeat for ever.
    int completedCount(int modeindex) const;
    /// The level that this mode plays next, or is playing.
    const LevelsData& levelDue(int modeindex) const;
    /// The one last started, until it is taken down; otherwise null.
    const LevelsData* standingLevel() const { return standing_; }

    void Start_Level(Object& car, int modeindex);
    void Complete_Level(int modeindex);
    void Reset_Car();
    void respawnAt(Pose pose);

    void onWake() override { instance = this; }

private:
    const std::vector<LevelsData>& listOf(int modeindex) const;
    void report(int modeindex, const char* what) const;
    void takeDown();
    void showConfetti(bool on) const;
    Routine celebrate();
    void countCompletion();

    const LevelsData* standing_ = nullptr;
    std::optional<RoutineId> completion_;
    int completedMode_ = kRampMission;
};

} // namespace brontar
