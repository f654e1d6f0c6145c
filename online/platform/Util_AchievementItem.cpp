/*
 * Finds out whether one store achievement is unlocked and keeps the answer for the entry it gates.
 * AttempConnection either goes on to CheckUnlockedStatus or, while the platform is not ready, to
 * RetryConnection, whose coroutine waits and calls AttempConnection again. The manager's answer
 * comes back through OnAcchievementLookUp. The layout item reads the result once at its start.
 */
#include "online/platform/Util_AchievementItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "online/platform/Util_PlatformManager.h"

namespace orvex {

// Must run before Start, whose first attempt may already lead to a coroutine that awaits this.
void Util_AchievementItem::Awake() { CheckAttempWait = engine::WaitForSeconds{_attempEvery}; }

void Util_AchievementItem::AttempConnection()
{
    if (Util_PlatformManager::Achievements() &&
        Util_PlatformManager::CurrentState() != PlatformStatus::State::INITIALIZING) {
        CheckUnlockedStatus();
        return;
    }
    RetryConnection();
}

void Util_AchievementItem::RetryConnection()
{
    // Tested before the increment, so counts 0 to 5 pass: six retries of 0.5 seconds each follow
    // the first attempt, about three seconds, before the error is logged.
    if (_currentAttemp > _maxAttempts) {
        engine::Log::Error(
            "The platform could not be reached to check the achievements; please check your network connection");
        return;
    }
    ++_currentAttemp;
    StartCoroutine(CheckAttemp());
}

engine::Routine Util_AchievementItem::CheckAttemp()
{
    co_await CheckAttempWait;
    AttempConnection();
}

void Util_AchievementItem::CheckUnlockedStatus()
{
    Util_AchievementsManager* manager = Util_PlatformManager::Achievements();
    if (m_API_Name.empty() || !manager) return;
    if (!_isCached) {
        // The store answers on a later frame: an item gone by then drops it.
        manager->CheckForAchievementsUpdates(m_API_Name,
                                             [self = engine::Handle<Util_AchievementItem>(this)](bool unlocked) {
                                                 if (Util_AchievementItem* item = self.get())
                                                     item->OnAcchievementLookUp(unlocked);
                                             });
        return;
    }
    // Once an answer has arrived, later calls reread the manager's cache and do not ask the store
    // again.
    _isUnlocked = manager->IsUnlocked(m_API_Name);
    _isCached = true;
}

void Util_AchievementItem::OnAcchievementLookUp(bool unlockedStatus)
{
    _isUnlocked = unlockedStatus;
    _isCached = true;
}

void Util_AchievementLayoutItem::Start()
{
    if (!m_achievementItem || !m_inactiveWrap) return;
    // An item still waiting for its answer reads as locked, so the wrap is shown.
    m_inactiveWrap->SetActive(!m_achievementItem->IsUnlocked());
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_AchievementItem, "which songs and stages are locked behind a store achievement, "
                                                      "and that achievement's name, is scene data we do not have");
ENGINE_DORMANT_COMPONENT(orvex::Util_AchievementLayoutItem,
                         "which songs and stages are locked behind a store achievement, and that achievement's name, "
                         "is scene data we do not have");
