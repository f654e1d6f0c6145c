/*
 * Keeps the registry of scenes and at most one waiting load, and records the asset loader's
 * settings. LoadScene and LoadSceneAsync only note a request after dropping the earlier one;
 * ProcessLoads carries it out at the end of a frame. Both kinds of load, and LoadSceneNow, end in
 * SwitchTo, which replaces the active scene, runs the builder and raises sceneLoaded. A scene's
 * position in the registry is its build index.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Census.h"
#include "engine/core/Log.h"
#include "engine/core/detail/World.h"

#include <algorithm>

namespace engine {

namespace {

// Where an async load waits for activation. It is also the default step, so by default one
// ProcessLoads call gets there.
constexpr float kHeldProgress = 0.9f;

struct RegisteredScene {
    std::string name;
    SceneManager::Builder builder;
};

struct SceneState {
    std::vector<RegisteredScene> scenes;
    std::string pendingImmediate;
    // This flag alone decides whether a load waits; the name beside it may be left over from an
    // earlier request.
    bool hasPendingImmediate = false;
    std::shared_ptr<SceneLoadOperation> pendingAsync;
    float progressPerFrame = kHeldProgress;
    Event<Scene, LoadSceneMode> sceneLoaded;
};

SceneState& state()
{
    static SceneState s;
    return s;
}

int IndexOf(const std::string& name)
{
    auto& scenes = state().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Must run before a new request is stored, as it clears both kinds. The caller may still hold the
// dropped operation, so it is marked to show that it will not finish.
void SceneManager::SupersedePending()
{
    auto& s = state();
    if (s.pendingAsync) {
        s.pendingAsync->m_superseded = true;
        s.pendingAsync.reset();
    }
    s.hasPendingImmediate = false;
}

// Tears down the old scene and builds the new one.
void SceneManager::SwitchTo(const std::string& name)
{
    int index = IndexOf(name);
    // Checked before anything is torn down, so an unknown name leaves the current scene in place.
    if (index < 0) return;
    auto& world = detail::World::get();
    // What the scene that is left set, before its objects go.
    Census::ProbeHooks(Census::ActiveSceneName());
    detail::SceneData* scene = world.ReplaceActiveScene(name, index);
    // A copy, because the builder may itself call RegisterScene, which can replace this entry or
    // reallocate the vector while it runs.
    SceneManager::Builder builder = state().scenes[static_cast<std::size_t>(index)].builder;
    world.SetBuildTarget(scene);
    world.BeginBatch();
    detail::World::Call(nullptr, ("building scene " + name).c_str(), [&] {
        detail::CensusScope census(name);
        // A scene registered with an empty builder loads as an empty scene, and sceneLoaded is
        // still raised.
        if (builder) builder();
    });
    world.SetBuildTarget(nullptr);
    world.EndBatch();
    Scene loaded = SceneManager::GetActiveScene();
    detail::World::Call(nullptr, "sceneLoaded", [&] { state().sceneLoaded.Raise(loaded, LoadSceneMode::Single); });
    Census::ProbeHooks(name);
}

void SceneManager::RegisterScene(const std::string& name, Builder builder)
{
    int index = IndexOf(name);
    // Replacing in place keeps build indices stable: registering A, B, then A again leaves A at 0
    // and B at 1.
    if (index >= 0)
        state().scenes[static_cast<std::size_t>(index)].builder = std::move(builder);
    else
        state().scenes.push_back({name, std::move(builder)});
}

bool SceneManager::HasScene(const std::string& name) { return IndexOf(name) >= 0; }

std::vector<std::string> SceneManager::sceneNames()
{
    std::vector<std::string> out;
    for (auto& s : state().scenes) out.push_back(s.name);
    return out;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(state().scenes.size()); }

void SceneManager::LoadScene(const std::string& name)
{
    // An unknown name returns before SupersedePending, so a load that was already waiting goes on.
    if (IndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    SupersedePending();
    state().pendingImmediate = name;
    state().hasPendingImmediate = true;
}

void SceneManager::LoadScene(int buildIndex)
{
    auto& scenes = state().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(scenes[static_cast<std::size_t>(buildIndex)].name);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name)
{
    if (IndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    SupersedePending();
    auto op = std::make_shared<SceneLoadOperation>();
    op->m_sceneName = name;
    // Shared with the caller, who sets allowSceneActivation on the same object that ProcessLoads
    // reads.
    state().pendingAsync = op;
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(detail::World::get().activeScene()->handle); }

Scene SceneManager::GetKeepScene() { return Scene(detail::World::get().keepScene()->handle); }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return state().sceneLoaded; }

// The lower bound keeps a zero or negative step from stalling a load for good; at 0.0001 a load
// takes about 9000 frames to reach 0.9.
void SceneManager::SetProgressPerFrame(float step) { state().progressPerFrame = std::max(0.0001f, step); }

float SceneManager::progressPerFrame() { return state().progressPerFrame; }

void SceneManager::LoadSceneNow(const std::string& name)
{
    if (IndexOf(name) < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return;
    }
    SupersedePending();
    SwitchTo(name);
}

// Takes one step per call. An async load first climbs to 0.9, then switches on a later call. From
// 0 with a step of 0.5 and activation allowed, the calls give 0.5, then 0.9, and the third one
// switches.
void SceneManager::ProcessLoads()
{
    auto& s = state();
    if (s.hasPendingImmediate) {
        // The flag is cleared and the name copied before the switch, because the builder or a
        // sceneLoaded listener may call LoadScene. That request then stays for the next frame.
        s.hasPendingImmediate = false;
        std::string name = s.pendingImmediate;
        SwitchTo(name);
        return;
    }
    // Holds its own reference, so the operation outlives the reset of pendingAsync below.
    auto op = s.pendingAsync;
    if (!op) return;
    float progress = op->progress();
    if (progress < kHeldProgress) {
        // Exactly 0.9 once reached, whatever the step.
        progress = std::min(kHeldProgress, progress + s.progressPerFrame);
        op->SetProgress(progress);
        // Noting the permission here lets the next call switch at once, without spending another
        // frame on seeing it.
        if (progress >= kHeldProgress && op->allowSceneActivation()) op->m_activationSeen = true;
        return;
    }
    // A held load waits here for as long as activation is not allowed, with its progress
    // unchanged.
    if (!op->allowSceneActivation()) return;
    if (!op->m_activationSeen) {
        // Allowed during this frame: the switch comes at the end of the next.
        op->m_activationSeen = true;
        return;
    }
    // Cleared before the switch, so a load requested while the new scene is built does not mark
    // this one as superseded, and is not wiped afterwards.
    s.pendingAsync.reset();
    SwitchTo(op->sceneName());
    // Comes after the build and sceneLoaded, so whoever waits on the operation finds the new scene
    // in place.
    detail::World::Call(nullptr, "scene load completed", [&] { op->MarkDone(); });
}

void SceneManager::Reset()
{
    auto& s = state();
    // Code that still holds the operation can tell from this that it will not complete.
    if (s.pendingAsync) s.pendingAsync->m_superseded = true;
    s.scenes.clear();
    s.pendingAsync.reset();
    s.hasPendingImmediate = false;
    s.pendingImmediate.clear();
    s.progressPerFrame = kHeldProgress;
    s.sceneLoaded.Clear();
}

// --- loading settings -------------------------------------------------------

namespace {

// The settings are only stored and read back; no load in this code depends on them. The two
// counters record how often an unload or a collection was asked for.
struct LoadingState {
    ThreadPriority priority = ThreadPriority::BelowNormal;
    int timeSlice = 2;
    int bufferSize = 16;
    bool persistent = true;
    int unloads = 0;
    int collections = 0;
    std::vector<std::shared_ptr<AsyncOperation>> unloading;
};

LoadingState& loading()
{
    static LoadingState s;
    return s;
}

}  // namespace

ThreadPriority LoadingSettings::backgroundLoadingPriority() { return loading().priority; }
void LoadingSettings::SetBackgroundLoadingPriority(ThreadPriority priority) { loading().priority = priority; }
int LoadingSettings::asyncUploadTimeSlice() { return loading().timeSlice; }
void LoadingSettings::SetAsyncUploadTimeSlice(int ms) { loading().timeSlice = ms; }
int LoadingSettings::asyncUploadBufferSize() { return loading().bufferSize; }
void LoadingSettings::SetAsyncUploadBufferSize(int mb) { loading().bufferSize = mb; }
bool LoadingSettings::asyncUploadPersistentBuffer() { return loading().persistent; }
void LoadingSettings::SetAsyncUploadPersistentBuffer(bool persistent) { loading().persistent = persistent; }

std::shared_ptr<AsyncOperation> LoadingSettings::UnloadUnusedAssets()
{
    ++loading().unloads;
    auto op = std::make_shared<AsyncOperation>();
    // Queued instead of finished here, so the caller can start waiting on it before ProcessFrame
    // marks it done.
    loading().unloading.push_back(op);
    return op;
}

int LoadingSettings::unloadUnusedAssetsCount() { return loading().unloads; }
void LoadingSettings::CollectGarbage() { ++loading().collections; }
int LoadingSettings::garbageCollectionCount() { return loading().collections; }

void LoadingSettings::ProcessFrame()
{
    // The list is moved out first, because finishing an operation may run code that calls
    // UnloadUnusedAssets. The new operation then joins the fresh list and waits for the next call,
    // and this loop's vector is not changed under it.
    auto ops = std::move(loading().unloading);
    loading().unloading.clear();
    for (auto& op : ops) detail::World::Call(nullptr, "unload unused assets", [&] { op->MarkDone(); });
}

// Puts the counters back to zero along with the settings.
void LoadingSettings::Reset() { loading() = LoadingState{}; }

}  // namespace engine
