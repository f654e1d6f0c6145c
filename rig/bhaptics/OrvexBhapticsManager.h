#pragma once

#include "engine/core/Behaviour.h"
#include "notes/NoteSuitHaptics.h"
#include "rig/bhaptics/BhapticsEffect.h"

namespace orvex::Bhaptics {

class BhapticsNoteHit;
class BhapticsNoteMiss;
class BhapticsSpecialClear;
class BhapticsWallHit;

// The haptic-suit effects of a stage, as gameplay calls them: each trigger
// hands over to its effect component and does nothing when that component
// is missing (the driver's stand-in manager has none). The callers test the
// BHapticsEnabled setting first. Its scene-wide instance is cleared by every
// scene change; notes and orbs reach it as NoteSuitHaptics.
class OrvexBhapticsManager : public engine::Behaviour, public NoteSuitHaptics {
public:
    static inline OrvexBhapticsManager* s_instance = nullptr;

    // Scene values.
    BhapticsNoteHit* noteHit = nullptr;
    BhapticsNoteMiss* noteMiss = nullptr;
    BhapticsWallHit* wallHit = nullptr;
    BhapticsSpecialClear* specialClear = nullptr;
    HapticClipPtr gameOver;

    void TriggerHitLeft() override;
    void TriggerHitRight() override;
    void TriggerHitBoth() override;
    void TriggerMiss(float nx, float ny) override;
    void TriggerWall(float wx, float wy, float hx, float hy);
    void TriggerSpecialClear();
    void TriggerGameOver();

protected:
    void Awake() override;
    void OnDestroy() override
    {
        if (s_instance == this) s_instance = nullptr;
    }
};

}  // namespace orvex::Bhaptics
