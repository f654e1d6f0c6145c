#pragma once

#include "engine/core/Behaviour.h"
#include "state/AchievementGate.h"

#include <string>

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace orvex {

// One stage of the record-player room as a physical item: the stage scene it
// plays, its readable name and, for a custom stage, its bundle. A stage can
// be locked until an achievement is unlocked; the lock is looked at each
// time the item is enabled, at once or after a short wait.
class Game_Stage : public engine::Behaviour {
public:
    // --- scene values ---
    std::string m_scene;
    std::string m_stageName;
    bool m_stageIsActive = true;
    engine::GameObject* m_inactiveHolder = nullptr;  // shown while the stage is locked
    engine::Renderer* m_grayScaleRender = nullptr;
    engine::Renderer* m_BackgroundRenderer = nullptr;
    engine::Renderer* m_CoverRenderer = nullptr;
    bool m_runAtStart = true;
    const AchievementGate* m_achievementUnlocker = nullptr;  // the online layer's achievement item
    float m_waitBeforeCheck = 1.0f;
    bool IsRandom = false;
    bool IsCustomStage = false;
    std::string BundeAssetRoute;

    const std::string& Scene() const { return m_scene; }
    const std::string& StageName() const { return m_stageName; }
    bool StageIsActive() const { return m_stageIsActive; }
    engine::Renderer* BackgroundRenderer() const { return m_BackgroundRenderer; }
    engine::Renderer* CoverRenderer() const { return m_CoverRenderer; }

protected:
    void OnEnable() override;

private:
    void CheckLock();
    engine::Routine CheckLockAfterWait();
};

}  // namespace orvex
