#include "multiplayer/Avatar2Enabler.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/services/AvatarService.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

#include <algorithm>

namespace orvex {

namespace {
// The newer avatar's GPU skinning needs full-resolution textures.
constexpr int kSkinningTextureQuality = 3;
}  // namespace

void Avatar2Enabler::Awake()
{
    if (instance && instance != this) {
        // The menu room places a new switcher each time it loads: the game's
        // start-up and a raised texture quality (a room the player is still
        // in) are the old one's to hand on, or the controller check would run
        // at every return to the menu and leaving the room would not restore
        // the player's quality.
        startUpOfGame = instance->startUpOfGame;
        textureQualityTemp = instance->textureQualityTemp;
        textureQualityRaised = instance->textureQualityRaised;
        engine::Destroy(instance->gameObject());
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // The menu raises the texture quality on joining a room and restores it
    // on leaving; the switcher that lives then answers. Exposed, not
    // registered: it outlives the scenes, so their clearing leaves it.
    engine::SceneSingletons::Expose<Avatar2Enabler, MenuAvatarTextures>(&instance);
    auto& platform = engine::AvatarPlatform::Default();
    if (!platform.InitialisationStarted()) platform.StartInitialisation();
}

void Avatar2Enabler::OnDestroy()
{
    if (instance == this) instance = nullptr;
}

void Avatar2Enabler::OnEnable()
{
    m_sdkToken = OculusSDKEnabledEvent::OnOculusSDKEnabled.Add(this, &Avatar2Enabler::OnOculusSDKReady);
    m_sceneToken = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene scene, engine::LoadSceneMode) { loadedScene = scene.name(); });
}

void Avatar2Enabler::OnDisable()
{
    OculusSDKEnabledEvent::OnOculusSDKEnabled.Remove(m_sdkToken);
    engine::SceneManager::sceneLoaded().Remove(m_sceneToken);
}

void Avatar2Enabler::Start()
{
    avatar2SDKprefab = engine::GameObject::FindWithTag("Avatar2SDK");
    if (avatar2SDKprefab)
        sampleInputManager = avatar2SDKprefab;
    else
        engine::Log::Info("Unable to find AvatarSdkManagerReference for sampleInputManager");
    avatarDisable = !InfoProviderSettings::ShowOculusAvatar();
}

void Avatar2Enabler::OnOculusSDKReady()
{
    if (std::find(homeScenes.begin(), homeScenes.end(), loadedScene) == homeScenes.end()) return;
    engine::GameObject* rig = engine::GameObject::FindWithTag("OVRCameraRig");
    instantiateParent = rig;
    OVRRig = rig;
    OVRCameraRigFound = rig != nullptr;
    localAvatar = engine::GameObject::FindWithTag("Avatar1");
    if (!rig || !localAvatar) return;
    referencesFound = true;
    // Tracked controllers need a moment to report a pose.
    if (startUpOfGame)
        Invoke([this] { ControllerCheck(); }, 1.0f);
    else
        EnableDisableAvatar();
}

void Avatar2Enabler::ControllerCheck()
{
    if (!startUpOfGame) return;
    engine::GameObject* left = engine::GameObject::Find("LeftHandAnchor");
    engine::GameObject* right = engine::GameObject::Find("RightHandAnchor");
    if (!left || !right) {
        ErrorLogWriter::WriteToLogFile("Left & Right hand anchor objects not found at startup of game");
        startUpOfGame = false;
        return;
    }
    auto tracked = [](engine::GameObject* anchor) {
        const engine::Quaternion r = anchor->transform()->rotation();
        return r.x != 0.0f || r.z != 0.0f;
    };
    startUpOfGame = false;
    if (tracked(left) || tracked(right)) {
        EnableDisableAvatar();
        return;
    }
    // Without controllers the newer avatar has no body tracking: it stays off.
    if (InfoProviderStatics::ImAlive()) InfoProviderSettings::SetShowOculusAvatar(false);
    avatarDisable = true;
    ErrorLogWriter::WriteToLogFile(
        "User started game without controllers, unable to load Oculus Avatar at start - no body tracking");
}

void Avatar2Enabler::EnableAvatar2()
{
    avatarDisable = false;
    EnableDisableAvatar();
}

void Avatar2Enabler::DisableAvatar2()
{
    avatarDisable = true;
    EnableDisableAvatar();
}

void Avatar2Enabler::SetTextureForGPUSkinning()
{
    // Raised already (the avatar is on, or a room was lost without its
    // leave): remembering now would keep the raised value as the player's own.
    if (!textureQualityRaised) textureQualityTemp = DisplayAndAudioOptions::TexQuality();
    textureQualityRaised = true;
    if (DisplayAndAudioOptions::TexQuality() == kSkinningTextureQuality) return;
    DisplayAndAudioOptions::SetTexQuality(kSkinningTextureQuality);
    if (DisplayAndAudioOptions* options = DisplayAndAudioOptions::Current()) options->SetGraphicsQualtyValues();
}

void Avatar2Enabler::RestoreTextureValue()
{
    if (!textureQualityRaised) return;  // nothing remembered to go back to
    textureQualityRaised = false;
    DisplayAndAudioOptions::SetTexQuality(textureQualityTemp);
    if (DisplayAndAudioOptions* options = DisplayAndAudioOptions::Current()) options->SetGraphicsQualtyValues();
}

engine::GameObject* Avatar2Enabler::Spawn(engine::GameObject* original)
{
    engine::GameObject* parent = instantiateParent.get();
    if (!original || !parent) return nullptr;
    engine::Transform* p = parent->transform();
    return engine::Object::Instantiate(original, p->position(), p->rotation(), p);
}

void Avatar2Enabler::EnableDisableAvatar()
{
    if (!referencesFound) {
        engine::Log::Info("References not found, unable to enable or disable avatar");
        return;
    }
    if (avatarDisable) {
        if (avatar2object) engine::Destroy(avatar2object.get());
        avatar2object = nullptr;
        if (localAvatar) localAvatar->SetActive(true);
        if (YURSettingsAsset) YURSettingsAsset->SetHandInUse(engine::FitnessWatch::LEFT_HAND);
    } else {
        if (DisplayAndAudioOptions::TexQuality() != kSkinningTextureQuality) SetTextureForGPUSkinning();
        if (YURSettingsAsset) YURSettingsAsset->SetHandInUse(engine::FitnessWatch::THIRD_HAND_STATE);
        if (localAvatar) localAvatar->SetActive(false);
        if (!avatar2object) {
            const bool quest1 = engine::AvatarPlatform::Default().firstGenerationQuest;
            avatar2object = Spawn(quest1 ? localAvatarToInstantiateQuest1.get() : localAvatarToInstantiate.get());
        }
    }
    avatarEnableDisableDone = true;
}

void Avatar2Enabler::CreateAvatar2()
{
    if (!avatar2object) avatar2object = Spawn(localAvatarToInstantiate.get());
}

void Avatar2Enabler::DestroyAvatar2()
{
    if (avatar2object) engine::Destroy(avatar2object.get());
    avatar2object = nullptr;
}

void Avatar2Enabler::DestroyAndRecreateAvatar2()
{
    if (!avatar2object) return;
    engine::Destroy(avatar2object.get());
    avatar2object = Spawn(localAvatarToInstantiate.get());
    ErrorLogWriter::WriteToLogFile("DestroyAndRecreateAvatar2 after deeplink", true);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Avatar2Enabler);
ENGINE_COMPONENT(orvex::OculusSDKEnabledEvent);
