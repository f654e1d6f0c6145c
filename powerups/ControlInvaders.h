#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Vector3.h"
#include "powerups/ControlMoveInvader.h"

#include <string>
#include <utility>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace SpaceInvader {

// How hard a drone is: its shots, how fast its follow speed changes, how
// fast its move target runs along the path, and its waits (min, max s).
struct ValuesModeDifficult {
    int limitShots = 4;
    float speedInterpolate = 1.5f;
    float speedFollower = 15;
    std::pair<float, float> rangeTimeBetweenFire{5, 10};
    std::pair<float, float> timeBetweenChangeDirection{5, 8};

    // "Easy", "Medium" or "Hard"; anything else plays as "Easy".
    static ValuesModeDifficult ForMode(const std::string& mode);
};

// Carries an object along a path: its distance grows by speed × frame time
// × speedTotal (a negative speed runs it back); the path is a segment here.
class PathFollower : public engine::Behaviour {
public:
    float speed = 1;
    float speedTotal = 1;
    float distanceTravelled = 0;
    engine::Vector3 pathStart{-1.5f, 1.6f, 6}, pathEnd{1.5f, 1.6f, 6};

protected:
    void Update() override;
};

// One drone slot of the swarm.
struct Invader {
    engine::GameObject* templateObject = nullptr;
    engine::Handle<engine::GameObject> principalObject;
    engine::Transform* targetMove = nullptr;
    PathFollower* scriptFollower = nullptr;
    engine::Handle<ControlMoveInvader> scriptInvader;

    bool Holds() const { return principalObject.get() != nullptr; }
};

// The drone swarm of the drone-swarm attack: up to three drones in front
// of the player, filled in the order central, left, right. Its scene-wide
// instance is cleared by every scene change.
class ControlInvaders : public engine::Behaviour {
public:
    static inline ControlInvaders* s_instance = nullptr;
    static ControlInvaders* GetInstance() { return s_instance; }

    Invader central, left, right;
    ValuesModeDifficult valuesModeDifficult;
    engine::Vector3 objectInitialPoint{0, 1.6f, 12};
    // The player's head: the main camera, taken on the first frame that has one.
    engine::Transform* targetLook = nullptr;
    // Developer triggers, served once each when set.
    bool destroyAll = false, pauseAll = false, pause = true, invoque = false;
    int countTemp = 1;
    std::string modeTemp = "Easy";

    void AddInvader(const std::string& mode);
    // Difficulty by drone number (1 Easy, 2 Medium, 3 Hard), for scene bindings.
    void AddInvaderAuto();
    void InvoqueInvaderAuto(int countInvader);
    void InvoqueInvaderAutoDiff(int n);
    void InvoqueInvader(int countInvader, const std::string& mode);
    void SelectInvader(int countInvader, const ValuesModeDifficult& values);
    void CreateInvader(Invader& slot, const ValuesModeDifficult& values);
    int GetInvadersCount() const;
    void DestroyAllInvaders();
    void DestroyInvader(Invader& slot);
    void PauseAll(bool pause);
    void PauseInvader(Invader& slot, bool pause);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace SpaceInvader

namespace orvex {
using SpaceInvader::ControlInvaders;
}  // namespace orvex
