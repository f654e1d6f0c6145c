#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "state/AchievementGate.h"

#include <cstdint>
#include <string>

namespace orvex {

// Placed with a stage or track entry: asks the achievements manager for one
// achievement, retrying while the platform is not ready. The retry count is
// never reset, so once it has given up every later attempt fails at once and
// the entry stays locked.
class Util_AchievementItem : public engine::Behaviour, public AchievementGate {
public:
    std::string m_API_Name;
    std::int32_t m_minPoints = 0;

    const std::string& API_Name() const { return m_API_Name; }
    std::int32_t MinPoints() const { return m_minPoints; }
    bool IsCached() const { return _isCached; }
    bool IsUnlocked() const override { return _isUnlocked; }
    std::int32_t CurrentAttempt() const { return _currentAttemp; }

    void AttempConnection();
    void RetryConnection();
    void CheckUnlockedStatus();
    void OnAcchievementLookUp(bool unlockedStatus);

protected:
    void Awake() override;
    // The scene binds the first attempt to the item's start.
    void Start() override { AttempConnection(); }

private:
    engine::Routine CheckAttemp();

    bool _isCached = false;
    std::int32_t _maxAttempts = 5;
    std::int32_t _currentAttemp = 0;
    float _attempEvery = 0.5f;
    bool _isUnlocked = false;
    engine::WaitForSeconds CheckAttempWait;
};

// Greys a locked entry out, once, when it starts; a later answer does not
// change the look.
class Util_AchievementLayoutItem : public engine::Behaviour {
public:
    Util_AchievementItem* m_achievementItem = nullptr;
    engine::GameObject* m_inactiveWrap = nullptr;

protected:
    void Start() override;
};

}  // namespace orvex
