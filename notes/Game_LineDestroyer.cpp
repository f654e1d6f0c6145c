#include "notes/Game_LineDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vr/PolicyList.h"
#include "notes/Game_ControllIndicator.h"
#include "play/GameControlManager.h"

namespace orvex {

void Game_LineDestroyer::Awake() { policy = GetComponent<engine::PolicyList>(); }

void Game_LineDestroyer::OnTriggerEnter(engine::Collider& other)
{
    if (engine::PolicyList::Check(other.gameObject(), policy)) return;
    const GameControlManager* driver = m_gameManager ? m_gameManager : GameControlManager::s_instance;
    if (!driver || !driver->isPlaying || !parentOrb) return;
    parentOrb->LineConsumerFromDestroyer();
}

}  // namespace orvex
