#include "rig/SDK_PlayStationVRManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/vr/XR.h"

#include <gtest/gtest.h>

namespace {

using orvex::SDK_PlayStationVRManager;

class PlayStationVRManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::ResetEngine();
        engine::XR::Reset();
    }
    void TearDown() override
    {
        engine::ResetEngine();
        engine::XR::Reset();
    }
    static void Frame() { engine::Runtime::Step(1.0 / 60.0); }
};

TEST_F(PlayStationVRManagerTest, InstanceIsMadeOnceAndSurvivesSceneLoads)
{
    engine::SceneManager::RegisterScene("A", [] {});
    engine::SceneManager::LoadSceneNow("A");
    SDK_PlayStationVRManager* first = SDK_PlayStationVRManager::instance();
    EXPECT_EQ(SDK_PlayStationVRManager::instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<SDK_PlayStationVRManager>().size(), 1u);
    EXPECT_EQ(first->gameObject()->name(), "SDK PlayStationVRManager");

    engine::SceneManager::LoadScene("A");
    Frame();
    EXPECT_EQ(SDK_PlayStationVRManager::instance(), first);

    first->DestroyMe();
    Frame();
    EXPECT_FALSE(SDK_PlayStationVRManager::exists());
}

TEST_F(PlayStationVRManagerTest, InstanceFindsTheSceneManagerFirst)
{
    auto* placed = engine::GameObject::Create("rig")->AddComponent<SDK_PlayStationVRManager>();
    EXPECT_EQ(SDK_PlayStationVRManager::instance(), placed);
    EXPECT_EQ(engine::Object::FindObjectsOfType<SDK_PlayStationVRManager>().size(), 1u);
}

TEST_F(PlayStationVRManagerTest, SetupTurnsTheHeadsetOnAFrameLaterAndAnnouncesIt)
{
    SDK_PlayStationVRManager* manager = SDK_PlayStationVRManager::instance();
    manager->renderScale = 1.2f;
    manager->showHmdViewOnMonitor = false;
    engine::XR::headset().vrEnabled = false;
    int announced = 0;
    manager->HMDInitializationComplete.Add([&] {
        ++announced;
        EXPECT_TRUE(engine::XR::headset().vrEnabled);
    });

    manager->BeginVrSetup();
    EXPECT_EQ(engine::XR::headset().loadedDeviceName, "PlayStationVR");
    EXPECT_FALSE(engine::XR::headset().vrEnabled);
    Frame();
    Frame();
    EXPECT_EQ(announced, 1);
    EXPECT_FLOAT_EQ(engine::XR::headset().eyeTextureScale, 1.2f);
    EXPECT_FALSE(engine::XR::headset().showDeviceView);
}

TEST_F(PlayStationVRManagerTest, ShutdownGoesToTheFailureSceneAndDropsSubscribers)
{
    engine::SceneManager::RegisterScene("PSVRSetupFail", [] {});
    SDK_PlayStationVRManager* manager = SDK_PlayStationVRManager::instance();
    int announced = 0;
    manager->HMDInitializationComplete.Add([&] { ++announced; });

    manager->BeginShutdownVR();
    EXPECT_EQ(engine::XR::headset().loadedDeviceName, "None");
    Frame();
    Frame();
    EXPECT_FALSE(engine::XR::headset().vrEnabled);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "PSVRSetupFail");
    EXPECT_EQ(manager->HMDInitializationComplete.count(), 0u);

    // A retried set-up announces only to those who subscribe again.
    manager->BeginVrSetup();
    Frame();
    Frame();
    EXPECT_EQ(announced, 0);
}

}  // namespace
