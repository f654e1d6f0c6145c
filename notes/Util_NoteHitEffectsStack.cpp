/*
 * Builds the effect pool and hands its objects out again and again. FillStacks instantiates a
 * tinted, inactive object for each empty slot, GetNextEffectOnTheQueue finds a free one, and
 * InstantiateFailEffect places and starts one for a missed note. Whether an object is active is
 * the only record of it being in use, so an effect returns to the pool when something switches it
 * off. The static methods work through s_instance, which Awake sets, and FillStacks does nothing
 * before that.
 */
#include "notes/Util_NoteHitEffectsStack.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vr/XR.h"
#include "notes/Game_Note.h"
#include "notes/MissSoundPlayer.h"
#include "notes/PlayDriverView.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/InfoProviderStatics.h"
#include "state/PlayInputs.h"

namespace orvex {

void Util_NoteHitEffectsStack::Awake()
{
    isInitilized = true;
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void Util_NoteHitEffectsStack::OnDestroy()
{
    // Only the current instance clears the pointer; an older pool destroyed late must not erase
    // its successor.
    if (s_instance == this) s_instance = nullptr;
    for (Stack* stack : {&NormalEffectsLeft, &NormalEffectsRight, &Spc1Effects, &Spc2Effects, &FailEffects})
        for (auto& effect : *stack) {
            if (engine::GameObject* object = effect.get()) engine::Object::Destroy(object);
            effect = nullptr;
        }
}

engine::Color Util_NoteHitEffectsStack::GetColorByType(int kind) const
{
    // The assigned driver wins; the current one is asked only when none was assigned, and white
    // stands in when there is neither.
    const PlayDriverView* d = m_gameManager ? m_gameManager : PlayDriverView::Current();
    if (!d) return engine::Color::white;
    switch (kind) {
    case 0: return d->m_defaultIndicatorColorLeft;
    case 1: return d->m_defaultIndicatorColorRight;
    case 2: return d->m_OneHandSpecialIndicatorColor;
    case 3: return d->m_TwoHandSpecialIndicatorColor;
    default: return engine::Color::white;
    }
}

engine::GameObject* Util_NoteHitEffectsStack::GetNewEffectInstance(const std::vector<engine::GameObject*>& templates,
                                                                   int kind)
{
    if (templates.empty()) return nullptr;
    // The pick is used directly as an index, so the upper bound has to be exclusive: three
    // templates give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
    engine::GameObject* source = templates[static_cast<std::size_t>(pick)];
    // A null template leaves the slot empty, and the next FillStacks call picks again for it.
    if (!source) return nullptr;
    engine::GameObject* effect =
        engine::GameObject::Instantiate(source, engine::Vector3::zero, engine::Quaternion::identity);
    // Kind 4, the fail effect, skips the tint. The search below passes true to take in inactive
    // children as well.
    if (kind <= 3) {
        const engine::Color colour = GetColorByType(kind);
        for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            const std::string& name = ps->gameObject()->name();
            if (name == "glow" || name == "SparksSmall") continue;
            ps->main.startColor = engine::MinMaxGradient(colour);
        }
    }
    // Inactive means free: left active, the new effect would never be handed out.
    effect->SetActive(false);
    return effect;
}

void Util_NoteHitEffectsStack::FillStacks()
{
    Util_NoteHitEffectsStack* pool = s_instance;
    if (!pool || !pool->isInitilized) return;
    auto fill = [pool](engine::Handle<engine::GameObject>& slot, const std::vector<engine::GameObject*>& templates,
                       int kind) {
        if (!slot) slot = pool->GetNewEffectInstance(templates, kind);
    };
    for (int i = 0; i < MAX_STACK_VALUE; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        fill(pool->NormalEffectsLeft[slot], pool->m_channelEffectLeftController, 0);
        fill(pool->NormalEffectsRight[slot], pool->m_channelEffectRightController, 1);
        fill(pool->Spc1Effects[slot], pool->m_channelEffectOneHandSpecial, 2);
        fill(pool->Spc2Effects[slot], pool->m_channelEffectBothHandSpecial, 3);
        // Kind 4 lies outside the tinted range 0-3 of GetNewEffectInstance.
        fill(pool->FailEffects[slot], pool->m_failEffect, 4);
    }
}

engine::GameObject* Util_NoteHitEffectsStack::GetNextEffectOnTheQueue(bool OnSpecialMode, bool Type2, bool isFailed,
                                                                      bool isLeftController)
{
    Util_NoteHitEffectsStack* pool = s_instance;
    if (!pool) return nullptr;
    // isFailed outranks the other flags, and Type2 counts only in special mode. A miss passes
    // (false, false, true, false) and gets FailEffects; (true, true, false, true) gets
    // Spc2Effects, whatever the hand.
    const Stack& stack = isFailed           ? pool->FailEffects
                         : OnSpecialMode    ? (Type2 ? pool->Spc2Effects : pool->Spc1Effects)
                         : isLeftController ? pool->NormalEffectsLeft
                                            : pool->NormalEffectsRight;
    // The effect is returned still inactive. The caller has to activate it before asking again, or
    // the same object comes back.
    for (const auto& handle : stack)
        if (engine::GameObject* effect = handle.get(); effect && !effect->activeSelf()) return effect;
    return nullptr;
}

engine::GameObject* Util_NoteHitEffectsStack::InstantiateFailEffect(const Game_Note& note)
{
    const PlayDriverView* d = note.driver();
    // This leaves before the sound below, so an experience stage gets neither effect nor miss
    // sound.
    if (d && d->IsExperienceStage()) return nullptr;
    engine::GameObject* effect = nullptr;
    if (InfoProviderStatics::s_instance && DisplayAndAudioOptions::MissNoteParticle() > 0)
        effect = GetNextEffectOnTheQueue(false, false, true, false);
    if (effect) {
        // Without a driver both flags are false and the effect goes to the world origin.
        const bool spin = d && d->hasStateObject() && d->inputs().RotationModeEnabled != 0;
        const bool spiral = d && d->spiralMode;
        engine::Transform* t = effect->transform();
        if (!spin && !spiral) {
            t->SetPosition(engine::Vector3::zero);
            t->SetRotation(engine::Quaternion::identity);
        } else if (note.IsRail()) {
            if (engine::Transform* head = engine::XR::headsetTransform()) {
                t->SetPosition(head->position());
                t->SetRotation(head->rotation());
            }
        }
        // Activated after it is placed; from here on the pool counts it as in use.
        effect->SetActive(true);
    }
    // The miss sound plays without an effect too (none free, or effects off).
    const bool quiet = d && (d->isOnGameOver || d->IsPaused());
    if (!quiet)
        if (MissSoundPlayer* sounds = MissSoundPlayer::Current())
            sounds->PlayMissSound(static_cast<int>(note.NoteRef.Type));
    return effect;
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_NoteHitEffectsStack);
