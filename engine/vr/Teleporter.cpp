/*
 * Moves the rig root so that the head, or the root itself, ends up over a destination.
 */
#include "engine/vr/Teleporter.h"

#include "engine/core/GameObject.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"

namespace engine {

bool Teleporter::ForceTeleport(const Vector3& destination, std::optional<Quaternion> rotation)
{
    XRRig* target = rig ? rig : XR::rig();
    if (!target) return false;
    Transform* root = target->transform();
    Teleporting.Raise(*this, TeleportEventArgs{destination, root->position()});
    if (rotation) root->SetRotation(*rotation);
    Vector3 offset = Vector3::zero;
    if (Transform* head = target->head.get(); head && headsetPositionCompensation) {
        // Read after the rotation, since turning the root swings the head around it. With a head
        // offset of (0.3, 1.7, 0.2), destination (5, 0, 5) puts the root at (4.7, 0, 4.8).
        offset = head->position() - root->position();
        offset.y = 0.0f;  // the floor stays under the rig
    }
    root->SetPosition(destination - offset);
    Teleported.Raise(*this, TeleportEventArgs{destination, root->position()});
    return true;
}

}  // namespace engine
