#include "online/AchievementsController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

void AchievementsController::Awake()
{
    if (s_instance && s_instance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
    CurrentAchievements.clear();
    LastUnlockedAchievemetns.clear();
}

void AchievementsController::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void AchievementsController::UnlockAchievement(int /*achievementId*/)
{
    // Unlocking is the store's own: an initialised controller would only look
    // the id up in its list, and nothing acts on the answer.
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::AchievementsController,
                         "nothing in the game uses an instance: its unlock and list calls are empty and static");
