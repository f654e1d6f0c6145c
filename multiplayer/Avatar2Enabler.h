#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/services/FitnessWatch.h"
#include "state/MenuRoomHooks.h"

#include <string>
#include <vector>

namespace orvex {

// Raised by a scene component before its first frame once the avatar
// service's manager is in the scene.
class OculusSDKEnabledEvent : public engine::Behaviour {
public:
    static inline engine::Event<> OnOculusSDKEnabled;

protected:
    void Start() override
    {
        if (!OnOculusSDKEnabled.empty()) OnOculusSDKEnabled.Raise();
    }
};

// Switches the player's own body between the legacy avatar (the rig's hands)
// and the platform's newer avatar, and keeps the texture quality the newer
// avatar's skinning needs. One instance, kept across scenes.
class Avatar2Enabler : public engine::Behaviour, public MenuAvatarTextures {
public:
    static inline Avatar2Enabler* instance = nullptr;

    // --- scene values ---
    std::vector<std::string> homeScenes;
    engine::Handle<engine::GameObject> localAvatarToInstantiate;
    engine::Handle<engine::GameObject> localAvatarToInstantiateQuest1;
    engine::Handle<engine::FitnessWatch> YURSettingsAsset;

    // --- live values ---
    engine::Handle<engine::GameObject> avatar2object;
    engine::Handle<engine::GameObject> avatar2SDKprefab;
    engine::Handle<engine::GameObject> sampleInputManager;
    engine::Handle<engine::GameObject> localAvatar;
    engine::Handle<engine::GameObject> instantiateParent;
    engine::Handle<engine::GameObject> OVRRig;
    bool OVRCameraRigFound = false;
    bool referencesFound = false;
    bool avatarEnableDisableDone = false;
    bool avatarDisable = true;
    std::string loadedScene;
    bool startUpOfGame = true;
    int textureQualityTemp = 0;
    // Whether the quality stands raised for skinning: the avatar and a room
    // both raise it, and only the first raise may remember the player's own.
    bool textureQualityRaised = false;

    void EnableAvatar2();
    void DisableAvatar2();
    void SetTextureForGPUSkinning() override;
    void RestoreTextureValue() override;
    bool Avatar2Loaded() const { return avatar2object.get() != nullptr; }
    engine::GameObject* GetLocalAvatar2() const { return avatar2object.get(); }
    void CreateAvatar2();
    void DestroyAvatar2();
    void DestroyAndRecreateAvatar2();
    bool LoadingOculusAvatarOnStartUp() const { return startUpOfGame; }
    void SetOculusStartUpOfGameState(bool state) { startUpOfGame = state; }
    void OnOculusSDKReady();

    static void ResetStatics()
    {
        instance = nullptr;
        OculusSDKEnabledEvent::OnOculusSDKEnabled.Clear();
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnableDisableAvatar();
    void ControllerCheck();
    engine::GameObject* Spawn(engine::GameObject* original);

    engine::Event<>::Token m_sdkToken = 0;
    engine::Event<engine::Scene, engine::LoadSceneMode>::Token m_sceneToken = 0;
};

}  // namespace orvex
