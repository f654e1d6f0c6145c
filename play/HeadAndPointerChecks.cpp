// The driver's small helpers for the pause menu and the stage: the pointer
// hand, the intro setting, the main screen's glitch effect and the head check.
#include "play/HeadAndPointerChecks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/vr/LaserPointer.h"
#include "play/GameControlManager.h"
#include "play/PauseControls.h"
#include "stages/effects/GlitchCameraShader.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"

namespace orvex {

// Works on the driver's state through g, and no call here depends on another having run first. The
// two intro calls share one gate: InfoProviderStatics must be alive and the current record must
// hold orvexSettings, or the read gives false and the write does nothing. The boundary check adds
// up frame time, so it is meant to be called once a frame, and it touches the warning object only
// when its interval has passed.
GlitchCameraShader* HeadAndPointerChecks::GetGlichShader() const
{
    return g.m_mainScreenCamera ? g.m_mainScreenCamera->GetComponent<GlitchCameraShader>() : nullptr;
}

void HeadAndPointerChecks::SwitPointerHand()
{
    if (!InfoProviderStatics::s_instance) return;
    // Turned off before selectedPointer changes and on again after, so the hand is not switched
    // while a pointer is on. A PointerController of 1 picks m_controlPointerL, any other value
    // m_controlPointer.
    g.m_pauseControls->SetPointer(false);
    g.selectedPointer =
        InfoProviderRecords::Current()->PointerController() == 1 ? g.m_controlPointerL : g.m_controlPointer;
    g.m_pauseControls->SetPointer(true);
}

bool HeadAndPointerChecks::OrvexIntroEnable() const
{
    return InfoProviderStatics::ImAlive() && InfoProviderRecords::Current()->orvexSettings &&
           InfoProviderSettings::OrvexIntroEnable();
}

void HeadAndPointerChecks::SetOrvexIntroEnable(bool value)
{
    if (InfoProviderStatics::ImAlive() && InfoProviderRecords::Current()->orvexSettings)
        InfoProviderSettings::SetOrvexIntroEnable(value);
}

void HeadAndPointerChecks::CheckHeadSetSafeBoundary()
{
    if (!g.checkHDMAlignment || g.immersionMode || !g.headset || !g.m_platformObject || !g.m_AlignWarning) return;
    // Time adds up only in frames that pass the guards above, so the wait stands still in
    // immersion mode and goes on from there.
    g.lastAlignCheck += engine::Time::deltaTime();
    if (g.lastAlignCheck < g.alignIntervalCheck) return;
    g.lastAlignCheck = 0;
    const engine::Vector3 head = g.headset->position();
    const engine::Vector3 centre = g.m_platformObject->transform()->position();
    // Height is left out, so a jump or a crouch does not raise the warning. Squares are compared
    // to spare a root: with dx 0.3 and dz 0.4 the sum is 0.25, and a limit of 0.5 would leave the
    // warning off, since exactly on the limit still counts as inside.
    const float dx = head.x - centre.x, dz = head.z - centre.z;
    g.m_AlignWarning->SetActive(dx * dx + dz * dz >
                                GameControlManager::MIN_PLATFORM_DIST * GameControlManager::MIN_PLATFORM_DIST);
}

// ---------------------------------------------------------------- the driver's names

GlitchCameraShader* GameControlManager::GetGlichShader() const { return m_headAndPointerChecks->GetGlichShader(); }
void GameControlManager::SwitPointerHand() { m_headAndPointerChecks->SwitPointerHand(); }
bool GameControlManager::OrvexIntroEnable() const { return m_headAndPointerChecks->OrvexIntroEnable(); }
void GameControlManager::SetOrvexIntroEnable(bool value) { m_headAndPointerChecks->SetOrvexIntroEnable(value); }
void GameControlManager::CheckHeadSetSafeBoundary() { m_headAndPointerChecks->CheckHeadSetSafeBoundary(); }

}  // namespace orvex
