/*
 * Attaches itself to the controller when enabled, then compares its own tilt with the rig in each
 * late update and switches the wrapped object to match.
 */
#include "ui/widgets/HandMenuController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace orvex::View {

void HandMenuController::SetControllersParents()
{
    if (!grabbingControllerOrigin) return;
    transform()->SetParent(grabbingControllerOrigin, false);
    transform()->SetLocalPosition(engine::Vector3::zero);
    transform()->SetLocalRotation(engine::Quaternion::identity);
}

void HandMenuController::LateUpdate()
{
    bool show = false;
    if (VRRigTransform) {
        // Rotates the world direction into the rig's frame. Tilted up 30 degrees, y is 0.5 and the
        // menu hides; at 50 degrees it is about 0.77 and shows.
        const engine::Vector3 right = engine::Quaternion::Inverse(VRRigTransform->rotation()) * transform()->right();
        show = right.y >= SHOW_THRESHOLD;
    }
    isVisible = show;
    if (VisibleWrap && VisibleWrap->activeSelf() != show) VisibleWrap->SetActive(show);
}

}  // namespace orvex::View

ENGINE_COMPONENT(orvex::View::HandMenuController);
