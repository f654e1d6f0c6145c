#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace orvex {

class OrvexSessionPlayer;

// A room player's name tag: shown once the menu room is up with neither the
// local player nor the tag's player in a song (it then stays), and placed
// above the head, turned away from the viewer, once a second.
class NameHolderRotateToCamera : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> playerHead;
    engine::Handle<engine::Transform> cameraRig;
    bool cameraFound = false;
    engine::Handle<OrvexSessionPlayer> sessionPlayer;
    engine::Handle<engine::GameObject> nickName;
    engine::Handle<engine::GameObject> nameWrap;
    engine::Handle<engine::GameObject> speakerIcon;
    bool nameTagDisabled = true;
    engine::Handle<engine::Renderer> nickNameRenderer;
    float nameTagYOffset = 0.3f;
    static constexpr float NAME_TAG_POSITION_INTERVAL = 1.0f;
    float lastNameTagPositionCheck = 0.0f;

    // The taller tag of the platform avatar.
    void SetAvatar2NametagOffset() { nameTagYOffset = 0.4f; }

protected:
    void OnEnable() override;
    void OnDisable() override { cameraFound = false; }
    void LateUpdate() override;
};

// On a name tag: switches its NameHolderRotateToCamera back on whenever it is enabled.
class ReEnableNameHolderRotate : public engine::Behaviour {
public:
    engine::Handle<NameHolderRotateToCamera> nh;

protected:
    void OnEnable() override
    {
        if (NameHolderRotateToCamera* tag = nh.get(); tag && !tag->enabled()) tag->SetEnabled(true);
    }
};

// On a networked object: names it after its owner's actor number before its first frame.
class ChangeName : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace orvex
