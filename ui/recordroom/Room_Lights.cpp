/*
 * Switches the room's lights by setting game objects active or inactive: the wrapper is the master
 * switch, and each group beneath it keeps an active flag of its own.
 */
#include "ui/recordroom/Room_Lights.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace orvex {

void Room_Lights::TurnOffAllLights()
{
    if (m_mainWrapperVol) m_mainWrapperVol->SetActive(false);
}

void Room_Lights::TurnOnAllLights(bool playAnimation)
{
    if (m_mainWrapperVol) m_mainWrapperVol->SetActive(true);
    if (playAnimation && m_animatorVol) m_animatorVol->Play(m_animationNameVol);
}

void Room_Lights::Toggle(engine::GameObject* group)
{
    if (!group || !m_mainWrapperVol || !m_mainWrapperVol->activeSelf()) return;
    group->SetActive(!group->activeSelf());
}

// The three getters read the group's own flag, not the wrapper's, so a group left on still answers
// true after TurnOffAllLights.
bool Room_Lights::CeilingsLightsState() const { return m_ceilingsLightsVol && m_ceilingsLightsVol->activeSelf(); }
bool Room_Lights::WallLightsState() const { return m_wallLightsVol && m_wallLightsVol->activeSelf(); }
bool Room_Lights::AreaLightsState() const { return m_areaLightsVol && m_areaLightsVol->activeSelf(); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Room_Lights);
