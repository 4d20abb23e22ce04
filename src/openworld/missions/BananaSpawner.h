// Lays a row of bananas in front of a player who has stood still for a while. Metres and scaled seconds.
#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Declarations.h"

#include <optional>

namespace brontar {

class Body;
class MainControllerOpenWorld;

class BananaSpawner : public Component {
public:
    Template bananaPrefab;
    /// In the pool, and in a row.
    int numberOfBananas = 5;
    /// How far ahead the row lies, and half its width.
    float spawnDistance = 2, horizontalSpread = 1.5f;
    float stillDuration = 10;
    /// Lays them at the player's height instead of the ground's.
    bool usePlayerY = false;
    float playerYOffset = 0, groundYOffset = 0.05f;
    LayerMask groundLayer = kAllLayers;
    /// The height that the ground is looked for from.
    float groundCheckHeight = 50;
    float bananaHeight = 0.3f;
    /// Below this speed the player counts as still.
    float velocityThreshold = 0.1f;
    float checkInterval = 0.2f, playerFindInterval = 1;

    bool showDebugLogs = true, showGUITimer = true;
    /// Optional. It shows while `showGUITimer` is set.
    struct DebugPanel {
        Ref<Object> root;
        std::array<Ref<ui::Text>, 4> rows;
        Ref<ui::Image> bar;
    } debugPanel;

    std::vector<Ref<Object>> pool, activebananas;

    void ForceSpawnBananas();
    void ResetTimer();

    void onStart() override;
    void onFrame() override;

private:
    void giveUp(const std::string& why);
    void fillPool();
    Ref<Object> takeFromPool() const;
    void returnAllToPool();

    Routine followPlayer();
    Routine findPlayer();
    Routine watchPlayer();
    void checkSpeed();

    void layRow();
    Vec3 rowForward() const;
    std::optional<Vec3> groundBelow(Vec3 point) const;
    std::optional<Vec3> freeGroundNear(Vec3 candidate) const;
    bool isFree(Vec3 point) const;
    void layBanana(Vec3 ground, int number);

    Ref<MainControllerOpenWorld> mainController;
    Ref<Object> playerTransform;
    Ref<Body> playerRigidbody;
    std::string controllerType, debugStatus = "Initializing...";
    float stillTimer = 0, lastSpeed = 0;
    bool isStill = false, hasSpawned = false, isSearchingForPlayer = true;
    int spawnAttempts = 0;
    Vec3 rightDir = kRight;
    /// The ground under the row being laid.
    std::vector<Vec3> usedPoints_;
};

} // namespace brontar
