/*
 * Turns a pointer event into a physics ray and appends a result for each collider hit, up to an
 * optional limit. A camera on the same object narrows the layers and bounds the reach; without
 * one, eventMask alone applies and the reach is unlimited.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

Camera* PhysicsRaycaster::eventCamera() const { return gameObject()->GetComponent<Camera>(); }

int PhysicsRaycaster::finalEventMask() const
{
    Camera* cam = eventCamera();
    std::uint32_t mask = eventMask;
    // A layer must be set in both masks: 0110 and 0011 leave 0010.
    if (cam) mask &= static_cast<std::uint32_t>(cam->cullingMask);
    return static_cast<int>(mask);
}

void PhysicsRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Camera* cam = eventCamera();
    std::optional<Ray> ray = eventData.PointerRay(cam);
    if (!ray) return;
    float distance = cam ? cam->farClipPlane - cam->nearClipPlane : Mathf::Infinity;
    std::vector<RaycastHit> hits = Physics::RaycastAll(*ray, distance, static_cast<std::uint32_t>(finalEventMask()));
    int count = 0;
    for (const RaycastHit& hit : hits) {
        // Zero or a negative limit means no limit. Hits skipped below are not counted against it.
        if (maxRayIntersections > 0 && count >= maxRayIntersections) break;
        if (!hit.collider) continue;
        RaycastResult r;
        r.gameObject = hit.collider->gameObject();
        r.module = this;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.worldNormal = hit.normal;
        if (cam) {
            Vector3 s = cam->WorldToScreenPoint(hit.point);
            r.screenPosition = {s.x, s.y};
        } else {
            r.screenPosition = eventData.position;
        }
        // Appended without clearing, so results already in the list stay.
        results.push_back(r);
        ++count;
    }
}

}  // namespace engine
