/*
 * Keeps a player's name tag above the head and turned along the line from the camera rig, and
 * shows a disabled tag again once both players are out of the game in the menu scene. LateUpdate
 * does nothing until OnEnable has found the rig and a local player exists.
 */
#include "multiplayer/NameHolderRotateToCamera.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/services/NetworkView.h"
#include "multiplayer/OrvexSessionPlayer.h"
#include "multiplayer/SessionPlayerScene.h"

namespace orvex {

void NameHolderRotateToCamera::OnEnable()
{
    // The search repeats on each enable until the rig is found once.
    if (cameraFound) return;
    engine::GameObject* rig = engine::GameObject::Find("HeadsetFollower");
    cameraRig = rig ? rig->transform() : nullptr;
    cameraFound = rig != nullptr;
}

void NameHolderRotateToCamera::LateUpdate()
{
    engine::Transform* rig = cameraRig.get();
    SessionPlayerState* local = SessionPlayerScene::LocalSessionPlayer();
    if (!cameraFound || !rig || !local) return;
    OrvexSessionPlayer* player = sessionPlayer.get();
    if (nameTagDisabled && !local->inGame && SessionPlayerScene::MenuSceneUp() && player && !player->inGame) {
        if (!nickNameRenderer && nickName) nickNameRenderer = nickName->GetComponent<engine::Renderer>();
        if (engine::Renderer* r = nickNameRenderer.get()) r->SetEnabled(true);
        if (nameWrap) nameWrap->SetActive(true);
        if (speakerIcon) speakerIcon->SetActive(true);
        nameTagDisabled = false;
    }
    // Moving and turning wait for the interval; the time is added after the test, so a frame's
    // time counts from the next frame on.
    if (lastNameTagPositionCheck >= NAME_TAG_POSITION_INTERVAL) {
        lastNameTagPositionCheck = 0.0f;
        // The direction runs from rig to tag, so the tag's forward axis points away from the
        // camera.
        transform()->SetRotation(engine::Quaternion::LookRotation(transform()->position() - rig->position()));
        if (engine::Transform* head = playerHead.get()) {
            const engine::Vector3 h = head->position();
            transform()->SetPosition(engine::Vector3(h.x, h.y + nameTagYOffset, h.z - 0.079f));
        }
    }
    lastNameTagPositionCheck += engine::Time::smoothDeltaTime();
}

void ChangeName::Start()
{
    auto* view = gameObject()->GetComponent<engine::NetworkView>();
    // An object without a network view is named "ActorNumber 0".
    gameObject()->SetName("ActorNumber " + std::to_string(view ? view->ownerActorNumber : 0));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ChangeName);
ENGINE_COMPONENT(orvex::NameHolderRotateToCamera);
ENGINE_COMPONENT(orvex::ReEnableNameHolderRotate);
