#include "shell/MenuRoomAvatars.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/services/AvatarService.h"
#include "engine/services/FitnessWatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/XRRig.h"
#include "multiplayer/Avatar2Enabler.h"
#include "multiplayer/Avatar2LoadingMenu.h"
#include "multiplayer/AvatarMenuComponents.h"
#include "multiplayer/AvatarMenuHost.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "multiplayer/OculusAvatarEvents.h"
#include "multiplayer/SessionPlayerScene.h"
#include "multiplayer/Util_AvatarBundleLoader.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/SceneKit.h"
#include "ui/pause/Game_PauseMenu.h"

#include <string>
#include <vector>

namespace orvex {

// The menu's answers to the avatar loading menu while the menu room is up:
// its pointer, hidden while an avatar loads, and its avatar prompts.
class MenuRoomAvatarHost : public engine::Behaviour, public AvatarMenuHost, public SessionPlayerMenu {
public:
    // Found by the session players as their menu while it is the scene's.
    static inline MenuRoomAvatarHost* s_instance = nullptr;
    engine::Handle<SongSelectionManager> menu;

    // Other players' avatars show in the lobby as the menu allows.
    bool AllowMultiplayerAvatarView() const override
    {
        const SongSelectionManager* m = menu.get();
        return m && m->allowMultiplayerAvatarView;
    }

    void HidePointer() override
    {
        if (SongSelectionManager* m = menu.get()) m->HidePointer();
    }
    void EnablePointer() override
    {
        if (SongSelectionManager* m = menu.get()) m->EnablePointer();
    }
    void OpenOculusAvatarFailPromptPanel() override
    {
        if (SongSelectionManager* m = menu.get()) m->OpenOculusAvatarFailPromptPanel();
    }
    void OpenOculusHasNoAvatarPromptPanel() override
    {
        if (SongSelectionManager* m = menu.get()) m->OpenOculusHasNoAvatarPromptPanel();
    }

protected:
    void Awake() override
    {
        s_instance = this;
        // Not cleared with the scene singletons: it goes with its menu room.
        engine::SceneSingletons::Expose<MenuRoomAvatarHost, SessionPlayerMenu>(&s_instance);
    }
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
    void OnEnable() override { s_menu = this; }
    void OnDisable() override
    {
        if (s_menu == this) s_menu = nullptr;
    }
};

namespace {

using kit::Child;

// The avatar settings page of the pause and settings menu.
constexpr int AVATAR_PAGE = 12;
constexpr const char* HOME_SCENE = "1.Room";

using engine::GameObject;

// The page's objects of one row (its label, value and button), by name.
std::vector<engine::Handle<GameObject>> Row(GameObject* page, const std::string& name)
{
    std::vector<engine::Handle<GameObject>> row;
    engine::Transform* t = page->transform();
    for (std::size_t i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == name || child->name() == name + " Value") row.emplace_back(child);
    }
    return row;
}

engine::Button* RowButton(GameObject* page, const std::string& name)
{
    for (const auto& object : Row(page, name))
        if (auto* button = object->GetComponent<engine::Button>()) return button;
    return nullptr;
}

// A note in place of the avatar rows, hidden until its state comes.
GameObject* Note(GameObject* page, const std::string& name, const std::string& text)
{
    GameObject* object = Child(page, name, false);
    object->AddComponent<engine::RectTransform>()->sizeDelta = {1.6f, 0.12f};
    object->transform()->SetLocalPosition(engine::Vector3(-0.3f, 0.56f, 0.0f));
    auto* label = object->AddComponent<engine::Text>();
    label->fitToRect = true;
    label->alignment = engine::TextAlignment::Center;
    label->setText(text);
    return object;
}

// The avatar service's manager with its lip sync, level of detail and the
// event that tells the switcher the service is ready. Its lip sync keeps it
// across scenes, so a room song's players find its voice source too.
void PlaceAvatarService()
{
    GameObject* sdk = GameObject::Create("[Avatar2SDK]");
    sdk->SetActive(false);
    sdk->SetTag("Avatar2SDK");
    auto* voice = sdk->AddComponent<engine::AudioSource>();
    voice->setPlayOnAwake(false);
    auto* lipSync = sdk->AddComponent<engine::AvatarLipSync>();
    auto* lips = sdk->AddComponent<OculusAvatarLipSync>();
    lips->audioSource = voice;
    lips->ovrLipSyncContext = lipSync;
    sdk->AddComponent<LODManagerChanger>()->avatarLodManager = &engine::AvatarPlatform::Default().lodManager;
    sdk->AddComponent<OculusSDKEnabledEvent>();
    sdk->SetActive(true);
}

// The platform's avatar of the local player, as the switcher instantiates it.
GameObject* NewerAvatarTemplate(const char* name)
{
    GameObject* avatar = GameObject::CreateTemplate(name);
    avatar->AddComponent<ModdedSampleAvatarEntity>();
    avatar->AddComponent<OculusAvatarEvents>();
    return avatar;
}

// The legacy avatar on the rig, with the default body from the bundle hung
// on the rig's head and hands, and the hand anchors the switcher's
// start-up check reads the controllers' tracking from.
void PlaceLegacyAvatar(engine::XRRig* rig)
{
    rig->gameObject()->SetTag("OVRCameraRig");
    for (engine::Transform* hand : {rig->leftController.get(), rig->rightController.get()})
        if (hand) Child(hand->gameObject(), hand == rig->leftController.get() ? "LeftHandAnchor" : "RightHandAnchor");
    GameObject* legacy = Child(rig->gameObject(), "[LocalAvatar]", false);
    legacy->SetTag("Avatar1");
    auto* body = legacy->AddComponent<Util_AvatarBundleLoader>();
    body->m_PlatformTransform = rig->transform();
    body->m_HeadSetFollower = rig->head;
    body->m_LeftHandFollower = rig->leftController;
    body->m_RightHandFollower = rig->rightController;
    legacy->SetActive(true);
}

void PlaceAvatarSwitcher()
{
    GameObject* object = GameObject::Create("[Avatar2Enabler]");
    object->SetActive(false);
    auto* enabler = object->AddComponent<Avatar2Enabler>();
    enabler->homeScenes = {HOME_SCENE};
    enabler->localAvatarToInstantiate = NewerAvatarTemplate("LocalAvatar2");
    enabler->localAvatarToInstantiateQuest1 = NewerAvatarTemplate("LocalAvatar2Quest1");
    // The fitness overlay's watch follows the avatar's hand.
    enabler->YURSettingsAsset = object->AddComponent<engine::FitnessWatch>();
    object->SetActive(true);
}

// The avatar rows of the settings page: the loading menu swaps them for its
// note while the newer avatar loads, and they give way to another note in a
// room, where the avatar options cannot change.
void PlaceAvatarPage(Game_PauseMenu* pauseMenu)
{
    if (!pauseMenu || pauseMenu->m_menuPanels.size() <= AVATAR_PAGE) return;
    GameObject* page = pauseMenu->m_menuPanels[AVATAR_PAGE]->gameObject();
    std::vector<engine::Handle<GameObject>> avatarRows = Row(page, "Own Avatar");
    const std::vector<engine::Handle<GameObject>> editRow = Row(page, "Edit Avatar");
    avatarRows.insert(avatarRows.end(), editRow.begin(), editRow.end());
    engine::Button* ownAvatar = RowButton(page, "Own Avatar");
    engine::Button* editAvatar = RowButton(page, "Edit Avatar");

    auto* online = page->AddComponent<AvatarMenuOnlineDisabler>();
    online->itemsToDisable = avatarRows;
    online->itemsToEnable = {Note(page, "Avatar Room Note", "Avatar options can't change in a room")};
    if (editAvatar) online->editorButton = editAvatar->gameObject();

    GameObject* menuObject = Child(page, "[Avatar2LoadingMenu]", false);
    auto* loading = menuObject->AddComponent<Avatar2LoadingMenu>();
    loading->game_pauseMenu = pauseMenu;
    loading->itemsToDisable = avatarRows;
    loading->itemsToEnable = {Note(page, "Avatar Loading Note", "Loading your avatar...")};
    if (editAvatar) loading->Avatar2EditorButton = editAvatar->gameObject();
    GameObject* animation = GameObject::CreateTemplate("AvatarLoadingAnimation");
    loading->loadingAnimation = animation;
    menuObject->SetActive(true);
    // Turning the own avatar on starts its load, after the row's own toggle.
    if (ownAvatar) {
        engine::Handle<Avatar2LoadingMenu> menu(loading);
        ownAvatar->onClick.AddListener([menu] {
            if (Avatar2LoadingMenu* m = menu.get()) m->StartLoadingAvatar();
        });
    }
}

}  // namespace

void PlaceMenuRoomAvatars(GameObject* root, engine::XRRig* rig, SongSelectionManager* menu, Game_PauseMenu* pauseMenu)
{
    PlaceAvatarService();
    if (rig) PlaceLegacyAvatar(rig);
    PlaceAvatarSwitcher();
    PlaceAvatarPage(pauseMenu);

    GameObject* hostObject = Child(root, "[AvatarMenuHost]", false);
    hostObject->AddComponent<MenuRoomAvatarHost>()->menu = menu;
    hostObject->SetActive(true);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MenuRoomAvatarHost);
