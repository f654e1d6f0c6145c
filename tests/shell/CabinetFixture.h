#pragma once

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "powerups/cabinet/CabinetBaton.h"
#include "powerups/cabinet/CabinetBatonManager.h"
#include "powerups/cabinet/CabinetBeatBox.h"
#include "powerups/cabinet/CabinetBonus.h"
#include "powerups/cabinet/CabinetEnemy.h"
#include "powerups/cabinet/CabinetEnemyManager.h"
#include "powerups/cabinet/CabinetEnemyPool.h"
#include "powerups/cabinet/CabinetJoystick.h"
#include "powerups/cabinet/CabinetManager.h"
#include "powerups/cabinet/CabinetPlayButton.h"
#include "powerups/cabinet/CabinetPlayer.h"
#include "powerups/cabinet/CabinetScoreUI.h"
#include "shell/CabinetScene.h"
#include "state/MenuMusicHooks.h"
#include "support/StateTestFixture.h"

namespace cabinettest {

using namespace orvex::Cabinet;
using engine::HandSide;
using engine::Vector3;

// Frames of a 64th of a second add up to exact times.
constexpr double FRAME = 1.0 / 64.0;
constexpr float ONE_FRAME = static_cast<float>(FRAME);

// The menu's music as the cabinet sees it: counts the stops and returns.
struct FakeMenuMusic : orvex::MenuMusic {
    static inline FakeMenuMusic* s_instance = nullptr;
    int stops = 0;
    int plays = 0;
    void StopBgAudio() override { ++stops; }
    void PlayBgAudio() override { ++plays; }
};

// The menu room's cabinet, its gift already opened, with the rig's two hands
// resting far from it and a menu whose music it stops and gives back.
class CabinetTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        statetest::writeFile(data() / "settings.bin",
                             R"({"ArcadeGiftOpened": true, "ArcadeMusicVol": 0.5, "ArcadeSFXVol": 0.4})");
        CreateProvider();
        FakeMenuMusic::s_instance = &menu;
        engine::SceneSingletons::Register<FakeMenuMusic, orvex::MenuMusic>(&FakeMenuMusic::s_instance);
        engine::Random::InitState(52);
        rig = engine::XRRig::Create("Simulator");
        parts = BuildArcadeCabinet(nullptr, rig->controller(HandSide::Left), rig->controller(HandSide::Right));
        Rest();
        Run(1);
    }
    void TearDown() override
    {
        FakeMenuMusic::s_instance = nullptr;
        StateTest::TearDown();
    }

    static void Run(int frames) { engine::Runtime::StepFrames(frames, FRAME); }
    static void RunFor(float seconds) { Run(static_cast<int>(std::lround(seconds / FRAME))); }
    static float Now() { return engine::Time::time(); }

    // Puts a hand at a world position (the rig stands at the origin); it is there after the next frame.
    static void Hand(HandSide side, const Vector3& world) { engine::XR::device().input(side).pose.position = world; }
    static void Rest()
    {
        Hand(HandSide::Left, Vector3(0.3f, 1.0f, 0.0f));
        Hand(HandSide::Right, Vector3(0.6f, 1.0f, 0.0f));
    }
    static void Press(HandSide side, engine::ControllerButton button)
    {
        engine::XR::device().input(side).Press(button);
        if (button == engine::ControllerButton::Trigger) engine::XR::device().input(side).trigger = 1.0f;
        if (button == engine::ControllerButton::Grip) engine::XR::device().input(side).grip = 1.0f;
        Run(1);
        engine::XR::device().input(side).Release(button);
        engine::XR::device().input(side).trigger = 0.0f;
        engine::XR::device().input(side).grip = 0.0f;
    }

    // A player's run: waits out the button's first 3 s, touches it, steps back.
    void StartRun()
    {
        while (Now() < 3.0f) Run(1);
        Hand(HandSide::Right, parts.playButton->transform()->position());
        for (int i = 0; i < 8 && !parts.manager->GameInProgress(); ++i) Run(1);
        Rest();
        Run(1);
        runStart = Now();
    }

    // The ship no longer touches anything: for tests of what comes when.
    void Untouchable() { parts.player->GetComponent<engine::Collider>()->SetEnabled(false); }

    // An enemy taken from the pool, standing (its first second) at a world position.
    CabinetEnemy* EnemyAt(const Vector3& world)
    {
        CabinetEnemy* enemy = parts.enemyPool->GetNext();
        enemy->Spawn(Vector3::zero, 0.0f);
        enemy->transform()->SetPosition(world);
        enemy->SetManagers(parts.manager, parts.enemyManager);
        parts.enemyManager->enemies.push_back(enemy);
        return enemy;
    }
    Vector3 ShipWorld() const { return parts.player->transform()->position(); }
    // The world length of one arena unit.
    float ArenaUnit() const { return parts.arena->lossyScale().x; }

    FakeMenuMusic menu;
    engine::XRRig* rig = nullptr;
    CabinetParts parts;
    float runStart = 0.0f;
};

}  // namespace cabinettest
