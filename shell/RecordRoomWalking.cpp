/*
 * Gives each hand its own options object, a child of that controller, carrying the slide action
 * that moves the rig. The action reads the events of its own controller, and the finished object
 * is stored in the room's field for that hand, through which the room can switch it on.
 */
#include "shell/RecordRoomWalking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/vr/VRControllerEvents.h"
#include "engine/vr/XRRig.h"
#include "rig/helpers/Util_SlideObjectControlAction.h"
#include "shell/Room_SceneManager.h"

namespace orvex {

void BuildRecordRoomWalking(Room_SceneManager& room, engine::XRRig& rig)
{
    for (auto hand : {engine::HandSide::Left, engine::HandSide::Right}) {
        engine::Transform* controller = rig.controller(hand);
        // A hand without a controller is passed over, and the room's field for it keeps its
        // earlier value.
        if (!controller) continue;
        auto* options = engine::GameObject::CreateChild(controller->gameObject(), hand == engine::HandSide::Left
                                                                                      ? "Left Movement Options"
                                                                                      : "Right Movement Options");
        // Switched off before the action is added, so walking does not start until the options are
        // shown.
        options->SetActive(false);
        auto* walk = options->AddComponent<Util_SlideObjectControlAction>();
        walk->controlEvents = controller->gameObject()->GetComponent<engine::VRControllerEvents>();
        // The target is the rig rather than the controller, so the player's whole tracking space
        // moves.
        walk->target = rig.transform();
        // The room shows the options once the player may move.
        (hand == engine::HandSide::Left ? room.leftMovementOptions : room.rightMovementOptions) = options;
    }
}

}  // namespace orvex
