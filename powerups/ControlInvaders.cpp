/*
 * Fills, pauses and clears the three drone slots and moves the path followers their drones chase.
 * A request turns a mode name into values, picks slots by drone number, and creates a drone in
 * each picked slot that is free, copying the values and targets into it. From then on the drone
 * flies and shoots by itself. A slot counts as taken while its object handle resolves, so dropping
 * the handle is what makes room for another drone.
 */
#include "powerups/ControlInvaders.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "powerups/ControlMoveInvader.h"

#include <cmath>

namespace SpaceInvader {

// The values stand in field order: shots, speed easing, follower speed, seconds between shots,
// seconds between turns. A "Hard" drone thus has 8 shots and waits 2 to 3 s before each.
ValuesModeDifficult ValuesModeDifficult::ForMode(const std::string& mode)
{
    if (mode == "Medium") return {6, 2, 20, {3, 8}, {3, 8}};
    if (mode == "Hard") return {8, 5, 30, {2, 3}, {2, 6}};
    return {4, 1.5f, 15, {5, 10}, {5, 8}};
}

void PathFollower::Update()
{
    const float length = (pathEnd - pathStart).magnitude();
    // A path of no length would divide by zero below.
    if (length <= 0) return;
    distanceTravelled += speed * engine::Time::deltaTime() * speedTotal;
    // Back and forth along the segment.
    float d = std::fmod(std::abs(distanceTravelled), 2 * length);
    // On the default path, 3 long, a distance of 4 folds back to 6 - 4 = 2, which puts x at -1.5 +
    // 2 = 0.5. A negative distance counts by its size.
    if (d > length) d = 2 * length - d;
    transform()->SetPosition(pathStart + (pathEnd - pathStart) * (d / length));
}

void ControlInvaders::Awake()
{
    // One swarm a scene: a second one removes itself, not the object it sits on.
    if (s_instance && s_instance != this) {
        engine::Object::Destroy(this);
        return;
    }
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
    for (Invader* slot : {&central, &left, &right})
        if (!slot->scriptFollower && slot->targetMove)
            slot->scriptFollower = slot->targetMove->gameObject()->GetComponent<PathFollower>();
}

void ControlInvaders::Update()
{
    if (!targetLook) {
        if (engine::Camera* camera = engine::Camera::main()) targetLook = camera->transform();
        // The triggers below wait until a camera is found, so a drone they create gets a look
        // target.
        return;
    }
    // Clearing comes ahead of creating, so both triggers set in one frame replace the swarm.
    if (destroyAll) {
        destroyAll = false;
        DestroyAllInvaders();
    }
    if (pauseAll) {
        pauseAll = false;
        PauseAll(pause);
    }
    if (invoque) {
        invoque = false;
        InvoqueInvader(countTemp, modeTemp);
    }
}

void ControlInvaders::AddInvaderAuto() { InvoqueInvaderAutoDiff(GetInvadersCount() + 1); }

void ControlInvaders::InvoqueInvaderAutoDiff(int n)
{
    if (n == 1)
        InvoqueInvader(1, "Easy");
    else if (n == 2)
        InvoqueInvader(2, "Medium");
    else if (n == 3)
        InvoqueInvader(3, "Hard");
}

void ControlInvaders::InvoqueInvaderAuto(int countInvader)
{
    // From a lone central drone to a wanted three, d is 2: number 2 fills the left slot, then
    // number 3 finds only the right one free. A d of zero, below zero or above 3 does nothing.
    const int d = countInvader - GetInvadersCount();
    if (d == 1)
        InvoqueInvaderAutoDiff(countInvader);
    else if (d == 2) {
        InvoqueInvaderAutoDiff(countInvader - 1);
        InvoqueInvaderAutoDiff(countInvader);
    } else if (d == 3) {
        for (int n = 1; n <= 3; ++n) InvoqueInvaderAutoDiff(n);
    }
}

void ControlInvaders::AddInvader(const std::string& mode) { InvoqueInvader(GetInvadersCount() + 1, mode); }

void ControlInvaders::InvoqueInvader(int countInvader, const std::string& mode)
{
    // Drones already in flight keep their own copies of the earlier values.
    valuesModeDifficult = ValuesModeDifficult::ForMode(mode);
    SelectInvader(countInvader, valuesModeDifficult);
}

void ControlInvaders::SelectInvader(int countInvader, const ValuesModeDifficult& values)
{
    switch (countInvader) {
    case 1: CreateInvader(central, values); break;
    case 2:
        // Beside a central drone the second takes the left; with the centre empty, a pair flanks
        // it.
        if (central.Holds())
            CreateInvader(left, values);
        else {
            CreateInvader(left, values);
            CreateInvader(right, values);
        }
        break;
    case 3:
        CreateInvader(central, values);
        CreateInvader(left, values);
        CreateInvader(right, values);
        break;
    default: break;  // a fourth drone has no slot
    }
}

void ControlInvaders::CreateInvader(Invader& slot, const ValuesModeDifficult& values)
{
    // SelectInvader may name taken slots; their drones stay and only the gaps are filled.
    if (slot.Holds()) return;
    engine::GameObject* drone =
        slot.templateObject ? engine::Object::Instantiate(slot.templateObject) : engine::GameObject::Create("Invader");
    drone->transform()->SetPosition(objectInitialPoint);
    drone->transform()->SetRotation(engine::Quaternion::identity);
    auto* invader = drone->GetComponent<ControlMoveInvader>();
    if (!invader) invader = drone->AddComponent<ControlMoveInvader>();
    slot.principalObject = engine::Handle<engine::GameObject>(drone);
    slot.scriptInvader = engine::Handle<ControlMoveInvader>(invader);
    invader->targetMovement = slot.targetMove;
    invader->targetLook = targetLook;
    invader->activeAnimationIntro = true;
    invader->limitShots = values.limitShots;
    invader->speedInterpolate = values.speedInterpolate;
    invader->rangeTimeBetweenFire = values.rangeTimeBetweenFire;
    invader->timeBetweenChangeDirection = values.timeBetweenChangeDirection;
    invader->scriptFollower = slot.scriptFollower;
    // This also restores a positive speed, since a drone flips the sign at each turn.
    if (slot.scriptFollower) slot.scriptFollower->speed = values.speedFollower;
}

int ControlInvaders::GetInvadersCount() const
{
    int count = 0;
    for (const Invader* slot : {&central, &left, &right})
        if (slot->Holds()) ++count;
    return count;
}

void ControlInvaders::DestroyAllInvaders()
{
    for (Invader* slot : {&central, &left, &right}) DestroyInvader(*slot);
}

void ControlInvaders::DestroyInvader(Invader& slot)
{
    if (!slot.Holds()) return;
    // The slot is free at once; the old drone finishes dissolving by itself.
    if (ControlMoveInvader* drone = slot.scriptInvader.get(); drone && drone->Shown()) drone->StartDestruction();
    slot.principalObject = {};
    slot.scriptInvader = {};
}

void ControlInvaders::PauseAll(bool pause)
{
    for (Invader* slot : {&central, &left, &right}) PauseInvader(*slot, pause);
}

void ControlInvaders::PauseInvader(Invader& slot, bool pause)
{
    ControlMoveInvader* drone = slot.scriptInvader.get();
    // A dissolving drone is no longer Shown, so a pause given then does not hold it up.
    if (!drone || !drone->Shown()) return;
    drone->speedTotal = pause ? 0 : 1;
    if (slot.scriptFollower) slot.scriptFollower->speedTotal = pause ? 0 : 1;
}

}  // namespace SpaceInvader

ENGINE_COMPONENT(SpaceInvader::ControlInvaders);
ENGINE_COMPONENT(SpaceInvader::PathFollower);
