#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/services/NetworkView.h"
#include "engine/vr/Interactable.h"

namespace orvex {

// The lobby's beach ball: one client owns it at a time (whoever grabbed it
// last); the others follow the owner's pose from its stream. A ball that
// falls off the lobby goes back to its start with a burst of effects on every
// client. The engine has no dynamics, so a released ball stays where it was
// let go; only gravity's switch and the velocities are kept.
class BeachBall : public engine::Behaviour, public engine::StreamObserver {
public:
    // The name its scene view is bound by; the room lets any player take it.
    static constexpr const char* SceneViewName = "BeachBall";
    static constexpr float OWNER_RESET_HEIGHT = -0.5f;
    static constexpr float LOST_RESET_HEIGHT = -5.0f;

    // --- scene values ---
    engine::Handle<engine::Interactable> interactableObject;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> resetEffect;
    engine::Handle<engine::GameObject> resetDespawnEffect;
    engine::Vector3 resetPosition{0.0f, 2.5f, 0.0f};
    float smoothingDelay = 5.0f;

    // --- live values ---
    engine::Handle<engine::Transform> myTransform;
    engine::Handle<engine::Rigidbody> myRigidbody;
    bool doReset = false;
    // The owner's ball in the shared room frame, and its local rotation.
    engine::Vector3 ownersPosition{0.0f, 2.5f, 0.0f};
    engine::Quaternion ownersRotation = engine::Quaternion::identity;

    bool Grabbed() const { return grabbed; }
    // Held balls are not grabbable on any client and feel no gravity.
    void SetGrabbed(bool value);

    void Grab();
    void Ungrab();
    void Touch() {}
    void Untouch() {}
    // Owner only: resets now and tells the others with the next record.
    void SendReset();
    void Reset();
    void Enable();
    void Disable();
    // Host only: a scene view id for the ball, announced with room event 12.
    void AllocateID();
    void AllocateBallIDForEvent(int ballID);

    bool IsOwner() const;
    void OnSerializeView(engine::RoomStream& stream) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RecordOwnerPose();

    bool grabbed = false;
    engine::Interactable::InteractableEvent::Token m_grabToken = 0;
    engine::Interactable::InteractableEvent::Token m_releaseToken = 0;
};

}  // namespace orvex
