/*
 * Works out which canvas an object answers to and folds CanvasGroup settings over its ancestors.
 * Both climb the Transform parents on every call and cache nothing, so a reparented object gets
 * the new answer at the next call. Enabled canvases sit in one shared list, filled by OnEnable and
 * emptied by OnDisable, which ForceUpdateCanvases reads through allCanvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {

Canvas* Canvas::parentCanvas() const
{
    Transform* parent = transform()->parent();
    for (Transform* t = parent; t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Canvas* Canvas::rootCanvas()
{
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

int Canvas::effectiveSortingOrder() const
{
    // The root test comes first, so parentCanvas() below is never null; the recursion ends at the
    // first overriding canvas or at the root.
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return parentCanvas()->effectiveSortingOrder();
}

namespace {
std::vector<Canvas*>& Registered()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::OnEnable()
{
    auto& list = Registered();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Canvas::OnDisable() { std::erase(Registered(), this); }

std::vector<Canvas*> Canvas::allCanvases()
{
    std::vector<Canvas*> out;
    for (Canvas* c : Registered())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Canvas::ForceUpdateCanvases()
{
    // Starts from roots alone: a nested canvas's graphics already lie under its root and would
    // otherwise be rebuilt twice.
    for (Canvas* c : allCanvases())
        if (c->isRootCanvas())
            for (Graphic* g : c->GetComponentsInChildren<Graphic>(false)) g->Rebuild();
}

namespace {
// Walks the groups from `go` up; `visit` returns false to deny.
template <class F>
bool WalkGroups(const GameObject* go, F&& visit)
{
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return false;
            // Tested after the visit, so the ignoring group itself still counts: alpha 0.5 here
            // under a parent group of 0.2 gives 0.5, not 0.1.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* go)
{
    return WalkGroups(go, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go)
{
    return WalkGroups(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::EffectiveAlpha(const GameObject* go)
{
    float alpha = 1.0f;
    WalkGroups(go, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

}  // namespace engine
