// The power-up messages next to the score: who sent what, who was hit.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "state/DisplayAndAudioOptions.h"

namespace orvex {

namespace {

engine::Routine HideAfter(engine::Text* slot)
{
    co_await engine::WaitForSeconds{3.0f};
    slot->gameObject()->SetActive(false);
}

}  // namespace

void Game_ScoreManager::UpdatePowerupName(const std::string& text, bool receiving)
{
    const int show = DisplayAndAudioOptions::ShowPowerUpsSendingUserName();
    if (show == 0 || (show == 2 && receiving) || (show == 3 && !receiving)) return;
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_powerupNameSlots.size(); ++i)
        if (m_powerupNameSlots[i] && !m_powerupNameSlots[i]->gameObject()->activeSelf()) {
            index = i;
            break;
        }
    engine::Text* slot = m_powerupNameSlots[index];
    if (!slot) return;
    slot->gameObject()->SetActive(false);
    slot->SetText(text);
    slot->gameObject()->SetActive(true);
    // A new message in a shown slot gets its full 3 s.
    StopCoroutine(m_powerupNameHides[index]);
    m_powerupNameHides[index] = StartCoroutine(HideAfter(slot));
}

}  // namespace orvex
