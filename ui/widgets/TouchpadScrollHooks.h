#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>

namespace engine {
class VRControllerEvents;
}  // namespace engine

namespace orvex {

// Both hands' touchpads for a scroll control: each hand is hooked once its
// controller is found, and a hand still missing is looked for again at every
// scene load (the rig may come with a later scene).
class TouchpadScrollHooks {
public:
    // `onVertical` gets the touchpad's y on every move of either hand.
    void Start(std::function<void(float)> onVertical);
    void Stop();

private:
    void Find();
    void Unhook();

    std::function<void(float)> m_onVertical;
    engine::Handle<engine::VRControllerEvents> m_right;
    engine::Handle<engine::VRControllerEvents> m_left;
    std::uint64_t m_rightToken = 0, m_leftToken = 0, m_sceneToken = 0;
};

}  // namespace orvex
