#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single };

// A scene load started with LoadSceneAsync. While allowSceneActivation is
// false its progress climbs to exactly 0.9 and stops there, and it never
// reports done; once allowed (and at 0.9), the switch happens on a later
// frame's end and isDone() becomes true.
class SceneLoadOperation : public AsyncOperation {
public:
    const std::string& sceneName() const { return m_sceneName; }
    // A later load replaced this one before it switched: it stays where it
    // was and never reports done.
    bool superseded() const { return m_superseded; }

private:
    friend class SceneManager;
    std::string m_sceneName;
    bool m_superseded = false;
    bool m_activationSeen = false;
};

// The registry of named scenes and the loader. A scene is a builder function
// that creates its objects and components; while it runs no callback fires,
// then every component it made gets Awake, then OnEnable (creation order),
// then sceneLoaded is raised; Start comes before each one's first Update.
//
// Loads take effect at the end of the frame: the objects that are not kept
// across loads are torn down (all OnDisable, then all OnDestroy), then the
// new scene is built. Of several loads asked for before a switch, the last
// one wins: an async load that was waiting is superseded.
class SceneManager {
public:
    using Builder = std::function<void()>;

    // Build indices follow the order of registration. Registering a name
    // again replaces its builder.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> sceneNames();
    static int sceneCountInBuildSettings();

    // An unknown name is logged as an error and nothing happens.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Null (with an error) for an unknown name.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    static Scene GetActiveScene();
    // The scene of the objects kept across loads.
    static Scene GetKeepScene();
    static Event<Scene, LoadSceneMode>& sceneLoaded();

    // How much progress a frame of loading adds (tests make loads take
    // several frames; 0.9 by default: loaded within one frame).
    static void SetProgressPerFrame(float step);
    static float progressPerFrame();

    // Builds a scene at once, outside the frame loop (boot code and tests).
    static void LoadSceneNow(const std::string& name);

    // Run by the frame loop at the end of each frame.
    static void ProcessLoads();
    static void Reset();

private:
    static void SupersedePending();
    static void SwitchTo(const std::string& name);
};

enum class ThreadPriority { Low, BelowNormal, Normal, High };

// Settings of the asset loader that a headless engine only records, and the
// calls that have nothing to free here but report what they were asked.
class LoadingSettings {
public:
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    static int asyncUploadTimeSlice();  // milliseconds a frame
    static void SetAsyncUploadTimeSlice(int ms);
    static int asyncUploadBufferSize();  // megabytes
    static void SetAsyncUploadBufferSize(int mb);
    static bool asyncUploadPersistentBuffer();
    static void SetAsyncUploadPersistentBuffer(bool persistent);

    // Done at the end of the next frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static int unloadUnusedAssetsCount();
    static void CollectGarbage();
    static int garbageCollectionCount();

    static void ProcessFrame();
    static void Reset();
};

}  // namespace engine
