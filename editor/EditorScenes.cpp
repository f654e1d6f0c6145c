#include "editor/EditorScenes.h"

#include "charts/Serializer.h"
#include "editor/GridRules.h"
#include "editor/Metronome.h"
#include "editor/Navu_Clipboard.h"
#include "editor/Navu_DialogManager.h"
#include "editor/Navu_LoadFileHelper.h"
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
        for (const char* name : {"Center Camera", "Left Camera", "Right Camera", "Free Camera"}) {
            auto* camera = engine::GameObject::Create(name);
            camera->transform()->SetParent(cameras->transform(), false);
            camera->AddComponent<engine::Camera>();
        }
        auto* centre = engine::GameObject::Find("Center Camera");
        centre->SetTag("MainCamera");
        centre->transform()->SetLocalPosition({0, 0, -2});
        engine::GameObject::Find("Free Camera")->AddComponent<NaVu::MoveCamera>();

        // The drop area: its surface on layer 11 moves with the editing
        // time, as the camera holder does.
        auto* area = engine::GameObject::Create("[Notes Area]");
        area->SetLayer(NaVu::NotesArea::targetMask);
        area->transform()->SetParent(cameras->transform(), false);
        area->AddComponent<engine::BoxCollider>()->SetSize({GridRules::MAX_SIZE_X, GridRules::MAX_SIZE_Y, 0.01f});
        auto* frame = engine::GameObject::Create("[Notes Area Frame]")->AddComponent<engine::SpriteRenderer>();
        area->SetActive(false);
        auto* notesArea = area->AddComponent<NaVu::NotesArea>();
        notesArea->m_boundBox = frame;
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
        trackObject->SetActive(true);
    });
}

}  // namespace orvex
