#pragma once

#include "engine/core/Behaviour.h"
#include "state/AchievementsList.h"

#include <vector>

namespace orvex {

// The achievements service the results scene reports to. It unlocks nothing:
// while initialised it only checks whether an asked id is in its list, and
// nothing initialises it, so the store's achievements stay the store's own.
// One per process, kept across scene loads; a second one removes itself.
class AchievementsController : public engine::Behaviour, public AchievementsList {
public:
    static inline AchievementsController* s_instance = nullptr;

    std::vector<int> CurrentAchievements;
    std::vector<int> LastUnlockedAchievemetns;
    bool IsInitialized = false;

    static void Init() {}
    static void UnlockAchievement(int achievementId);
    static void DisplayAchivementsList() {}
    // The list key (ui) opens the list through here.
    void OpenAchievementsList() override { DisplayAchivementsList(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace orvex
