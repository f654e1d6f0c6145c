/*
 * Keeps a list of enabled listeners and walks it in the render step, which a frame hook runs. Two
 * passes are made, so the OnWillRenderObject calls all come before the first OnRenderObject.
 */
#include "engine/render/RenderCallbacks.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/CullingGroup.h"

namespace engine {
namespace {
// Built on first use, so it is ready even when called during static initialization.
std::vector<RenderCallbacks*>& Listeners()
{
    static std::vector<RenderCallbacks*> listeners;
    return listeners;
}
}  // namespace

void detail::EnsureRenderStep()
{
    // A static's initializer runs once, so repeated calls add no second hook.
    static const bool added = [] {
        // Late in the frame, after the game has moved everything.
        Runtime::AddHook(
            FramePhase::PostLateUpdate, [] { RenderCallbacks::RunRenderStep(); }, 1000, true);
        return true;
    }();
    (void)added;
}

namespace {
// Adds the hook at startup, so culling groups are evaluated even if no listener is ever enabled.
const bool kStepAdded = (detail::EnsureRenderStep(), true);
}  // namespace

void RenderCallbacks::OnEnable()
{
    detail::EnsureRenderStep();
    auto& list = Listeners();
    // Enabling twice keeps the first place and gives no double calls.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void RenderCallbacks::OnDisable()
{
    auto& list = Listeners();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void RenderCallbacks::OnDestroy() { RenderCallbacks::OnDisable(); }

void RenderCallbacks::RunRenderStep()
{
    CullingGroup::EvaluateAll();
    // A callback may enable or disable others: walk a copy, skip the gone.
    const std::vector<RenderCallbacks*> listeners = Listeners();
    // The list is searched before r is dereferenced, so a pointer already removed from it is never
    // followed.
    auto alive = [](RenderCallbacks* r) {
        const auto& now = Listeners();
        return std::find(now.begin(), now.end(), r) != now.end() && r->isActiveAndEnabled();
    };
    for (RenderCallbacks* r : listeners)
        if (alive(r)) r->OnWillRenderObject();
    for (RenderCallbacks* r : listeners)
        if (alive(r)) r->OnRenderObject();
}

}  // namespace engine
