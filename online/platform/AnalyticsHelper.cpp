/*
 * Turns scene names into analytics events. SendSelectedStageAnalytics reads the active scene's
 * name and hands it to SendSceneAnalytics, which looks it up in SCENE_TABLE, then among a few
 * scenes that need extra logic, and otherwise reports it as unknown. The table row's kind picks
 * the TrySend method that builds the event, and each event leaves through
 * SendCustomAnalyticsEvent. The state kept between calls is currentMainSceneLoaded, which
 * suppresses a repeated menu report; stages and experiences are reported on every call.
 */
#include "online/platform/AnalyticsHelper.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "state/AnalyticsSend.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

#include <string_view>

namespace orvex::Data::Analytics {

namespace {

// Decides which TrySend method, and so which event name, a table row leads to.
enum class SceneKind { Main, Game, Experience };

struct SceneRow {
    std::string_view scene;
    SceneKind kind;
    std::string_view readable;
};

// The licensed experiences' scenes are not part of this game's content, so
// they have no rows and would report as unknown scenes.
constexpr SceneRow SCENE_TABLE[] = {
    {"SongSelection", SceneKind::Main, "The Pit"},
    // Our menu rooms are the song selection's scenes.
    {"1.Room", SceneKind::Main, "The Pit"},
    {"1.Room 2", SceneKind::Main, "The Pit"},
    {"01.The Room", SceneKind::Main, "The Room"},
    {"02.The Void", SceneKind::Main, "The Void"},
    {"03.Roof Top", SceneKind::Main, "Roof Top"},
    {"04.The Planet", SceneKind::Main, "The Planet"},
    {"01.Stage", SceneKind::Game, "Amber Horizon"},
    {"02.Stage", SceneKind::Game, "Drowned Avenue"},
    {"03.Stage", SceneKind::Game, "Orvex Harbor"},
    {"04.Stage", SceneKind::Game, "Obsidian Door"},
    {"05.Stage", SceneKind::Game, "Static Bloom"},
    {"06.Stage", SceneKind::Game, "Neon Meridian"},
    {"08.Stage", SceneKind::Game, "The Monolith"},
    {"09.Stage", SceneKind::Game, "Abstract"},
    {"10.Stage", SceneKind::Game, "Rise of the Golden Phoenix"},
    {"11.Stage", SceneKind::Game, "Dystopia"},
    {"13.Stage", SceneKind::Game, "Cyclone (Static)"},
    {"01.Static Stage", SceneKind::Game, "Spin City"},
    {"02.Static Stage", SceneKind::Game, "Eclipse"},
    {"01.Spiral Stage", SceneKind::Game, "Cyclone (Spiral)"},
    {"experience scene", SceneKind::Experience, "Algorithm"},
};

// Basic shares the final return with values outside the enumerators, so the result is never null.
const char* TutorialTypeName(InfoProviderStatics::TType type)
{
    switch (type) {
    case InfoProviderStatics::TType::Rhythm: return "Rhythm";
    case InfoProviderStatics::TType::Force: return "Force";
    case InfoProviderStatics::TType::Basic: break;
    }
    return "Basic";
}

// The song state is read only while an InfoProviderStatics instance exists; without one the path
// is empty and the event name ends after "Custom Stage - ".
std::string CustomStagePath()
{
    return InfoProviderStatics::s_instance ? CurrentSongState::Current()->CustomStageBundlePath : std::string();
}

}  // namespace

void AnalyticsHelper::SendCustomAnalyticsEvent(const std::string& eventName, engine::AnalyticsValues values)
{
    SendAnalyticsEvent(eventName, std::move(values));
}

void AnalyticsHelper::SendSelectedStageAnalytics()
{
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    if (!scene.IsValid()) return;
    SendSceneAnalytics(scene.name());
}

void AnalyticsHelper::SendSceneAnalytics(const std::string& sceneName)
{
    if (sceneName.empty()) return;
    for (const SceneRow& row : SCENE_TABLE) {
        // The whole name must match, case included: "1.Room 2" does not stop at the "1.Room" row.
        if (row.scene != sceneName) continue;
        const std::string readable(row.readable);
        switch (row.kind) {
        case SceneKind::Main: TrySendMainStageSelectedAnalytics(sceneName, readable); break;
        case SceneKind::Game: TrySendStageSelectedAnalytics(readable); break;
        case SceneKind::Experience: TrySendExperienceSelectedAnalytics(readable); break;
        }
        return;
    }
    // Kept out of the table because it can send two events: in tutorial mode "tutorial_selected"
    // goes first, and the stage itself is reported as "Andromeda" either way.
    if (sceneName == "07.Stage") {
        if (InfoProviderStatics::TutorialMode)
            SendCustomAnalyticsEvent(
                "tutorial_selected",
                {{"name", "Tutorial"}, {"type", TutorialTypeName(InfoProviderStatics::TutorialType)}});
        TrySendStageSelectedAnalytics("Andromeda");
        return;
    }
    // "00.CustomStage" is the scene our custom stages load into.
    if (sceneName == "CustomStages" || sceneName == "00.CustomStage") {
        // A custom experience sends both events, first "selected_experience" and then
        // "selected_game_scene", with the same path in each.
        const std::string path = CustomStagePath();
        if (InfoProviderStatics::LastStageExperienceOnPlay)
            TrySendExperienceSelectedAnalytics("Custom Experience - " + path);
        TrySendStageSelectedAnalytics("Custom Stage - " + path);
        return;
    }
    if (sceneName == "3.GameEnd") {
        SendCustomAnalyticsEvent("score_summary_scene_loaded", {{"name", "Score Summary"}});
        return;
    }
    SendCustomAnalyticsEvent("unknow_scene", {{"name", sceneName}});
}

void AnalyticsHelper::TrySendMainStageSelectedAnalytics(const std::string& sceneName, const std::string& readableName)
{
    // The reset handler is added once, on the first call, and before the repeat check so that an
    // early return cannot skip it.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        engine::Runtime::AddResetHandler(&AnalyticsHelper::ResetStatics);
    }
    // Compares scene names, not readable ones: "SongSelection" followed by "1.Room" sends "The
    // Pit" twice. A stage in between does not clear the name, so "01.The Room", "01.Stage",
    // "01.The Room" reports the menu once.
    if (sceneName == currentMainSceneLoaded) return;
    currentMainSceneLoaded = sceneName;
    SendCustomAnalyticsEvent("selected_main_scene", {{"main_scene", readableName}});
}

void AnalyticsHelper::TrySendStageSelectedAnalytics(const std::string& readableName)
{
    // Both flags are read from ModifierSelection at the moment of sending, so the modifiers must
    // be set before the scene is reported.
    SendCustomAnalyticsEvent("selected_game_scene",
                             {{"name", readableName},
                              {"SpinMode", ModifierSelection::RotationModeEnabled() != RotationMode::NONE},
                              {"SpiralMode", ModifierSelection::CurrentSpiralIntensity() != SpiralIntensity::None}});
}

void AnalyticsHelper::TrySendExperienceSelectedAnalytics(const std::string& readableName)
{
    SendCustomAnalyticsEvent("selected_experience", {{"experience", readableName}});
}

}  // namespace orvex::Data::Analytics
