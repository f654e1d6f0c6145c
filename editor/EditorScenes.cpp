/*
 * Registers the two editor scenes as builder functions that create their objects in code and wire
 * them together by pointer. Both begin with the same services, and each is given the other's name,
 * so the start form can lead to the editor and the track back to the form. In the editor scene the
 * cameras, trigger boxes, drop area and grid hang under one holder, which Track receives, so
 * moving that holder moves them together. Components that depend on wired fields are added to
 * inactive objects and woken once the fields are set.
 */
#include "editor/EditorScenes.h"

#include "charts/Serializer.h"
#include "editor/EditorColliders.h"
#include "editor/GridManager.h"
#include "editor/GridRules.h"
#include "editor/Metronome.h"
#include "editor/Navu_Clipboard.h"
#include "editor/Navu_DialogManager.h"
#include "editor/Navu_JumpToTime.h"
#include "editor/Navu_LoadFileHelper.h"
#include "editor/NotesArea.h"
#include "editor/StringVault.h"
#include "editor/Track.h"
#include "editor/kit/BeforeQuit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

#include <vector>
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace orvex {

namespace {

// What both scenes share: the container service (the first one made lives
// on), the message table, the banner, the clipboard and the quit guard.
void BuildEditorServices()
{
    // Both tests are needed to avoid a second service: one asks whether Serializer is initialized,
    // the other finds a component that exists in the scene without being so yet.
    if (!Serializer::Initialized() && !engine::Object::FindObjectOfType<Serializer>())
        engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();
    engine::GameObject::Create("[StringVault]")->AddComponent<StringVault>();
    engine::GameObject::Create("[Dialogs]")->AddComponent<Navu_DialogManager>();
    engine::GameObject::Create("[Clipboard]")->AddComponent<Navu_Clipboard>();
    auto* dialog = engine::GameObject::Create("[Quit Dialog]");
    // The guard keeps a pointer to the dialog object, which is why that object is created first.
    engine::GameObject::Create("[BeforeQuit]")->AddComponent<BeforeQuit>()->m_DialogObject = dialog;
}

}  // namespace

void RegisterEditorScenes()
{
    engine::SceneManager::RegisterScene(EDITOR_START_SCENE, [] {
        BuildEditorServices();
        auto* form = engine::GameObject::Create("[Start Form]")->AddComponent<Navu_LoadFileHelper>();
        form->m_editorScene = EDITOR_SCENE;
    });

    engine::SceneManager::RegisterScene(EDITOR_SCENE, [] {
        BuildEditorServices();
        auto* cameras = engine::GameObject::Create("[Camera Holder]");
        std::vector<engine::Behaviour*> cameraList;
        // The order here becomes the order of Track's camera list: index 0 is the centre camera, 1
        // left, 2 right and 3 free. Reordering the names changes which camera an index selects.
        for (const char* name : {"Center Camera", "Left Camera", "Right Camera", "Free Camera"}) {
            auto* camera = engine::GameObject::Create(name);
            camera->transform()->SetParent(cameras->transform(), false);
            cameraList.push_back(camera->AddComponent<engine::Camera>());
        }
        // Near the camera notes shrink; at the camera, in play, they are hit.
        auto* nearCamera = engine::GameObject::Create("[Camera Collider]");
        nearCamera->transform()->SetParent(cameras->transform(), false);
        auto* nearBox = nearCamera->AddComponent<engine::BoxCollider>();
        // Covers the whole play square, so a note is caught wherever it lies in x and y. At 0.5
        // deep it is ten times the depth of the play box below, which keeps the hit moment narrow.
        nearBox->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.5f});
        nearBox->SetIsTrigger(true);
        auto* cameraCollider = nearCamera->AddComponent<NaVu::Navu_CameraCollider>();
        auto* play = engine::GameObject::Create("[Play Collider]");
        play->transform()->SetParent(cameras->transform(), false);
        auto* playBox = play->AddComponent<engine::BoxCollider>();
        playBox->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.05f});
        playBox->SetIsTrigger(true);
        // Hit marks are parented to the play collider itself, so they travel with the camera
        // holder and their zero depth is the collider's own plane.
        play->AddComponent<NaVu::Navu_MetaCollider>()->m_parentHolder = play->transform();
        // Found by name, so this string has to match the one in the camera loop above; the result
        // is used without a null test. The same holds for the free camera below.
        auto* centre = engine::GameObject::Find("Center Camera");
        centre->SetTag("MainCamera");
        centre->transform()->SetLocalPosition({0, 0, -2});
        engine::GameObject::Find("Free Camera")->AddComponent<NaVu::MoveCamera>();

        // The drop area: its surface on layer 11 moves with the editing
        // time, as the camera holder does.
        auto* area = engine::GameObject::Create("[Notes Area]");
        // The constant is used as a layer number here, not as a bit mask, despite its name.
        area->SetLayer(NaVu::NotesArea::targetMask);
        area->transform()->SetParent(cameras->transform(), false);
        area->AddComponent<engine::BoxCollider>()->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.01f});
        auto* frame = engine::GameObject::Create("[Notes Area Frame]")->AddComponent<engine::SpriteRenderer>();
        // The grid's corner at the play square's top left, at the editing time's depth.
        auto* gridObject = engine::GameObject::Create("[Grid]");
        gridObject->transform()->SetParent(cameras->transform(), false);
        // GridManager draws to the right and downwards from its origin, so the origin is moved
        // half the width left and half the height up to centre the square. For a square 10 wide
        // and 6 high the corner would be at (-5, 3).
        gridObject->transform()->SetLocalPosition({-GridRules::MAX_SIZE_X / 2, GridRules::MAX_SIZE_Y / 2, 0});
        gridObject->AddComponent<GridManager>();
        // Switched off while NotesArea is added, so that its frame and grid pointers are set
        // before it wakes.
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
        // Everything Track works with is handed over while its object is inactive. A new field
        // that Track needs on waking belongs in this block, ahead of the SetActive(true) below.
        track->m_cameraHolder = cameras->transform();
        track->m_notesHolder = notes->transform();
        track->m_metronome = metronome;
        track->m_backSceneName = EDITOR_START_SCENE;
        track->m_cameras = cameraList;
        track->m_cameraCollider = cameraCollider;
        track->m_playCollider = play;
        track->m_dropArea = area;
        track->m_gridGuide = gridObject;
        track->m_promtWindow = engine::GameObject::Create("[Promt Window]");
        track->m_helpWindow = engine::GameObject::Create("[Help Window]");
        track->m_statsWindow = engine::GameObject::Create("[Stats Window]");
        // The window's look comes and goes; its pickers and their keeper stay awake.
        auto* jump = engine::GameObject::Create("[Jump Window]");
        auto* jumpTo = engine::GameObject::Create("[Jump To Time]")->AddComponent<Navu_JumpToTime>();
        jumpTo->m_minutePicker = engine::GameObject::Create("[Minutes]")->AddComponent<Picker>();
        jumpTo->m_secondPicker = engine::GameObject::Create("[Seconds]")->AddComponent<Picker>();
        track->m_jumpWindow = jump;
        trackObject->SetActive(true);
        // Hidden only after Track has been woken with its pointers to them. The stats window is
        // not in this list and stays as it was created.
        for (auto* window : {track->m_promtWindow, track->m_helpWindow, jump}) window->SetActive(false);
    });
}

}  // namespace orvex
