/*
 * Shows a titled message and hides it by timer, with ForceDisable as the common way back to the
 * resting state.
 */
#include "ui/widgets/Util_SystemMessages.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/util/Unicode.h"

namespace orvex {

void Util_SystemMessages::ShowMessage(const std::string& title, const std::string& message)
{
    if (m_mainWrapper) m_mainWrapper->SetActive(true);
    if (m_title) {
        m_title->setText(engine::unicode::toUpper(title));
        // Ends the blink of an earlier message before starting one that loops without end.
        engine::Tweens::Kill(m_title);
        engine::Tweens::Fade(*m_title, 0.0f, 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (m_message) m_message->setText(engine::unicode::toUpper(message));
    // Each message starts its own timer: with messages at 0 and 3 seconds and a delay of 5, both
    // are gone at 5.
    Invoke([this] { ForceDisable(); }, m_hideDelay);
}

void Util_SystemMessages::ForceDisable()
{
    if (!m_mainWrapper || !m_mainWrapper->activeSelf()) return;
    if (m_title) {
        m_title->setText("");
        engine::Tweens::Kill(m_title);
        engine::Color c = m_title->color();
        // The blink can stop at any opacity, so the next one needs full alpha restored to start
        // from.
        c.a = 1.0f;
        m_title->setColor(c);
    }
    if (m_message) m_message->setText("");
    m_mainWrapper->SetActive(false);
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(orvex::Util_SystemMessages, "nothing in the game shows a system message");
