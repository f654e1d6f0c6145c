/*
 * Repeats a button's click while it is held. Start puts a press relay on the button's object to
 * pass pointer down and up to this helper, and Update invokes the click whenever the hold timer's
 * Tick returns true.
 */
#include "editor/kit/ButtonDownHelper.h"

#include "editor/kit/PointerPressRelay.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace orvex {

void ButtonDownHelper::Start()
{
    // An assigned target wins over a button on this object; with neither, no relay is added and
    // Update does nothing.
    m_button = m_TargetButton ? m_TargetButton : GetComponent<engine::Button>();
    m_hold.delta = buttonDownHoldDelta;
    m_hold.nextHold = buttonDownHoldDelta;
    if (!m_button) return;
    auto* relay = m_button->gameObject()->AddComponent<PointerPressRelay>();
    relay->onDown = [this](engine::PointerEventData&) { OnButtonDown(); };
    relay->onUp = [this](engine::PointerEventData&) { OnButtonUp(); };
}

void ButtonDownHelper::Update()
{
    if (!m_button) return;
    if (m_hold.Tick(engine::Time::deltaTime())) m_button->onClick.Invoke();
}

}  // namespace orvex

ENGINE_DORMANT_COMPONENT(
    orvex::ButtonDownHelper,
    "which editor buttons repeat their click while held is left to editor scene data we do not have");
ENGINE_COMPONENT(orvex::PointerPressRelay);

ENGINE_MEMBER_HOOK(orvex::PointerPressRelay, onDown);
ENGINE_MEMBER_HOOK(orvex::PointerPressRelay, onUp);
