/*
 * Turns a collider entering the zone into a note and stamps the zone's contact state on it. The
 * note is found through the manager's enabler cache by the object's instance id, so a collider
 * without a cached enabler is ignored.
 */
#include "notes/Game_BeatController.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/vr/PolicyList.h"
#include "notes/NoteEnabler.h"
#include "notes/PlayDriverView.h"

namespace orvex {

void Game_BeatController::Awake()
{
    if (hideOnRun) {
        if (auto* mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
    }
    policy = GetComponent<engine::PolicyList>();
}

Game_Note* Game_BeatController::GetNote(int instID) const
{
    if (!m_gameManager) return nullptr;
    NoteEnabler* enabler = m_gameManager->GetEnablerFromCache(instID);
    return enabler ? enabler->ParentNote() : nullptr;
}

void Game_BeatController::OnTriggerEnter(engine::Collider& other)
{
    // A true result from the policy check rejects the collider before any lookup.
    if (engine::PolicyList::Check(other.gameObject(), policy)) return;
    Game_Note* found = GetNote(other.gameObject()->GetInstanceID());
    if (!found) return;
    // Assigned only after a successful lookup, so a failed one keeps the previous note.
    note = found;
    note->SetCurrContactState(m_state);
    if (m_state == Game_Note::ContactState::Perfect) note->ShowPerfectChance();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Game_BeatController);
