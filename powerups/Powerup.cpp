/*
 * Steps a power-up through its states, with collecting, activating and deactivating each guarded
 * by the state before.
 */
#include "powerups/Powerup.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace orvex {

void Powerup::Init(PType value)
{
    type = value;
    // Set from any state, so a second Init makes the power-up collectable again.
    state = PState::Available;
}

void Powerup::Collect(engine::Transform* parent)
{
    if (state != PState::Available) return;
    state = PState::Collected;
    if (parent) transform()->SetParent(parent, true);
    Hide();
}

void Powerup::Activate()
{
    if (state != PState::Collected) return;
    state = PState::Activated;
    Hide();
}

void Powerup::Deactivate()
{
    if (state != PState::Activated) return;
    state = PState::Deactivated;
    Hide();
}

// Unlike the other steps it does not hide the visible part.
void Powerup::Discard() { state = PState::Discarded; }

void Powerup::Hide()
{
    if (m_Wrap) m_Wrap->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Powerup);
