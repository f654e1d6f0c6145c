/*
 * Lets the player choose between a song's own stage and the currently selected one. Enabling looks
 * the song's stage up by the selected track's tag; if there is none it carries on as normal play,
 * otherwise it fills both previews and opens the matching sub-panel. Either choice first records
 * the forced-stage flag and the spin and spiral flags, then opens the room menu when connected or
 * hands over to the song menu. Disabling closes the sub-panels.
 */
#include "selection/lists/ExperiencePlayPanel.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/StageCatalogue.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

namespace orvex::Utils {

namespace {

// The player meets the room in the room panel: the host starts from there.
bool ConnectedOrInRoom()
{
    const engine::RoomService& service = engine::RoomService::Instance();
    // Being connected is enough, even before a room is joined.
    return service.isConnected() || service.inRoom();
}

void SetFlags(bool spin, bool spiral)
{
    if (InfoProviderSession* info = InfoProviderSession::Current()) {
        info->WasASpinExperience = spin;
        info->WasASpiralExperience = spiral;
    }
}

}  // namespace

void ExperiencePlayPanel::OnEnable()
{
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    const StageCatalogue* stages = engine::SceneSingletons::Find<StageCatalogue>();
    // Without a menu or a selected track the tag is empty.
    const std::string tag =
        menu && menu->selectedGameTrack ? menu->selectedGameTrack->ExperienceTagTarget : std::string();
    const StageModel experience = stages ? stages->GetExperienceStageModelBySongTag(tag) : StageModel{};
    if (experience.name.empty()) {
        // No stage of the song's own: the play goes on as on the normal key.
        OnPlayNormalClicked();
        // With a room connection OnPlayNormalClicked returns while this panel is still active, so
        // it is hidden here for both paths.
        gameObject()->SetActive(false);
        return;
    }
    // The instance is tested first, so the modifier selection is not read without it and the mode
    // counts as off.
    const bool spin = InfoProviderStatics::s_instance && ModifierSelection::RotationModeEnabled() != RotationMode::NONE;
    const bool spiral = InfoProviderStatics::s_instance && ModifierSelection::SpiralModeEnabled();
    StageModel chosen;
    if (stages) {
        const auto& list = stages->ActiveStageList(spin, spiral);
        const int i = stages->ActiveStageIndex(spin, spiral);
        // An index outside the list, such as -1 or 3 of 3, leaves the default StageModel, so its
        // name and cover come from an empty entry.
        if (i >= 0 && i < static_cast<int>(list.size())) chosen = list[static_cast<std::size_t>(i)];
    }
    const std::shared_ptr<engine::Sprite> custom = stages ? stages->CustomStageImage() : nullptr;
    const auto cover = [&custom](const StageModel& stage) {
        // The custom picture replaces the icon only for a custom stage, and only when there is
        // one.
        return stage.isCustomStage && custom ? custom : stage.iconImage;
    };
    if (preview_ExperienceStageName) preview_ExperienceStageName->setText(experience.name);
    if (preview_NormalStageName) preview_NormalStageName->setText(chosen.name);
    preview_ExperienceStageCover = cover(experience);
    preview_NormalStageCover = cover(chosen);
    if (engine::GameObject* panel = GetExperienceTargetPanel(tag)) panel->SetActive(true);
}

void ExperiencePlayPanel::OnDisable() { HideSubPanels(); }

void ExperiencePlayPanel::HideSubPanels()
{
    // Every sub-panel is closed, so enabling for another song starts with none left over from the
    // last.
    for (const ExperiencePanelItem& item : ExperiencePanels)
        if (item.PanelTarget) item.PanelTarget->SetActive(false);
    if (DefaultPanelObject) DefaultPanelObject->SetActive(false);
}

engine::GameObject* ExperiencePlayPanel::GetExperienceTargetPanel(const std::string& target) const
{
    if (!target.empty())
        for (const ExperiencePanelItem& item : ExperiencePanels)
            if (item.ID == target) return item.PanelTarget ? item.PanelTarget : DefaultPanelObject;
    return DefaultPanelObject;
}

void ExperiencePlayPanel::OnPlayNormalClicked()
{
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    // Set before either path below, so a choice of the song's stage from an earlier press does not
    // carry over.
    if (menu) menu->forceStageExperienceOnPlay = false;
    SetFlags(false, false);
    if (ConnectedOrInRoom()) {
        if (menu) menu->OpenMultiplayerRoomMenu();
        return;
    }
    gameObject()->SetActive(false);
    if (menu) menu->CheckForSpiralPanel();
}

void ExperiencePlayPanel::OnPlayExperienceClicked()
{
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    if (menu) menu->forceStageExperienceOnPlay = true;
    // Unlike normal play, which clears both flags, this stores the rotation and spiral modes as
    // they stand at the press, before the room menu or the song is opened.
    SetFlags(InfoProviderStatics::s_instance && ModifierSelection::RotationModeEnabled() != RotationMode::NONE,
             InfoProviderStatics::s_instance && ModifierSelection::SpiralModeEnabled());
    if (ConnectedOrInRoom()) {
        if (menu) menu->OpenMultiplayerRoomMenu();
        return;
    }
    if (menu) menu->PlaySelectedSong(false);
}

}  // namespace orvex::Utils

ENGINE_COMPONENT(orvex::Utils::ExperiencePlayPanel);
