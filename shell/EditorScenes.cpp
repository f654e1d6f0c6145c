#include "shell/EditorScenes.h"

#include "charts/Serializer.h"
#include "editor/EditorColliders.h"
#include "editor/GridManager.h"
#include "editor/GridRules.h"
#include "editor/Metronome.h"
#include "editor/Navu_Clipboard.h"
#include "editor/Navu_DialogManager.h"
#include "editor/Navu_JumpToTime.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/Navu_LoaderHelper.h"
#include "editor/NotesArea.h"
#include "editor/StringVault.h"
#include "editor/Track.h"
#include "editor/kit/BeforeQuit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/StandaloneInputModule.h"
#include <vector>

namespace orvex {

namespace {

// What both scenes share: the container service (the first one made lives
// on), the message table, the banner, the clipboard and the quit guard.
void BuildEditorServices()
{
    if (!Serializer::Initialized() && !engine::Object::FindObjectOfType<Serializer>())
        engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();
    engine::GameObject::Create("[StringVault]")->AddComponent<StringVault>();
    engine::GameObject::Create("[Dialogs]")->AddComponent<Navu_DialogManager>();
    engine::GameObject::Create("[Clipboard]")->AddComponent<Navu_Clipboard>();
    auto* dialog = engine::GameObject::Create("[Quit Dialog]");
    engine::GameObject::Create("[BeforeQuit]")->AddComponent<BeforeQuit>()->m_DialogObject = dialog;
}

engine::GameObject* Widget(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size)
{
    auto* go = engine::GameObject::CreateChild(parent, name);
    auto* rect = engine::RectTransform::Of(go);
    rect->sizeDelta = size;
    rect->setAnchoredPosition(at);
    return go;
}

// The editor's side bar beside the play square, in the track's units: the
// tempo and volume sliders and the tempo, offset and time displays, in a
// group the editor stops taking clicks while the song plays; and the state
// alert of special-section and long-note work.
void BuildEditorInterface(NaVu::Track* track, engine::Transform* cameras)
{
    auto* root = engine::GameObject::Create("[Interface]");
    root->transform()->SetParent(cameras, false);
    root->transform()->SetLocalPosition({-1.6f, 0, 0});
    root->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(root)->sizeDelta = {0.7f, 1.6f};
    root->AddComponent<engine::GraphicRaycaster>();
    track->m_interfaceGroup = root->AddComponent<engine::CanvasGroup>();

    auto* bar = Widget(root, "[Side Bar]", {0, 0}, {0.7f, 1.6f});
    auto* scroll = bar->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    auto* content = Widget(bar, "[Side Bar Content]", {0, 0}, {0.7f, 2.4f});
    auto* contentRect = engine::RectTransform::Of(content);
    contentRect->pivot = {0.5f, 1.0f};
    contentRect->anchorMin = contentRect->anchorMax = {0.5f, 1.0f};
    contentRect->setAnchoredPosition({0, 0});
    scroll->content = contentRect;
    track->m_sideBar = scroll;

    auto slider = [&](const char* name, float y, float min, float max, float value) {
        auto* go = Widget(content, name, {0, y}, {0.6f, 0.08f});
        // Its track is what the mouse presses and drags.
        auto* track = go->AddComponent<engine::Image>();
        auto* s = go->AddComponent<engine::Slider>();
        s->targetGraphic = track;
        s->setMinValue(min);
        s->setMaxValue(max);
        s->SetValueWithoutNotify(value);
        return s;
    };
    auto text = [&](const char* name, float y) {
        return Widget(content, name, {0, y}, {0.6f, 0.1f})->AddComponent<engine::Text>();
    };
    track->m_bpmDisplay = text("[BPM Display]", -0.1f);
    // Any tempo the chart may hold; a drag's value keeps only its whole part.
    track->m_bpmSlider = slider("[BPM Slider]", -0.25f, 1, 400, NaVu::TrackTimeline::DEFAULT_BPM);
    track->m_volumeSlider = slider("[Volume Slider]", -0.45f, 0, 1, 1);
    track->m_offsetDisplay = text("[Offset Display]", -0.6f);
    track->m_timeDisplay = text("[Time Display]", -0.75f);

    track->m_stateAlert = engine::GameObject::Create("[State Alert]");
    track->m_stateAlert->transform()->SetParent(cameras, false);
    track->m_stateAlert->transform()->SetLocalPosition({0, 0.95f, 0});
    track->m_stateAlertText = track->m_stateAlert->AddComponent<engine::Text>();
    track->m_stateAlert->SetActive(false);
}

// The jump-to-time pickers (minutes, seconds) on a small board of their own
// before the notes area, up to its right, each with its value and an up and
// a down button that the mouse presses and holds (the picker wires them
// when it starts).
void BuildJumpPickers(Navu_JumpToTime* jumpTo, engine::Transform* cameras)
{
    auto* board = engine::GameObject::Create("[Jump Pickers]");
    board->transform()->SetParent(cameras, false);
    board->transform()->SetLocalPosition({0.7f, 0.3f, -1.0f});
    board->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(board)->sizeDelta = {0.3f, 0.3f};
    board->AddComponent<engine::GraphicRaycaster>();
    auto picker = [&](const char* name, float x) {
        auto* go = Widget(board, name, {x, 0}, {0.1f, 0.3f});
        auto* p = go->AddComponent<Picker>();
        auto button = [&](const char* key, float y) {
            auto* b = Widget(go, key, {0, y}, {0.1f, 0.06f});
            auto* face = b->AddComponent<engine::Image>();
            auto* pressed = b->AddComponent<engine::Button>();
            pressed->targetGraphic = face;
            return pressed;
        };
        p->m_UpButton = button("[Up]", 0.09f);
        p->m_DownButton = button("[Down]", -0.09f);
        p->m_SelectedValueFieldContainer = Widget(go, "[Value]", {0, 0}, {0.1f, 0.06f});
        p->m_SelectedValueFieldContainer->AddComponent<engine::Text>();
        return p;
    };
    jumpTo->m_minutePicker = picker("[Minutes]", -0.07f);
    jumpTo->m_secondPicker = picker("[Seconds]", 0.07f);
}

}  // namespace

void RegisterEditorScenes()
{
    engine::SceneManager::RegisterScene(EDITOR_START_SCENE, [] {
        BuildEditorServices();
        auto* form = engine::GameObject::Create("[Start Form]")->AddComponent<Navu_LoadFileHelper>();
        form->m_editorScene = EDITOR_SCENE;
        engine::GameObject::Create("[Scene Loader]")->AddComponent<Navu_LoaderHelper>()->m_SceneToLoad = EDITOR_SCENE;
    });

    engine::SceneManager::RegisterScene(EDITOR_SCENE, [] {
        BuildEditorServices();
        engine::GameObject::Create("[Scene Loader]")->AddComponent<Navu_LoaderHelper>()->m_SceneToLoad =
            EDITOR_START_SCENE;
        // The mouse reaches the notes area through the event system.
        auto* events = engine::GameObject::Create("[EventSystem]");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();
        auto* cameras = engine::GameObject::Create("[Camera Holder]");
        std::vector<engine::Behaviour*> cameraList;
        struct View {
            const char* name;
            engine::Vector3 at;
            float yaw;
        };
        // The shown camera is the main one: its mouse ray finds the notes
        // area (layer 11 only), whichever side it looks from.
        for (const View& view : {View{"Center Camera", {0, 0, -2}, 0}, View{"Left Camera", {-1.6f, 0, -1.6f}, 45},
                                 View{"Right Camera", {1.6f, 0, -1.6f}, -45}, View{"Free Camera", {0, 0, -2}, 0}}) {
            auto* camera = engine::GameObject::Create(view.name);
            camera->SetTag("MainCamera");
            camera->transform()->SetParent(cameras->transform(), false);
            camera->transform()->SetLocalPosition(view.at);
            camera->transform()->SetLocalEulerAngles({0, view.yaw, 0});
            cameraList.push_back(camera->AddComponent<engine::Camera>());
            camera->AddComponent<engine::PhysicsRaycaster>()->eventMask = 1u << NaVu::NotesArea::targetMask;
        }
        // Near the camera notes shrink; at the camera, in play, they are hit.
        auto* nearCamera = engine::GameObject::Create("[Camera Collider]");
        nearCamera->transform()->SetParent(cameras->transform(), false);
        auto* nearBox = nearCamera->AddComponent<engine::BoxCollider>();
        nearBox->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.5f});
        nearBox->SetIsTrigger(true);
        auto* cameraCollider = nearCamera->AddComponent<NaVu::Navu_CameraCollider>();
        auto* play = engine::GameObject::Create("[Play Collider]");
        play->transform()->SetParent(cameras->transform(), false);
        auto* playBox = play->AddComponent<engine::BoxCollider>();
        playBox->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.05f});
        playBox->SetIsTrigger(true);
        play->AddComponent<NaVu::Navu_MetaCollider>()->m_parentHolder = play->transform();
        engine::GameObject::Find("Free Camera")->AddComponent<NaVu::MoveCamera>();

        // The drop area: its surface on layer 11 moves with the editing
        // time, as the camera holder does.
        auto* area = engine::GameObject::Create("[Notes Area]");
        area->SetLayer(NaVu::NotesArea::targetMask);
        area->transform()->SetParent(cameras->transform(), false);
        area->AddComponent<engine::BoxCollider>()->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.01f});
        auto* frame = engine::GameObject::Create("[Notes Area Frame]")->AddComponent<engine::SpriteRenderer>();
        // The grid's corner at the play square's top left, at the editing time's depth.
        auto* gridObject = engine::GameObject::Create("[Grid]");
        gridObject->transform()->SetParent(cameras->transform(), false);
        gridObject->transform()->SetLocalPosition({-GridRules::MAX_SIZE_X / 2, GridRules::MAX_SIZE_Y / 2, 0});
        gridObject->AddComponent<GridManager>();
        area->SetActive(false);
        auto* notesArea = area->AddComponent<NaVu::NotesArea>();
        notesArea->m_boundBox = frame;
        notesArea->grid = gridObject->transform();
        area->SetActive(true);
        auto* notes = engine::GameObject::Create("[NotesHolder]");
        auto* metronomeObject = engine::GameObject::Create("[Metronome]");
        metronomeObject->AddComponent<engine::AudioSource>();
        auto* metronome = metronomeObject->AddComponent<NaVu::Utils::Metronome>();

        // Built inactive so its scene values are in place when it wakes.
        auto* trackObject = engine::GameObject::Create("[Track]");
        trackObject->SetActive(false);
        trackObject->AddComponent<engine::AudioSource>();
        auto* track = trackObject->AddComponent<NaVu::Track>();
        track->m_cameraHolder = cameras->transform();
        track->m_notesHolder = notes->transform();
        track->m_metronome = metronome;
        track->m_backSceneName = EDITOR_START_SCENE;
        track->m_cameras = cameraList;
        track->m_cameraCollider = cameraCollider;
        track->m_playCollider = play;
        track->m_dropArea = area;
        track->m_gridGuide = gridObject;
        BuildEditorInterface(track, cameras->transform());
        track->m_promtWindow = engine::GameObject::Create("[Promt Window]");
        track->m_helpWindow = engine::GameObject::Create("[Help Window]");
        track->m_statsWindow = engine::GameObject::Create("[Stats Window]");
        // The window's look comes and goes; its pickers and their keeper stay awake.
        auto* jump = engine::GameObject::Create("[Jump Window]");
        auto* jumpTo = engine::GameObject::Create("[Jump To Time]")->AddComponent<Navu_JumpToTime>();
        BuildJumpPickers(jumpTo, cameras->transform());
        track->m_jumpWindow = jump;
        trackObject->SetActive(true);
        for (auto* window : {track->m_promtWindow, track->m_helpWindow, jump}) window->SetActive(false);
    });
}

}  // namespace orvex
