/*
 * Drives the headset manager, the rig input and the start scene's controller through set-up,
 * shutdown and focus changes. Requests are made on the manager, frames are stepped, and the
 * results are read from the headset state, the active scene and the room service. Since parts of
 * the work are due only on later frames, checks placed between steps pin down the order. A fake
 * song writes to a log for the one step that must come before the scene changes.
 */
#include "rig/SDK_PlayStationVRManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Camera.h"
#include "engine/services/RoomService.h"
#include "engine/vr/XR.h"
#include "notes/PlayDriverView.h"
#include "rig/SDK_PlayStationVRInput.h"
#include "rig/VRInitController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvex::SDK_PlayStationVRManager;

// A song that notes what happens to it, in order with the scene changes.
class FakeSong : public engine::Behaviour, public orvex::PlayDriverView {
public:
    static inline FakeSong* s_instance = nullptr;
    // Owned by the test and written to without a null check, so it must be set before anything can
    // pause the song.
    std::vector<std::string>* log = nullptr;

    orvex::PlayTrackView* Track() const override { return nullptr; }
    bool IsPaused() const override { return paused; }
    // Notes the active scene at the moment of the pause, which shows whether it came before or
    // after the scene change.
    void PauseWithMenu() override
    {
        paused = true;
        isPlaying = false;
        log->push_back("paused in " + engine::SceneManager::GetActiveScene().name());
    }
    void OnMovementCheck(engine::Transform*, bool) override {}
    void OnScore(const orvex::HitResult&) override {}
    void OnComboBreak(const orvex::HitMiss&) override {}
    void OnTrackEnd() override {}
    bool paused = false;

protected:
    void Awake() override
    {
        // The latest song to wake takes over, and the address of this pointer is what gets
        // registered for the interface.
        s_instance = this;
        engine::SceneSingletons::Register<FakeSong, orvex::PlayDriverView>(&s_instance);
    }
};

// The engine and the XR state are reset by separate calls on both sides of each test. The recentre
// counts rely on starting from zero, and the set-up tests change headset settings.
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

    // Unlike LoadSceneNow, this load is given a frame to take place.
    engine::SceneManager::LoadScene("A");
    Frame();
    EXPECT_EQ(SDK_PlayStationVRManager::instance(), first);

    first->DestroyMe();
    // After this frame the check uses exists(), because instance() would make a new manager.
    Frame();
    EXPECT_FALSE(SDK_PlayStationVRManager::exists());
}

TEST_F(PlayStationVRManagerTest, InstanceFindsTheSceneManagerFirst)
{
    // A manager already in the scene must be taken over; if instance() made its own, the count
    // below would be 2.
    auto* placed = engine::GameObject::Create("rig")->AddComponent<SDK_PlayStationVRManager>();
    EXPECT_EQ(SDK_PlayStationVRManager::instance(), placed);
    EXPECT_EQ(engine::Object::FindObjectsOfType<SDK_PlayStationVRManager>().size(), 1u);
}

TEST_F(PlayStationVRManagerTest, SetupTurnsTheHeadsetOnAFrameLaterAndAnnouncesIt)
{
    SDK_PlayStationVRManager* manager = SDK_PlayStationVRManager::instance();
    // Both values differ from the ones the manager starts with, 1.4 and true, so the later checks
    // show that they were passed on to the headset.
    manager->renderScale = 1.2f;
    manager->showHmdViewOnMonitor = false;
    engine::XR::headset().vrEnabled = false;
    int announced = 0;
    // The check sits inside the handler because only there can it show that the headset is already
    // on when the announcement goes out.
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
    // Shutdown clears the list, so the handler added above must stay silent in the second set-up
    // and the count remains 0.
    EXPECT_EQ(manager->HMDInitializationComplete.count(), 0u);

    // A retried set-up announces only to those who subscribe again.
    manager->BeginVrSetup();
    Frame();
    Frame();
    EXPECT_EQ(announced, 0);
}

TEST_F(PlayStationVRManagerTest, ShutdownDuringASongPausesItAndLeavesTheRoomServiceFirst)
{
    engine::RoomService::ResetInstance();
    engine::SceneManager::RegisterScene("Stage", [] {});
    engine::SceneManager::RegisterScene("PSVRSetupFail", [] {});
    engine::SceneManager::LoadSceneNow("Stage");
    std::vector<std::string> log;
    auto* song = engine::GameObject::Create("driver")->AddComponent<FakeSong>();
    song->log = &log;
    song->isPlaying = true;
    ASSERT_TRUE(engine::RoomService::Instance().ConnectUsingSettings());
    Frame();
    ASSERT_TRUE(engine::RoomService::Instance().isConnected());
    engine::GameObject* eye = engine::GameObject::Create("Monitor Camera");
    eye->SetTag("MainCamera");
    // The camera has to outlive the change to the failure scene so that its field of view can be
    // read afterwards.
    engine::Object::DontDestroyOnLoad(eye);
    auto* camera = eye->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), camera);
    camera->fieldOfView = 90;

    SDK_PlayStationVRManager::instance()->BeginShutdownVR();
    // Checked before any frame is stepped, so the pause must happen within the call itself, while
    // Stage is still active. One frame later the room service is left, and after the second the
    // failure scene is up and the field of view is back from 90 to 60.
    EXPECT_EQ(log, std::vector<std::string>{"paused in Stage"});
    Frame();
    EXPECT_FALSE(engine::RoomService::Instance().isConnected());
    Frame();
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "PSVRSetupFail");
    engine::RoomService::ResetInstance();

    // A song already paused is left as it is.
    log.clear();
    // Unlike the first song, this one never has isPlaying set to true. It still gets the log, so
    // an unwanted pause would show up as an entry.
    auto* paused = engine::GameObject::Create("driver")->AddComponent<FakeSong>();
    paused->log = &log;
    SDK_PlayStationVRManager::instance()->BeginShutdownVR();
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayStationVRManagerTest, MonitorViewAndRenderScaleReachTheHeadset)
{
    SDK_PlayStationVRManager* manager = SDK_PlayStationVRManager::instance();
    manager->ToggleHMDViewOnMonitor();
    EXPECT_FALSE(manager->showHmdViewOnMonitor);
    EXPECT_FALSE(engine::XR::headset().showDeviceView);
    manager->ToggleHMDViewOnMonitor(true);
    EXPECT_TRUE(engine::XR::headset().showDeviceView);
    // Writes to the headset alone. The manager's own 1.4 stays, and that is the value a set-up
    // passes on.
    manager->ChangeRenderScale(1.1f);
    EXPECT_FLOAT_EQ(engine::XR::headset().eyeTextureScale, 1.1f);
    EXPECT_FLOAT_EQ(manager->renderScale, 1.4f) << "the set-up's own scale is kept";
}

TEST_F(PlayStationVRManagerTest, TheRigGoesToThePlayersHeightAndRecentresOnlyWhenAsked)
{
    orvex::SDK_PlayStationVRInput::SetRigTransformPosition(true);  // no rig: only the recentring
    EXPECT_EQ(engine::XR::recenterCount(), 1);

    engine::GameObject* root = engine::GameObject::Create("PSVR Rig");
    // The root stands off the origin and the children have offsets of their own, so a plain local
    // position of (0, 1.2, 0) would end at (2, 1.2, 1). The expected world position is (0, 1.2, 0)
    // for both.
    root->transform()->SetPosition(engine::Vector3(2, 0, 1));
    std::vector<engine::Transform*> children;
    for (const char* name : {"Head", "Hands"}) {
        engine::GameObject* child = engine::GameObject::Create(name);
        child->transform()->SetParent(root->transform());
        child->transform()->SetLocalPosition(engine::Vector3(0.5f, 0.2f, 0.3f));
        children.push_back(child->transform());
    }
    auto* input = root->AddComponent<orvex::SDK_PlayStationVRInput>();
    input->PlayerHeight = 1.2f;
    orvex::SDK_PlayStationVRInput::SetRigTransformPosition(false);
    for (engine::Transform* child : children) EXPECT_EQ(child->position(), engine::Vector3(0, 1.2f, 0));
    EXPECT_EQ(engine::XR::recenterCount(), 1);
}

TEST_F(PlayStationVRManagerTest, TheStartSceneLoadsOnFocusOnlyWithTheHeadsetOn)
{
    engine::SceneManager::RegisterScene("intro", [] {});
    engine::SceneManager::RegisterScene(
        "Start", [] { engine::GameObject::Create("init")->AddComponent<orvex::VRInitController>(); });
    engine::SceneManager::LoadSceneNow("Start");
    // Focus is dropped first so that the next call is a real gain. With nobody wearing the
    // headset, that gain must not load the next scene.
    engine::XR::SetVRFocus(false);
    engine::XR::SetUserPresent(false);
    engine::XR::SetVRFocus(true);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Start");

    // Focus is lost and regained with the user present, and the frame after that lets the load
    // take place.
    engine::XR::SetUserPresent(true);
    engine::XR::SetVRFocus(false);
    engine::XR::SetVRFocus(true);
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "intro");
    engine::XR::SetVRFocus(false);
    engine::XR::SetVRFocus(true);  // the start scene's controller is gone: nothing more happens
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "intro");
}

}  // namespace
