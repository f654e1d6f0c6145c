/*
 * Turns the load reports of the avatar entity on the same object into the loaded and failed
 * events. Awake installs the listener. After that a failure raises its event, a first success is
 * only counted, and the second raises the loaded event, then completes the local entity's input or
 * tells the remote entity's holder.
 */
#include "multiplayer/OculusAvatarEvents.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/AvatarService.h"
#include "multiplayer/ModdedSampleAvatarEntity.h"
#include "state/ErrorLogWriter.h"

namespace orvex {

void OculusAvatarEvents::Awake()
{
    ovrAvatarEntity = gameObject()->GetComponent<ModdedSampleAvatarEntity>();
    if (ModdedSampleAvatarEntity* entity = ovrAvatarEntity.get())
        entity->loadStateListener = [this] { AvatarEntityLoadingStateChanged(); };
}

void OculusAvatarEvents::AvatarEntityLoadingStateChanged()
{
    ModdedSampleAvatarEntity* entity = ovrAvatarEntity.get();
    if (!entity) return;
    const int state = entity->LoadState();
    if (state == engine::AvatarEntity::LOAD_FAILED) {
        engine::Log::Info("Loading Avatar2 has failed");
        OnLocalAvatar2Failed.Raise();
        return;
    }
    if (state != engine::AvatarEntity::LOAD_SUCCESS) return;
    // The service reports success once for the skeleton and again for the
    // full avatar: only the second is a loaded body.
    if (successEventCount != 1) {
        ++successEventCount;
        return;
    }
    // Starting from zero again makes a reload wait for its own two successes: the count goes 0, 1,
    // then 0 as the event is raised.
    successEventCount = 0;
    OnLocalAvatar2Loaded.Raise();
    entity->AssignAvatarLightLayers();
    if (entity->isLocal) {
        // Only a local entity without a valid tracking pose is given the SDK object's body
        // tracking and lip sync; one that has a pose keeps its sources.
        if (entity->TrackingPoseValid()) return;
        engine::GameObject* sdk = engine::GameObject::FindWithTag("Avatar2SDK");
        if (!sdk) {
            ErrorLogWriter::WriteToLogFile("Could't find avatar2SDK for input tracking re-assignment attempt");
            ErrorLogWriter::WriteToLogFile(
                "Error hooking up SampleInputManager for Oculus Avatar in Start. LipSync likely fail");
            return;
        }
        entity->SetBodyTracking(sdk);
        if (auto* lips = sdk->GetComponent<engine::AvatarLipSync>()) entity->SetLipSync(lips);
        return;
    }
    if (oculusAvatarObservable) {
        oculusAvatarObservable->MarkAvatarLoaded();
        oculusAvatarObservable->MoveRemoteAvatarIntoAvatarWrap();
    }
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::OculusAvatarEvents);
