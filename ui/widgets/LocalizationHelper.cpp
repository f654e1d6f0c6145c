/*
 * Compares the language of the last refresh with the current one, on enabling and in each late
 * update, and looks the text up again only when they differ.
 */
#include "ui/widgets/LocalizationHelper.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"

namespace orvex {

void LocalizationHelper::Awake()
{
    // A label without a target named in the scene localises its own text.
    if (!m_UnityUIText && !m_TextMeshUI && !m_TextMeshField) m_TextMeshUI = gameObject()->GetComponent<engine::Text>();
}

void LocalizationHelper::Check()
{
    InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return;
    if (InfoProviderSettings::CurrentLangString() == CurrentLanguage) return;
    RefreshTextString();
}

void LocalizationHelper::RefreshTextString()
{
    // Returns before the language is recorded, so an id set later is picked up by the next check.
    if (StringID.empty()) return;
    InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return;
    // Recorded before the lookup, so a text missing in this language is looked up once and not
    // every frame.
    CurrentLanguage = InfoProviderSettings::CurrentLangString();
    const std::string text = LocalisedText::GetString(StringID);
    if (text.empty()) return;
    for (engine::Text* label : {m_UnityUIText, m_TextMeshUI, m_TextMeshField})
        if (label) label->setText(text);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LocalizationHelper);
