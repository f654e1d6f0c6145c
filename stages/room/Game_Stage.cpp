/*
 * Checks a locked stage's achievement when the item is enabled, at once or after a wait, and hides
 * the locked holder once the stage is active. CheckLock can only unlock; without an achievement
 * item a locked stage stays locked.
 */
#include "stages/room/Game_Stage.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

void Game_Stage::OnEnable()
{
    if (!m_stageIsActive && m_achievementUnlocker) {
        if (m_runAtStart)
            CheckLock();
        else
            StartCoroutine(CheckLockAfterWait());
    }
    if (m_stageIsActive && m_inactiveHolder) m_inactiveHolder->SetActive(false);
}

void Game_Stage::CheckLock()
{
    if (m_achievementUnlocker && m_achievementUnlocker->IsUnlocked()) m_stageIsActive = true;
}

engine::Routine Game_Stage::CheckLockAfterWait()
{
    co_await engine::WaitForSeconds{m_waitBeforeCheck};
    CheckLock();
    if (m_stageIsActive && m_inactiveHolder) m_inactiveHolder->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_Stage);
