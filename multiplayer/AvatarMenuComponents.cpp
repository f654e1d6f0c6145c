/*
 * Sets up avatar objects as they wake or are enabled: the options page by room state, the detail
 * manager by headset, and the lip-sync parts behind one shared instance. The components do not
 * call one another.
 */
#include "multiplayer/AvatarMenuComponents.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Object.h"
#include "engine/services/RoomService.h"
#include "state/InfoProviderSettings.h"

namespace orvex {

// The room state is read only here, so an open page keeps its items until it is next enabled.
void AvatarMenuOnlineDisabler::OnEnable()
{
    const bool inRoom = engine::RoomService::Instance().inRoom();
    for (auto& item : itemsToDisable)
        if (item) item->SetActive(!inRoom);
    for (auto& item : itemsToEnable)
        if (item) item->SetActive(inRoom);
    // Comes after the loops, which could otherwise show the button again if it is also listed.
    if (!inRoom && editorButton && !InfoProviderSettings::ShowOculusAvatar()) editorButton->SetActive(false);
}

void LODManagerChanger::Awake()
{
    if (!avatarLodManager || !engine::AvatarPlatform::Default().firstGenerationQuest) return;
    avatarLodManager->firstPersonAvatarLod = 4;
    avatarLodManager->maxSkinnedVertices = 150000;
}

void OculusAvatarLipSync::Awake()
{
    if (instance && instance != this) engine::Destroy(instance->gameObject());
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void OculusAvatarLipSync::OnDestroy()
{
    // A replaced instance can be destroyed after the newer one took over, and must not clear its
    // pointer.
    if (instance == this) instance = nullptr;
}

void OculusAvatarLipSync::EnableLipSyncComponents()
{
    if (audioSource) audioSource->SetEnabled(true);
    if (ovrLipSyncContext) ovrLipSyncContext->SetEnabled(true);
    if (lipSyncMicInput) lipSyncMicInput->SetEnabled(true);
}

void OculusAvatarLipSync::DisableLipSyncComponents()
{
    // Reverse of the enabling order, so the microphone input stops first.
    if (lipSyncMicInput) lipSyncMicInput->SetEnabled(false);
    if (ovrLipSyncContext) ovrLipSyncContext->SetEnabled(false);
    if (audioSource) audioSource->SetEnabled(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::AvatarMenuOnlineDisabler);
ENGINE_COMPONENT(orvex::LODManagerChanger);
ENGINE_COMPONENT(orvex::OculusAvatarLipSync);
