/*
 * Steps scene changes frame by frame, mostly through the preloader hub, and checks which scene
 * becomes active, after how long, and what is reported on the way. The fixture registers a few
 * bare scenes beside the real hub builder. A typical test creates the info provider, the song
 * library or neither, names the next scene in InfoProviderStatics, loads the hub at once and then
 * runs frames. Which of the two exists decides the hub's target, so that set-up comes before the
 * hub is loaded. Other tests use PreloaderController or Game_TracksLoad without the hub, where a
 * finished load is held until it is told to show.
 */
#include "charts/OrvexsFinder.h"
#include "charts/SceneFlowLinks.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingletons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "play/GameControlManager.h"
#include "shell/Game_TracksLoad.h"
#include "shell/HubScenes.h"
#include "shell/MiniPreloader.h"
#include "shell/PreloaderController.h"
#include "shell/Util_FadeOverlay.h"
#include "state/InfoProviderLiveSettings.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"
#include "support/StateTestFixture.h"

#include <stdexcept>

namespace {

using engine::LoadingSettings;
using engine::SceneManager;
using orvex::Game_TracksLoad;
using orvex::InfoProviderLiveSettings;
using orvex::InfoProviderRecords;
using orvex::InfoProviderStatics;
using orvex::PreloaderController;
using orvex::SceneFlowLinks;
using orvex::Utils::MiniPreloader;

// Seconds per frame for the whole file, so a wait converts directly to frames: 0.2 s is four of
// them.
constexpr double DT = 0.05;

class SceneFlowTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // The lambda copies the pointer, not the text. That holds because the names are string
        // literals, which outlive the registered builders; a name from a local string would
        // dangle.
        for (const char* name : {"Stage", "0.AWarning", "Leave", "1.Room 2"})
            SceneManager::RegisterScene(name, [name] { engine::GameObject::Create(std::string("[") + name + "]"); });
        SceneManager::RegisterScene("4.PreloaderRoom", orvex::BuildPreloaderRoom);
    }
    void TearDown() override { StateTest::TearDown(); }

    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    // Searches anew at each call. A result must not be used past the frame that activates the next
    // scene, because the hub is destroyed there.
    static MiniPreloader* Hub() { return engine::Object::FindObjectOfType<MiniPreloader>(); }
    static void Run(double seconds)
    {
        // The added 0.5 rounds to the nearest frame count. 0.15 / 0.05 comes out just under 3 in
        // floating point, and a bare cast would run two frames instead of three.
        for (int i = 0, n = static_cast<int>(seconds / DT + 0.5); i < n; ++i) Frame(DT);
    }
    // Runs frames until the active scene is `name` (at most `limit` frames).
    static int FramesUntil(const std::string& name, int limit = 200)
    {
        // The check comes after the frame, so the result is the number of frames run, from 1 up,
        // even if the scene was active already. It is -1 when the limit runs out, which is why
        // callers test for a value above 0.
        for (int i = 1; i <= limit; ++i) {
            Frame(DT);
            if (Active() == name) return i;
        }
        return -1;
    }
    // A song library that scans nothing and names `menu` as its menu scene.
    void WithLibrary(std::string menu = "1.Room 2")
    {
        Configure({0});
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        // The object stays inactive while the library is added and its fields are set, so the
        // component starts work with scanning already off and the menu list filled.
        object->SetActive(false);
        auto* library = object->AddComponent<orvex::OrvexsFinder>();
        library->GetFilesOnStart = false;
        // With a single entry every menu setting leads to this scene, since an index outside the
        // list falls back to the first one.
        library->mainStageAvailable = {menu};
        object->SetActive(true);
    }
};

TEST_F(SceneFlowTest, ProgressIsWholePercentRoundedHalfToEven)
{
    struct Case {
        float progress;
        float percent;
    };
    // The exact halves tell the rounding rule apart from plain rounding up: 89.5 goes up to 90,
    // but 90.5 goes down to 90 and 12.5 down to 12. The 0.895 edge matters most, because the hub
    // starts its switch at 90.
    for (Case c :
         {Case{0.895f, 90}, Case{0.8949f, 89}, Case{0.905f, 90}, Case{0.9f, 90}, Case{0.0f, 0}, Case{0.125f, 12}})
        EXPECT_EQ(PreloaderController::ToPercent(c.progress), c.percent) << c.progress;
}

TEST_F(SceneFlowTest, HubStartClearsSingletonsPlacesRigAndRaisesUploadsWhileUp)
{
    CreateProvider();
    InfoProviderStatics::NextSceneToLoad = "Stage";
    // A driver of the scene before: its instance registered when it woke.
    engine::SceneSingletons::Register(&orvex::GameControlManager::s_instance);
    // A made-up address that is never dereferenced. It only has to differ from null, so that the
    // null found after the load proves the reset.
    orvex::GameControlManager::s_instance = reinterpret_cast<orvex::GameControlManager*>(0x10);
    auto* info = InfoProviderLiveSettings::Current();
    info->RoomAdjustX = 1.0f;
    info->RoomAdjustY = 2.0f;
    info->RoomAdjustZ = 3.0f;
    info->RoomAdjustRotation = 90.0f;

    SceneManager::LoadSceneNow("4.PreloaderRoom");
    EXPECT_EQ(orvex::GameControlManager::s_instance, nullptr);
    // The reset must spare the provider, which carries the next scene's name and the room values
    // into the hub.
    EXPECT_NE(InfoProviderStatics::s_instance, nullptr);
    // These upload settings hold only while the hub is up; the time slice is back at 2 once the
    // stage is active.
    EXPECT_EQ(LoadingSettings::asyncUploadTimeSlice(), 4);
    EXPECT_EQ(LoadingSettings::asyncUploadBufferSize(), 16);
    EXPECT_TRUE(LoadingSettings::asyncUploadPersistentBuffer());

    auto* root = engine::GameObject::Find("[Oculus]");
    ASSERT_NE(root, nullptr);
    Frame(DT);  // Start: waits one frame before anything
    EXPECT_EQ(Hub()->preloader->async, nullptr);
    Frame(DT);
    ASSERT_NE(Hub()->preloader->async, nullptr);
    EXPECT_EQ(Hub()->preloader->async->sceneName(), "Stage");
    // The rig moves by the negated room values: an adjustment of (1, 2, 3) puts the root at (-1,
    // -2, -3). The rotation is negated too, and -90 degrees reads back as 270.
    EXPECT_EQ(root->transform()->position(), engine::Vector3(-1.0f, -2.0f, -3.0f));
    EXPECT_NEAR(root->transform()->eulerAngles().y, 270.0f, 1e-3f);

    EXPECT_GT(FramesUntil("Stage"), 0);
    EXPECT_EQ(LoadingSettings::asyncUploadTimeSlice(), 2);
}

TEST_F(SceneFlowTest, RigAdjustmentFailureIsSwallowedAndTheHubGoesOn)
{
    // Without the info provider the room values cannot be read: the roots
    // stay where the scene put them and the hub goes on, with nothing logged.
    WithLibrary();
    SceneManager::LoadSceneNow("4.PreloaderRoom");
    auto* root = engine::GameObject::Find("[Oculus]");
    // Moved off the origin, so that a reset to zero would show up as well as a partly applied
    // adjustment.
    root->transform()->SetPosition(engine::Vector3(0, 0, 5));
    Frame(DT);
    Frame(DT);
    EXPECT_EQ(root->transform()->position(), engine::Vector3(0, 0, 5));
    EXPECT_GT(FramesUntil("1.Room 2"), 0);
    // The log is read only if the file exists, so a run that wrote no log at all passes too.
    EXPECT_FALSE(std::filesystem::exists(errorLog()) && logText().find("Loader fail") != std::string::npos);
}

TEST_F(SceneFlowTest, SwitchStartsAtRoundedNinetyAndActivatesPointTwoSecondsLater)
{
    CreateProvider();
    InfoProviderStatics::NextSceneToLoad = "Stage";
    // Makes the load's own advance per frame negligible, so that the progress values set by hand
    // below decide what the hub sees.
    SceneManager::SetProgressPerFrame(0.0001f);
    SceneManager::LoadSceneNow("4.PreloaderRoom");
    MiniPreloader* hub = Hub();
    PreloaderController* controller = hub->preloader;
    int reports = 0;
    controller->PreloadProgress.Add([&] { ++reports; });
    Frame(DT);
    Frame(DT);
    ASSERT_NE(controller->async, nullptr);
    // The load is held here: the frame that activates the target destroys
    // the hub, its controller with it, so nothing below reads through them
    // once activation is allowed.
    const std::shared_ptr<engine::SceneLoadOperation> load = controller->async;

    // Still under 90 for more than 5 s: the indicator shows, once.
    for (int i = 0; i < 110; ++i) {
        // Set again in each round to pin the load at 50 percent. 110 frames of 0.05 s make 5.5 s,
        // just past the 5 s after which the indicator appears.
        load->SetProgress(0.5f);
        Frame(DT);
    }
    EXPECT_TRUE(hub->preloaderWrap->activeSelf());
    EXPECT_FALSE(hub->switchSceneStarted());
    EXPECT_GT(reports, 100);

    // The subtracted 0.0001 leaves room for the load's own step in the coming frame, so the
    // controller sees about 0.8949, or 89 percent, and the switch must not start.
    load->SetProgress(0.8949f - 0.0001f);
    Frame(DT);
    EXPECT_EQ(controller->GetProgress(), 89.0f);
    EXPECT_FALSE(hub->switchSceneStarted());

    // Here the extra step does no harm: 0.8951 is 89.51 percent and still rounds to 90. The switch
    // therefore starts before the raw progress has reached 0.9.
    load->SetProgress(0.895f);
    Frame(DT);
    EXPECT_EQ(controller->GetProgress(), 90.0f);
    EXPECT_TRUE(hub->switchSceneStarted());
    EXPECT_FALSE(hub->preloaderWrap->activeSelf()) << "hidden when the switch starts";
    EXPECT_FALSE(load->allowSceneActivation());

    load->SetProgress(0.9f);
    // Three frames after the start of the switch activation is still held back; two more bring the
    // total to 0.25 s, past the 0.2 s delay.
    Run(0.15);
    EXPECT_FALSE(load->allowSceneActivation());
    Run(0.1);
    EXPECT_TRUE(load->allowSceneActivation());
    EXPECT_GT(FramesUntil("Stage", 5), 0);
}

TEST_F(SceneFlowTest, HubTargetByWhatExists)
{
    struct Case {
        bool provider;
        bool library;
        const char* expected;
    };
    // The provider wins whenever it exists, library or not. Without it the name in NextSceneToLoad
    // is ignored and the library's menu scene is used, and with neither the warning scene is the
    // last resort.
    for (Case c : {Case{true, true, "Stage"}, Case{true, false, "Stage"}, Case{false, true, "1.Room 2"},
                   Case{false, false, "0.AWarning"}}) {
        // Each case needs fresh static state. The calls stay balanced, because the test framework
        // has run SetUp before the first round and runs TearDown after the last.
        TearDown();
        SetUp();
        if (c.provider) CreateProvider();
        if (c.library) WithLibrary();
        InfoProviderStatics::NextSceneToLoad = "Stage";
        SceneManager::LoadSceneNow("4.PreloaderRoom");
        EXPECT_GT(FramesUntil(c.expected), 0) << c.provider << c.library;
    }
}

TEST_F(SceneFlowTest, LibraryMenuSceneFollowsTheMenuSetting)
{
    // Has to run before WithLibrary, as it checks the call with no library present.
    EXPECT_THROW(SceneFlowLinks::MainStageSelected(), std::runtime_error) << "no library";
    CreateProvider();
    WithLibrary();
    orvex::OrvexsFinder::s_instance->mainStageAvailable = {"1.Room", "1.Room 2"};
    // The setting is an index into the list: 0 and 1 pick their entries, while 2 and -1 lie
    // outside and give the first.
    for (auto [setting, expected] :
         {std::pair{0, "1.Room"}, std::pair{1, "1.Room 2"}, std::pair{2, "1.Room"}, std::pair{-1, "1.Room"}}) {
        InfoProviderRecords::Current()->orvexSettings->MenuScene = setting;
        EXPECT_EQ(SceneFlowLinks::MainStageSelected(), expected) << setting;
    }
    // An empty list has no first entry to fall back on, so the call throws here too.
    orvex::OrvexsFinder::s_instance->mainStageAvailable.clear();
    EXPECT_THROW(SceneFlowLinks::MainStageSelected(), std::runtime_error) << "no menu scene named";
}

TEST_F(SceneFlowTest, FailedPreloadLogsAndLoadsDirectly)
{
    for (bool library : {true, false}) {
        TearDown();
        SetUp();
        // Removes what an earlier round logged, so the count of exactly one message below belongs
        // to this round.
        std::filesystem::remove(errorLog());
        CreateProvider();
        if (library) WithLibrary();
        // No scene is registered under this name, which makes the preload fail. The direct load
        // then goes to the library's menu scene, or to the warning scene without a library, and
        // not to the failed name again.
        InfoProviderStatics::NextSceneToLoad = "No Such Scene";
        SceneManager::LoadSceneNow("4.PreloaderRoom");
        const char* expected = library ? "1.Room 2" : "0.AWarning";
        EXPECT_EQ(FramesUntil(expected, 4), 2) << "direct load, no preload wait";
        auto lines = statetest::LogMessages(logText());
        ASSERT_EQ(std::count(lines.begin(), lines.end(), "Loader fail, trying direct load"), 1);
    }
}

TEST_F(SceneFlowTest, LibraryMenuUnknownToTheEngineFallsBackToWarning)
{
    CreateProvider();
    // Neither this menu name nor the next scene is registered, so both the preload and the first
    // fallback fail and only the warning scene is left.
    WithLibrary("Missing Menu");
    InfoProviderStatics::NextSceneToLoad = "Also Missing";
    SceneManager::LoadSceneNow("4.PreloaderRoom");
    EXPECT_GT(FramesUntil("0.AWarning", 4), 0);
}

TEST_F(SceneFlowTest, SecondPreloadSupersedesTheFirst)
{
    SceneManager::LoadSceneNow("Leave");
    auto* controller = engine::GameObject::Create("L")->AddComponent<PreloaderController>();
    int reports = 0;
    controller->PreloadProgress.Add([&] { ++reports; });
    controller->StartPreloadOperation("Stage");
    // Keeps the first operation alive for the checks below, since the second start replaces the
    // controller's own pointer.
    auto first = controller->async;
    controller->StartPreloadOperation("0.AWarning");
    Run(0.5);
    // Half a second is 10 frames. If the first routine were still running beside the second, there
    // would be about 20 reports.
    EXPECT_EQ(reports, 10) << "one report a frame: only the second routine reports";
    EXPECT_TRUE(first->superseded());
    // An unshown load waits at 90 percent; the remaining part comes with activation.
    EXPECT_EQ(controller->GetProgress(), 90.0f);
    controller->ShowPreloadedScene();
    EXPECT_GT(FramesUntil("0.AWarning", 4), 0);
    EXPECT_FALSE(first->isDone());
}

TEST_F(SceneFlowTest, SurvivingControllerCleansUpBeforePreloadComplete)
{
    SceneManager::LoadSceneNow("Leave");
    auto* go = engine::GameObject::Create("Persistent");
    // Without this the controller would be destroyed with its scene when the target activates, and
    // PreloadComplete could not be observed.
    engine::Object::DontDestroyOnLoad(go);
    auto* controller = go->AddComponent<PreloaderController>();
    // -1 marks a callback that never ran, which then fails the comparisons below.
    int unloadsAtComplete = -1, collectionsAtComplete = -1;
    int unloads = LoadingSettings::unloadUnusedAssetsCount();
    int collections = LoadingSettings::garbageCollectionCount();
    // The counters are copied inside the callback, because reading them after the run could not
    // tell whether the cleanup came before or after the event.
    controller->PreloadComplete.Add([&] {
        unloadsAtComplete = LoadingSettings::unloadUnusedAssetsCount();
        collectionsAtComplete = LoadingSettings::garbageCollectionCount();
    });
    controller->StartPreloadOperation("Stage");
    // The priority is raised within the call itself, before any frame has run.
    EXPECT_EQ(LoadingSettings::backgroundLoadingPriority(), engine::ThreadPriority::High);
    Frame(DT);
    controller->ShowPreloadedScene();
    Run(0.5);
    EXPECT_EQ(Active(), "Stage");
    EXPECT_EQ(unloadsAtComplete, unloads + 1);
    EXPECT_EQ(collectionsAtComplete, collections + 1);
    EXPECT_EQ(controller->GetProgress(), 100.0f);
}

TEST_F(SceneFlowTest, MenuLoadsThroughTheHubFromItsFade)
{
    orvex::RegisterHubScenes();
    SceneManager::RegisterScene("4.PreloaderRoom", orvex::BuildPreloaderRoom);
    CreateProvider();
    SceneManager::LoadSceneNow("1.Room");
    auto* load = engine::Object::FindObjectOfType<Game_TracksLoad>();
    auto* overlay = engine::Object::FindObjectOfType<orvex::Util_FadeOverlay>();
    ASSERT_TRUE(load && overlay);
    // Names the final target. With a provider present, LoadTrack loads the hub first and passes
    // this name on through NextSceneToLoad.
    load->SetPreloaderScene("Stage");
    overlay->FadeComplete.Add([load] {
        load->LoadTrack();
        load->ShowLoadedScene();
    });
    overlay->DoFadeIn(0.5f);
    // Nine frames, one short of the half-second fade, so its completion handler has not run yet.
    Run(0.45);
    EXPECT_EQ(InfoProviderStatics::NextSceneToLoad, "");
    EXPECT_GT(FramesUntil("4.PreloaderRoom", 5), 0) << "the hub activates as soon as it is loaded";
    EXPECT_EQ(InfoProviderStatics::NextSceneToLoad, "Stage");
    EXPECT_GT(FramesUntil("Stage", 10), 0);
}

TEST_F(SceneFlowTest, TracksLoadAloneHoldsAndWithoutProviderSkipsTheHub)
{
    for (bool provider : {true, false}) {
        TearDown();
        SetUp();
        if (provider) CreateProvider();
        SceneManager::LoadSceneNow("Leave");
        auto* go = engine::GameObject::Create("Menu");
        auto* load = go->AddComponent<Game_TracksLoad>();
        // Wired by hand, as this object is built without the menu scene.
        load->m_loadController = go->AddComponent<PreloaderController>();
        load->SetPreloaderScene("Stage");
        load->LoadTrack();  // a restart: held until shown
        Run(1.0);
        EXPECT_EQ(Active(), "Leave");
        // The provider carries the target's name to the hub. Without one the hub could not learn
        // it, so the stage is loaded directly. Either way the load has been held for 20 frames
        // with the old scene still active.
        EXPECT_EQ(load->m_loadController->async->sceneName(), provider ? "4.PreloaderRoom" : "Stage");
        load->ShowLoadedScene();
        EXPECT_GT(FramesUntil(provider ? "4.PreloaderRoom" : "Stage", 4), 0);
    }
}

}  // namespace
