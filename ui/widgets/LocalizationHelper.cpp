#include "ui/widgets/LocalizationHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

void LocalizationHelper::Awake()
{
    // A label without a target named in the scene localises its own text.
    if (!m_UnityUIText && !m_TextMeshUI && !m_TextMeshField) m_TextMeshUI = gameObject()->GetComponent<engine::Text>();
}

void LocalizationHelper::Check()
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || !info->orvexSettings) return;
    if (Game_InfoProvider::CurrentLangString() == CurrentLanguage) return;
    RefreshTextString();
}

void LocalizationHelper::RefreshTextString()
{
    if (StringID.empty()) return;
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info || !info->orvexSettings) return;
    CurrentLanguage = Game_InfoProvider::CurrentLangString();
    const std::string text = Game_InfoProvider::GetString(StringID);
    if (text.empty()) return;
    for (engine::Text* label : {m_UnityUIText, m_TextMeshUI, m_TextMeshField})
        if (label) label->setText(text);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LocalizationHelper);
