#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace orvex {

class ModdedSampleAvatarEntity;

// What a remote avatar's entity tells the pose stream of its player once
// loaded.
class RemoteAvatarHolder {
public:
    virtual ~RemoteAvatarHolder() = default;
    virtual void MarkAvatarLoaded() = 0;
    virtual void MoveRemoteAvatarIntoAvatarWrap() = 0;
};

// Turns an avatar entity's load states into the two static events the menus
// listen to.
class OculusAvatarEvents : public engine::Behaviour {
public:
    static inline engine::Event<> OnLocalAvatar2Loaded;
    static inline engine::Event<> OnLocalAvatar2Failed;

    engine::Handle<ModdedSampleAvatarEntity> ovrAvatarEntity;
    // A remote entity's pose stream; none for the local entity.
    RemoteAvatarHolder* oculusAvatarObservable = nullptr;
    int successEventCount = 0;

    void AvatarEntityLoadingStateChanged();
    void AvatarLoadingStateChanged() {}

    static void ResetStatics()
    {
        OnLocalAvatar2Loaded.Clear();
        OnLocalAvatar2Failed.Clear();
    }

protected:
    void Awake() override;
};

}  // namespace orvex
