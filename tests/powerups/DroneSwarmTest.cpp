/*
 * Runs the drone swarm in a small simulated scene: drones enter, aim, fire a set number of
 * missiles and leave, and missiles hit either an orb or the head. The fixture builds a head, a
 * swarm with a move target per slot and a missile template, and a test then adds drones and steps
 * the engine by a fixed frame. A missile reaching the head reports through the play's manager to
 * the fake driver, whose counter the tests read. Pausing, the developer triggers and the particle
 * helpers are covered at the end.
 */
#include "PowerupFakes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "powerups/ControlInvaders.h"
#include "powerups/ControlMoveInvader.h"
#include "powerups/ControlSpeedParticle.h"
#include "powerups/MissileMoveInvader.h"
#include "powerups/PowerupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SpaceInvader;
using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 0.02;

// Turns seconds into whole frames. The added 0.5 rounds to the nearest frame: 0.02f is slightly
// less than 0.02, so plain truncation would run zero frames for it instead of one.
void Seconds(float s) { engine::Runtime::StepFrames(static_cast<int>(s / kFrame + 0.5), kFrame); }

// Makes a trigger sphere that a missile recognises by its tag. The optional body is kinematic, so
// it takes part in trigger events without being pushed or falling.
GameObject* Sphere(const std::string& name, Vector3 at, float radius, const std::string& tag, bool body)
{
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetTag(tag);
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    if (body) go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return go;
}

class DroneSwarmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        // The play's manager, holding the driver a missile reaching the head reports to.
        GameObject::Create("manager")->AddComponent<orvex::PowerupManager>()->Init(&driver, nullptr, nullptr, nullptr,
                                                                                   nullptr);
        head = Sphere("head", {0, 1.6f, 0}, 0.15f, "Head", true);
        swarm = GameObject::Create("swarm")->AddComponent<ControlInvaders>();
        // Given directly so that the swarm does not have to look for a camera; one test clears it
        // again to check that search.
        swarm->targetLook = head->transform();
        // Each slot's move target hovers where a drone arrives after its entry.
        float x = 0;
        // The three targets stand half a unit apart in x, at 0, 0.5 and 1, so the drones do not
        // share one spot.
        for (Invader* slot : {&swarm->central, &swarm->left, &swarm->right}) {
            slot->targetMove = GameObject::Create("move target")->transform();
            slot->targetMove->SetPosition(swarm->objectInitialPoint + Vector3(x, 1, 1.5f));
            x += 0.5f;
        }
        // A missile: a small sphere on a moving body, its head detector on a child.
        missileTemplate = GameObject::CreateTemplate("missile");
        missileTemplate->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        missileTemplate->GetComponent<engine::SphereCollider>()->SetRadius(0.05f);
        // This body is not kinematic, because the missile is driven by force.
        missileTemplate->AddComponent<engine::Rigidbody>();
        missileTemplate->AddComponent<MissileMoveInvader>();
        GameObject* detector = GameObject::CreateChild(missileTemplate, "detector");
        detector->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        detector->GetComponent<engine::SphereCollider>()->SetRadius(0.05f);
        detector->AddComponent<MissilleDetectHead>();
    }
    void TearDown() override { engine::ResetEngine(); }
    // A slot's drone with a body to shake and swell and a muzzle.
    ControlMoveInvader* Arm(Invader& slot)
    {
        ControlMoveInvader* drone = slot.scriptInvader.get();
        GameObject* body = GameObject::CreateChild(drone->gameObject(), "body");
        drone->childObject = body->transform();
        drone->launcher = GameObject::CreateChild(drone->gameObject(), "launcher")->transform();
        drone->missileTemplate = missileTemplate;
        return drone;
    }
    MissileMoveInvader* Missile(Vector3 at)
    {
        GameObject* m = engine::Object::Instantiate(missileTemplate, at, engine::Quaternion::identity);
        // The copy is switched on by hand, and its target, force and limit are set before the next
        // step moves it.
        m->SetActive(true);
        auto* move = m->GetComponent<MissileMoveInvader>();
        move->target = head->transform();
        move->force = 800;
        move->limit = 6;
        return move;
    }

    powerupstest::FakeDriver driver;
    GameObject* head = nullptr;
    GameObject* missileTemplate = nullptr;
    ControlInvaders* swarm = nullptr;
};

TEST_F(DroneSwarmTest, EachDroneFiresItsShotsThenDissolvesAndGoes)
{
    swarm->AddInvader("Easy");
    swarm->AddInvader("Hard");
    ControlMoveInvader* easy = Arm(swarm->central);
    ControlMoveInvader* hard = Arm(swarm->left);
    // Drones remove themselves, so the handles tell whether the raw pointers may still be used.
    engine::Handle<ControlMoveInvader> easyHandle(easy), hardHandle(hard);
    // Hard waits 2-3 s a cycle, Easy 5-10 s; each cycle also aims 2 s.
    Seconds(40);
    // Hard fires 8 shots at up to 3 + 2 s each, so it is done by 40 s at the latest. The null
    // check comes first because the drone may already be gone. Easy needs at most 4 × 12 = 48 s,
    // well inside the 100 s in total.
    ASSERT_TRUE(hardHandle.get() == nullptr || hard->destruction);
    Seconds(60);
    EXPECT_EQ(hardHandle.get(), nullptr) << "gone after its dissolve";
    EXPECT_EQ(easyHandle.get(), nullptr);
    EXPECT_EQ(swarm->GetInvadersCount(), 0) << "a removed drone frees its slot";
}

TEST_F(DroneSwarmTest, ADroneCountsItsShotsToItsLimit)
{
    for (const auto& [mode, shots] : {std::pair<const char*, int>{"Easy", 4}, {"Medium", 6}, {"Hard", 8}}) {
        // The previous mode's drone is cleared and given time to go, so that the new one lands in
        // the central slot again.
        swarm->DestroyAllInvaders();
        Seconds(5);
        swarm->AddInvader(mode);
        ControlMoveInvader* drone = Arm(swarm->central);
        int fired = 0;
        // The cap of 8000 frames is 160 s, enough for the slowest mode, and keeps a drone that
        // never finishes from hanging the test. The loop stops in the frame that sets removed,
        // while the drone can still be read.
        for (int i = 0; i < 8000 && !drone->removed; ++i) {
            engine::Runtime::Step(kFrame);
            fired = drone->missilesFired;
        }
        EXPECT_TRUE(drone->removed) << mode;
        EXPECT_EQ(fired, shots) << mode;
        EXPECT_EQ(drone->sounds.back(), "End") << mode;
    }
}

TEST_F(DroneSwarmTest, PauseFreezesTheDronesMovementAndShakeAndResumeReleasesThem)
{
    engine::Transform* target = swarm->central.targetMove;
    swarm->AddInvader("Hard");
    ControlMoveInvader* drone = Arm(swarm->central);
    Seconds(3.5f);  // past the entry and into the first aim
    // Makes sure the drone is already busy; pausing one that has nothing to do would prove little.
    ASSERT_TRUE(drone->activeCrazy || drone->activeShot || drone->missilesFired > 0);
    swarm->PauseAll(true);
    const Vector3 at = drone->transform()->position();
    const Vector3 bodyAt = drone->childObject->localPosition();
    const float shake = drone->timeToMoveCrazy;
    Seconds(1);
    // Exact equality is intended, as a paused drone must not drift at all. The shake's own timer
    // has to stand still too, or the shake would jump on resume.
    EXPECT_EQ(drone->transform()->position(), at);
    EXPECT_EQ(drone->childObject->localPosition(), bodyAt);
    EXPECT_EQ(drone->timeToMoveCrazy, shake);
    swarm->PauseAll(false);
    // A drone hovering at its target has no reason to move, so the target is shifted by 2 units to
    // make the resumed movement visible.
    target->SetPosition(target->position() + Vector3(-2, 0, 0));
    Seconds(0.5f);
    EXPECT_NE(drone->transform()->position(), at);
}

TEST_F(DroneSwarmTest, AMissileBlockedByAnOrbIsNoWallHitAndOneAtTheHeadCountsOnce)
{
    // Blocked: an orb between the missile and the head.
    GameObject* hand = GameObject::Create("hand");
    GameObject* model = GameObject::CreateChild(hand, "model");
    GameObject* orb = Sphere("orb", {0, 1.6f, 1}, 0.2f, "ControllIndicator", true);
    // The true keeps the orb's world position, so it stays at z = 1 in the path from z = 3 to the
    // head at z = 0.
    orb->transform()->SetParent(model->transform(), true);
    MissileMoveInvader* blocked = Missile({0, 1.6f, 3});
    Seconds(2);
    EXPECT_EQ(blocked->hit, "HitHand");
    EXPECT_EQ(driver.missileHits, 0);

    // Removes the orb at once with its parent, leaving the second missile a clear path before it
    // starts.
    engine::Object::DestroyImmediate(hand);
    MissileMoveInvader* through = Missile({0, 1.6f, 3});
    Seconds(2);
    EXPECT_EQ(through->hit, "HitHead");
    // The missile and its detector child both carry a trigger, yet the hit is reported a single
    // time.
    EXPECT_EQ(driver.missileHits, 1);
}

TEST_F(DroneSwarmTest, TheSwarmWaitsForTheHeadsCameraThenServesItsDeveloperTriggers)
{
    swarm->targetLook = nullptr;
    Seconds(0.1f);
    EXPECT_EQ(swarm->targetLook, nullptr);
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    Seconds(0.1f);
    EXPECT_EQ(swarm->targetLook, eye->transform());

    swarm->countTemp = 3;
    swarm->modeTemp = "Medium";
    // The trigger acts once and clears itself; if it stayed set, the request would repeat on the
    // following frames.
    swarm->invoque = true;
    Seconds(0.1f);
    EXPECT_FALSE(swarm->invoque);
    EXPECT_EQ(swarm->GetInvadersCount(), 3);
    EXPECT_EQ(swarm->right.scriptInvader->limitShots, 6);
    // A new drone takes the look target the swarm found, not the head it had at the start.
    EXPECT_EQ(swarm->right.scriptInvader->targetLook, eye->transform());
    swarm->destroyAll = true;
    Seconds(0.1f);
    EXPECT_EQ(swarm->GetInvadersCount(), 0);
    // Brought up to two by number: Easy, then Medium.
    swarm->InvoqueInvaderAuto(2);
    Seconds(5);
    // The number is the total wanted, so two calls with 2 leave two drones and not four.
    swarm->InvoqueInvaderAuto(2);
    EXPECT_EQ(swarm->GetInvadersCount(), 2);
}

TEST_F(DroneSwarmTest, ASparkTakesItsSpeedOnceAfterItsFirstFrameAndARotatorTurnsEachStep)
{
    GameObject* spark = GameObject::Create("spark");
    auto* ring = GameObject::CreateChild(spark, "ring")->AddComponent<engine::ParticleSystem>();
    auto* burst = GameObject::CreateChild(spark, "burst")->AddComponent<engine::ParticleSystem>();
    GameObject* shown = GameObject::CreateChild(spark, "shown");
    shown->SetActive(false);
    auto* speed = spark->AddComponent<ControlSpeedParticle>();
    speed->startSpeed = 10;
    speed->circle = {ring};
    speed->explosion = {burst};
    speed->particlesObject = shown;
    // Exactly one frame. The start speed of 10 becomes 15 for the ring and 25 for the burst, and
    // the hidden object is shown.
    Seconds(0.02f);
    EXPECT_FLOAT_EQ(ring->main.startSpeed.constant(), 15);
    EXPECT_FLOAT_EQ(burst->main.startSpeed.constant(), 25);
    EXPECT_TRUE(shown->activeSelf());
    speed->startSpeed = 20;  // only once
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(ring->main.startSpeed.constant(), 15);

    auto* turner = GameObject::Create("turner")->AddComponent<ParticleRotation>();
    turner->rotateVector = {0, 1, 0};
    turner->speedRotation = 90;
    Seconds(0.5f);
    // 25 steps of 1.8 degrees make 45. The tolerance is smaller than one step, so a skipped or
    // doubled step fails.
    EXPECT_NEAR(turner->transform()->eulerAngles().y, 45, 0.5f);
}

}  // namespace
