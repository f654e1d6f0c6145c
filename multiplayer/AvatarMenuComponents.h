#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/services/AvatarService.h"

#include <vector>

namespace orvex {

// The avatar options cannot change in a room: the page swaps its items.
class AvatarMenuOnlineDisabler : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> itemsToDisable;
    std::vector<engine::Handle<engine::GameObject>> itemsToEnable;
    engine::Handle<engine::GameObject> editorButton;

protected:
    void OnEnable() override;
};

// A first-generation headset renders the avatar at a lighter level.
class LODManagerChanger : public engine::Behaviour {
public:
    engine::AvatarLodManager* avatarLodManager = nullptr;

protected:
    void Awake() override;
};

// The newer avatar's lip sync: the voice's audio source, the lip-sync
// context and the microphone input, kept across scenes; the newest instance
// replaces an older one.
class OculusAvatarLipSync : public engine::Behaviour {
public:
    static inline OculusAvatarLipSync* instance = nullptr;

    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Behaviour> ovrLipSyncContext;
    engine::Handle<engine::Behaviour> lipSyncMicInput;

    void EnableLipSyncComponents();
    void DisableLipSyncComponents();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
