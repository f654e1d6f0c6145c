#include "app/LaunchOptions.h"

#include "charts/DirectPlay.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/services/StorePlatform.h"
#include "engine/util/Unicode.h"
#include "play/GameControlManager.h"
#include "shell/Room_SceneManager.h"
#include "state/Game_InfoProvider.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace orvex {

namespace {

struct Watch {
    LaunchOptions options;
    TrackDifficulty difficulty = TrackDifficulty::Normal;
    bool songStarted = false;
    std::string stageScene;  // the first stage scene that came up
    bool stageReached = false;
    bool songPlayed = false;         // the stage's song began to play
    std::string stageLoadFailure;    // why the stage gave up its song, when it said
    int exitCode = 0;
};

std::unique_ptr<Watch> s_watch;

struct ModifierName {
    const char* name;
    void (*apply)();
};

// Walls are left out: the simulated player does not dodge them yet.
constexpr ModifierName MODIFIERS[] = {
    {"hard-accuracy", [] { Game_InfoProvider::SetAccuracityRadius(1); }},
    {"force-normal", [] { Game_InfoProvider::SetNotePunchThreshold(1); }},
    {"force-hard", [] { Game_InfoProvider::SetNotePunchThreshold(2); }},
    {"force-intense", [] { Game_InfoProvider::SetNotePunchThreshold(3); }},
    {"no-fail", [] { Game_InfoProvider::SetNotLoseMode(true); }},
    {"small-notes", [] { Game_InfoProvider::SetNoteSize(1); }},
    {"big-notes", [] { Game_InfoProvider::SetNoteSize(2); }},
    {"fast-notes", [] { Game_InfoProvider::SetSpeedLevel(1); }},
    {"mirror", [] { Game_InfoProvider::SetMirrorMode(true); }},
    {"sudden-death", [] { Game_InfoProvider::SetSuddenDeath(1); }},
    {"halo", [] { Game_InfoProvider::SetHoloMode(true); }},
    {"rainbow", [] { Game_InfoProvider::SetRainbowMode(true); }},
    {"wide-grid", [] { Game_InfoProvider::SetGridScale(1); }},
    {"medium-colliders", [] { Game_InfoProvider::SetColliderSizeTest(1); }},
    {"small-colliders", [] { Game_InfoProvider::SetColliderSizeTest(2); }},
};

const ModifierName* FindModifier(const std::string& name)
{
    for (const ModifierName& m : MODIFIERS)
        if (engine::unicode::compareOrdinalIgnoreCase(name, m.name) == 0) return &m;
    return nullptr;
}

std::optional<TrackDifficulty> ParseDifficulty(const std::string& text)
{
    for (TrackDifficulty d : ALL_TRACK_DIFFICULTIES) {
        if (engine::unicode::compareOrdinalIgnoreCase(text, TrackDifficultyName(d)) == 0) return d;
        if (text == std::to_string(static_cast<int>(d))) return d;
    }
    return std::nullopt;
}

bool IsMenuRoom(const std::string& scene) { return scene == "1.Room" || scene == "1.Room 2"; }

void Stop(int code)
{
    s_watch->exitCode = code;
    engine::Application::Quit();
}

// Starts the asked song through the library's direct entry points.
void StartSong(Watch& w)
{
    w.songStarted = true;
    OrvexsFinder* library = OrvexsFinder::s_instance;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!library || !info) {
        std::fprintf(stderr, "orvex: no song library to start '%s' from\n", w.options.song.c_str());
        Stop(1);
        return;
    }
    if (std::string error; !ApplyModifierNames(w.options.modifiers, error)) {
        std::fprintf(stderr, "orvex: %s\n", error.c_str());
        Stop(2);
        return;
    }
    for (std::size_t i = 0; i < library->ostOrvexFiles.size(); ++i) {
        if (library->ostOrvexFiles[i] && library->ostOrvexFiles[i]->Name == w.options.song) {
            DirectPlay::PlayTrackFromMiddleware(static_cast<int>(i), false, w.difficulty, true, "", false);
            return;
        }
    }
    for (const OrvexFileEntry& entry : OrvexsFinder::CustomOrvexsList()) {
        auto chart = OrvexsFinder::GetFromCache(entry.Name);
        if (!chart || chart->Name != w.options.song) continue;
        info->PlayDifficulty = w.difficulty;
        info->CurrentDifficulty = w.difficulty;
        if (info->Scene.empty() && !library->stageScenes.empty()) info->Scene = library->stageScenes.front();
        DirectPlay::SetNewPlayingTrack(entry.Name);
        return;
    }
    std::fprintf(stderr, "orvex: no song named '%s' in the library\n", w.options.song.c_str());
    Stop(1);
}

// The scenes of start-up and the menu; any other is a song's stage.
bool IsStage(const std::string& scene)
{
    return !IsMenuRoom(scene) && scene != "0.Start" && scene != "0.AWarning" && scene != "4.PreloaderRoom";
}

void OnSceneLoaded(const std::string& scene)
{
    engine::Log::Info("orvex: scene " + scene);
    if (!s_watch) return;
    Watch& w = *s_watch;
    if (IsStage(scene) && !w.stageReached) {
        w.stageReached = true;
        w.stageScene = scene;
        return;
    }
    if (!w.options.stopByItself) return;
    if (w.stageReached && scene != "4.PreloaderRoom") {
        // The song's stage is left. Left before its song began, the run failed
        // whatever the stage did next, and says why.
        if (!w.songPlayed) {
            const std::string song = w.options.song.empty() ? w.options.deeplink : w.options.song;
            const std::string why = w.stageLoadFailure.empty() ? "its stage closed before the song began" : w.stageLoadFailure;
            std::fprintf(stderr, "orvex: '%s' did not start: %s\n", song.c_str(), why.c_str());
            w.exitCode = 1;
        }
        Stop(w.exitCode);
    }
    else if (IsMenuRoom(scene) && w.songStarted && !w.stageReached) {
        std::fprintf(stderr, "orvex: '%s' did not reach its stage\n", w.options.song.c_str());
        Stop(1);
    }
}

void EachFrame()
{
    if (!s_watch) return;
    Watch& w = *s_watch;
    if (const GameControlManager* driver = GameControlManager::s_instance; driver && w.stageReached) {
        w.songPlayed = w.songPlayed || driver->isPlaying;
        if (!driver->StageLoadFailure().empty()) w.stageLoadFailure = driver->StageLoadFailure();
    }
    const bool roomUp = Room_SceneManager::ImActive();
    if (!w.options.song.empty() && !w.songStarted && roomUp && OrvexsFinder::FilesLoaded()) StartSong(w);
    if (w.options.stopByItself && w.options.song.empty() && roomUp && !w.stageReached) Stop(0);
}

}  // namespace

bool ApplyLaunchOptions(const LaunchOptions& options, std::string& error)
{
    s_watch = std::make_unique<Watch>();
    s_watch->options = options;
    if (!options.song.empty()) {
        auto difficulty = ParseDifficulty(options.difficulty);
        if (!difficulty) {
            error = "unknown difficulty '" + options.difficulty + "' (Easy, Normal, Hard, Expert, Master, Custom or 0-5)";
            return false;
        }
        s_watch->difficulty = *difficulty;
    }
    for (const std::string& name : options.modifiers) {
        if (!FindModifier(name)) {
            error = "unknown modifier '" + name + "' (" + ModifierNamesHelp() + ")";
            return false;
        }
    }

    auto& platform = engine::StorePlatform::Instance();
    if (!options.deeplink.empty() || options.deeplinkRoom != 0) {
        engine::LaunchDetails launch;
        launch.launchType = engine::LaunchType::Deeplink;
        launch.destinationApiName = options.deeplink;
        launch.deeplinkMessage = options.deeplinkMessage;
        launch.roomId = options.deeplinkRoom;
        platform.script().launch = launch;
    }
    // The headless store answers at once, so the warning scene never waits out its time.
    platform.InitializeAsync("orvex", {});

    engine::SceneManager::sceneLoaded().Add(
        [](engine::Scene scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    // Not a persistent hook: an engine reset between runs takes it away with the watch's scenes.
    engine::Runtime::AddHook(engine::FramePhase::EndOfFrame, EachFrame);
    return true;
}

std::string ModifierNamesHelp()
{
    std::string text;
    for (const ModifierName& m : MODIFIERS) {
        if (!text.empty()) text += ", ";
        text += m.name;
    }
    return text;
}

bool ApplyModifierNames(const std::vector<std::string>& names, std::string& error)
{
    if (!Game_InfoProvider::s_instance) {
        error = "no settings to choose modifiers in";
        return false;
    }
    Game_InfoProvider::ResetAllSelectedModifiers();
    Game_InfoProvider::SetObstacles(false);
    for (const std::string& name : names) {
        const ModifierName* m = FindModifier(name);
        if (!m) {
            error = "unknown modifier '" + name + "'";
            return false;
        }
        m->apply();
    }
    return true;
}

int LaunchExitCode() { return s_watch ? s_watch->exitCode : 0; }

}  // namespace orvex
