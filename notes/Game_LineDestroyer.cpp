/*
 * Passes trigger contacts of an orb on to the parent orb's rail consumer while the song plays.
 */
#include "notes/Game_LineDestroyer.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vr/PolicyList.h"
#include "notes/Game_ControllIndicator.h"
#include "notes/PlayDriverView.h"

namespace orvex {

void Game_LineDestroyer::Awake() { policy = GetComponent<engine::PolicyList>(); }

void Game_LineDestroyer::OnTriggerEnter(engine::Collider& other)
{
    // A true result from the policy check means the object is to be ignored. Without a running
    // driver or a parent orb the contact is dropped too.
    if (engine::PolicyList::Check(other.gameObject(), policy)) return;
    const PlayDriverView* driver = m_gameManager ? m_gameManager : PlayDriverView::Current();
    if (!driver || !driver->isPlaying || !parentOrb) return;
    parentOrb->LineConsumerFromDestroyer();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_LineDestroyer);
