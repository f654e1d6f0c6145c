#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// A behaviour that hears the render step. Each frame, after every LateUpdate,
// the render step evaluates the culling groups, then calls OnWillRenderObject
// and OnRenderObject on every active and enabled one, in the order they were
// enabled. A subclass that overrides OnEnable or OnDisable calls these first.
class RenderCallbacks : public Behaviour {
public:
    virtual void OnWillRenderObject() {}
    virtual void OnRenderObject() {}

    // The render step itself (the frame hook runs it; tests may too).
    static void RunRenderStep();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

namespace detail {
// Adds the render step's frame hook, once per process.
void EnsureRenderStep();
}  // namespace detail

}  // namespace engine
