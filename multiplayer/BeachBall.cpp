/*
 * Keeps one ball in step between the players of a room. The view's owner records its pose each
 * frame and streams it, while other copies ease toward the last pose received. Grabbing asks for
 * ownership, so that the holder's pose becomes the one that counts. A ball that falls too low is
 * reset by its owner, and `doReset` passes that on to the others.
 */
#include "multiplayer/BeachBall.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/services/RoomService.h"
#include "state/Game_InfoProvider.h"

#include <algorithm>

namespace orvex {

namespace {

engine::RoomService& Rooms() { return engine::RoomService::Instance(); }

}  // namespace

void BeachBall::Awake()
{
    myTransform = transform();
    myRigidbody = GetComponent<engine::Rigidbody>();
    // Starting from the ball's own pose keeps a copy in place until its first record arrives.
    ownersPosition = transform()->position() + Game_InfoProvider::RoomAdjustPositionVector();
    ownersRotation = transform()->localRotation();
    if (auto* view = GetComponent<engine::NetworkView>()) Rooms().RegisterSceneView(SceneViewName, view);
    if (engine::Interactable* handle = interactableObject.get()) {
        m_grabToken = handle->InteractableObjectGrabbed.Add([this](engine::Interactable&, const auto&) { Grab(); });
        m_releaseToken =
            handle->InteractableObjectUngrabbed.Add([this](engine::Interactable&, const auto&) { Ungrab(); });
        handle->isGrabbable = !grabbed;
    }
}

void BeachBall::OnDestroy()
{
    if (engine::Interactable* handle = interactableObject.get()) {
        handle->InteractableObjectGrabbed.Remove(m_grabToken);
        handle->InteractableObjectUngrabbed.Remove(m_releaseToken);
    }
}

bool BeachBall::IsOwner() const
{
    auto* view = GetComponent<engine::NetworkView>();
    return view && view->IsMine();
}

void BeachBall::RecordOwnerPose()
{
    // The room adjustment is added here and subtracted where the pose is applied. A ball at x = 2
    // with an adjustment of 3 is sent as 5, and a receiver whose adjustment is 1 moves it to 4.
    ownersPosition = transform()->position() + Game_InfoProvider::RoomAdjustPositionVector();
    ownersRotation = transform()->localRotation();
}

void BeachBall::Update()
{
    engine::Transform* t = transform();
    if (IsOwner()) {
        RecordOwnerPose();
    } else {
        // Capped at 1 so that a long frame lands on the target and not beyond it.
        const float k = std::min(engine::Time::deltaTime() * smoothingDelay, 1.0f);
        t->SetPosition(
            engine::Vector3::Lerp(t->position(), ownersPosition - Game_InfoProvider::RoomAdjustPositionVector(), k));
        t->SetLocalRotation(engine::Quaternion::Slerp(t->localRotation(), ownersRotation, k));
    }
    const float height = t->position().y;
    // A copy that is not the owner waits for the streamed reset, and acts alone only below the
    // second height.
    if (height < OWNER_RESET_HEIGHT && IsOwner())
        SendReset();
    else if (height < LOST_RESET_HEIGHT)
        Reset();  // the owner's reset never came
}

void BeachBall::SendReset()
{
    if (!IsOwner()) return;
    // Stays set until the next written record, which is what carries the reset to the other
    // copies.
    doReset = true;
    Reset();
}

void BeachBall::Reset()
{
    engine::Transform* t = transform();
    if (engine::GameObject* despawn = resetDespawnEffect.get()) {
        // The effect restarts where the ball vanished.
        despawn->SetActive(false);
        despawn->transform()->SetPosition(t->position());
        despawn->transform()->SetEulerAngles(t->eulerAngles());
        despawn->SetActive(true);
    }
    // The ball moves only now because the despawn effect needed its old pose.
    t->SetLocalPosition(resetPosition);
    t->SetLocalEulerAngles(engine::Vector3());
    if (animator) animator->SetTrigger("Reset");
    // Only the owner sets the velocities; the other copies get their motion from the streamed
    // pose.
    if (IsOwner() && myRigidbody) {
        myRigidbody->SetVelocity(engine::Vector3());
        const float x = engine::Random::value();
        const float y = engine::Random::value();
        const float z = engine::Random::value();
        myRigidbody->SetAngularVelocity(engine::Vector3(x, y, z));
    }
    if (engine::GameObject* effect = resetEffect.get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

// Runs for local grabs and for received records alike, so a ball held by one player cannot be
// grabbed on the other copies and does not fall there.
void BeachBall::SetGrabbed(bool value)
{
    grabbed = value;
    if (interactableObject) interactableObject->isGrabbable = !value;
    if (myRigidbody) myRigidbody->SetUseGravity(!value);
}

void BeachBall::Grab()
{
    if (!IsOwner()) {
        auto* view = GetComponent<engine::NetworkView>();
        // A view id of 0 is treated as not yet assigned, so there is nothing to transfer.
        if (view && view->viewId != 0) Rooms().TransferOwnership(view->viewId, Rooms().localPlayer().actorNumber);
    }
    SetGrabbed(true);
    // Replaces the last received pose at once, so a record written before the next Update already
    // has the grabbed position.
    RecordOwnerPose();
}

void BeachBall::Ungrab() { SetGrabbed(false); }

void BeachBall::Enable() { gameObject()->SetActive(true); }

void BeachBall::Disable() { gameObject()->SetActive(false); }

void BeachBall::AllocateID()
{
    // Only the master client allocates, and an id of 0 is not announced. The view's id is not
    // written here but in AllocateBallIDForEvent.
    if (!Rooms().isMasterClient()) return;
    const int id = Rooms().AllocateSceneViewID(SceneViewName);
    if (id != 0 && Game_InfoProvider::s_instance) Game_InfoProvider::s_instance->SendAllocateBallIDRoomEvent(id);
}

void BeachBall::AllocateBallIDForEvent(int ballID)
{
    if (auto* view = GetComponent<engine::NetworkView>()) view->viewId = ballID;
}

void BeachBall::OnSerializeView(engine::RoomStream& stream)
{
    if (stream.IsWriting()) {
        // The reading side relies on this order: reset, grabbed, three position floats, four
        // rotation floats.
        stream.SendNext(doReset);
        stream.SendNext(grabbed);
        for (float v : {ownersPosition.x, ownersPosition.y, ownersPosition.z}) stream.SendNext(v);
        for (float v : {ownersRotation.x, ownersRotation.y, ownersRotation.z, ownersRotation.w}) stream.SendNext(v);
        // The reset is sent once; left set, it would repeat with every record.
        doReset = false;
        return;
    }
    auto reset = stream.ReceiveNext<bool>();
    auto held = stream.ReceiveNext<bool>();
    float v[7];
    for (float& f : v) {
        auto read = stream.ReceiveNext<float>();
        if (!read || !reset || !held) return;  // a short or foreign record is dropped whole
        f = *read;
    }
    SetGrabbed(*held);
    ownersPosition = engine::Vector3(v[0], v[1], v[2]);
    ownersRotation = engine::Quaternion(v[3], v[4], v[5], v[6]);
    // Comes after the new pose is stored: the ball jumps to the reset position and Update then
    // eases it toward the owner's pose.
    if (*reset) Reset();
    // Clears a reset left from an earlier ownership, which would otherwise go out if this copy
    // became the owner again.
    doReset = false;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::BeachBall);
