/*
 * Builds the game's first scenes in code, from the start and warning scenes to the record-player
 * room, and registers a builder function under each scene name. The first scene also creates the
 * objects that later scenes rely on, above all the song library, whose songs and stage names the
 * room turns into its lists. A builder creates objects, adds components and links them through
 * their fields, so an object must exist before the step that hands it on. Where a component must
 * not start half linked, its root is kept inactive until the links are set.
 */
#include "shell/StartupScenes.h"

#include "shell/RecordRoomScreens.h"
#include "shell/RecordRoomStartLogo.h"
#include "shell/RecordRoomToolTips.h"

#include "charts/BuiltInSongs.h"
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/Game_TrackProvider.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/vr/ControllerTooltips.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/SnapDropZone.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"
#include "online/platform/SceneAnalyticsReport.h"
#include "online/platform/Util_PlatformManager.h"
#include "online/server/GameServerClient.h"
#include "selection/lists/SearchItem.h"
#include "shell/GameStartScene.h"
#include "shell/Game_TracksLoad.h"
#include "shell/HeadsetFade.h"
#include "shell/HubScenes.h"
#include "shell/MenuRoomScene.h"
#include "shell/OlderRoomColours.h"
#include "shell/PVRSetupScene.h"
#include "shell/PauseMenuLayout.h"
#include "shell/PreloaderController.h"
#include "shell/RecordRoomBoardPanel.h"
#include "shell/RecordRoomMenu.h"
#include "shell/RecordRoomWalking.h"
#include "shell/Room_SceneManager.h"
#include "shell/SceneKit.h"
#include "shell/Util_FadeOverlay.h"
#include "shell/Util_ModFinder.h"
#include "shell/Util_ModsAdmin.h"
#include "shell/Warn_SceneManager.h"
#include "stages/effects/GlitchCameraShader.h"
#include "stages/room/Game_Stage.h"
#include "stages/room/Game_StagesProvider.h"
#include "state/InfoProviderStatics.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/recordroom/Game_VinylSleeve.h"
#include "ui/recordroom/Keyboard.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/Room_Cache.h"
#include "ui/recordroom/Room_CarEmitter.h"
#include "ui/recordroom/Room_Console.h"
#include "ui/recordroom/Room_Lights.h"
#include "ui/recordroom/Room_QuotesDisplay.h"
#include "ui/recordroom/Room_RecordPlayer.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Room_StageCollision.h"
#include "ui/recordroom/Room_TrackInfoController.h"
#include "ui/recordroom/Util_DifficultySelector.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/widgets/VRTKButtonHelper.h"

namespace orvex {

namespace {

using kit::Child;

// The stage scenes random and direct play choose from (scene data).
const std::vector<std::string> STAGE_SCENES = {"01.Stage"};

// The persistent objects come first, then the platform objects and the server client, and the
// start scene's own component last, so that it finds the others already built.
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
    // Login is only attached as a listener here. Nothing is sent while the scene is being built;
    // the attempt starts when the manager raises startLogin.
    manager->startLogin.Add([] { GameServerClient::TryAutethicantingTheUser(); });
}

void BuildPSVRSetup()
{
    auto* root = engine::GameObject::Create("[PSVRSetup]");
    auto* scene = root->AddComponent<PVRSetupScene>();
    scene->preloaderController = root->AddComponent<PreloaderController>();
}

// The two camera objects are created empty; this builder gives them names and links but adds no
// camera component to them.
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
    // Entries whose chart is not in the cache are left out, so the result can be shorter than the
    // two lists together: ten built-in songs and three custom ones with one chart missing give
    // twelve. A position in the result is therefore not a position in the library's lists.
    for (const auto* list : {&OrvexsFinder::OrvexsList(), &OrvexsFinder::CustomOrvexsList()})
        for (const auto& entry : *list)
            if (auto chart = OrvexsFinder::GetFromCache(entry.Name)) charts.push_back(std::move(chart));
    return charts;
}

// The record-player room's stage items: one per stage scene of the library,
// then the random item, each below its own holder as the provider expects.
Game_StagesProvider* BuildRoomStageItems()
{
    // Kept inactive until the items and the provider are complete, so the provider does not start
    // on a half-built list.
    auto* root = engine::GameObject::Create("[StagesProvider]");
    root->SetActive(false);
    std::vector<std::string> scenes;
    // Without a library the list holds nothing but the random item added next, so the provider
    // still gets one item.
    if (OrvexsFinder::s_instance) scenes = OrvexsFinder::s_instance->stageScenes;
    scenes.emplace_back();  // the random item
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // The random item is known by being last, not by its name. With one stage scene the list
        // has two entries: index 0 gives 1 == 2, a normal stage, and index 1 gives 2 == 2, the
        // random one. Anything appended after it would take over that role.
        bool random = i + 1 == scenes.size();
        auto* holder = Child(root, random ? "[Random]" : "[Item]");
        auto* parent = Child(holder, "[Stage Parent]");
        // The stage sits three levels below the root: holder, stage parent, stage. A flatter tree
        // would no longer match what the provider expects.
        auto* stage = Child(parent, "[Stage]")->AddComponent<Game_Stage>();
        stage->m_scene = scenes[i];
        stage->m_stageName = random ? "Random" : scenes[i];
        stage->IsRandom = random;
    }
    auto* provider = root->AddComponent<Game_StagesProvider>();
    root->SetActive(true);
    return provider;
}

// The record-player room's props: the difficulty keys' title objects, the
// light groups, the prop store, the cars outside, the record player with two
// sleeved records and the console with its cartridge slot.
void BuildRecordRoomProps(Room_SceneManager& room, engine::GameObject& root, Util_DifficultySelector& selector)
{
    // These title objects are linked to the selector but hang on the room's root, so they do not
    // follow the selector's own object when it is moved or hidden.
    selector.m_OSTTitleWrap = Child(&root, "[Title Built-in]");
    selector.m_Pack1TitleWrap = Child(&root, "[Title Neon Pack]");
    selector.m_Pack2TitleWrap = Child(&root, "[Title Tide Pack]");
    selector.m_CustomTitleWrap = Child(&root, "[Title Your Songs]");

    auto* lights = Child(&root, "[Lights]")->AddComponent<Room_Lights>();
    // The ceiling, wall and area groups are children of this wrapper, so switching the wrapper off
    // darkens all three, whatever their own state.
    lights->m_mainWrapperVol = Child(lights->gameObject(), "[All Lights]");
    lights->m_ceilingsLightsVol = Child(lights->m_mainWrapperVol, "[Ceiling]");
    lights->m_wallLightsVol = Child(lights->m_mainWrapperVol, "[Walls]");
    lights->m_areaLightsVol = Child(lights->m_mainWrapperVol, "[Area]");
    room.m_roomLights = lights;
    // Created at the top of the scene and not below the room's root, so the root's inactive state
    // does not hold it back.
    engine::GameObject::Create("[RoomCache]")->AddComponent<Room_Cache>();

    auto* street = Child(&root, "[Street]");
    // The emitter needs its car template before it starts, so the street is switched off while the
    // two are joined.
    street->SetActive(false);
    auto* cars = street->AddComponent<Room_CarEmitter>();
    cars->m_carPrefab = engine::GameObject::CreateTemplate("[Car]");
    street->SetActive(true);

    // The turntable, button, arm, needle and label are siblings below one object, while the player
    // component sits on the button. Its sound source is a child of the button and is made before
    // the component is added.
    auto* playerRoot = Child(&root, "[RecordPlayer]");
    Child(playerRoot, "[Turntable]")->AddComponent<engine::SnapDropZone>();
    auto* playerButton = Child(playerRoot, "[PlayButton]");
    Child(playerButton, "[Sound]")->AddComponent<engine::AudioSource>();
    auto* player = playerButton->AddComponent<Room_RecordPlayer>();
    player->m_recorderArm = Child(playerRoot, "[Arm]")->transform();
    player->m_recorderNeedle = Child(playerRoot, "[Needle]")->transform();
    player->m_armRotation = {0.0f, 28.0f, 0.0f};
    player->m_needleRotation = {6.0f, 0.0f, 0.0f};
    player->m_buttonLabel = Child(playerRoot, "[ButtonLabel]")->AddComponent<engine::Text>();
    player->m_buttonLabel->setText("play");
    // Both sleeves are built alike: a drop zone, a rest point and an end point for the record. The
    // end point lies 0.3 above the sleeve's origin and the rest point gets no offset, so a record
    // moving between them rises out of the sleeve.
    for (const char* song : {"[Sleeve A]", "[Sleeve B]"}) {
        auto* sleeveObject = Child(&root, song);
        Child(sleeveObject, "[Zone]")->AddComponent<engine::SnapDropZone>();
        auto* sleeve = sleeveObject->AddComponent<Game_VinylSleeve>();
        sleeve->m_restPoint = Child(sleeveObject, "[Rest]")->transform();
        sleeve->m_useEndPoint = Child(sleeveObject, "[Out]")->transform();
        sleeve->m_useEndPoint->SetLocalPosition({0.0f, 0.3f, 0.0f});
    }

    // The console component sits on a child of the desk; the cartridge slot, the three screens and
    // the label are its siblings, so they must be searched for from the desk and not from the
    // console.
    auto* consoleRoot = Child(&root, "[ConsoleDesk]");
    Child(consoleRoot, "[CartridgeSlot]")->AddComponent<engine::SnapDropZone>();
    auto* consoleObject = Child(consoleRoot, "[Console]");
    Child(consoleObject, "[Sound]")->AddComponent<engine::AudioSource>();
    auto* console = consoleObject->AddComponent<Room_Console>();
    console->m_vinylScreen = Child(consoleRoot, "[Screen Record]");
    console->m_cartridgeScreen = Child(consoleRoot, "[Screen Cartridge]");
    console->m_touchScreen = Child(consoleRoot, "[Screen Ready]");
    console->m_label = Child(consoleRoot, "[ConsoleLabel]")->AddComponent<engine::Text>();
}

// The record-player room's sliders on the right controller's touchpad, the
// two song records they show by turns, the song and stage panels, the
// difficulty keys and the room's own song list.
void BuildRecordRoomSliders(Room_SceneManager& room, engine::XRRig& rig)
{
    // The whole room is put together below this inactive root and switched on near the end, when
    // the panels, selector, finder and keyboard refer to each other. Switching it on earlier would
    // let components start with empty links.
    auto* root = engine::GameObject::Create("[RecordRoom]");
    root->SetActive(false);
    auto label = [](engine::GameObject* parent, const char* name) {
        return Child(parent, name)->AddComponent<engine::Text>();
    };
    auto* arranger = Child(root, "[SleeveArranger]")->AddComponent<Room_SleeveArranger>();
    arranger->m_manager = &room;
    // Taken from the room at this moment, as is the main sound further down. The caller must have
    // set both fields before this call; a provider assigned to the room later would not reach the
    // arranger or the song finder.
    arranger->m_stagesProvider = room.StagesProvider;
    // The record object and its track component share a slot number, so staticTracks[1] is always
    // the component on staticVinils[1].
    for (std::size_t slot = 0; slot < 2; ++slot) {
        auto* vinyl = Child(root, slot == 0 ? "[Vinyl Even]" : "[Vinyl Odd]");
        arranger->staticVinils[slot] = vinyl;
        arranger->staticTracks[slot] = vinyl->AddComponent<Game_Track>();
    }
    // Each slider is an outer object with an inner one, and the arranger is given the inner one.
    // The number labels are children of that inner object and so move along with it.
    arranger->m_sliderVinyls = Child(Child(root, "[Vinyls Slider]"), "[Vinyls]");
    arranger->m_sliderStages = Child(Child(root, "[Stages Slider]"), "[Stages]");
    arranger->m_SongNumberField = label(arranger->m_sliderVinyls, "[SongNumber]");
    arranger->m_StageNumberField = label(arranger->m_sliderStages, "[StageNumber]");
    arranger->previewLabel = label(root, "[PreviewLabel]");
    arranger->partyModeLabel = label(root, "[PartyModeLabel]");
    arranger->staticBackLabel = label(root, "[StaticBackLabel]");
    arranger->randomStageLabel = label(root, "[RandomStageLabel]");
    arranger->m_sfxSource = Child(root, "[ArrangerSFX]")->AddComponent<engine::AudioSource>();
    arranger->_backgroundAudioSource = room.m_mainSound;

    auto* songPanel = Child(root, "[TrackInfo]")->AddComponent<Room_TrackInfoController>();
    songPanel->m_artist = label(songPanel->gameObject(), "[Artist]");
    songPanel->m_song = label(songPanel->gameObject(), "[Song]");
    songPanel->m_difficulty = label(songPanel->gameObject(), "[BPM]");
    songPanel->m_time = label(songPanel->gameObject(), "[Time]");
    songPanel->m_bestScore = label(songPanel->gameObject(), "[BestScore]");
    songPanel->m_notes = label(songPanel->gameObject(), "[Notes]");
    songPanel->m_obstacles = label(songPanel->gameObject(), "[Obstacles]");
    // The mapper's name has a wrapper of its own, so the whole entry can be hidden without
    // touching the other labels.
    songPanel->m_mapperWrapper = Child(songPanel->gameObject(), "[Mapper]");
    songPanel->m_beatMapper = label(songPanel->m_mapperWrapper, "[MapperName]");
    arranger->m_infoTracksController = songPanel;
    auto* stagePanel = Child(root, "[StageInfo]")->AddComponent<Room_StageInfoController>();
    stagePanel->m_stageName = label(stagePanel->gameObject(), "[StageName]");
    arranger->m_infoStageController = stagePanel;

    auto* selector = Child(root, "[DifficultySelector]")->AddComponent<Util_DifficultySelector>();
    // Pointers to the selector's fields, in the same order as the names below. The loop fills
    // field and name by one index, so index 3 creates "[Expert]" and stores it in m_ExpertButton.
    // A further difficulty needs an entry in both arrays and a higher loop limit.
    engine::GameObject** keys[] = {&selector->m_EasyButton,   &selector->m_NormalButton, &selector->m_HardButton,
                                   &selector->m_ExpertButton, &selector->m_HyperButton,  &selector->m_CustomButton};
    const char* names[] = {"[Easy]", "[Normal]", "[Hard]", "[Expert]", "[Hyper]", "[Custom]"};
    for (std::size_t i = 0; i < 6; ++i) {
        *keys[i] = Child(selector->gameObject(), names[i]);
        // The button helper goes on a child of the key object, so code that holds the selector's
        // field has to look one level down for it.
        Child(*keys[i], "[Key]")->AddComponent<Utils::VRTKButtonHelper>();
    }
    selector->m_SleeveArranger = arranger;
    selector->m_roomManager = &room;

    auto* finder = Child(root, "[SongFinder]")->AddComponent<Util_SongFinder>();
    finder->m_sleeveArranger = arranger;
    finder->m_sceneManager = &room;
    finder->m_stagesProvider = room.StagesProvider;
    // The panel fields are set before the matching Place calls, which receive the finder and can
    // reach the panels through it.
    finder->SongsModifier = Child(root, "[SongsModifier]");
    PlaceRecordRoomModifiers(*finder);
    finder->LeaderboardPanel = Child(root, "[LeaderboardPanel]");
    PlaceRecordRoomBoardPanel(*finder);
    PlaceRecordRoomTVScreen(*root, *finder);

    // The search keyboard, closed until its key opens it, with its result row.
    auto* keyboard = Child(root, "[SearchKeyboard]")->AddComponent<Utils::Keyboard>();
    keyboard->m_roomManager = &room;
    keyboard->keyboardsWrap = Child(keyboard->gameObject(), "[KeyPads]");
    keyboard->alphaKeypad = Child(keyboard->keyboardsWrap, "[Alpha]");
    keyboard->numericKeypad = Child(keyboard->keyboardsWrap, "[Numeric]");
    keyboard->inputField = label(keyboard->keyboardsWrap, "[Query]");
    keyboard->cursorTransform = Child(keyboard->keyboardsWrap, "[Cursor]")->transform();
    keyboard->clearButton = Child(keyboard->keyboardsWrap, "[Clear]");
    keyboard->notFoundLayer = Child(keyboard->gameObject(), "[NotFound]");
    keyboard->resultsWrap = Child(keyboard->gameObject(), "[Results]");
    keyboard->resultsParent = Child(keyboard->resultsWrap, "[Rows]");
    keyboard->clearListButton = Child(keyboard->resultsWrap, "[ClearList]");
    // The result row is a template outside the room's tree. Its label and cover are linked on the
    // template itself, so a new part of the row has to be added here.
    keyboard->resultItem = engine::GameObject::CreateTemplate("[SearchResult]");
    auto* row = keyboard->resultItem->AddComponent<Searching::SearchItem>();
    row->resutlLabel = engine::GameObject::CreateChild(keyboard->resultItem, "[Label]")->AddComponent<engine::Text>();
    row->CoverImage =
        engine::GameObject::CreateChild(keyboard->resultItem, "[Cover]")->AddComponent<engine::RawImage>();
    // Only the key pads and the results are hidden. The keyboard's own object keeps its active
    // state, so its component can run while nothing of it is shown.
    keyboard->keyboardsWrap->SetActive(false);
    keyboard->resultsWrap->SetActive(false);
    auto* playlists = Child(root, "[Playlists]")->AddComponent<Utils::Playlists>();
    playlists->panel = Child(root, "[PlaylistPanel]");
    playlists->panel->SetActive(false);
    room.m_stageCollision = Child(root, "[Floor]")->AddComponent<Room_StageCollision>();
    // Needs the selector, whose title objects it creates, and also sets the room's lights. The
    // root is still inactive here, so the props start together with the rest of the room.
    BuildRecordRoomProps(room, *root, *selector);
    Child(root, "[QuoteScreen]")->AddComponent<Room_QuotesDisplay>()->m_QuotesField = label(root, "[Quote]");

    // A right controller without the events component is accepted: the arranger is then left
    // unbound and the room is still built. The controller itself must exist, since it is used
    // without a check.
    if (auto* events =
            rig.controller(engine::HandSide::Right)->gameObject()->GetComponent<engine::VRControllerEvents>())
        arranger->BindController(*events);
    room.m_sleeveArranger = arranger;
    // From here on the components are live. The three calls below receive a root that is already
    // active and complete, so they can find the objects made above but cannot count on running
    // before those have started.
    root->SetActive(true);
    PlaceRecordRoomRecords(*root);
    PlaceRecordRoomPropFeedback(*root);
    PlaceRecordRoomProps(*root);
}

void BuildMenuRoom()
{
    Data::Analytics::SceneAnalyticsReport::Place();
    engine::GameObject::Create("[Oculus]");
    // The rig first: its set-up is loaded when the room wakes and takes the headset.
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    // Made along with the rig but needed later: the room receives the list further down, and
    // LinkRecordRoomToolTips runs once the room's fields are filled.
    std::vector<engine::ControllerTooltips*> tooltips = PlaceRecordRoomToolTips(*rig);
    auto* root = engine::GameObject::Create("[MenuRoot]");
    // One preloader controller serves both the track loader and the room; both are linked to this
    // same object.
    auto* controller = root->AddComponent<PreloaderController>();
    auto* load = root->AddComponent<Game_TracksLoad>();
    load->m_loadController = controller;
    auto* fadeOut = MakeFadeOverlay(root, "[FadeOutOverlay]");
    // Only the fade-out gets its duration here; the fade-in keeps the one it was made with.
    fadeOut->m_fadeDuration = 1.0f;
    auto* fadeIn = MakeFadeOverlay(root, "[FadeInOverlay]");
    auto* soundObject = engine::GameObject::Create("MainSound");
    soundObject->transform()->SetParent(root->transform(), false);

    auto* roomMenu = engine::GameObject::Create("[RoomMenu]");
    // Built at the top of the scene and hidden straight away. The key component on the room menu
    // holds the menu's object, which lets it be shown from there.
    auto* modsMenu = BuildModsMenu(nullptr);
    modsMenu->gameObject()->SetActive(false);
    auto* modsKey = roomMenu->AddComponent<Util_NoodlesMenu>();
    modsKey->m_ModsMenu = modsMenu->gameObject();
    // The settings menu's keys take the laser's clicks through the room's event system.
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::RayInputModule>();
    auto* pauseMenu = BuildPauseMenu(nullptr);
    Util_ModFinder::LinkPauseMenu(*pauseMenu);

    auto* room = root->AddComponent<Room_SceneManager>();
    ShareOlderRoomColours();
    room->m_roomMenu = roomMenu;
    room->m_menuTooltip = Child(roomMenu, "[MenuTooltip]");
    room->m_creditsScreen = engine::GameObject::Create("[CreditsScreen]");
    room->m_pauseMenu = pauseMenu;
    room->m_controllersToolTips = tooltips;
    // The headset's picture is the room's screen; the glitch effect waits
    // switched off there until the room reads the player's setting.
    room->m_mainScreenCamera = rig->headsetCamera();
    room->m_mainScreenCamera->gameObject()->AddComponent<GlitchCameraShader>()->SetEnabled(false);
    room->m_fadeOutOverlay = fadeOut;
    room->m_fadeInOverlay = fadeIn;
    room->loader = load;
    room->preloaderController = controller;
    room->m_mainSound = soundObject->AddComponent<engine::AudioSource>();
    // The room's lists: songs in library order, the library's stage scenes.
    Game_TrackProvider* tracks = BuildRoomTracks();
    // The function keeps a plain pointer to the track provider, so the provider has to live as
    // long as the room may call it.
    room->TracksProvider = [tracks](int index) { return RoomTrack(*tracks, index); };
    // Must come before BuildRecordRoomSliders, which copies this provider into the arranger and
    // the song finder.
    room->StagesProvider = BuildRoomStageItems();
    BuildRecordRoomSliders(*room, *rig);
    BuildRecordRoomWalking(*room, *rig);
    // The function is stored, not its result, so each call reads the library again and picks up
    // charts that have entered the cache since the last one.
    room->SongCharts = RoomSongCharts;
    // Comes after the sliders and walking, when the room already has its arranger, pause menu and
    // lists.
    BuildRecordRoomMenu(*room, *rig, *roomMenu, *modsKey);
    PlaceRecordRoomCreditsVideo(*room);
    LinkRecordRoomToolTips(*room);
    PlaceRecordRoomStartLogo(root, fadeIn);
    AddHeadsetFade(*rig);
}

}  // namespace

// Creates what has to outlast the first scene, in order of need: shared info, serializer, song
// library, mod host, keyboard. Unreadable built-in songs do not stop it; the error is logged and
// the library still starts, without those songs.
void BuildPersistentObjects()
{
    InfoProviderStatics::Create();
    engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();

    // Built inactive so the song components and values are in place before
    // the library wakes up and starts its scan.
    auto* libraryObject = engine::GameObject::Create("[OrvexsFinder]");
    libraryObject->SetActive(false);
    auto* library = libraryObject->AddComponent<OrvexsFinder>();
    // Normal and spin play use the same stage scenes. The room makes one stage item for each entry
    // of stageScenes, so a name added to STAGE_SCENES also shows up there.
    library->stageScenes = STAGE_SCENES;
    library->spinStageScene = STAGE_SCENES;
    // These names must match the room names in RegisterStartupScenes exactly, since scenes are
    // registered under these strings.
    library->mainStageAvailable = {"1.Room", "1.Room 2"};
    auto songs = BuiltInSongs::AddComponents(*libraryObject);
    if (songs.ok()) {
        library->ostOrvexFiles = songs.value().songs;
        library->tutorialMiddleWare = songs.value().tutorial;
        for (OSTMiddleware* song : library->ostOrvexFiles) {
            // The songs shipped with the game are its built-in charts, as
            // every list of the menus takes them.
            song->IsAdminOnly = true;
            // A temporary chart that carries just the name, author and audio name, filled in so
            // that AudioPath can work out the file to load.
            Chart chart;
            chart.Name = song->Name;
            chart.Author = song->Author;
            chart.AudioName = song->AudioName;
            auto clip = engine::AudioClip::LoadFromFile(BuiltInSongs::AudioPath(chart));
            // A song whose audio cannot be loaded stays in ostOrvexFiles but gets neither key nor
            // clip. Keys and clips are added in pairs, so they keep matching indexes with each
            // other but not with the song list: if the second of three songs fails, index 1 holds
            // the third song's key and clip.
            if (!clip.ok()) continue;
            library->dicKeys.push_back(song->OrvexFileName);
            library->OSTAudioFiles.push_back(clip.value());
        }
        // The tutorial is optional and is handled apart from the songs: it gets no key, is not
        // marked IsAdminOnly, and tutorialClip is left unset when its audio fails to load.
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
    // Reached on success and on failure alike, since otherwise a failed read would leave the
    // library switched off for good.
    libraryObject->SetActive(true);

    // The mod host after the library, whose song list it hands to the mods;
    // the initializer rides on the host's object, which the host keeps.
    auto* modHost = engine::GameObject::Create("[ModFinder]");
    modHost->AddComponent<Util_ModFinder>();
    modHost->AddComponent<Util_uModInitializer>();

    // Before any menu can open it.
    BuildKeyboard(nullptr);
}

// Builds the mods list panel and returns its component with the panel still active; a caller that
// wants it closed hides it, as the menu room does. The parent may be null, which that room passes
// as well.
Util_ModsAdmin* BuildModsMenu(engine::GameObject* parent)
{
    // The row template: name, description and button label texts, used through its Interactable.
    auto* row = engine::GameObject::CreateTemplate("[ModRow]");
    // The three texts are told apart by their object names, so renaming one here means changing
    // the code that looks it up.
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
    // The "no mods" layer starts hidden while the preloader layer is left visible, so the panel
    // first shows that it is loading and not that it is empty.
    admin->m_NoFoundLayer->SetActive(false);
    admin->m_PreloaderLayer = Child(panel, "Preloader");
    return admin;
}

// Links scene names to builder functions and builds nothing itself; a builder runs when its scene
// is loaded. It has to be called before the first scene is requested.
void RegisterStartupScenes()
{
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
