/*
 * Builds the menu room in code: rig, fades, notices, onboarding, menu panels with their keys, song
 * and stage lists, floor and sound, plus the typing keyboard as a separate tree.
 * BuildMenuControllerRoom runs the helpers in a fixed order, because many of them hang objects on
 * panels made earlier and store pointers and callbacks in the fields of one shared
 * SongSelectionManager. Keys carry lambdas that call that menu or a panel's own controller, so
 * control runs from a key press to the controller, which then works on the stored objects. The
 * menu's object stays inactive until the room is wired and laid out.
 */
#include "shell/MenuRoomScene.h"

#include "chartdata/ContentPacks.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/vr/Clipboard.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XRRig.h"
#include "modes/spiral/SpiralTutorialPanel.h"
#include "multiplayer/PlayerDecal.h"
#include "multiplayer/PlayerDecalLibrary.h"
#include "online/platform/SceneAnalyticsReport.h"
#include "rig/AudioPeer.h"
#include "rig/ExtraSFXAudioController.h"
#include "rig/HeadPositionToUserHeight.h"
#include "rig/UISFXVolumeSetter.h"
#include "selection/lists/ExperiencePlayPanel.h"
#include "selection/lists/ListCells.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/CabinetScene.h"
#include "shell/Game_TracksLoad.h"
#include "shell/HeadsetFade.h"
#include "shell/HubScenes.h"
#include "shell/LeaderboardPanelLinks.h"
#include "shell/LobbySpaceLayout.h"
#include "shell/MenuRoomAvatars.h"
#include "shell/MenuRoomLayout.h"
#include "shell/MenuRoomLobbyList.h"
#include "shell/MenuRoomMenus.h"
#include "shell/MenuRoomModifiersPanel.h"
#include "shell/MenuRoomMultiplayerKeys.h"
#include "shell/MenuRoomNavigation.h"
#include "shell/MenuRoomPanels.h"
#include "shell/MenuRoomPowerupPanel.h"
#include "shell/NewsPanelLinks.h"
#include "shell/OnboardingLayout.h"
#include "shell/PauseMenuLayout.h"
#include "shell/PracticePanelLayout.h"
#include "shell/PreloaderController.h"
#include "shell/RoomControllerPreview.h"
#include "shell/RoomPanelScene.h"
#include "shell/SceneKit.h"
#include "shell/SpiralStageScene.h"
#include "shell/StageScene.h"
#include "shell/TuningPanelScene.h"
#include "shell/Util_FadeOverlay.h"
#include "shell/Util_ModFinder.h"
#include "stages/Game_TileManager.h"
#include "stages/StageTileLightInteractions.h"
#include "stages/StagesProvider.h"
#include "stages/TileManager.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"
#include "ui/ControllerCalibrationMenuPreview.h"
#include "ui/LoopScrollArrowController.h"
#include "ui/colours/PlayerDecalPanel.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/widgets/InputFieldKeyboard.h"
#include "ui/widgets/KeyAvailability.h"
#include "ui/widgets/LocalizationHelper.h"
#include "ui/widgets/NavBarButtonHelper.h"
#include "ui/widgets/OnboardingManagementController.h"
#include "ui/widgets/SafetyWelcomeController.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace orvex {

namespace {

using Panel = SongSelectionManager::HomePanelType;
using kit::Child;
using kit::Key;
using kit::Label;

// A label's rect by default: a line across a panel, which the layout moves
// and sizes to where it stands.
constexpr engine::Vector2 LINE{1.8f, 0.12f};

// A world-space canvas standing in the room; panels start hidden.
engine::GameObject* Canvas(engine::GameObject* parent, const std::string& name, bool active = false)
{
    // The components go on first and the active state is set last, so a hidden canvas is already
    // complete when something shows it. The callers that pass true (song list, onboarding pages,
    // keyboard wrapper) hang it under an object that is itself hidden at that moment, so it
    // appears together with that parent.
    auto* object = Child(parent, name);
    object->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    object->AddComponent<engine::RectTransform>()->sizeDelta = {2.0f, 1.2f};
    object->SetActive(active);
    return object;
}

// The spiral intensity panel over the song panel: a first spiral play shows
// it, and its confirm key plays on. It stands nearer the player than the
// song panel's own keys, so the laser meets its keys first.
void BuildSpiralTutorialPanel(SongSelectionManager* menu)
{
    // Needs menu->songSelectionPanel to exist already. As a child of that panel it disappears with
    // it, whatever its own active state is.
    engine::GameObject* object = Canvas(menu->songSelectionPanel, "SpiralTutorialPanel");
    object->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.3f));
    auto* panel = object->AddComponent<Spiral::SpiralTutorialPanel>();
    panel->animator = object->AddComponent<engine::Animator>();
    // Addresses of the panel's three lock fields, in the order of LOCK_NAMES, so one loop can
    // build a lock and store it: i = 1 makes the object "StyledLock" and sets panel->styledLock.
    // Reordering one array without the other would put a lock in the wrong field.
    Spiral::SpiralIntensityLock** locks[] = {&panel->mildLock, &panel->styledLock, &panel->wildLock};
    static constexpr const char* LOCK_NAMES[] = {"MildLock", "StyledLock", "WildLock"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* lockObject = Child(object, LOCK_NAMES[i]);
        auto* lock = lockObject->AddComponent<Spiral::SpiralIntensityLock>();
        lock->locked = Child(lockObject, "Locked");
        lock->unlocked = Child(lockObject, "Unlocked");
        lock->passed = Child(lockObject, "Passed");
        lock->unlockParticles = Child(lockObject, "UnlockParticles");
        lock->passedParticles = Child(lockObject, "PassedParticles");
        // Of the five looks only `locked` stays active, so a new lock reads as locked until
        // something switches it over.
        for (engine::GameObject* hidden : {lock->unlocked, lock->passed, lock->unlockParticles, lock->passedParticles})
            hidden->SetActive(false);
        lock->animator = lockObject->AddComponent<engine::Animator>();
        *locks[i] = lock;
    }
    // The keys call the panel straight; it hides its object's look itself.
    Key(object, "ConfirmAction", "labelPlay", [panel] { panel->ConfirmAction(); });
    // Cancel goes through the menu, while confirm calls the panel directly. The lambda captures
    // the menu pointer, not the panel object, so it works although menu->spiralTutorialPanel is
    // set only further down.
    Key(object, "CancelAction", "labelCancel", [menu] { menu->HideSpiralTutorialPanel(); });
    panel->toggleWrap = Child(object, "ToggleWrap");
    panel->toggleWrap->SetActive(false);
    // The switch itself is no key: its key flips it, and the flip reaches the panel.
    panel->displayToggle = Child(panel->toggleWrap, "DisplayToggle")->AddComponent<engine::Toggle>();
    // The switch says "Don't show again" while the setting says "show", hence the negation: a
    // setting of true gives a switch that is off. It is set without notifying, so that building
    // the panel doesn't count as the player flipping the switch.
    panel->displayToggle->SetIsOnWithoutNotify(!InfoProviderSettings::ShowSpiralTutorialPanel());
    VRKey::Make(panel->toggleWrap, "DisplayToggleAction", "Don't show again",
                [toggle = panel->displayToggle] { toggle->setIsOn(!toggle->isOn()); });
    // The menu receives two handles to the same panel: the plain object here and the component on
    // it in the next call. Both must be set, and both refer to one object, so replacing the panel
    // means replacing both.
    menu->spiralTutorialPanel = object;
    menu->SetSpiralTutorialPanelObject(panel);
}

// The song panel's list of songs, its packs and its keys. The providers stay
// inactive until the menu controller's object wakes, so its Open finds them.
void BuildStageCatalogue(engine::GameObject* root, SongSelectionManager* menu);
// Declared ahead because BuildSongPanel calls it and its definition stands further down.
void BuildSortFilterPanel(engine::GameObject* root, engine::GameObject* songPanel);

// The room's floor: three tiles sliding under the player, whose lights the
// song preview's loud moments flash, and the menu controller's trigger, which
// sees each tile pass and recycles the next.
void BuildMenuFloor(engine::GameObject* root, SongSelectionManager* menu, engine::GameObject* menuObject)
{
    // The row is switched off while tiles and lights are added and on again once both lists are
    // filled, so its components don't start working on half a floor.
    auto* row = Child(root, "[Menu Floor]");
    row->SetActive(false);
    // The first tile starts ahead of the controller's trigger at the room's centre.
    row->transform()->SetPosition(engine::Vector3(0, 0, 2));
    auto* tiles = row->AddComponent<Util::Effects::TileManager>();
    // Slow enough that a tile is back at the far end before the row has moved past it.
    tiles->m_speed = 1;
    auto* lights = row->AddComponent<Util::Effects::StageTileLightInteractions>();
    // One list of renderers for each light level. Every tile adds one light to each of the three
    // lists, so index i in any list belongs to tile i, and the floor ends with three tiles, nine
    // lights and three entries per list.
    std::vector<engine::Renderer*>* lightRows[] = {&lights->TilesLevel01, &lights->TilesLevel02, &lights->TilesLevel03};
    for (int i = 0; i < 3; ++i) {
        auto* tile = Child(row, "Tile " + std::to_string(i + 1));
        // Tiles stand end to end, m_tileSize apart and measured from the row: with the row at z =
        // 2 they start at 2, 2 + size and 2 + 2 * size. Spacing them by anything else would leave
        // gaps or overlaps in the floor.
        tile->transform()->SetLocalPosition(engine::Vector3(0, 0, tiles->m_tileSize * static_cast<float>(i)));
        for (auto* lightRow : lightRows) {
            auto* light = Child(tile, "Light")->AddComponent<engine::MeshRenderer>();
            // Each light gets a Material of its own, so a colour set on one light's material does
            // not reach the others.
            light->setSharedMaterial(std::make_shared<engine::Material>("Room/TileLight"));
            lightRow->push_back(light);
        }
        // The volume is a child of the tile, so it travels with it. The tag and the Game_StageTile
        // component mark it as a floor tile to whatever meets its trigger.
        auto* volume = Child(tile, "StageTile");
        volume->SetTag("StageTile");
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(engine::Vector3(tiles->m_tileSize, 0.1f, 0.1f));
        volume->AddComponent<Game_StageTile>();
        // m_tiles holds the tile roots, not the volumes, so moving an entry carries the tile's
        // lights and trigger along. They are pushed from nearest to farthest.
        tiles->m_tiles.push_back(tile->transform());
    }
    row->SetActive(true);

    // Kinematic, so the controller's own trigger meets the moving tiles.
    auto* body = menuObject->AddComponent<engine::Rigidbody>();
    // The body goes on the menu's own object, the same one that BuildMenuControllerRoom gives a
    // trigger box. Gravity is off as well, so the controller stays at the room's centre while the
    // tiles come to it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // The menu drives the floor through these two functions and needs none of its types. They hold
    // plain pointers to components on the row, so they may be called only while the row exists.
    menu->updateTile = [tiles] { tiles->UpdateTile(); };
    menu->colorStageLights = [lights](const engine::Color& colour) { lights->DoLightColor(colour, 0); };
}

// The room's music, our loop, which the menu controller fades in on the
// panels that have music and out on the others. The controller alone plays
// it: a second player of the same source (the intro-then-loop controller)
// would start the loop again on the song panel after the fade-out.
engine::AudioSource* BuildMenuMusic(engine::GameObject* root)
{
    // Silent, looping and not started: the source is only prepared here. It is built before the
    // menu exists, so it is returned and reaches the menu later through BuildMenuAudio.
    auto* object = Child(root, "[Menu Music]");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->setPlayOnAwake(false);
    source->setLoop(true);
    source->setVolume(0.0f);
    auto loop = engine::AudioClip::LoadFromFile(std::filesystem::path(engine::Application::streamingAssetsPath()) /
                                                "sfx" / "menu_loop.wav");
    // If the file can't be loaded the source is left without a clip and the room is still built;
    // the menu then simply has no music.
    if (loop) source->setClip(*loop);
    return source;
}

// The song preview's source and the spectrum analyser whose amplitude
// flashes the floor's lights at the loud moments of the music.
void BuildMenuAudio(engine::GameObject* root, SongSelectionManager* menu, engine::AudioSource* music)
{
    menu->bgAudioSource = music;
    auto* preview = Child(root, "[Preview Audio]")->AddComponent<engine::AudioSource>();
    preview->setPlayOnAwake(false);
    preview->setVolume(0.0f);
    menu->previewAudioSource = preview;
    // The analyser listens to the preview source and not to the menu loop in `music`, so the
    // floor's lights follow the song being previewed and the room's own loop never makes them
    // flash.
    auto* peer = Child(root, "[AudioPeer]")->AddComponent<AudioPeer>();
    peer->_audioProfile = 0.01f;
    peer->spectrumAudioSource = preview;
    menu->audioPeer = peer;
    // Passed as a function, not a value, because the amplitude changes while the music plays and
    // has to be read anew at each look.
    menu->previewAmplitude = [peer] { return peer->AmplitudeBuffer(); };
    // The amplitude is 1 at each new peak of the music.
    menu->lightToSoundThreshold = 0.95f;
}

// The information beside the song list: the song's lines, or the open
// pack's totals and its non-stop keys.
void BuildSongInfo(engine::GameObject* panel, SongSelectionManager* menu)
{
    menu->songInfoPanel = Child(panel, "SongInfoPanel");
    menu->songInfoControls = Child(panel, "SongInfoControls");
    // Parallel arrays: entry i of `lines` is the menu field that receives the label named
    // names[i]. Index 2, for example, makes an object called "Mapper" and stores it in
    // songMapperField. The loop runs to the length of `lines`, so a new field needs a name at the
    // same place.
    engine::Text** lines[] = {&menu->songNameField,      &menu->songArtistField,      &menu->songMapperField,
                              &menu->songTimeField,      &menu->songBPMField,         &menu->songNotesField,
                              &menu->songObstaclesField, &menu->songTimesPlayedField, &menu->songBestScoreField};
    const char* names[] = {"Name",  "Artist",    "Mapper",      "Duration", "BPM",
                           "Notes", "Obstacles", "TimesPlayed", "BestScore"};
    // Each label is created and stored first, then shrunk to 0.6 of the size Label gave it, so the
    // nine lines keep following that default if it changes.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        *lines[i] = Label(menu->songInfoPanel, names[i], LINE);
        (*lines[i])->setFontSize((*lines[i])->fontSize() * 0.6f);
    }
    menu->explicitField = Child(menu->songInfoPanel, "Explicit");
    menu->explicitField->SetActive(false);
    // The message is an object with its text beneath it. Hiding the object hides the text too,
    // while noSongsFoundLabel stays reachable for changing the wording.
    menu->noSongsFoundMessage = Child(panel, "NoSongsFound");
    menu->noSongsFoundLabel = Label(menu->noSongsFoundMessage, "Text", LINE);
    menu->noSongsFoundMessage->SetActive(false);
    // Shown over a favourites or search list, it takes the list back to the open pack.
    menu->headerBackButton = VRKey::Make(panel, "HeaderBack", "Back", [menu] { menu->BackFromHeaderPack(); }).object;
    // The header's picture is its key: it shows the open pack's or playlist's information.
    menu->headerInteractable = Key(panel, "ShowPackInfo", "labelPackInfo", [menu] { menu->ShowPackInfo(); }).object;
    menu->selectedHeaderBg = Child(panel, "SelectedHeaderBg");
    menu->selectedHeaderBg->SetActive(false);
    // The pack's totals go on a panel made earlier by BuildMenuControllerRoom, so packInfoPanel
    // must be set before this function runs. The song's lines hang on songInfoPanel instead, which
    // lets the two views be shown and hidden separately.
    engine::GameObject* pack = menu->packInfoPanel;
    menu->packInfoTitle = Label(pack, "Title", LINE);
    menu->packInfoDesc = Label(pack, "Description", LINE);
    menu->packInfoTotalSogns = Label(pack, "TotalSongs", LINE);
    menu->packInfoTotalDurationSogns = Label(pack, "TotalDuration", LINE);
    menu->packDetailsArea = Child(pack, "Details");
    menu->SongSelectionBackgroundElement = Child(panel, "Background");
}

// Fills the song panel and the providers behind it. It takes songSelectionPanel, difficultyRow and
// practicePanel from the menu as parents, so those must already exist. Within it the order matters
// too: the list comes before the arrows that scroll it, and list, arrows and packs come before the
// SongsProvider that is given all three.
void BuildSongPanel(engine::GameObject* root, SongSelectionManager* menu)
{
    engine::GameObject* panel = menu->songSelectionPanel;
    menu->selectedGameTrack = Child(root, "[SelectedTrack]")->AddComponent<Game_Track_Kelvo>();

    // It must stay somewhere under root: BuildMenuControllerRoom later finds this provider by
    // searching root's children and hands it to BuildMenuRoomWays.
    auto* packsObject = Child(root, "[PacksProvider]");
    auto* packs = packsObject->AddComponent<PacksProvider>();
    packs->listOnlyPacksWithSongs = true;
    for (const ContentPack& pack : ContentPacks::PackList()) {
        PackModel model;
        model.filterName = pack.tag;
        // The id is the pack's own position value, not its index in packList. The two agree only
        // as long as PackList() delivers the packs in position order, so look a pack up by id and
        // don't use the id as an index.
        model.id = pack.position;
        model.name = pack.displayName;
        model.packPanelName = pack.displayName;
        packs->packList.push_back(model);
    }

    auto* listObject = Canvas(panel, "SongList", true);
    auto* list = listObject->AddComponent<engine::RecycledList>();
    list->cellSize = SONG_CELL_HEIGHT;
    // The visible height is a whole number of cells, so no cell is cut off at the edge. The
    // arrows' stepCount below uses the same constant, which keeps one step equal to one page if
    // the page size changes.
    list->viewportSize = SONG_CELL_HEIGHT * static_cast<float>(SONG_CELLS_A_PAGE);
    // The list calls this whenever it needs another cell, possibly long after the building is
    // over. It therefore captures nothing and builds a complete cell on its own, with no song in
    // it yet.
    list->cellFactory = [] {
        auto* cell = engine::GameObject::Create("SongCell");
        auto* item = cell->AddComponent<Util::View::SongListItem>();
        // A cell is a face the list's size, with its name over it; the
        // highlight covers it with the selection's look and its dark label.
        constexpr engine::Vector2 FACE{SONG_CELL_WIDTH, SONG_CELL_HEIGHT};
        // The text area is 0.2 narrower and 0.04 lower than the face, which leaves a margin of 0.1
        // at each side and 0.02 above and below when it is centred.
        constexpr engine::Vector2 TEXT{SONG_CELL_WIDTH - 0.2f, SONG_CELL_HEIGHT - 0.04f};
        cell->AddComponent<engine::RectTransform>()->sizeDelta = FACE;
        cell->AddComponent<engine::Image>()->setColor(SONG_CELL_FACE);
        item->resutlLabel = Label(cell, "Name", TEXT);
        item->CoverImageRaw = Child(cell, "Cover")->AddComponent<engine::RawImage>();
        item->CoverImagePreloader = Child(cell, "CoverPreloader");
        // The highlight is a full-size face with its own copy of the name, because the dark text
        // has to replace the light one under it. It is coloured and labelled before being hidden,
        // so switching this one object on or off changes the cell's whole look.
        item->hoverObject = Child(cell, "Highlight");
        item->hoverObject->AddComponent<engine::RectTransform>()->sizeDelta = FACE;
        item->hoverObject->AddComponent<engine::Image>()->setColor(SONG_CELL_HIGHLIGHT);
        item->resutlLabelHover = Label(item->hoverObject, "NameHover", TEXT);
        item->resutlLabelHover->setColor(engine::Color::black);
        item->hoverObject->SetActive(false);
        // The list is laid out in tenths of a metre: its texts are scaled up
        // so a cell's three lines (one at full size, two at two thirds) fill it.
        const float size = TEXT.y / (3.0f * engine::Text::WORLD_FONT_UNIT);
        // Both labels get the same size. If they differed, the name would jump each time the
        // highlight came and went.
        for (engine::Text* label : {item->resutlLabel, item->resutlLabelHover}) label->setFontSize(size);
        item->soonRibbon = Child(cell, "SoonRibbon");
        item->expRibbon = Child(cell, "ExperienceRibbon");
        // The laser touches and uses a cell like a key.
        cell->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(SONG_CELL_WIDTH, SONG_CELL_HEIGHT, 0.2f));
        // Usable and activated by the pointer, so a laser press counts as using the cell. The
        // touch handlers below only drive the item's hover state; no use handler is added here,
        // and the item is given the interactable itself.
        auto* use = cell->AddComponent<engine::Interactable>();
        use->isUsable = true;
        use->pointerActivatesUseAction = true;
        // The handlers keep a plain pointer to the item. That holds because item and interactable
        // are components of the same cell and go away together.
        use->InteractableObjectTouched.Add(
            [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnTouch(); });
        use->InteractableObjectUntouched.Add(
            [item](engine::Interactable&, const engine::InteractableEventArgs&) { item->OnUntouch(); });
        item->interactable = use;
        return cell;
    };
    auto* arrows = listObject->AddComponent<LoopScrollArrowController>();
    arrows->loopScroll = list;
    arrows->stepCount = SONG_CELLS_A_PAGE;
    arrows->hideArrowsAutomatically = true;
    // The arrows' objects are given to the controller as well as to the keys' lambdas, since the
    // controller has to hide them when hideArrowsAutomatically applies. They are children of the
    // panel and not of the list, so recycling cells doesn't affect them.
    arrows->upArrowGameObject = Key(panel, "ScrollUp", "labelNext", [arrows] { arrows->ScrollUp(); }).object;
    arrows->downArrowGameObject = Key(panel, "SrollDown", "labelPrevious", [arrows] { arrows->SrollDown(); }).object;

    // The provider ties the parts together: it gets the list to fill, the arrows that belong to it
    // and the packs to choose from. A field left unset here would stay null when the room wakes.
    auto* songs = Child(root, "[SongsProvider]")->AddComponent<SongsProvider>();
    songs->targetScroll = list;
    songs->scrollArrowsController = arrows;
    songs->packsProvider = packs;

    static constexpr const char* DIFFICULTY_IDS[] = {"labelEasyDiff",   "labelNormalDiff", "labelHardDiff",
                                                     "labelExpertDiff", "labelMasterDiff", "labelCustomDiff"};
    // The index i is the difficulty: it names the key, picks its text, is passed to
    // SetTrackDifficulty and selects the slot in both button arrays. It is captured by value
    // because the press comes long after the loop has ended. For i = 5 the key is
    // "SetTrackDifficulty(5)" with labelCustomDiff, and its label is kept as well, since the
    // custom key has a separate disabled look with a label of its own.
    for (int i = 0; i < 6; ++i) {
        VRKey key = Key(menu->difficultyRow, "SetTrackDifficulty(" + std::to_string(i) + ")", DIFFICULTY_IDS[i],
                        [menu, i] { menu->SetTrackDifficulty(i); });
        menu->difficultyButtons[static_cast<std::size_t>(i)] = key.object;
        menu->difficultyInteractables[static_cast<std::size_t>(i)] = key.helper;
        if (i == 5) menu->customButtonEnableLabel = key.label;
    }
    menu->customButtonDisableObject = Child(menu->difficultyRow, "CustomDisabled");
    menu->customButtonDisableLabel = Label(menu->customButtonDisableObject, "Label", LINE);
    menu->favoriteBtnLabel = Key(panel, "ToggleFavorite", "labelFavorite", [menu] { menu->ToggleFavorite(); }).label;
    // Greyed for the half second after a pick, while a press is not taken.
    Utils::KeyAvailability::On(
        Key(panel, "ShowRandomSong", "labelRandomSong", [menu] { menu->ShowRandomSong(); }).object,
        [menu] { return menu->randomSongButtonEnabled; });
    Key(panel, "ShowSearchKeyboard", "labelSearch", [menu] { menu->ShowSearchKeyboard(); });
    menu->searchKeyboardAnchorDisplay = Child(panel, "SearchKeyboardAnchor");

    // Its label is the menu's: "select", or "set song" in a room.
    VRKey play = VRKey::Make(panel, "SongSelectionPlayButtonAction", LocalisedText::GetString("btnSelect"),
                             [menu] { menu->SongSelectionPlayButtonAction(); });
    menu->playButton = play.object;
    menu->playButtonLabel = play.label;
    menu->practiceButton = Key(panel, "SongSelectionPracticePanelOpenButtonAction", "labelPractice", [menu] {
                               menu->SongSelectionPracticePanelOpenButtonAction();
                           }).object;
    // The practice keys hang on practicePanel and not on the song panel, so they appear and vanish
    // with it and can't be pressed while practice is closed.
    Key(menu->practicePanel, "SongSelectionPracticePlayButtonAction", "labelPlay",
        [menu] { menu->SongSelectionPracticePlayButtonAction(); });
    Key(menu->practicePanel, "SongSelectionPracticePanelCancelButtonAction", "labelCancel",
        [menu] { menu->SongSelectionPracticePanelCancelButtonAction(); });

    // The play modes, the preview volume and the stage choice, beside the panel.
    engine::GameObject* modesRow = Child(panel, "ModesRow");
    static constexpr const char* MODE_IDS[] = {"labelNormalMode", "labelForceMode", "labelChallengeMode",
                                               "labelBossFightMode"};
    // The four arrays of this block share one index, which is also the number passed to
    // SetTrackModifierMode. Index 1 joins labelForceMode, forceModeInteractable and descForceMode
    // with boxingDescriptionWindow: that field holds the force mode's text in spite of its name. A
    // new mode needs an entry at the same place in each array, and the loop's bound of 4 raised.
    MenuKeyLook** modeKeys[] = {&menu->normalModeInteractable, &menu->forceModeInteractable,
                                &menu->challengeModeInteractable, &menu->bossFightInteractable};
    // A mode key under the laser explains its mode beside the panel until the laser leaves it.
    menu->modesDescriptionWrapper = Child(panel, "ModeDescriptions");
    static constexpr const char* DESCRIPTION_IDS[] = {"descNormalMode", "descForceMode", "descChallengeMode",
                                                      "descBossFightMode"};
    engine::GameObject** windows[] = {&menu->normalDescriptionWindow, &menu->boxingDescriptionWindow,
                                      &menu->challengeDescriptionWindow, &menu->bossFightDescriptionWindow};
    for (int i = 0; i < 4; ++i) {
        // Key returns several handles. The helper becomes the mode's look in the menu, and the
        // object is used below to reach the laser events.
        VRKey key = Key(modesRow, "SetTrackModifierMode(" + std::to_string(i) + ")", MODE_IDS[i],
                        [menu, i] { menu->SetTrackModifierMode(i); });
        *modeKeys[i] = key.helper;
        *windows[i] =
            Label(menu->modesDescriptionWrapper, std::string("Description ") + MODE_IDS[i], LINE, DESCRIPTION_IDS[i])
                ->gameObject();
        (*windows[i])->SetActive(false);
        // Hovering is separate from pressing: the key's own action selects the mode, while these
        // two handlers only show or hide its description. Leaving needs no index, because the one
        // hide call serves whichever description is up.
        auto* use = key.object->GetComponent<engine::Interactable>();
        use->InteractableObjectTouched.Add([menu, i](engine::Interactable&, const engine::InteractableEventArgs&) {
            menu->ShowModifierModeDescription(i);
        });
        use->InteractableObjectUntouched.Add([menu](engine::Interactable&, const engine::InteractableEventArgs&) {
            menu->HideModifierModeDescription();
        });
    }
    // A description is visible only when both this wrapper and its own window are active, and both
    // start inactive. Showing one therefore means switching on two objects.
    menu->modesDescriptionWrapper->SetActive(false);
    Key(modesRow, "SetAudioPreviewVolume(false)", "labelDown", [menu] { menu->SetAudioPreviewVolume(false); });
    Key(modesRow, "SetAudioPreviewVolume(true)", "labelUp", [menu] { menu->SetAudioPreviewVolume(true); });
    Key(modesRow, "OpenStageSelectionMenu", "labelStages", [menu] { menu->OpenStageSelectionMenu(); });
    Key(modesRow, "ToggleSongListSortFilterPanel", "labelSortFilter",
        [menu] { menu->ToggleSongListSortFilterPanel(); });
    menu->selectedStagePreviewName = Label(panel, "StagePreview", LINE);
    // The picture is built on the stage name's label object, so the label has to be created and
    // stored in the line before.
    BuildStagePreviewPicture(menu, menu->selectedStagePreviewName->gameObject());
    BuildSortFilterPanel(root, panel);

    BuildStageCatalogue(root, menu);
}

// The song list's sort and filter panel: its keys on a view beside the song
// panel, shown while the panel is. It registers with the menu as it starts.
void BuildSortFilterPanel(engine::GameObject* root, engine::GameObject* songPanel)
{
    using S = SongSelection::SongListSortFilterSettings;
    // The component sits on an object of its own under root and only its view sits on the song
    // panel. Hiding the view therefore doesn't switch the component off, and it can start before
    // the panel is ever shown.
    auto* sort = Child(root, "[SongListSortFilter]")->AddComponent<S>();
    auto* view = sort->view = Canvas(songPanel, "SortFilterPanel");
    const std::pair<const char*, const char*> keys[] = {
        {"ReverseAction", "labelReverse"},    {"AlphaAction", "labelSortABC"},
        {"NewestAction", "labelSortNewest"},  {"MostPlayedAction", "labelSortMostPlayed"},
        {"HighestBPMAction", "labelSortBPM"}, {"EasyAction", "labelEasyDiff"},
        {"NormalAction", "labelNormalDiff"},  {"HardAction", "labelHardDiff"},
        {"ExpertAction", "labelExpertDiff"},  {"MasterAction", "labelMasterDiff"},
        {"CustomAction", "labelCustomDiff"},  {"ApplyAction", "labelApply"},
        {"DefaultAction", "labelDefaults"},   {"CloseAction", "labelBack"},
    };
    // Same order as `keys`, fourteen entries in both. Index 5, for instance, pairs the key
    // "EasyAction" with &S::EasyAction and, in `focus`, with easyHelper. Nothing checks the
    // pairing by name, so a key moved in one array must move in the others.
    void (S::*actions[])() = {&S::ReverseAction,    &S::AlphaAction,  &S::NewestAction, &S::MostPlayedAction,
                              &S::HighestBPMAction, &S::EasyAction,   &S::NormalAction, &S::HardAction,
                              &S::ExpertAction,     &S::MasterAction, &S::CustomAction, &S::ApplyAction,
                              &S::DefaultAction,    &S::CloseAction};
    // The eleven switch keys (reverse, the sorts, the difficulties) show whether their choice is on.
    KeyFocus** focus[] = {&sort->reverseHelper,    &sort->alphaHelper,  &sort->newestHelper, &sort->mostPlayedHelper,
                          &sort->highestBPMHelper, &sort->easyHelper,   &sort->normalHelper, &sort->hardHelper,
                          &sort->expertHelper,     &sort->masterHelper, &sort->customHelper};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        // The member pointer is copied into the lambda, because `actions` is a local array that is
        // gone by the time a key is pressed.
        VRKey key = Key(view, keys[i].first, keys[i].second, [sort, action = actions[i]] { (sort->*action)(); });
        // Compared through string_view so that the characters are compared and not the addresses
        // of two literals. The looks of the default and apply keys are stored because the panel
        // refers to these two apart from the switches.
        if (std::string_view(keys[i].first) == "DefaultAction") sort->defaultKeyLook = key.helper;
        if (std::string_view(keys[i].first) == "ApplyAction") sort->applyKeyLook = key.helper;
        // `focus` is shorter than `keys`: indices 0 to 10 are switches, while apply (11), defaults
        // (12) and close (13) are plain actions and stop here. The switches must therefore stay at
        // the front of `keys`.
        if (i >= std::size(focus)) continue;
        auto* helper = key.object->AddComponent<NavBarButtonHelper>();
        auto* animator = key.object->GetComponent<engine::Animator>();
        // The focus state is added to the key's animator before the helper is given that animator,
        // so the state is there when the helper asks for it.
        NavBarButtonHelper::AddFocusState(animator);
        helper->animator = animator;
        helper->face = key.object->GetComponent<engine::Image>();
        *focus[i] = helper;
    }
    // What the panel's scene does as the panel first opens: one apply, which the panel swallows.
    sort->ApplyAction();
}

// The stage catalogue over our built-in stages: one entry and one menu item
// per stage scene in each mode's list, then its random entry and item.
void BuildStageCatalogue(engine::GameObject* root, SongSelectionManager* menu)
{
    auto* object = Child(root, "[StagesProvider]");
    auto* stages = object->AddComponent<StagesProvider>();
    stages->customStageScene = CUSTOM_STAGE_SCENE;
    stages->stageItemTemplate = engine::GameObject::CreateTemplate("Custom Stage Item");
    // The finder may be absent. Then the normal and spin lists have no scenes and contain just
    // their random entry, while the spiral list still has its one stage.
    const OrvexsFinder* library = OrvexsFinder::s_instance;
    // Mode below keeps references to its scene lists, so this empty fallback and spiralScenes are
    // named locals that live until the loop is done; a temporary in their place would leave a
    // dangling reference.
    const std::vector<std::string> none;
    // Spiral play has one stage, the pipe.
    const std::vector<std::string> spiralScenes{SPIRAL_STAGE_SCENE};
    // One row per play mode. The members are references to the provider's own fields, so writing
    // through a Mode fills StagesProvider directly and the loop needs no code per mode.
    struct Mode {
        const char* name;
        std::vector<StageModel>& defaults;
        engine::GameObject*& holder;
        engine::GameObject*& random;
        const std::vector<std::string>& scenes;
        bool spin, spiral;
    };
    const Mode modes[] = {
        {"Stages", stages->defaultStagesList, stages->stageItemsHolder, stages->randomStageItem,
         library ? library->stageScenes : none, false, false},
        {"Spin Stages", stages->defaultSpinStagesList, stages->spinStageItemsHolder, stages->randomSpinStageItem,
         library ? library->spinStageScene : none, true, false},
        {"Spiral Stages", stages->defaultSpiralStagesList, stages->spiralStageItemsHolder,
         stages->randomSpiralStageItem, spiralScenes, false, true},
    };
    for (const Mode& mode : modes) {
        mode.holder = Child(object, mode.name);
        // Each scene adds one model to the list and one child to the holder, in the same order, so
        // child i of the holder belongs to entry i of the list.
        for (const std::string& scene : mode.scenes) {
            StageModel stage;
            stage.scene = stage.name = scene;
            stage.IsSpingStage = mode.spin;
            stage.IsSpiralStage = mode.spiral;
            mode.defaults.push_back(stage);
            Child(mode.holder, scene);
        }
        // The random entry comes after the scenes, but its item is a child of the provider and not
        // of the holder. With two scenes A and B the list is A, B, Random (three entries) while
        // the holder has two children. Random's index is thus the number of scenes, and it must
        // not be used to pick a child of the holder.
        StageModel random;
        random.name = "Random";
        random.IsRandom = true;
        mode.defaults.push_back(random);
        mode.random = Child(object, std::string(mode.name) + " Random");
    }
    // A function, so the provider sees the panel that is open at the moment it asks. A plain bool
    // would freeze the answer at building time.
    stages->stageSelectionPanelShown = [menu] {
        return menu->currentSelectedPanel == SongSelectionManager::HomePanelType::StageSelection;
    };
    stages->initOnStart = true;
}

// Builds four hidden layers under one controller that itself stays active. The continue and agree
// keys on three of them call the same ToggleLayersOffWrap, so the controller, not the key, has to
// know which layer is up. The object's name matters: LayOutOnboardingAndNotices finds it by
// "[SafetyWelcome]".
void BuildNoticeLayers(engine::GameObject* root)
{
    auto* object = Child(root, "[SafetyWelcome]");
    auto* notices = object->AddComponent<SafetyWelcomeController>();
    notices->backgroundLayer = Canvas(object, "Background");
    notices->welcomeLayer = Canvas(object, "Welcome");
    Label(notices->welcomeLayer, "Text", LINE, "welcomeText");
    Key(notices->welcomeLayer, "ToggleLayersOffWrap", "labelContinue", [notices] { notices->ToggleLayersOffWrap(); });
    notices->healthLayer = Canvas(object, "Health");
    Label(notices->healthLayer, "Text", LINE, "healthSafetyText");
    // The switches' keys read only "On" or "Off": each has its caption beside it.
    Label(notices->healthLayer, "StaticBackgroundCaption", LINE, "labelStaticBackground");
    Label(notices->healthLayer, "FlashCaption", LINE, "labelFlashEffects");
    // The text given to these two keys is only a starting value. The labels are kept in fields,
    // and at the end of the function their LocalizationHelper is destroyed, so a later language
    // update can't write the starting text over the switch's real state.
    notices->staticBackgroundField = Key(notices->healthLayer, "SetStaticBackground", "valueOFF", [notices] {
                                         notices->SetStaticBackground();
                                     }).label;
    notices->lightsEffectsField =
        Key(notices->healthLayer, "SetFlashLights", "valueON", [notices] { notices->SetFlashLights(); }).label;
    Key(notices->healthLayer, "ToggleLayersOffWrap", "labelAgree", [notices] { notices->ToggleLayersOffWrap(); });
    notices->waterBreakLayer = Canvas(object, "WaterBreak");
    Label(notices->waterBreakLayer, "Text", LINE, "waterBreakText");
    Key(notices->waterBreakLayer, "ToggleLayersOffWrap", "labelContinue",
        [notices] { notices->ToggleLayersOffWrap(); });
    // The switches show the settings' state, not a fixed text.
    for (engine::Text* field : {notices->staticBackgroundField, notices->lightsEffectsField})
        engine::Object::DestroyImmediate(field->GetComponent<LocalizationHelper>());
}

// Finds the two trees by name among root's direct children, so it must run after BuildNoticeLayers
// and BuildOnboarding. A renamed or more deeply nested object is skipped without any message. For
// onboarding it lays out the first child, which is the main wrap, and the child count is checked
// first so that GetChild(0) is never asked of an empty object.
void LayOutOnboardingAndNotices(engine::GameObject* root)
{
    engine::Transform* t = root->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == "[SafetyWelcome]") LayOutNoticeLayers(child);
        if (child->name() == "[Onboarding]" && child->transform()->childCount() > 0)
            LayOutOnboardingPages(child->transform()->GetChild(0)->gameObject());
    }
}

// Builds the six onboarding pages as siblings under one hidden wrap, with the controller on the
// parent object. The wrap has to remain the parent's first child, because the layout step takes it
// by that position.
void BuildOnboarding(engine::GameObject* root)
{
    auto* object = Child(root, "[Onboarding]");
    auto* onboarding = object->AddComponent<OnboardingManagementController>();
    auto* wrap = Canvas(object, "OnboardingMainWrap");
    onboarding->OnboardingMainWrap = wrap;
    // Pages are created active, but the wrap around them is hidden, so none is seen yet. When the
    // wrap is shown, choosing the page is the controller's task.
    auto page = [&](const std::string& name) { return Canvas(wrap, name, true); };
    // Returns a key action for a page number, copied into the lambda since the keys are pressed
    // much later. The numbers are the controller's and don't follow the building order: language
    // goes on to 0, safety back to 5, height to 2, play area to 3 and colours to 4. No key asks
    // for 1; the safety page's agree key calls Interface__OnSafetyAgree instead.
    auto go = [onboarding](int page) {
        return [onboarding, page] { onboarding->Interface__ChangeSelectedOnboardingPanel(page); };
    };
    // Puts the argument into the key's name, for example "Interface__OnTrySetHeight(true)", so two
    // keys that call one method remain distinct objects. The language page even has two keys with
    // the text labelNext, one for the next language and one for the next page, and their names
    // tell them apart.
    const auto arg = [](const char* op, const char* value) { return std::string(op) + "(" + value + ")"; };

    auto* language = onboarding->LanguagePanel = page("LanguagePanel");
    onboarding->languageTitleLabel = Label(language, "Title", LINE, "onboardingLanguageTitle");
    onboarding->selectLanguageLabel = Label(language, "Caption", LINE, "onboardingSelectLanguage");
    onboarding->languageLabel = Label(language, "Language", LINE);
    Key(language, arg("Interface__OnTrySetLanguage", "false"), "labelPrevious",
        [onboarding] { onboarding->Interface__OnTrySetLanguage(false); });
    Key(language, arg("Interface__OnTrySetLanguage", "true"), "labelNext",
        [onboarding] { onboarding->Interface__OnTrySetLanguage(true); });
    Key(language, arg("Interface__ChangeSelectedOnboardingPanel", "0"), "labelNext", go(0));

    auto* safety = onboarding->SafetyPanel = page("SafetyPanel");
    Label(safety, "Text", LINE, "healthSafetyText");
    onboarding->HealthAndSafetyBackButton =
        Key(safety, arg("Interface__ChangeSelectedOnboardingPanel", "5"), "labelBack", go(5)).object;
    onboarding->SafetyAgreeButton = Key(safety, "Interface__OnSafetyAgree", "labelAgree", [onboarding] {
                                        onboarding->Interface__OnSafetyAgree();
                                    }).object;

    auto* height = onboarding->HeightPanel = page("HeightPanel");
    Label(height, "Title", LINE, "onboardingHeightTitle");
    onboarding->playerHeightLabel = Label(height, "Height", LINE);
    onboarding->playerHeightUnits = Label(height, "Units", LINE);
    // The availability is a function that can be asked again and again, so the key follows the
    // player's measured height. A result taken once here would go stale as soon as the height
    // changed.
    Utils::KeyAvailability::On(Key(height, "Interface__OnDetectHeight", "labelDetectHeight",
                                   [onboarding] { onboarding->Interface__OnDetectHeight(); })
                                   .object,
                               [] { return Game_PauseMenu::MeasureChangesHeight(false); });
    Key(height, arg("Interface__OnTrySetHeight", "true"), "labelUp",
        [onboarding] { onboarding->Interface__OnTrySetHeight(true); });
    Key(height, arg("Interface__OnTrySetHeight", "false"), "labelDown",
        [onboarding] { onboarding->Interface__OnTrySetHeight(false); });
    Key(height, "Interface__OnTryToggleHeightUnits", "labelUnits",
        [onboarding] { onboarding->Interface__OnTryToggleHeightUnits(); });
    Key(height, arg("Interface__ChangeSelectedOnboardingPanel", "2"), "labelNext", go(2));

    auto* area = onboarding->PlayAreaPanel = page("PlayAreaPanel");
    Label(area, "Title", LINE, "onboardingPlayAreaTitle");
    onboarding->playAreaScaleLabel = Label(area, "Scale", LINE);
    Key(area, arg("Interface__OnTrySetPlayAreaScale", "false"), "labelPrevious",
        [onboarding] { onboarding->Interface__OnTrySetPlayAreaScale(false); });
    Key(area, arg("Interface__OnTrySetPlayAreaScale", "true"), "labelNext",
        [onboarding] { onboarding->Interface__OnTrySetPlayAreaScale(true); });
    Key(area, arg("Interface__ChangeSelectedOnboardingPanel", "3"), "labelNext", go(3));

    auto* colours = onboarding->ColorsPanel = page("ColorsPanel");
    Label(colours, "Title", LINE, "onboardingColorsTitle");
    // The two notes are plain images kept in the controller's fields, so it can recolour them when
    // the player swaps the colours.
    onboarding->leftNoteColorRenderer = Child(colours, "LeftNote")->AddComponent<engine::Image>();
    onboarding->rightNoteColorRenderer = Child(colours, "RightNote")->AddComponent<engine::Image>();
    Key(colours, "Interface__OnTrySwapControlCollors", "labelSwap",
        [onboarding] { onboarding->Interface__OnTrySwapControlCollors(true); });
    Key(colours, arg("Interface__ChangeSelectedOnboardingPanel", "4"), "labelNext", go(4));

    auto* lights = onboarding->LightsMovementPanel = page("LightsMovementPanel");
    Label(lights, "Title", LINE, "onboardingLightsTitle");
    // The switches' keys read only "On" or "Off": each has its caption beside it.
    Label(lights, "FlashCaption", LINE, "labelFlashEffects");
    Label(lights, "ParticlesCaption", LINE, "labelParticleEffects");
    Label(lights, "MovingStagesCaption", LINE, "labelMovingStages");
    onboarding->flashEffectsLabel = Key(lights, "Interface__OnTryToggleFlash", "", [onboarding] {
                                        onboarding->Interface__OnTryToggleFlash();
                                    }).label;
    onboarding->particleEffectsLabel = Key(lights, "Interface__OnTryToggleParticles", "", [onboarding] {
                                           onboarding->Interface__OnTryToggleParticles();
                                       }).label;
    onboarding->movingStagesLabel = Key(lights, "Interface__OnTryToggleMovingStages", "", [onboarding] {
                                        onboarding->Interface__OnTryToggleMovingStages();
                                    }).label;
    Key(lights, arg("Interface__OnboardingFinish", "1"), "labelFinish",
        [onboarding] { onboarding->Interface__OnboardingFinish(1); });
}

}  // namespace

// Builds the room from nothing and wakes the menu at the very end. The sequence is a chain of
// needs: rig before the menu reads its cameras and pointers, pause menu before the badge and the
// layout, panels before the builders that hang keys on them, and builders before the layout passes
// that move what they made. When adding a panel, create its canvas before its helper and put both
// ahead of LayOutMenuRoom.
void BuildMenuControllerRoom()
{
    Data::Analytics::SceneAnalyticsReport::Place();
    engine::GameObject::Create("[Oculus]");
    // The rig first: its set-up is loaded when the room wakes and takes the headset.
    engine::XRRig* rig = engine::XRRig::Create("Simulator");
    rig->AddInteraction();
    AddHeadsetFade(*rig);
    // The player's height is read where the head is.
    if (engine::Transform* head = rig->head.get()) head->gameObject()->AddComponent<HeadPositionToUserHeight>();
    MakeRoomControllerPreview();
    auto* noRender = engine::GameObject::Create("NoRenderCamera");
    // A culling mask of 0 selects no layer, so this camera draws no objects. It waits inactive
    // until the menu, which is given it further down, makes use of it.
    noRender->AddComponent<engine::Camera>()->cullingMask = 0;
    noRender->SetActive(false);

    auto* root = engine::GameObject::Create("[MenuRoot]");
    // One preloader serves three users: Game_TracksLoad here, and the menu through both
    // stageSceneLoader and loadSceneNow. Scene loads from any of them therefore meet in the same
    // controller.
    auto* preloader = root->AddComponent<PreloaderController>();
    root->AddComponent<Game_TracksLoad>()->m_loadController = preloader;
    auto* fadeOutro = MakeFadeOverlay(root, "[FadeOutOverlay]");
    fadeOutro->m_fadeDuration = 1.0f;
    // The overlay is made under an inactive holder so that its start value and duration are set
    // before it wakes. Made under an active parent, it could start with its defaults and show the
    // room for a moment.
    auto* fadeIntroObject = engine::GameObject::CreateChild(root, "[FadeInHolder]");
    fadeIntroObject->SetActive(false);
    auto* fadeIntro = MakeFadeOverlay(fadeIntroObject, "[FadeInOverlay]");
    // Opaque from the first frame; the fade-in reveals the room.
    fadeIntro->statFromZero = false;
    fadeIntro->m_fadeDuration = 1.0f;
    fadeIntroObject->SetActive(true);

    // A root object: it lives across scene loads, and the next menu's copy gives way to it.
    auto* sounds = engine::GameObject::Create("[ExtraSFX]")->AddComponent<ExtraSFXAudioController>();
    sounds->extraSFX = ExtraSFXAudioController::MakeOwnClips();
    engine::AudioSource* music = BuildMenuMusic(root);
    // The laser's clicks on the settings pages' widgets go through an event system, as on the stage.
    engine::GameObject* events = Child(root, "EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::RayInputModule>();
    Game_PauseMenu* pauseMenu = BuildPauseMenu(root);
    Util_ModFinder::LinkPauseMenu(*pauseMenu);
    BuildNoticeLayers(root);
    BuildOnboarding(root);
    // The badge sprites and the user's own badge image, for every badge the menu shows.
    Child(root, "[PlayerDecalLibrary]")->AddComponent<PlayerDecalLibrary>()->LoadBuiltInSets();
    // The lobby space waits hidden until the room panel sets it up for a room.
    BuildLobbySpace(root, rig);
    // The player's own badge beside it outside rooms, as the badge page sets it.
    engine::GameObject* ownBadge = Child(root, "[SinglePlayerDecal]");
    // The position and the scale belong to this anchor object, and the badge is created under it.
    // If the pause menu has no badge page, no badge is made and the anchor stays empty.
    ownBadge->transform()->SetLocalPosition(engine::Vector3(-0.9f, 1.1f, 0.6f));
    ownBadge->transform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
    if (auto* badgePage =
            pauseMenu->m_playerDecalPanel ? pauseMenu->m_playerDecalPanel->GetComponent<PlayerDecalPanel>() : nullptr)
        badgePage->singlePlayerDecal = PlayerDecal::Create(ownBadge->transform(), true);

    auto* panels = Child(root, "[Panels]");
    auto* menuObject = Child(root, "[SongSelectionManager]");
    // Inactive from the start, before the component is added. On an active object
    // SongSelectionManager would wake at once, with its panels, pointers and audio sources still
    // null. From here to the final SetActive(true), its fields may be filled in any order that the
    // helpers allow.
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<SongSelectionManager>();
    menu->fadeIntro = fadeIntro;
    menu->fadeOutro = fadeOutro;
    menu->stageSceneLoader = preloader;
    menu->loadSceneNow = [preloader](const std::string& scene) { preloader->LoadScene(scene.c_str()); };
    menu->headsetCamera = rig->headsetCamera();
    menu->noRenderCamera = noRender;
    menu->simulatorRigRoot = rig->gameObject();
    // GetComponent only fetches what a controller already carries, so the rig's interaction has to
    // be set up before this point.
    menu->leftPointer = rig->controller(engine::HandSide::Left)->GetComponent<engine::LaserPointer>();
    menu->rightPointer = rig->controller(engine::HandSide::Right)->GetComponent<engine::LaserPointer>();
    // The trigger that the floor's tiles run through. It goes on the menu's own object, to which
    // BuildMenuFloor then adds the kinematic body.
    auto* collider = menuObject->AddComponent<engine::BoxCollider>();
    collider->SetIsTrigger(true);
    BuildMenuFloor(root, menu, menuObject);

    using M = SongSelectionManager;
    // Turns a menu method without arguments into a key action. Methods that need one, such as
    // OpenSongSelectionMenu(true) or OpenSettingsPanel(-1), can't pass through it and get a lambda
    // of their own.
    auto op = [menu](void (M::*f)()) { return [menu, f] { (menu->*f)(); }; };

    menu->homePanel = Canvas(panels, "HomePanel");
    NewsPanelLinks::PlacePanel();
    // Asked for after PlacePanel, so that the news panel is in place when its prompt is handed to
    // the menu.
    menu->newsPrompt = NewsPanelLinks::Prompt();
    Key(menu->homePanel, "OpenSongSelectionMenu", "labelPlay", [menu] { menu->OpenSongSelectionMenu(false); });
    Key(menu->homePanel, "OpenSongSelectionMenu(true)", "labelPartyMode",
        [menu] { menu->OpenSongSelectionMenu(true); });
    Key(menu->homePanel, "OpenMultiplayerLobbyMenu", "labelMultiplayer", op(&M::OpenMultiplayerLobbyMenu));
    Key(menu->homePanel, "OpenSettingsPanel", "labelSettings", [menu] { menu->OpenSettingsPanel(-1); });
    Key(menu->homePanel, "OpenTutorialPanel", "labelHowToPlay", op(&M::OpenTutorialPanel));
    Key(menu->homePanel, "OpenPlayableTutorialPanel", "labelTutorial", op(&M::OpenPlayableTutorialPanel));
    Key(menu->homePanel, "OpenCreditsPanel", "labelCredits", op(&M::OpenCreditsPanel));
    Key(menu->homePanel, "OpenPromptPanel(3)", "labelExit", [menu] { menu->OpenPromptPanel(3); });

    // The practice, pack information, experience and spiral panels are children of this one.
    // Closing the song panel therefore takes them out of sight too, but their own active state is
    // kept and applies again when it reopens.
    menu->songSelectionPanel = Canvas(panels, "SongSelectionPanel");
    menu->difficultyRow = Child(menu->songSelectionPanel, "DifficultyRow");
    menu->practicePanel = Canvas(menu->songSelectionPanel, "PracticePanel");
    // Shown by the practice key; its panel opens (and enters practice) only then.
    menu->practicePanel->SetActive(false);
    ::Util::Controller::MakePracticePanel(menu->practicePanel, true);
    menu->packInfoPanel = Canvas(menu->songSelectionPanel, "PackInfoPanel");
    menu->ExperiencePrePlayPanel = Canvas(menu->songSelectionPanel, "ExperiencePrePlayPanel");
    {
        // Lets the player choose between the song's own stage and the stage already picked. The
        // component stands on the hidden panel itself, and its two name labels are filled in when
        // there is a song to ask about, so they get no text here.
        auto* experience = menu->ExperiencePrePlayPanel->AddComponent<Utils::ExperiencePlayPanel>();
        experience->preview_ExperienceStageName = Label(menu->ExperiencePrePlayPanel, "ExperienceStage", LINE);
        experience->preview_NormalStageName = Label(menu->ExperiencePrePlayPanel, "ChosenStage", LINE);
        experience->DefaultPanelObject = Child(menu->ExperiencePrePlayPanel, "Default");
        Key(menu->ExperiencePrePlayPanel, "OnPlayExperienceClicked", "labelPlayOnItsStage",
            [experience] { experience->OnPlayExperienceClicked(); });
        Key(menu->ExperiencePrePlayPanel, "OnPlayNormalClicked", "labelPlayOnMyStage",
            [experience] { experience->OnPlayNormalClicked(); });
    }
    BuildSpiralTutorialPanel(menu);
    menu->previewVolumeLabel = Label(menu->songSelectionPanel, "PreviewVolume", LINE);
    menu->stageBackgroundLabel = Label(menu->songSelectionPanel, "StageBackground", LINE);
    Key(menu->songSelectionPanel, "BackFromSongSelection", "labelBack", op(&M::BackFromSongSelection));
    Key(menu->songSelectionPanel, "OpenPlaylistMenu", "labelPlaylists", op(&M::OpenPlaylistMenu));
    Key(menu->songSelectionPanel, "OpenSettingsPanel", "labelSettings", [menu] { menu->OpenSettingsPanel(-1); });
    Key(menu->songSelectionPanel, "OpenPromptPanel(0)", "labelRefreshSongs", [menu] { menu->OpenPromptPanel(0); });
    BuildSongPanel(root, menu);
    PlaceSongListRefresher(menu);
    BuildSongInfo(menu->songSelectionPanel, menu);
    BuildNonStopKeys(menu);
    PlaceMenuLeaderboardPanel(menu->songSelectionPanel, menu);
    // The loop was created near the top, before the menu existed. Here it is handed over together
    // with the preview source, so from now on the menu holds both and can fade one against the
    // other.
    BuildMenuAudio(root, menu, music);

    menu->multiplayerLobbyPanel = Canvas(panels, "MultiplayerLobbyPanel");
    Key(menu->multiplayerLobbyPanel, "BackFromMultiplayer", "labelBack", op(&M::BackFromMultiplayer));
    menu->multiplayerRoomPanel = Canvas(panels, "MultiplayerRoomPanel");
    menu->passwordCheckPanel = Canvas(panels, "PasswordCheckPanel");
    menu->passwordCheckLoader = Child(menu->passwordCheckPanel, "Loader");
    menu->passwordCheckKick = Child(menu->passwordCheckPanel, "KickMessage");
    menu->passwordCheckStartCounter = Child(menu->passwordCheckPanel, "StartCounter");
    menu->passwordCheckNotAllReady = Child(menu->passwordCheckPanel, "NotAllReady");
    BuildMultiplayerPanelKeys(menu);
    // Must come before BuildPowerupSettingsPanel, which builds beside the room panel's contents.
    // Both belong ahead of LayOutMenuRoom, which places the finished room.
    BuildRoomPanel(menu);
    BuildPowerupSettingsPanel(menu);
    PlaceLobbyRoomList(root, menu);
    menu->howToPlayPanel = Canvas(panels, "HowToPlayPanel");
    Key(menu->howToPlayPanel, "BackFromTutorial", "labelBack", op(&M::BackFromTutorial));
    BuildHowToPlayPages(menu);
    menu->playableTutorialPanel = Canvas(panels, "PlayableTutorialPanel");
    Key(menu->playableTutorialPanel, "BackFromPlayableTutorialPanel", "labelBack",
        op(&M::BackFromPlayableTutorialPanel));
    Key(menu->playableTutorialPanel, "PlayTutorialBasic", "labelTutorial", [menu] { menu->PlayTutorialSong(0); });
    Key(menu->playableTutorialPanel, "PlayTutorialRhythm", "labelRhythmMode", [menu] { menu->PlayTutorialSong(1); });
    Key(menu->playableTutorialPanel, "PlayTutorialForce", "labelForceMode", [menu] { menu->PlayTutorialSong(2); });
    // What the panel is for, and a line beside each key on what its song teaches.
    Label(menu->playableTutorialPanel, "Title", LINE, "tutorialPanelTitle");
    Label(menu->playableTutorialPanel, "Text", LINE, "tutorialPanelText");
    // The same string is the object's name and the id of its text, so a caption can be found by
    // the id it shows.
    for (const char* caption : {"tutorialPanelBasic", "tutorialPanelRhythm", "tutorialPanelForce"})
        Label(menu->playableTutorialPanel, caption, LINE, caption);
    menu->stageSelectionPanel = Canvas(panels, "StageSelectionPanel");
    Key(menu->stageSelectionPanel, "BackFromStageSelection", "labelBack", op(&M::BackFromStageSelection));
    Key(menu->stageSelectionPanel, "ShowPrevStage", "labelPrevious", op(&M::ShowPrevStage));
    Key(menu->stageSelectionPanel, "ShowNextStage", "labelNext", op(&M::ShowNextStage));
    Key(menu->stageSelectionPanel, "ToggleRandomBG", "labelRandomStage", op(&M::ToggleRandomBG));
    Key(menu->stageSelectionPanel, "ToggleStaticBG", "labelMovingStages", op(&M::ToggleStaticBG));
    // The two toggle keys above keep fixed captions; the current state of each switch is shown by
    // a separate label, which is why the menu keeps pointers to both.
    menu->stageMenuRandomLabel = Label(menu->stageSelectionPanel, "RandomState", LINE);
    menu->stageMenuStaticBGLabel = Label(menu->stageSelectionPanel, "MovingState", LINE);
    menu->selectedStageName = Label(menu->stageSelectionPanel, "StageName", LINE);
    menu->stagesCountField = Label(menu->stageSelectionPanel, "StageCount", LINE);
    menu->playlistPanel = Canvas(panels, "PlaylistPanel");
    Key(menu->playlistPanel, "BackFromPlaylistMenu", "labelBack", op(&M::BackFromPlaylistMenu));
    menu->creditsPanel = Canvas(panels, "CreditsPanel");
    Label(menu->creditsPanel, "Text", LINE, "creditsText");
    // The method names don't match the panels here: the credits panel's back key calls
    // BackFromHowToPlay, while the how-to-play panel's own calls BackFromTutorial. Check which key
    // calls a method before changing it.
    Key(menu->creditsPanel, "BackFromHowToPlay", "labelBack", op(&M::BackFromHowToPlay));

    menu->promptPanel = Canvas(panels, "PromptPanel");
    menu->promptText = Label(menu->promptPanel, "Text", LINE);
    // One prompt panel and one text serve different questions; the number given to OpenPromptPanel
    // tells them apart, 3 from the exit key and 0 from the refresh key. The two sets of answer
    // keys share OnPromptAccept and OnPromptCancel, and the larger set adds OnPromtDeleteCache.
    // Since only the larger set starts hidden, the prompt has two keys unless something switches
    // the sets.
    menu->promptTwoButtons = Child(menu->promptPanel, "TwoButtons");
    Key(menu->promptTwoButtons, "OnPromptAccept", "labelAccept", op(&M::OnPromptAccept));
    Key(menu->promptTwoButtons, "OnPromptCancel", "labelCancel", op(&M::OnPromptCancel));
    menu->promptThreeButtons = Child(menu->promptPanel, "ThreeButtons");
    menu->promptThreeButtons->SetActive(false);
    Key(menu->promptThreeButtons, "OnPromptAccept", "labelAccept", op(&M::OnPromptAccept));
    Key(menu->promptThreeButtons, "OnPromtDeleteCache", "labelDeleteCache", op(&M::OnPromtDeleteCache));
    Key(menu->promptThreeButtons, "OnPromptCancel", "labelCancel", op(&M::OnPromptCancel));
    menu->avatarFailPromptPanel = Canvas(panels, "AvatarFailPrompt");
    Key(menu->avatarFailPromptPanel, "OnAvatar2FailAccept", "labelAccept", op(&M::OnAvatar2FailAccept));
    menu->noAvatarPromptPanel = Canvas(panels, "NoAvatarPrompt");
    Key(menu->noAvatarPromptPanel, "OnNoAvatarPromptYes", "labelYes", op(&M::OnNoAvatarPromptYes));
    Key(menu->noAvatarPromptPanel, "OnNoAvatarPromptNo", "labelNo", op(&M::OnNoAvatarPromptNo));

    menu->songsLoadingView = Canvas(panels, "SongsLoading");
    menu->songsLoadingLabel = Label(menu->songsLoadingView, "Progress", LINE);
    BuildPlaylistsAndProfilesPanels(root, menu);
    // The argument true includes inactive objects in the search. The provider was created by
    // BuildSongPanel, so this call can't move above it.
    BuildMenuRoomWays(rig, menu, root->GetComponentInChildren<PacksProvider>(true));
    // The layout passes come after the builders because they move objects that must already exist:
    // many labels were made with the same default rect and would otherwise lie on top of one
    // another. BuildModifiersPanel runs after these passes, so they can't affect it and it has to
    // place its own parts.
    LayOutMenuRoom(root, menu, pauseMenu ? pauseMenu->gameObject() : nullptr);
    LayOutPlaylistsAndProfilesPanels(menu);
    LayOutMenuRoomWays(menu);
    LayOutOnboardingAndNotices(root);
    BuildModifiersPanel(menu);
    // The arcade cabinet, wrapped in its gift box until the user first opens it.
    Cabinet::BuildArcadeCabinet(root, rig->controller(engine::HandSide::Left),
                                rig->controller(engine::HandSide::Right));
    PlaceTuningPanels();
    PlaceMenuRoomAvatars(root, rig, menu, pauseMenu);
    // Last, so every panel and screen is in place when it wakes.
    menuObject->SetActive(true);
}

// Builds the typing keyboard under `parent`, or as a root object of the scene when `parent` is
// null. The outer object stays inactive until keys, fields and layout are complete, and the
// wrapper inside it is active, so the last line wakes the finished keyboard in one go.
void BuildKeyboard(engine::GameObject* parent)
{
    auto* object = parent ? Child(parent, "[InputFieldKeyboard]") : engine::GameObject::Create("[InputFieldKeyboard]");
    object->SetActive(false);
    auto* keyboard = object->AddComponent<Utils::InputFieldKeyboard>();
    auto* wrapper = keyboard->KeyboardWrapper = Canvas(object, "KeyboardWrapper", true);
    keyboard->smallBackground = Child(wrapper, "SmallBackground");
    keyboard->bigBackground = Child(wrapper, "BigBackground");
    keyboard->defaultFielWrap = Child(wrapper, "DefaultField");
    keyboard->defaultKeyboardTitle = Label(keyboard->defaultFielWrap, "Title", LINE);
    keyboard->defaultInputField = Label(keyboard->defaultFielWrap, "Field", LINE);
    keyboard->defaultInputBlinkCursor = Child(keyboard->defaultFielWrap, "Cursor");
    // This key is a child of the default field's wrap, unlike the close keys, so it is shown only
    // together with that field.
    keyboard->defaultInputDeleteAllBTN =
        VRKey::Make(keyboard->defaultFielWrap, "OnDeleteAll", "x", [keyboard] { keyboard->OnDeleteAll(); }).object;
    keyboard->closeBTN =
        VRKey::Make(wrapper, "CloseKeyboardAction", "x", [keyboard] { keyboard->CloseKeyboardAction(); }).object;
    // Two close keys share one action. The suffix keeps their names apart, and each has a field of
    // its own so that either can be shown without the other.
    keyboard->closeBTNLG =
        VRKey::Make(wrapper, "CloseKeyboardAction(large)", "x", [keyboard] { keyboard->CloseKeyboardAction(); }).object;

    // Letter keys carry lower-case labels; shift upper-cases them while it is on.
    // The named keys (shift, enter...) are twice a letter's width, so their names read on one line.
    auto typingKey = [keyboard](engine::GameObject* set, const std::string& name, const std::string& label,
                                void (*flag)(Utils::InputFieldKeyboardButton&)) {
        // The key gets no press action of its own; what a press does is left to the
        // InputFieldKeyboardButton on it, which is told its keyboard. `flag` marks a special key
        // and also decides the width: "a" with nullptr is 0.1 wide with no flag set, "Shift" is
        // 0.2 wide with isShiftKey set. It is a plain function pointer, so the lambdas passed in
        // can't capture anything.
        VRKey key = VRKey::Make(set, name, label, nullptr, flag ? 0.2f : 0.1f, 0.1f);
        auto* button = key.object->AddComponent<Utils::InputFieldKeyboardButton>();
        button->inputFieldKeyboard = keyboard;
        if (flag) flag(*button);
        return key.object;
    };
    keyboard->AlphaKeyboard = Child(wrapper, "AlphaKeyboard");
    // Name and label are the same single letter. Adding one to a char to reach the next letter
    // relies on a to z being contiguous, as they are in ASCII.
    for (char c = 'a'; c <= 'z'; ++c) typingKey(keyboard->AlphaKeyboard, std::string(1, c), std::string(1, c), nullptr);
    keyboard->NumericKeyboard = Child(wrapper, "NumericKeyboard");
    // Letters are the set shown first; the ten digits and eight signs wait hidden. Exactly one of
    // the two sets should be active, since both belong to the same keyboard face.
    keyboard->NumericKeyboard->SetActive(false);
    for (char c = '0'; c <= '9'; ++c)
        typingKey(keyboard->NumericKeyboard, std::string(1, c), std::string(1, c), nullptr);
    for (const char* sign : {".", ",", "-", "_", "@", "#", "!", "?"})
        typingKey(keyboard->NumericKeyboard, sign, sign, nullptr);
    // The named keys hang on the wrapper and not on a set, so they stay in place when the switch
    // key changes between letters and numbers.
    typingKey(wrapper, "Shift", "shift", [](Utils::InputFieldKeyboardButton& b) { b.isShiftKey = true; });
    typingKey(wrapper, "Delete", "del", [](Utils::InputFieldKeyboardButton& b) { b.isDelKey = true; });
    typingKey(wrapper, "Switch", "123", [](Utils::InputFieldKeyboardButton& b) { b.isSwitchKey = true; });
    typingKey(wrapper, "Enter", "enter", [](Utils::InputFieldKeyboardButton& b) { b.isEnterKey = true; });
    typingKey(wrapper, "Space", "space", [](Utils::InputFieldKeyboardButton& b) { b.isSpaceKey = true; });
    // Nothing to paste, nothing to press.
    Utils::KeyAvailability::On(
        typingKey(wrapper, "Paste", "paste", [](Utils::InputFieldKeyboardButton& b) { b.isClipboard = true; }),
        [] { return !engine::Clipboard::GetText().empty(); });
    // Comes after the last key has been made, so that the layout finds all of them, and before the
    // keyboard is woken, so it is never seen unarranged.
    LayOutKeyboard(wrapper);
    object->SetActive(true);
}

}  // namespace orvex
