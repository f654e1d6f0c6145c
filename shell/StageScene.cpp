#include "shell/StageScene.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"
#include "notes/DontGoThroughThings.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/Game_HeadWallCollider.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/Game_ScoreManager.h"
#include "notes/LifeBarHelper.h"
#include "notes/LineScoreDisplayController.h"
#include "notes/NoteEnabler.h"
#include "notes/NoteEnablerController.h"
#include "notes/ScoreInterfaceController.h"
#include "online/platform/SceneAnalyticsReport.h"
#include "play/GameControlManager.h"
#include "play/SongEndChain.h"
#include "play/TrackController.h"
#include "rig/ExtraSFXAudioController.h"
#include "rig/Util_HitSFXSource.h"
#include "shell/HeadsetFade.h"
#include "shell/HitEffectTemplates.h"
#include "shell/PauseMenuLayout.h"
#include "shell/SceneKit.h"
#include "shell/SpiralStageScene.h"
#include "shell/StageLooks.h"
#include "shell/StageNoteParts.h"
#include "shell/StagePicture.h"
#include "shell/StagePowerupParts.h"
#include "shell/StageRoomParts.h"
#include "shell/StageScenery.h"
#include "shell/StageSpinParts.h"
#include "shell/StageSuitEffects.h"
#include "shell/StageTutorialParts.h"
#include "shell/TuningPanelScene.h"
#include "shell/Util_FadeOverlay.h"
#include "shell/Util_ModFinder.h"
#include "shell/WallTemplates.h"
#include "stages/ContrastCorridor.h"
#include "stages/CustomStageBundleLoader.h"
#include "stages/Game_TileManager.h"
#include "stages/ReactionsController.h"
#include "stages/Util_StageInteractions.h"
#include "state/InfoProviderSettings.h"
#include "ui/pause/Game_PauseMenu.h"

namespace orvex {

namespace {

using kit::Trigger;

// A note template: the note, the enabler the trigger marker touches, the
// contact point the orbs touch and, for notes that can be rails, the line as
// a part of its own that only rails get.
engine::GameObject* NoteTemplate(const char* name, bool canBeRail)
{
    auto* note = engine::GameObject::CreateTemplate(name);
    auto* logic = note->AddComponent<Game_Note>();
    auto* enabler = engine::GameObject::CreateChild(note, "Enabler");
    enabler->SetTag("EnablerPoint");
    Trigger(enabler, 0.1f);
    enabler->AddComponent<NoteEnabler>();
    auto* contact = engine::GameObject::CreateChild(note, "ContactPoint");
    contact->SetTag("ContactPoint");
    Trigger(contact, 0.15f);
    contact->AddComponent<Game_NoteContactPoint>();
    contact->AddComponent<DontGoThroughThings>();
    if (canBeRail) {
        auto* rail = engine::GameObject::CreateTemplate("Rail");
        logic->m_railPartTemplate = rail;
        rail->AddComponent<Game_LineWaveCustom>()->colliderGO = Game_LineWaveCustom::MakeSharedSegmentCollider();
        auto* end = engine::GameObject::CreateChild(rail, "EndPoint");
        end->SetTag("EndPoint");
        Trigger(end, 0.1f);
        end->AddComponent<Game_NoteEndPoint>();
    }
    return note;
}

// A full-view fade: a canvas with one black image.
Util_FadeOverlay* FadeOverlay(const char* name, bool startClear)
{
    auto* overlay = engine::GameObject::Create(name);
    auto* canvas = engine::GameObject::CreateChild(overlay, "Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::CreateChild(canvas, "Fade")->AddComponent<engine::Image>()->setColor(engine::Color::black);
    auto* fade = overlay->AddComponent<Util_FadeOverlay>();
    fade->statFromZero = startClear;
    fade->m_fadeDuration = 1.0f;
    return fade;
}

// The score display: the switchboard over its elements, the life bar among
// them, and the rail score labels of both hands.
void ScoreDisplay()
{
    auto* display = engine::GameObject::Create("[ScoreInterface]");
    auto* board = display->AddComponent<ScoreInterfaceController>();
    auto element = [display](const char* name) { return engine::GameObject::CreateChild(display, name); };
    board->ScoreObject = element("Score");
    board->MultiplierObject = element("Multiplier");
    board->ComboObject = element("Combo");
    board->EndOfSpecialObject = element("End Of Special");
    board->LinesCounter = element("Lines Counter");
    board->HealthBarObject = element("Health Bar");
    board->ForceBarObject = element("Force Bar");
    board->TimeObject = element("Time");
    board->VersusObject = element("Versus");
    board->SpiralCentimeterObject = element("Spiral Centimeter");

    auto* life = board->HealthBarObject->AddComponent<LifeBarHelper>();
    for (auto [name, fill, scaler] : {std::tuple{"Left", &life->leftFillRenderer, &life->leftMaskScaler},
                                      std::tuple{"Right", &life->rightFillRenderer, &life->rightMaskScaler}}) {
        auto* mask = engine::GameObject::CreateChild(board->HealthBarObject, std::string(name) + " Mask");
        *scaler = mask->transform();
        auto* fillObject = engine::GameObject::CreateChild(mask, std::string(name) + " Fill");
        *fill = fillObject->AddComponent<engine::SpriteRenderer>();
    }

    auto* labels = engine::GameObject::Create("[LineScoreDisplay]")->AddComponent<LineScoreDisplayController>();
    for (auto [name, holder, field] :
         {std::tuple{"Left Line Score", &labels->LeftLineScoreHolder, &labels->LeftScoreField},
          std::tuple{"Right Line Score", &labels->RightLineScoreHolder, &labels->RightScoreField}}) {
        *holder = engine::GameObject::CreateChild(labels->gameObject(), name);
        *field = engine::GameObject::CreateChild(*holder, "Score")->AddComponent<engine::Text>();
        // A label shows only while its hand's rail is scoring.
        (*holder)->SetActive(false);
    }
}

// A short sine tone: our stand-in for the stage's one-shot clips.
engine::AudioClipPtr ToneClip(const std::string& name, float hz, float seconds)
{
    constexpr int RATE = 22050;
    const int frames = static_cast<int>(seconds * RATE);
    auto clip = engine::AudioClip::Create(name, frames, 1, RATE, false);
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = 0.3f * std::sin(6.2831853f * hz * static_cast<float>(i) / RATE) *
                                               (1.0f - static_cast<float>(i) / static_cast<float>(frames));
    clip->SetData(samples, 0);
    return clip;
}

// The pause menu and the event system its laser clicks go through.
void PauseMenu()
{
    auto* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::RayInputModule>();
    Util_ModFinder::LinkPauseMenu(*BuildPauseMenu(nullptr));
}

// The hold-to-pause bar and the resume count-down, both hidden until used.
void PauseDisplays(GameControlManager& driver)
{
    auto* hold = engine::GameObject::Create("[PauseHold]");
    hold->transform()->SetPosition(engine::Vector3(0, 1.2f, 1.5f));
    auto* bar = engine::GameObject::CreateChild(hold, "Indicator");
    bar->AddComponent<engine::SpriteRenderer>();
    bar->transform()->SetLocalScale(engine::Vector3::zero);
    hold->SetActive(false);
    driver.pauseHoldWrap = hold;
    driver.pauseHoldIndicator = bar->transform();

    auto* countDown = engine::GameObject::Create("[CountDown]");
    countDown->transform()->SetPosition(engine::Vector3(0, 1.5f, 2));
    driver.m_CounterField = engine::GameObject::CreateChild(countDown, "Counter")->AddComponent<engine::Text>();
    countDown->SetActive(false);
    driver.m_CounterDownWrap = countDown;
    driver.m_CounterClip = ToneClip("Count", 660, 0.15f);
}

// The floor under the track: three 4-unit tiles in a row, each with a hidden
// "StageTile" volume that the track marker sees pass. The driver slides
// and stops them with the song.
void FloorTiles(GameControlManager& driver)
{
    auto* row = engine::GameObject::Create("[Floor Tiles]");
    row->SetActive(false);
    auto* tiles = row->AddComponent<Game_TileManager>();
    auto tileLook = std::make_shared<engine::Material>("Stage/Tile");
    for (int i = 0; i < 3; ++i) {
        auto* tile = engine::GameObject::CreateChild(row, "Tile " + std::to_string(i + 1));
        tile->transform()->SetLocalPosition(engine::Vector3(0, 0, tiles->m_tileSize * static_cast<float>(i)));
        tile->AddComponent<engine::MeshRenderer>()->setSharedMaterial(tileLook);
        auto* volume = engine::GameObject::CreateChild(tile, "StageTile");
        volume->SetTag("StageTile");
        auto* box = volume->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(engine::Vector3(tiles->m_tileSize, 0.1f, 0.1f));
        volume->AddComponent<engine::MeshRenderer>();
        volume->AddComponent<Game_StageTile>();
        tiles->m_tiles.push_back(tile->transform());
    }
    driver.m_tileManager = tiles;
    row->SetActive(true);
}

// The stage's lights: three groups of sky and floor lights, each light with a
// material of its own, and the corridor and the in and out animations.
void StageLights()
{
    auto* root = engine::GameObject::Create("[Stage Lights]");
    root->SetActive(false);
    auto* lights = root->AddComponent<Util_StageInteractions>();
    std::vector<engine::Renderer*>* groups[] = {&lights->rendererLevel1Sky, &lights->rendererLevel1Floor,
                                                &lights->rendererLevel2Sky, &lights->rendererLevel2Floor,
                                                &lights->rendererLevel3Sky, &lights->rendererLevel3Floor};
    for (int g = 0; g < 6; ++g) {
        const bool floor = g % 2 == 1;
        for (int i = 0; i < (floor ? 2 : 4); ++i) {
            const std::string name =
                std::string(floor ? "Floor " : "Sky ") + std::to_string(g / 2 + 1) + "." + std::to_string(i + 1);
            auto* light = engine::GameObject::CreateChild(root, name);
            auto* renderer = light->AddComponent<engine::MeshRenderer>();
            renderer->setSharedMaterial(std::make_shared<engine::Material>("Stage/Light"));
            groups[g]->push_back(renderer);
        }
    }
    root->SetActive(true);

    auto* corridor = engine::GameObject::Create("[Contrast Corridor]");
    corridor->SetActive(false);
    corridor->AddComponent<ContrastCorridor>()->CorridorWrap = engine::GameObject::CreateChild(corridor, "Corridor");
    corridor->SetActive(true);

    auto* reactions = engine::GameObject::Create("[Reactions]");
    reactions->SetActive(false);
    auto* animations = reactions->AddComponent<ReactionsController>();
    animations->AnimateIn = engine::GameObject::CreateChild(reactions, "Animate In");
    animations->AnimateOut = engine::GameObject::CreateChild(reactions, "Animate Out");
    animations->AnimateOut->SetActive(false);
    reactions->SetActive(true);
}

// A clip of our own from the packaged sounds; a short tone when the file is missing.
engine::AudioClipPtr PackagedClip(const std::string& name, float hz)
{
    const auto file = std::filesystem::path(engine::Application::streamingAssetsPath()) / "sfx" / (name + ".wav");
    auto loaded = engine::AudioClip::LoadFromFile(file);
    if (loaded) return *loaded;
    return ToneClip(name, hz, 0.1f);
}

// The hit-sound player with its two sources and our clips: one of each kind
// per sound set, in the order of the pause menu's sound-set labels.
void HitSounds()
{
    auto* object = engine::GameObject::Create("[HitSFXSource]");
    object->SetActive(false);
    auto* sounds = object->AddComponent<Util_HitSFXSource>();
    for (auto [name, source] :
         {std::pair{"Left", &sounds->LeftSFXSource}, std::pair{"Right", &sounds->RightSFXSource}}) {
        *source = engine::GameObject::CreateChild(object, name)->AddComponent<engine::AudioSource>();
        (*source)->setPlayOnAwake(false);
    }
    for (const char* set : {"blast", "electric", "noise"}) {
        const std::string prefix = std::string(set) + "_";
        sounds->m_hitClip.push_back(PackagedClip(prefix + "hit", 440));
        sounds->m_hitBadClip.push_back(PackagedClip(prefix + "hit_bad", 300));
        sounds->m_hitPerfectClip.push_back(PackagedClip(prefix + "hit_perfect", 660));
        sounds->m_lineStartClip.push_back(PackagedClip(prefix + "line_start", 520));
        sounds->m_lineClip.push_back(PackagedClip(prefix + "line", 390));
        sounds->m_lineEndClip.push_back(PackagedClip(prefix + "line_end", 780));
    }
    sounds->m_failClip = PackagedClip("fail", 220);
    sounds->m_failClipWall = PackagedClip("fail_wall", 90);
    sounds->m_comboClip = PackagedClip("combo", 523);
    sounds->m_comboEndClip = PackagedClip("combo_end", 659);
    sounds->m_comboFailClip = PackagedClip("combo_fail", 311);
    sounds->m_rewardClip = PackagedClip("reward", 880);
    object->SetActive(true);
}

}  // namespace

void BuildStage()
{
    Data::Analytics::SceneAnalyticsReport::Place();
    // Rig: headset camera with the head collider, orbs on the controllers.
    auto* rig = engine::XRRig::Create("Simulator");
    auto* camera = rig->headsetCamera();
    auto* headCollider = engine::GameObject::CreateChild(rig->head->gameObject(), "HeadCollider");
    Trigger(headCollider, 0.12f);
    // Kinematic, so the head meets the colliders of the moving walls.
    auto* headBody = headCollider->AddComponent<engine::Rigidbody>();
    headBody->SetIsKinematic(true);
    headBody->SetUseGravity(false);
    auto* headWalls = headCollider->AddComponent<Game_HeadWallCollider>();
    std::array<Game_ControllIndicator*, 2> orbs{};
    for (auto [hand, name] :
         {std::pair{engine::HandSide::Left, "Left Indicator"}, std::pair{engine::HandSide::Right, "Right Indicator"}}) {
        auto* orb = engine::GameObject::Create(name);
        orb->transform()->SetParent(rig->controller(hand), false);
        orb->SetTag("ControllIndicator");
        Trigger(orb, 0.06f);
        // Kinematic, so the orb meets the contact points of the moving notes.
        auto* body = orb->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        engine::GameObject::CreateChild(orb, "[Model]");
        auto* indicator = orb->AddComponent<Game_ControllIndicator>();
        indicator->isLeftController = hand == engine::HandSide::Left;
        DressOrb(*indicator);
        orbs[hand == engine::HandSide::Left ? 0 : 1] = indicator;
    }
    // The pointers the player uses on the pause menu; the driver switches them.
    std::array<engine::LaserPointer*, 2> pointers{};
    for (auto hand : {engine::HandSide::Left, engine::HandSide::Right}) {
        auto* pointer = rig->controller(hand)->gameObject()->AddComponent<engine::LaserPointer>();
        pointer->activationButton = engine::ButtonAlias::None;
        pointers[hand == engine::HandSide::Left ? 0 : 1] = pointer;
    }
    orbs[0]->sibilingController = orbs[1];
    orbs[1]->sibilingController = orbs[0];
    auto* noRender = engine::GameObject::Create("NoRenderCamera");
    auto* noRenderCamera = noRender->AddComponent<engine::Camera>();
    noRenderCamera->cullingMask = 0;
    noRenderCamera->clearFlags = engine::CameraClearFlags::SolidColor;
    noRenderCamera->backgroundColor = engine::Color::black;
    noRender->SetActive(false);

    // Track: root with the controller and the song; holders under a wrap so
    // the waiting holder can sit beside the wrap.
    auto* track = engine::GameObject::Create("[Track]");
    auto* song = track->AddComponent<engine::AudioSource>();
    song->setPlayOnAwake(false);
    auto* wrap = engine::GameObject::CreateChild(track, "Track Wrap");
    auto* notes = engine::GameObject::CreateChild(wrap, "Notes Holder");
    // Walls hang from the floor, not from the track the height placement
    // raises: their placement already adds the standing height.
    auto* wallsRoot = engine::GameObject::Create("[Walls]");
    auto* walls = engine::GameObject::CreateChild(wallsRoot, "Walls Holder");
    walls->SetActive(false);
    auto* pool = walls->AddComponent<Game_ObstacleEmiter>();
    MakeWallTemplates(*pool);
    walls->SetActive(true);

    auto* platform = engine::GameObject::Create("Platform");
    // Behind the player: notes and the end marker passing it are done.
    auto* marker = engine::GameObject::Create("Track Trigger Marker");
    marker->transform()->SetPosition(engine::Vector3(0, 1, -1.5f));
    auto* markerBox = marker->AddComponent<engine::BoxCollider>();
    markerBox->SetIsTrigger(true);
    // Contacts are tested only at physics steps, and the track moves once a
    // frame, so a thin marker lets notes through unseen (a fast track crosses
    // more than half a unit between two steps) and they are never counted as
    // missed. The front face stays 1.4 behind the player; the volume is 4
    // units deep, more than even the fastest track crosses between two steps.
    markerBox->SetSize(engine::Vector3(4, 4, 4));
    markerBox->SetCenter(engine::Vector3(0, 0, -1.9f));
    // Kinematic, so the marker meets the colliders of the moving track.
    auto* markerBody = marker->AddComponent<engine::Rigidbody>();
    markerBody->SetIsKinematic(true);
    markerBody->SetUseGravity(false);
    auto* markerLogic = marker->AddComponent<NoteEnablerController>();
    markerLogic->m_targetTag = {"EnablerPoint", "ContactPoint", "StartPoint", "EndPoint", "EndMarker", "StageTile"};
    markerLogic->m_action = NoteEnablerController::Action::Disable;

    auto* controller = track->AddComponent<TrackController>();
    controller->noteHolder = engine::Handle<engine::Transform>(notes->transform());
    controller->m_song = song;
    controller->m_rightHandNote = NoteTemplate("Note Right", true);
    controller->m_leftHandNote = NoteTemplate("Note Left", true);
    controller->m_OneHandSpecialNote = NoteTemplate("Note One Hand Special", true);
    controller->m_BothHandsNote = NoteTemplate("Note Both Hands Special", true);
    for (engine::GameObject* note : {controller->m_rightHandNote, controller->m_leftHandNote,
                                     controller->m_OneHandSpecialNote, controller->m_BothHandsNote}) {
        DressNoteLooks(note);
        AddDirectionArrow(note);
    }

    // Before the driver, which refreshes the display when it is enabled.
    ScoreDisplay();
    // Before the driver too, which subscribes to its buttons when enabled.
    PauseMenu();
    HitSounds();
    // The driver finds it; without the suit it makes an empty one when asked.
    if (InfoProviderSettings::BHapticsEnabled()) Bhaptics::MakeStageSuitEffects();

    auto* driverObject = engine::GameObject::Create("[GameControlManager]");
    auto* driver = driverObject->AddComponent<GameControlManager>();
    controller->gameController = driver;
    markerLogic->m_gameManager = driver;
    driver->m_trackObject = track;
    driver->m_trackNotesObject = notes;
    driver->m_trackWallsObject = walls;
    driver->m_platformObject = platform;
    driver->oculusHeadSetCamera = camera;
    driver->NoRenderCamera = noRender;
    driver->headSetFollowerAvatarCollider = headCollider;
    headWalls->m_gameManager = driver;
    driver->m_leftControllerEvents =
        rig->controller(engine::HandSide::Left)->GetComponent<engine::VRControllerEvents>();
    driver->m_rightControllerEvents =
        rig->controller(engine::HandSide::Right)->GetComponent<engine::VRControllerEvents>();
    driver->m_controlPointerL = pointers[0];
    driver->m_controlPointer = pointers[1];
    PauseDisplays(*driver);
    driver->roomAdjustSimulator = rig->gameObject();
    driver->m_fadeInOverlay = FadeOverlay("FadeInOverlay", false);
    driver->m_fadeOutOverlay = FadeOverlay("FadeOutOverlay", true);
    auto* songEnd = driverObject->AddComponent<SongEndChain>();
    songEnd->driver = driver;
    // The end of the song stops the track's turn before it stops the song.
    songEnd->killSpinTweens.Add([] {
        if (GameControlManager* playing = GameControlManager::s_instance) playing->spin.KillTweens();
    });
    auto* specials = engine::GameObject::Create("[Specials]")->AddComponent<engine::AudioSource>();
    specials->setPlayOnAwake(false);
    driver->m_SpecialsAudioSource = specials;
    driver->m_GameOverClip = ToneClip("Game Over", 220, 0.8f);
    driver->leftControllerIndicator = orbs[0];
    driver->rightControllerIndicator = orbs[1];
    for (Game_ControllIndicator* orb : orbs) orb->m_gameManager = driver;
    DressStageLooks(*driver, orbs, platform);
    MakeStageNoteParts(*driver, orbs);

    // The score manager counts every hit the orbs report to the driver.
    auto* scoreObject = engine::GameObject::Create("[ScoreManager]");
    auto* score = scoreObject->AddComponent<Game_ScoreManager>();
    score->m_gameController = driver;
    score->announcePosition = [](int place) {
        if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::GetInstance())
            sounds->PlayPositionAnnounce(place);
    };
    MakeStageRoomParts(*score);
    MakeStagePowerupParts(platform, headCollider, *score);
    score->playInterfaceSound = [](int clip) {
        if (ExtraSFXAudioController* sounds = ExtraSFXAudioController::GetInstance()) sounds->PlayExtraSFX(clip, 1);
    };

    // Hit and miss effects, pooled; the driver fills the pool when enabled.
    MakeStageHitEffects(driver);
    MakeStageSpinParts(track, driver);
    MakeStageTutorialParts(track, driver);

    FloorTiles(*driver);
    StageLights();
    PlaceTuningPanels();
    DressStagePicture(track, *controller, *pool);
    PlaceStageScenery(camera, song);
    AddHeadsetFade(*rig);
}

void BuildCustomStage()
{
    BuildStage();
    engine::RenderSettings::skybox = std::make_shared<engine::Material>("Skybox/Stage");
    // After the driver: the loader places the bundle as it wakes, and the
    // driver must know of the bundle's timeline before it sets the song up.
    // Its anchors and the driver's hold on the platform's lights are set
    // before it wakes, so the bundle lands on them.
    auto* loaderObject = engine::GameObject::Create("[CustomStageBundleLoader]");
    loaderObject->SetActive(false);
    auto* loader = loaderObject->AddComponent<CustomStageBundleLoader>();
    loader->UpdatePlatformRenderers = [](const std::vector<engine::MeshRenderer*>& lights) {
        if (GameControlManager* driver = GameControlManager::s_instance)
            driver->UpdatePlatformRenderers(std::vector<engine::Renderer*>(lights.begin(), lights.end()));
    };
    engine::Transform** tileAnchors[] = {&loader->Tile01Anchor, &loader->Tile02Anchor, &loader->Tile03Anchor};
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* tile = engine::GameObject::Find("Tile " + std::to_string(i + 1)))
            *tileAnchors[i] = tile->transform();
    loader->DefaultPlatformGO = engine::GameObject::Find("Platform");
    loader->PlatformAnchor = engine::GameObject::Create("Platform Anchor")->transform();
    loader->DefaultSpinEmitterGO = engine::GameObject::Create("Spin Emitter");
    loader->SpinEmitterAnchor = engine::GameObject::Create("Spin Emitter Anchor")->transform();
    loaderObject->SetActive(true);
}

void RegisterStageScenes()
{
    engine::SceneManager::RegisterScene(DEFAULT_STAGE_SCENE, BuildStage);
    engine::SceneManager::RegisterScene(CUSTOM_STAGE_SCENE, BuildCustomStage);
    RegisterSpiralStageScene();
}

}  // namespace orvex
