// The driver's small helpers for the pause menu and the stage: the pointer
// hand, the intro setting, the main screen's glitch effect and the head check.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vr/LaserPointer.h"
#include "play/GameControlManager.h"
#include "stages/effects/GlitchCameraShader.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

GlitchCameraShader* GameControlManager::GetGlichShader() const
{
    return m_mainScreenCamera ? m_mainScreenCamera->GetComponent<GlitchCameraShader>() : nullptr;
}

void GameControlManager::SwitPointerHand()
{
    if (!Game_InfoProvider::s_instance) return;
    SetPointer(false);
    selectedPointer = Game_InfoProvider::s_instance->PointerController() == 1 ? m_controlPointerL : m_controlPointer;
    SetPointer(true);
}

bool GameControlManager::OrvexIntroEnable() const
{
    return Game_InfoProvider::ImAlive() && Game_InfoProvider::s_instance->orvexSettings &&
           Game_InfoProvider::OrvexIntroEnable();
}

void GameControlManager::SetOrvexIntroEnable(bool value)
{
    if (Game_InfoProvider::ImAlive() && Game_InfoProvider::s_instance->orvexSettings)
        Game_InfoProvider::SetOrvexIntroEnable(value);
}

void GameControlManager::CheckHeadSetSafeBoundary()
{
    if (!checkHDMAlignment || immersionMode || !headset || !m_platformObject || !m_AlignWarning) return;
    lastAlignCheck += engine::Time::deltaTime();
    if (lastAlignCheck < alignIntervalCheck) return;
    lastAlignCheck = 0;
    const engine::Vector3 head = headset->position();
    const engine::Vector3 centre = m_platformObject->transform()->position();
    const float dx = head.x - centre.x, dz = head.z - centre.z;
    m_AlignWarning->SetActive(dx * dx + dz * dz > MIN_PLATFORM_DIST * MIN_PLATFORM_DIST);
}

}  // namespace orvex
