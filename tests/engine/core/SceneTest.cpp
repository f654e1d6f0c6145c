/*
 * Checks scene loads made at once, at the end of a frame and asynchronously, and what survives the
 * switch. SetUp registers scenes A, B and C as callbacks that build their objects, whose Recorder
 * components write to the shared journal, and adds a "loaded" line through the sceneLoaded event.
 * Tests then request loads, step frames and look at the journal, the active scene's name or the
 * load operation's state. Scene A also marks one object to be kept, and its "k" lines go on after
 * the switch.
 */
#include "CoreFixture.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using namespace coretest;

namespace {

class SceneTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The order of registration gives the build index: A is 0, B is 1 and C is 2.
        SceneManager::RegisterScene("A", [] {
            GameObject::Create("a1")->AddComponent<Recorder>("a1");
            GameObject::Create("a2")->AddComponent<Recorder>("a2");
            GameObject* kept = GameObject::Create("kept");
            kept->AddComponent<Recorder>("k");
            Object::DontDestroyOnLoad(kept);
        });
        SceneManager::RegisterScene("B", [] {
            GameObject* b1 = GameObject::Create("b1");
            b1->AddComponent<Recorder>("b1");
            GameObject* b2 = GameObject::Create("b2");
            // The nesting lets a test look the child up by its path, "b1/b2".
            b2->transform()->SetParent(b1->transform());
            b2->AddComponent<Recorder>("b2");
        });
        SceneManager::RegisterScene("C", [] { GameObject::Create("c1")->AddComponent<Recorder>("c1"); });
        SceneManager::sceneLoaded().Add(
            [](Scene scene, LoadSceneMode) { Journal().push_back("loaded " + scene.name()); });
    }
};

TEST_F(SceneTest, LifecycleOrderAcrossAnImmediateLoad)
{
    SceneManager::LoadSceneNow("A");
    // Every Awake of the scene before any OnEnable, then the loaded event.
    EXPECT_EQ(Journal(),
              (Lines{"a1.Awake", "a2.Awake", "k.Awake", "a1.OnEnable", "a2.OnEnable", "k.OnEnable", "loaded A"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    Frame();

    auto* a1 = GameObject::Find("a1")->GetComponent<Recorder>();
    // The request comes from the first component in the update order, so a2 and k show that the
    // rest of the frame still runs in the old scene.
    a1->onUpdate = [](Recorder&) { SceneManager::LoadScene("B"); };
    Journal().clear();
    Frame();
    // The frame finishes in scene A; the switch comes at its end.
    EXPECT_EQ(Journal(), (Lines{"a1.Update", "a2.Update", "k.Update", "a1.LateUpdate", "a2.LateUpdate", "k.LateUpdate",
                                "a1.OnDisable", "a2.OnDisable", "a1.OnDestroy", "a2.OnDestroy", "b1.Awake", "b2.Awake",
                                "b1.OnEnable", "b2.OnEnable", "loaded B"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    // The kept object gets neither OnDisable nor OnDestroy in the switch, as the list above shows.
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(GameObject::Find("a1"), nullptr);

    Journal().clear();
    Frame();
    // k has no Start because it already started in scene A. It comes before b1 and b2 in the
    // update passes because its component is older than theirs.
    EXPECT_EQ(Journal(), (Lines{"b1.Start", "b2.Start", "k.Update", "b1.Update", "b2.Update", "k.LateUpdate",
                                "b1.LateUpdate", "b2.LateUpdate"}));
}

TEST_F(SceneTest, HeldLoadStopsAtExactlyNinetyPercentAndSwitchesAFrameAfterItIsAllowed)
{
    SceneManager::LoadSceneNow("A");
    // Gives 0.3, 0.6 and 0.9, after which the held load stays put; adding on would reach 1.2 in
    // the fourth frame.
    SceneManager::SetProgressPerFrame(0.3f);
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Has to be set before the load gets to 0.9, or the switch would go ahead.
    op->SetAllowSceneActivation(false);
    bool completedRaised = false;
    op->completed.Add([&](AsyncOperation&) { completedRaised = true; });

    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Frame();
        progress.push_back(op->progress());
    }
    // Comparing the vectors compares the floats exactly, so a held load must report 0.9f itself
    // and not a sum that is merely close to it.
    EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");

    op->SetAllowSceneActivation(true);
    Frame();
    // The first frame after the permission still leaves scene A active; the second one makes the
    // switch.
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completedRaised);
    // Progress goes straight from 0.9 to 1 when the switch is made, with no values in between.
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_NE(GameObject::Find("b1/b2"), nullptr);
}

// Waits for a load from an object kept across it, as the loading hub does.
class Loader : public Behaviour {
public:
    std::vector<std::string> seen;
    // The scene name is taken by value because the coroutine lives on after the caller's string is
    // gone.
    Routine Load(std::string scene)
    {
        auto op = SceneManager::LoadSceneAsync(scene);
        co_await op;
        seen.push_back("done in " + SceneManager::GetActiveScene().name());
    }
};

TEST_F(SceneTest, RoutineOnAKeptObjectResumesAfterTheLoad)
{
    SceneManager::LoadSceneNow("A");
    GameObject* go = GameObject::Create("loader");
    // Without this the switch would destroy the object, and its routine would end with it before
    // reaching the line after the wait.
    Object::DontDestroyOnLoad(go);
    auto* loader = go->AddComponent<Loader>();
    loader->StartCoroutine(loader->Load("C"));
    Frame();  // reaches 0.9, activation allowed from the start
    Frame();  // switch at the end
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
    // The switch comes at the end of the second frame, too late for that frame's routines, so the
    // wait ends in the third.
    EXPECT_TRUE(loader->seen.empty());
    Frame();
    EXPECT_EQ(loader->seen, (Lines{"done in C"}));
}

TEST_F(SceneTest, LaterLoadSupersedesAHeldOne)
{
    SceneManager::LoadSceneNow("A");
    auto first = SceneManager::LoadSceneAsync("B");
    first->SetAllowSceneActivation(false);
    Frame();
    EXPECT_FLOAT_EQ(first->progress(), 0.9f);

    auto second = SceneManager::LoadSceneAsync("C");
    EXPECT_TRUE(first->superseded());
    first->SetAllowSceneActivation(true);  // too late: it is out of the queue
    // Enough frames for C to reach 0.9 and then switch.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(second->isDone());
    // A superseded load never completes: isDone() stays false and progress stays at 0.9, just as
    // for one that is held. superseded() is what tells the two apart.
    EXPECT_FALSE(first->isDone());
    EXPECT_FLOAT_EQ(first->progress(), 0.9f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "C");
    // B's objects were never built, although its load had reached 0.9.
    EXPECT_TRUE(JournalOf("b1.").empty());

    // An immediate load supersedes a waiting async one the same way.
    auto third = SceneManager::LoadSceneAsync("B");
    third->SetAllowSceneActivation(false);
    // Takes effect at the end of the next frame, so a single frame is enough here.
    SceneManager::LoadScene("A");
    Frame();
    EXPECT_TRUE(third->superseded());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithAnError)
{
    LogCapture capture;
    SceneManager::LoadSceneNow("A");
    // An unknown name gives no operation at all, so a caller has to check for null before using
    // it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("missing"), nullptr);
    SceneManager::LoadScene("missing");
    // The fixture registers three scenes, so 7 lies beyond the last index, 2. Together with the
    // two unknown names this makes the three errors counted below.
    SceneManager::LoadScene(7);
    Frame();
    EXPECT_EQ(capture.Count(LogType::Error), 3u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "A");
}

TEST_F(SceneTest, LoaderSettingsAreRecordedAndUnloadingFinishesAtTheFrameEnd)
{
    LoadingSettings::SetBackgroundLoadingPriority(ThreadPriority::High);
    LoadingSettings::SetAsyncUploadTimeSlice(4);
    EXPECT_EQ(LoadingSettings::backgroundLoadingPriority(), ThreadPriority::High);
    EXPECT_EQ(LoadingSettings::asyncUploadTimeSlice(), 4);
    auto op = LoadingSettings::UnloadUnusedAssets();
    LoadingSettings::CollectGarbage();
    // The operation is handed out unfinished and needs a frame to complete, even when there is
    // nothing to unload.
    EXPECT_FALSE(op->isDone());
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(LoadingSettings::unloadUnusedAssetsCount(), 1);
    EXPECT_EQ(LoadingSettings::garbageCollectionCount(), 1);
    ResetEngine();
    // The reset drops the 4 set above and brings the default time slice of 2 back.
    EXPECT_EQ(LoadingSettings::asyncUploadTimeSlice(), 2);
    EXPECT_EQ(LoadingSettings::asyncUploadBufferSize(), 16);
}

}  // namespace
