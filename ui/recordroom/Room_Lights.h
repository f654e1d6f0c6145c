#pragma once

#include "engine/core/Behaviour.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace orvex {

// The record-player room's three light groups under one wrapper. A group's
// switch only acts while the wrapper is on: with all lights off the switches
// change nothing.
class Room_Lights : public engine::Behaviour {
public:
    engine::GameObject* m_mainWrapperVol = nullptr;
    engine::GameObject* m_ceilingsLightsVol = nullptr;
    engine::GameObject* m_wallLightsVol = nullptr;
    engine::GameObject* m_areaLightsVol = nullptr;
    engine::Animator* m_animatorVol = nullptr;
    std::string m_animationNameVol = "TurnOn";
    engine::GameObject* m_mainWrapperUni = nullptr;

    void TurnOffAllLights();
    void TurnOnAllLights(bool playAnimation);
    void ToggleCeilings() { Toggle(m_ceilingsLightsVol); }
    void ToggleWalls() { Toggle(m_wallLightsVol); }
    void ToggleArea() { Toggle(m_areaLightsVol); }
    void SwapLightsSystem() { TurnOffAllLights(); }
    bool CeilingsLightsState() const;
    bool WallLightsState() const;
    bool AreaLightsState() const;

private:
    void Toggle(engine::GameObject* group);
};

}  // namespace orvex
