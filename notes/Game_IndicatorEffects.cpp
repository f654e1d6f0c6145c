/*
 * Picks, starts and hides the particle systems of an orb. Awake settles which consume system is in
 * use, and the consume methods then work on that one handle alone. They share its loop flag:
 * stopping clears it, and the next start sets it again. The contact, rail and special bursts keep
 * no state, as each hands its list to PlayOneOf.
 */
#include "notes/Game_IndicatorEffects.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vr/XR.h"
#include "notes/FlyingScoreBox.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

namespace orvex {

void Game_IndicatorEffects::Awake()
{
    const bool firstQuest = engine::XR::headsetType() == engine::HeadsetType::Quest;
    m_lineConsumed = firstQuest ? m_lineConsumedQ1 : m_lineConsumedQ2;
    // A scene may put the same system in both handles; it is then the one in use and must not be
    // switched off.
    if (engine::ParticleSystem* other = (firstQuest ? m_lineConsumedQ2 : m_lineConsumedQ1).get();
        other && other != m_lineConsumed.get())
        other->gameObject()->SetActive(false);
    const bool spinPlay = InfoProviderStatics::s_instance &&
                          ModifierSelection::RotationModeEnabled() != ModifierSelection::RotationMode::NONE;
    if (spinPlay) SetConsumeSimulationSpace(rotationPivot.get());
}

void Game_IndicatorEffects::SetConsumeSimulationSpace(engine::Transform* targetSpace)
{
    customSimulationSpace = engine::Handle<engine::Transform>(targetSpace);
    // Switches the mode only; the space itself is kept in customSimulationSpace. Empty handles in
    // the list are skipped.
    for (const auto& handle : m_ConsumeSimulationSpaceChange)
        if (engine::ParticleSystem* ps = handle.get())
            ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::Custom;
}

void Game_IndicatorEffects::PlayConsumeNote()
{
    engine::ParticleSystem* consume = m_lineConsumed.get();
    if (!consume) return;
    if (FlyingScoreBox::HitEffectLevel() == 0) {
        consume->gameObject()->SetActive(false);
        return;
    }
    consume->gameObject()->SetActive(true);
    // Both stop methods clear the loop flag, so a fresh start has to set it again, and leftover
    // particles are cleared first. A call while the system plays leaves its particles alone.
    if (!consume->isPlaying()) {
        consume->main.loop = true;
        consume->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    consume->Play();
}

void Game_IndicatorEffects::StopConsumeNote()
{
    engine::ParticleSystem* consume = m_lineConsumed.get();
    if (!consume) return;
    consume->main.loop = false;
    consume->gameObject()->SetActive(false);
}

void Game_IndicatorEffects::StopConsumeNoteQuick()
{
    engine::ParticleSystem* consume = m_lineConsumed.get();
    if (!consume) return;
    consume->main.loop = false;
    consume->Stop();
    consume->gameObject()->SetActive(false);
}

void Game_IndicatorEffects::PlayOneOf(const Systems& systems)
{
    if (systems.empty()) return;
    // The size is passed as the bound, so a list of three relies on an index of 0, 1 or 2.
    engine::ParticleSystem* ps =
        systems[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(systems.size())))].get();
    if (!ps) return;
    if (!ps->isPlaying()) ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
}

void Game_IndicatorEffects::SingleNoteEffects() { PlayOneOf(m_contact); }
void Game_IndicatorEffects::LongNoteContact() { PlayOneOf(m_segmentContact); }

void Game_IndicatorEffects::LongNoteEffects(bool complete)
{
    // The rail is over either way, so the consume particles go off after the burst has been
    // picked.
    PlayOneOf(complete ? m_100percent : m_simpleSuccess);
    StopConsumeNote();
}

void Game_IndicatorEffects::Special1NoteEffects() { PlayOneOf(m_special1); }
void Game_IndicatorEffects::Special2NoteEffects() { PlayOneOf(m_special2); }

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_IndicatorEffects);
