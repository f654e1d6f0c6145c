#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace orvex {

// The particle set an orb carries: contact, rail and special-note bursts,
// and the rail-consume particles that run while the orb follows a rail.
//
// The consume particles come in two variants, a lighter one for the
// first-generation standalone headset and one for the rest; the set keeps the
// one that fits the headset and switches the other off. In spin play the
// systems listed in m_ConsumeSimulationSpaceChange simulate in the space of
// `rotationPivot`, which the orb turns to the rail it follows.
class Game_IndicatorEffects : public engine::Behaviour {
public:
    using Systems = std::vector<engine::Handle<engine::ParticleSystem>>;

    // --- scene values ---
    Systems m_contact, m_segmentContact, m_simpleSuccess, m_100percent, m_special1, m_special2;
    engine::Handle<engine::ParticleSystem> m_lineConsumedQ1, m_lineConsumedQ2;
    engine::Handle<engine::GameObject> m_bonus;
    Systems m_ConsumeSimulationSpaceChange;
    engine::Handle<engine::Transform> rotationPivot;

    // The consume particles in use (chosen when the set is created).
    engine::Handle<engine::ParticleSystem> m_lineConsumed;
    // The space the listed systems simulate in, once spin play set it.
    engine::Handle<engine::Transform> customSimulationSpace;

    engine::GameObject* BonusEffect() const { return m_bonus.get(); }

    // Off at hit-effect level 0; otherwise shown, and started looping when not playing.
    void PlayConsumeNote();
    // Loop off, hidden: the particles out already fade where they are.
    void StopConsumeNote();
    // Loop off, stopped and hidden at once.
    void StopConsumeNoteQuick();
    void SetConsumeSimulationSpace(engine::Transform* targetSpace);

    // Each plays one randomly chosen system of its list.
    void SingleNoteEffects();
    void LongNoteContact();
    void LongNoteEffects(bool complete);
    void Special1NoteEffects();
    void Special2NoteEffects();

protected:
    void Awake() override;

private:
    static void PlayOneOf(const Systems& systems);
};

}  // namespace orvex
