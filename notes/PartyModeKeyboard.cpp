/*
 * Shows and hides the party name keyboard through static calls that act on the holder that woke
 * last. Awake must have run first; before that both calls return without effect. The keyboard
 * itself is looked up in the scene at each call.
 */
#include "notes/PartyModeKeyboard.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "state/TextKeyboard.h"

namespace orvex {

void PartyModeKeyboard::Awake()
{
    if (wrap) wrap->SetActive(false);
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void PartyModeKeyboard::OnDestroy()
{
    // If another holder has woken since, its registration is kept.
    if (s_instance == this) s_instance = nullptr;
}

void PartyModeKeyboard::ShowKeyboard(std::function<void(const std::string&)> Callback)
{
    PartyModeKeyboard* self = s_instance;
    if (!self) return;
    if (self->wrap) self->wrap->SetActive(true);
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>())
        keyboard->OpenOwnField(self->keyboardAnchor, std::move(Callback), "", false);
}

void PartyModeKeyboard::HideKeyBoard()
{
    PartyModeKeyboard* self = s_instance;
    if (!self) return;
    if (TextKeyboard* keyboard = engine::SceneSingletons::Find<TextKeyboard>()) keyboard->Close();
    if (self->wrap) self->wrap->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::PartyModeKeyboard);
