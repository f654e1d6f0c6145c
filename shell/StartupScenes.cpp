#include "shell/StartupScenes.h"

#include "charts/BuiltInSongs.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/vr/ControllerTooltips.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/XRRig.h"
#include "online/platform/SceneAnalyticsReport.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/server/GameServerClient.h"
#include "shell/GameStartScene.h"
#include "shell/Game_TracksLoad.h"
#include "shell/HubScenes.h"
#include "shell/MenuRoomScene.h"
#include "shell/PVRSetupScene.h"
#include "shell/PreloaderController.h"
#include "shell/Room_SceneManager.h"
#include "shell/Util_FadeOverlay.h"
#include "shell/Util_ModFinder.h"
#include "shell/Util_ModsAdmin.h"
#include "shell/Warn_SceneManager.h"
#include "state/Game_InfoProvider.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/pause/PauseMenuLayout.h"

namespace orvex {

namespace {

// The stage scenes random and direct play choose from (scene data).
const std::vector<std::string> STAGE_SCENES = {"01.Stage"};

void BuildFirstScene()
{
    BuildPersistentObjects();
    Util_PlatformManager::BuildPlatformObjects();
    GameServerClient::Build();
    auto* root = engine::GameObject::Create("[GameStart]");
    auto* start = root->AddComponent<GameStartScene>();
    start->preloaderController = root->AddComponent<PreloaderController>();
}

void BuildWarningScene()
{
    engine::GameObject::Create("[Oculus]");
    auto* root = engine::GameObject::Create("[WarnScene]");
    auto* overlay = MakeFadeOverlay(root, "[FadeOverlay]");
    overlay->m_fadeDuration = 1.0f;
    auto* controller = root->AddComponent<PreloaderController>();
    auto* manager = root->AddComponent<Warn_SceneManager>();
    manager->m_fadeOverlay = overlay;
    manager->preloaderController = controller;
}

void BuildPSVRSetup()
{
    auto* root = engine::GameObject::Create("[PSVRSetup]");
    auto* scene = root->AddComponent<PVRSetupScene>();
    scene->preloaderController = root->AddComponent<PreloaderController>();
}

void BuildPSVRSetupFail()
{
    auto* root = engine::GameObject::Create("[PSVRSetupFail]");
    auto* sceneCamera = engine::GameObject::Create("SceneCamera");
    auto* noRender = engine::GameObject::Create("NoRenderCamera");
    auto* scene = root->AddComponent<PVRSetupFailScene>();
    scene->SceneCamera = sceneCamera;
    scene->NoRenderCamera = noRender;
}

// The room's song list: built-in songs in library order, then the custom ones.
std::vector<std::shared_ptr<Chart>> RoomSongCharts()
{
    std::vector<std::shared_ptr<Chart>> charts;
    for (const auto* list : {&OrvexsFinder::OrvexsList(), &OrvexsFinder::CustomOrvexsList()})
        for (const auto& entry : *list)
            if (auto chart = OrvexsFinder::GetFromCache(entry.Name)) charts.push_back(std::move(chart));
    return charts;
}

engine::GameObject* Child(engine::GameObject* parent, const char* name)
{
    auto* go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

void BuildMenuRoom()
{
    Data::Analytics::SceneAnalyticsReport::Place();
    engine::GameObject::Create("[Oculus]");
    // The rig first: its set-up is loaded when the room wakes and takes the headset.
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    std::vector<engine::ControllerTooltips*> tooltips;
    for (auto hand : {engine::HandSide::Left, engine::HandSide::Right})
        tooltips.push_back(rig->controller(hand)->gameObject()->AddComponent<engine::ControllerTooltips>());
    auto* root = engine::GameObject::Create("[MenuRoot]");
    auto* controller = root->AddComponent<PreloaderController>();
    auto* load = root->AddComponent<Game_TracksLoad>();
    load->m_loadController = controller;
    auto* fadeOut = MakeFadeOverlay(root, "[FadeOutOverlay]");
    fadeOut->m_fadeDuration = 1.0f;
    auto* fadeIn = MakeFadeOverlay(root, "[FadeInOverlay]");
    auto* soundObject = engine::GameObject::Create("MainSound");
    soundObject->transform()->SetParent(root->transform(), false);

    auto* roomMenu = engine::GameObject::Create("[RoomMenu]");
    auto* modsMenu = BuildModsMenu(nullptr);
    modsMenu->gameObject()->SetActive(false);
    roomMenu->AddComponent<Util_NoodlesMenu>()->m_ModsMenu = modsMenu->gameObject();
    auto* pauseMenu = BuildPauseMenu(nullptr);

    auto* room = root->AddComponent<Room_SceneManager>();
    room->m_roomMenu = roomMenu;
    room->m_menuTooltip = Child(roomMenu, "[MenuTooltip]");
    room->m_creditsScreen = engine::GameObject::Create("[CreditsScreen]");
    room->m_pauseMenu = pauseMenu;
    room->m_controllersToolTips = tooltips;
    room->m_fadeOutOverlay = fadeOut;
    room->m_fadeInOverlay = fadeIn;
    room->loader = load;
    room->preloaderController = controller;
    room->m_mainSound = soundObject->AddComponent<engine::AudioSource>();
    // The room's lists: songs in library order, the library's stage scenes.
    room->TracksProvider = [](int index) -> Game_Track* {
        const auto& builtIn = OrvexsFinder::OrvexsList();
        const auto& custom = OrvexsFinder::CustomOrvexsList();
        if (index < 0) return nullptr;
        auto at = static_cast<std::size_t>(index);
        std::string key;
        if (at < builtIn.size()) key = builtIn[at].Name;
        else if (at - builtIn.size() < custom.size()) key = custom[at - builtIn.size()].Name;
        else return nullptr;
        auto chart = OrvexsFinder::GetFromCache(key);
        if (chart && !chart->IsInit) chart = DirectPlay::LoadNotInitChart(*chart);
        return chart ? DirectPlay::BuildTrack(*chart, Game_InfoProvider::CurrentDifficultyS()) : nullptr;
    };
    room->StagesProvider = [](int index) {
        Game_Stage stage;
        const auto* finder = OrvexsFinder::s_instance;
        if (finder && index >= 0 && static_cast<std::size_t>(index) < finder->stageScenes.size())
            stage.m_scene = finder->stageScenes[static_cast<std::size_t>(index)];
        return stage;
    };
    room->StagesTotal = [] {
        return OrvexsFinder::s_instance ? static_cast<int>(OrvexsFinder::s_instance->stageScenes.size()) : 0;
    };
    room->SongCharts = RoomSongCharts;
}

}  // namespace

void BuildPersistentObjects()
{
    Game_InfoProvider::Create();
    engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();

    // Built inactive so the song components and values are in place before
    // the library wakes up and starts its scan.
    auto* libraryObject = engine::GameObject::Create("[OrvexsFinder]");
    libraryObject->SetActive(false);
    auto* library = libraryObject->AddComponent<OrvexsFinder>();
    library->stageScenes = STAGE_SCENES;
    library->spinStageScene = STAGE_SCENES;
    library->mainStageAvailable = {"1.Room", "1.Room 2"};
    auto songs = BuiltInSongs::AddComponents(*libraryObject);
    if (songs.ok()) {
        library->ostOrvexFiles = songs.value().songs;
        library->tutorialMiddleWare = songs.value().tutorial;
        for (OSTMiddleware* song : library->ostOrvexFiles) {
            Chart chart;
            chart.Name = song->Name;
            chart.Author = song->Author;
            chart.AudioName = song->AudioName;
            auto clip = engine::AudioClip::LoadFromFile(BuiltInSongs::AudioPath(chart));
            if (!clip.ok()) continue;
            library->dicKeys.push_back(song->OrvexFileName);
            library->OSTAudioFiles.push_back(clip.value());
        }
        if (OSTMiddleware* tutorial = library->tutorialMiddleWare) {
            Chart chart;
            chart.Name = tutorial->Name;
            chart.Author = tutorial->Author;
            chart.AudioName = tutorial->AudioName;
            if (auto clip = engine::AudioClip::LoadFromFile(BuiltInSongs::AudioPath(chart)); clip.ok())
                library->tutorialClip = clip.value();
        }
    } else {
        engine::Log::Error("The built-in songs could not be read: " + songs.message());
    }
    libraryObject->SetActive(true);

    // The mod host after the library, whose song list it hands to the mods;
    // the initializer rides on the host's object, which the host keeps.
    auto* modHost = engine::GameObject::Create("[ModFinder]");
    modHost->AddComponent<Util_ModFinder>();
    modHost->AddComponent<Util_uModInitializer>();

    // Before any menu can open it.
    BuildKeyboard(nullptr);
}

Util_ModsAdmin* BuildModsMenu(engine::GameObject* parent)
{
    // The row template: name, description and button label texts, used through its Interactable.
    auto* row = engine::GameObject::CreateTemplate("[ModRow]");
    for (const char* name : {"Name", "Description", "ButtonLabel"}) Child(row, name)->AddComponent<engine::Text>();
    row->AddComponent<engine::Interactable>();
    row->AddComponent<Util_ModItemInfo>();

    auto* panel = Child(parent, "[ModsMenu]");
    auto* admin = panel->AddComponent<Util_ModsAdmin>();
    admin->m_ModItem = row;
    admin->m_ModWrapper = Child(panel, "Rows");
    admin->m_UpButton = Child(panel, "Up");
    admin->m_DownButton = Child(panel, "Down");
    admin->m_NoFoundLayer = Child(panel, "NoMods");
    admin->m_NoFoundLayer->SetActive(false);
    admin->m_PreloaderLayer = Child(panel, "Preloader");
    return admin;
}

void RegisterStartupScenes()
{
    Game_PauseMenu::callModsInfo = [](const std::string& method) { Util_ModFinder::CallProxyMethodsInfo(method); };
    Warn_SceneManager::startLogin = [] { GameServerClient::TryAutethicantingTheUser(); };
    engine::SceneManager::RegisterScene(FIRST_SCENE, BuildFirstScene);
    engine::SceneManager::RegisterScene(WARNING_SCENE, BuildWarningScene);
    // The rooms before the hub, so the hub keeps these and adds no stand-in.
    engine::SceneManager::RegisterScene("1.Room", BuildMenuControllerRoom);
    engine::SceneManager::RegisterScene("1.Room 2", BuildMenuRoom);
    engine::SceneManager::RegisterScene(PVRSetupScene::SCENE, BuildPSVRSetup);
    engine::SceneManager::RegisterScene(PVRSetupFailScene::SCENE, BuildPSVRSetupFail);
    RegisterHubScenes();
}

}  // namespace orvex
