#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

#include <array>
#include <vector>

namespace orvex {

class PlayDriverView;
class Game_Note;

// The pooled hit and miss effects of a stage: ten of each kind, made once
// when the driver is enabled and reused without growing. The next effect of
// a kind is the first inactive one; with all ten in use a hit shows none.
// Kinds 0-3 (left, right, one-hand special, two-hand special) take the
// driver's colour of the kind on their particles (except "glow" and
// "SparksSmall"); the fail effect keeps its template's colours.
// Its scene-wide instance is cleared by every scene change, so a scene never
// sees the one of the scene before it; destroying the pool destroys its
// effects with it.
class Util_NoteHitEffectsStack : public engine::Behaviour {
public:
    static inline Util_NoteHitEffectsStack* s_instance = nullptr;
    static constexpr int MIN_STACK_VALUE = 10;
    static constexpr int MAX_STACK_VALUE = 10;

    // Templates per kind (scene values; one is picked at random per slot).
    std::vector<engine::GameObject*> m_channelEffectLeftController, m_channelEffectRightController,
        m_channelEffectOneHandSpecial, m_channelEffectBothHandSpecial, m_failEffect;
    PlayDriverView* m_gameManager = nullptr;

    // Handles: a scene change may destroy an effect before the pool.
    using Stack = std::array<engine::Handle<engine::GameObject>, MAX_STACK_VALUE>;
    Stack NormalEffectsLeft{}, NormalEffectsRight{}, Spc1Effects{}, Spc2Effects{}, FailEffects{};
    bool isInitilized = false;

    // Fills every empty slot; once filled, later calls leave the pool alone.
    static void FillStacks();
    // The effect for a hit (or a miss with isFailed), or null when all ten
    // of its kind are in use or the pool is not filled.
    static engine::GameObject* GetNextEffectOnTheQueue(bool OnSpecialMode, bool Type2, bool isFailed,
                                                       bool isLeftController);
    engine::Color GetColorByType(int kind) const;
    // The miss effect of a failed note, when the miss-particle setting is on
    // and not on an experience stage: at the world origin, or in spin and
    // spiral play at the headset for a rail and where it last played for any
    // other note. Null when none is shown. Then, unless the player failed
    // out or the menu is open, the scene's miss sound plays for the note.
    static engine::GameObject* InstantiateFailEffect(const Game_Note& note);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* GetNewEffectInstance(const std::vector<engine::GameObject*>& templates, int kind);
};

}  // namespace orvex
