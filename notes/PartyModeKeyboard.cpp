#include "notes/PartyModeKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"

namespace orvex {

void PartyModeKeyboard::Awake()
{
    if (wrap) wrap->SetActive(false);
    s_instance = this;
    engine::SceneSingletons::Register(&s_instance);
}

void PartyModeKeyboard::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

void PartyModeKeyboard::ShowKeyboard(std::function<void(const std::string&)> callback)
{
    if (!s_instance) return;
    if (s_instance->wrap) s_instance->wrap->SetActive(true);
    s_instance->m_open = true;
    s_instance->m_callback = std::move(callback);
}

void PartyModeKeyboard::HideKeyBoard()
{
    if (!s_instance) return;
    s_instance->m_open = false;
    if (s_instance->wrap) s_instance->wrap->SetActive(false);
}

void PartyModeKeyboard::Submit(const std::string& text)
{
    if (!s_instance || !s_instance->m_open) return;
    auto callback = s_instance->m_callback;
    if (callback) callback(text);
}

}  // namespace orvex
