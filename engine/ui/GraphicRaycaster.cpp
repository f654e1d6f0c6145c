/*
 * Turns a pointer into a list of hit widgets for the canvas on the same object. Raycast settles on
 * one ray, tests the widgets of the whole canvas tree against it, keeps those that belong to this
 * canvas, and appends them sorted by depth. The priority and root methods supply the values by
 * which these results can be ranked against those of other raycasters.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject()->GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const
{
    Canvas* c = canvas();
    if (!c || c->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A ScreenSpaceCamera canvas without its own camera gets null; it does not fall back to the
    // main camera as a world canvas does.
    if (c->renderMode == RenderMode::ScreenSpaceCamera && !c->worldCamera) return nullptr;
    return c->worldCamera ? c->worldCamera : Camera::main();
}

int GraphicRaycaster::sortOrderPriority() const
{
    Canvas* c = canvas();
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay ? c->effectiveSortingOrder()
                                                                : std::numeric_limits<int>::min();
}

int GraphicRaycaster::renderOrderPriority() const
{
    Canvas* c = canvas();
    // Takes the root's order, so nested overlay canvases of one tree share a value here, while
    // sortOrderPriority uses each canvas's own.
    return c && c->renderMode == RenderMode::ScreenSpaceOverlay ? c->rootCanvas()->effectiveSortingOrder()
                                                                : std::numeric_limits<int>::min();
}

BaseRaycaster* GraphicRaycaster::rootRaycaster()
{
    Canvas* c = canvas();
    if (!c) return this;
    GameObject* root = c->rootCanvas()->gameObject();
    if (auto* r = root->GetComponent<GraphicRaycaster>()) return r;
    return this;
}

namespace {
bool FiltersAllow(GameObject* go, Canvas* canvas, const Vector2& screen, Camera* camera)
{
    for (Transform* t = go->transform(); t; t = t->parent()) {
        for (Component* c : t->gameObject()->GetAllComponents()) {
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(c);
            if (!filter) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
            if (!filter->IsRaycastLocationValid(screen, camera)) return false;
        }
        // Tested after the filters have run, so those on the canvas object itself still count and
        // those above it are not asked.
        if (t->gameObject() == canvas->gameObject()) break;
    }
    return CanvasGroup::AllowsRaycasts(go);
}
}  // namespace

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    Camera* camera = eventCamera();
    std::optional<Ray> ray = eventData.PointerRay(camera);
    // An overlay canvas takes the screen position as world x and y. The ray starts far back to
    // have the widgets ahead of it, so their distances come out near 1e6 and maxDistance has to
    // exceed that.
    if (!ray && c->renderMode == RenderMode::ScreenSpaceOverlay)
        ray = Ray({eventData.position.x, eventData.position.y, -1e6f}, Vector3::forward);
    if (!ray) return;

    // Depth counts over the whole canvas tree so nested canvases interleave in draw order.
    std::vector<Graphic*> graphics = c->rootCanvas()->GetComponentsInChildren<Graphic>(false);
    struct Hit {
        Graphic* graphic;
        int depth;
        float distance;
    };
    std::vector<Hit> hits;
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        // Widgets of a nested canvas are left to that canvas's raycaster but still use up an
        // index: with A, nested B, C, this one reports depths 0 and 2.
        if (!g->isActiveAndEnabled() || !g->raycastTarget || g->canvas() != c) continue;
        RectTransform* rt = g->gameObject()->GetComponent<RectTransform>();
        if (!rt) continue;
        Vector2 local;
        float distance = 0.0f;
        if (!rt->RayToLocalPoint(*ray, local, distance)) continue;
        if (ignoreReversedGraphics && Vector3::Dot(ray->direction, g->transform()->forward()) <= 0.0f) continue;
        // Distance runs from the ray's origin, which may lie away from the camera, so the far
        // limit grows by that gap: far plane 1000 and a gap of 5 allow 1005.
        if (distance > maxDistance ||
            (camera &&
             distance > camera->farClipPlane + Vector3::Distance(camera->transform()->position(), ray->origin)))
            continue;
        if (!g->ContainsLocalPoint(local)) continue;
        if (!FiltersAllow(g->gameObject(), c, eventData.position, camera)) continue;
        hits.push_back({g, static_cast<int>(i), distance});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = this;
        r.distance = h.distance;
        r.depth = h.depth;
        r.sortingLayer = c->sortingLayerID;
        r.sortingOrder = c->effectiveSortingOrder();
        r.worldPosition = ray->GetPoint(h.distance);
        r.worldNormal = -h.graphic->transform()->forward();
        // Projecting the hit point gives a pointer that only has a world ray a screen position
        // too.
        if (camera) {
            Vector3 s = camera->WorldToScreenPoint(r.worldPosition);
            r.screenPosition = {s.x, s.y};
        } else {
            r.screenPosition = eventData.position;
        }
        results.push_back(r);
    }
}

}  // namespace engine
