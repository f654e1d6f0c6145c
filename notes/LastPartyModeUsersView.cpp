/*
 * Builds one button per stored party name and turns a press into a saved score. The names stay in
 * the settings record, reached through LastNames, so sorting and adding work on the stored list
 * itself. OnEnable makes the buttons from the template, and each one's callback leads to
 * OnButtonUse, which passes the name on through shared state.
 */
#include "notes/LastPartyModeUsersView.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/LastPartyModeUserItem.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderStatics.h"
#include "state/OrvexSettings.h"
#include "state/PartyModeModel.h"

namespace orvex {

namespace {
// Null without an info provider or its settings. A list that does not exist yet is created empty,
// so callers can write to the result.
std::vector<std::string>* LastNames()
{
    InfoProviderRecords* info = InfoProviderRecords::Current();
    if (!info || !info->orvexSettings) return nullptr;
    auto& names = info->orvexSettings->LastPartyModeUsers;
    if (!names) names.emplace();
    return &*names;
}
}  // namespace

void LastPartyModeUsersView::OnEnable()
{
    if (isInstantiated) return;
    std::vector<std::string>* names = LastNames();
    if (!names) return;
    // Set only once the names can be reached, so a show without settings leaves the build to the
    // next one.
    isInstantiated = true;
    PartyModeModel::SortNames(*names);
    if (!buttonTemplate) return;
    for (int i = 0; i < static_cast<int>(names->size()); ++i) {
        const std::string& name = (*names)[static_cast<std::size_t>(i)];
        LastPartyModeUserItem* button = engine::Object::Instantiate(buttonTemplate, transform());
        engine::GameObject* object = button->gameObject();
        object->SetActive(true);
        object->transform()->SetLocalScale(engine::Vector3::one);
        // With the default offsets, index 3 sits at (13.05, 0) and index 6, the second of the
        // lower row, at (4.35, -2.5).
        object->transform()->SetLocalPosition(i < yBreakAt ? engine::Vector3(xOffset * i, 0, 0)
                                                           : engine::Vector3(xOffset * (i - yBreakAt), yOffset, 0));
        if (auto* text = object->GetComponentInChildren<engine::Text>(true)) {
            text->setText(name);
            text->ForceMeshUpdate();
        }
        button->Init(name, [this](const std::string& username) { OnButtonUse(username); });
    }
}

void LastPartyModeUsersView::AddNameToUserList(const std::string& username)
{
    if (std::vector<std::string>* names = LastNames()) PartyModeModel::AddNameToUserList(*names, username);
}

void LastPartyModeUsersView::OnButtonUse(const std::string& username)
{
    if (!InfoProviderStatics::s_instance) return;
    // The save call takes no name, so the shared one is set before it.
    InfoProviderStatics::PartyModeUserName = username;
    if (sceneController) sceneController->SaveLocalScore();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::LastPartyModeUsersView);
