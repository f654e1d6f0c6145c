// The stage choice of the menu: the stage panel's steps through the active
// stage list, its count and name, the visible stage object of the room, and
// the stage preview beside the song list, which puts right a saved choice
// that no longer fits.

#include "selection/menu/SongSelectionStages.h"
#include "selection/menu/SongSelectionManager.h"
#include "selection/menu/SongSelectionRooms.h"

#include "charts/StageCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSingletons.h"
#include "engine/render/Renderer.h"
#include "engine/services/RoomService.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "selection/lists/CoverCells.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderRecords.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "state/ModifierSelection.h"

#include <algorithm>

namespace orvex {

namespace {

// Panels may be null here; a null one is skipped, so the callers need no check of their own.
void SetActive(engine::GameObject* object, bool active)
{
    if (object) object->SetActive(active);
}

void SetText(engine::Text* label, const std::string& text)
{
    if (label) label->setText(text);
}

// Looked up anew at each call and null while the scene holds no catalogue; callers test the result
// before using it.
StageCatalogue* Catalogue() { return engine::SceneSingletons::Find<StageCatalogue>(); }

// Asked before the saved indices are read or written, since those live in the settings.
bool HasSettings() { return InfoProviderRecords::Current() && InfoProviderRecords::Current()->orvexSettings; }

// Mode 2 is the spiral list, 1 the spin list, and any other value falls to the normal list.
// SetSavedIndex sorts modes the same way, so the two must change together.
int SavedIndex(int mode)
{
    return mode == 2   ? InfoProviderSettings::CurrentSpiralStage()
           : mode == 1 ? InfoProviderSettings::CurrentSpinStage()
                       : InfoProviderSettings::CurrentStage();
}

void SetSavedIndex(int mode, int value)
{
    if (mode == 2)
        InfoProviderSettings::SetCurrentSpiralStage(value);
    else if (mode == 1)
        InfoProviderSettings::SetCurrentSpinStage(value);
    else
        InfoProviderSettings::SetCurrentStage(value);
}

// An index outside the object list changes nothing, so callers may pass -1 or the index of a stage
// that has no object in the room.
void ShowObject(StageCatalogue& stages, int mode, int index, bool shown)
{
    auto& objects = stages.StageObjects(mode);
    if (index >= 0 && index < static_cast<int>(objects.size()))
        SetActive(objects[static_cast<std::size_t>(index)], shown);
}

}  // namespace

// Spiral is tested first, so it wins if rotation is on as well. Without the statics instance the
// answer is the normal list, 0.
int SongSelectionStages::ActiveStageMode()
{
    if (!InfoProviderStatics::s_instance) return 0;
    if (ModifierSelection::SpiralModeEnabled()) return 2;
    return ModifierSelection::RotationModeEnabled() != RotationMode::NONE ? 1 : 0;
}

void SongSelectionStages::OpenStageSelectionMenu()
{
    // The old panel is noted before the current one is overwritten; in the other order both fields
    // would hold the stage panel.
    g.previousSelectedPanel = g.currentSelectedPanel;
    g.currentSelectedPanel = HomePanelType::StageSelection;
    SetActive(g.stageSelectionPanel, true);
    g.TogglePanelsOff();
    UpdateStageCountAndSelectedName();
    if (HasSettings())
        SetText(g.stageMenuStaticBGLabel, LocalisedText::GetString(g.StaticBackground() ? "valueOFF" : "valueON"));
    SongSelectionRooms::LeaveReadyState();
}

// Rebuilds the count, name and random label from the catalogue's current index. The last entry of
// a list is taken as the random choice: it blanks the count and is left out of the total, so index
// 2 of a six-entry spin list reads 3/5.
void SongSelectionStages::UpdateStageCountAndSelectedName()
{
    // Refilled in the normal mode alone; in the other modes, and on the random entry, it stays
    // empty.
    g.StageModelsCounter.clear();
    StageCatalogue* stages = Catalogue();
    if (!stages) return;
    const int mode = SongSelectionManager::ActiveStageMode();
    const std::vector<StageModel>& list = stages->StageList(mode);
    const int n = static_cast<int>(list.size());
    const int current = stages->CurrentStageIndex(mode);
    const bool valid = current >= 0 && current < n;
    const bool random = valid && current == n - 1;
    if (!valid || random) {
        SetText(g.stagesCountField, "");
    } else if (mode != 0) {
        SetText(g.stagesCountField, engine::text::format("{0}/{1}", current + 1, n - 1));
    } else {
        // The normal list counts without its experience stages, which the steps never reach.
        int position = -1;
        // Position counts the stages kept so far. With normal, experience, normal, normal, random
        // and current 2, position becomes 1, four entries are kept, and the label reads 2/3.
        for (int i = 0; i < n; ++i) {
            if (list[static_cast<std::size_t>(i)].IsExperience()) continue;
            if (i == current) position = static_cast<int>(g.StageModelsCounter.size());
            g.StageModelsCounter.push_back(list[static_cast<std::size_t>(i)]);
        }
        SetText(g.stagesCountField,
                engine::text::format("{0}/{1}", position + 1, static_cast<int>(g.StageModelsCounter.size()) - 1));
    }
    // Stays empty for an index outside the list, which clears the label instead of leaving the
    // previous stage's name on it.
    std::string name;
    if (valid) {
        const StageModel& stage = list[static_cast<std::size_t>(current)];
        name = stage.author.empty() ? stage.name : stage.name + " by " + stage.author;
    }
    SetText(g.selectedStageName, name);
    SetText(g.stageMenuRandomLabel, LocalisedText::GetString(random ? "valueON" : "valueOFF"));
}

// Hides before it shows, so when both indices are the same, as in a list of one stage, the object
// ends up visible.
void SongSelectionStages::UpdateVisibleStageObject(int prevItem, int newItem)
{
    if (StageCatalogue* stages = Catalogue()) {
        const int mode = SongSelectionManager::ActiveStageMode();
        ShowObject(*stages, mode, prevItem, false);
        ShowObject(*stages, mode, newItem, true);
    }
    UpdateStageCountAndSelectedName();
}

namespace {

// Steps over experience stages; a list of nothing else ends after one pass,
// back where it began.
void Step(SongSelectionManager& menu, int direction)
{
    StageCatalogue* stages = Catalogue();
    if (!stages) return;
    const int mode = SongSelectionManager::ActiveStageMode();
    const std::vector<StageModel>& list = stages->StageList(mode);
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    // A reference into the catalogue: each assignment below moves the real choice at once. The
    // settings are not written here.
    int& current = stages->CurrentStageIndex(mode);
    const int start = current;
    int prev = current;
    for (int pass = 0; pass < n; ++pass) {
        // The second modulo keeps a backward step in range: from 0 in a list of five, -1 % 5 is
        // -1, plus 5 is 4. A start of -1 stepping forward lands on 0.
        current = ((current + direction) % n + n) % n;
        if (!list[static_cast<std::size_t>(current)].IsExperience()) {
            menu.UpdateVisibleStageObject(prev, current);
            return;
        }
        // The first pass over an experience stage hides the object being left; prev then moves
        // along, so the final update would no longer reach it.
        ShowObject(*stages, mode, prev, false);
        prev = current;
    }
    // Reached only when no entry can be shown. A start outside the list, such as -1, becomes 0.
    current = start >= 0 && start < n ? start : 0;
    menu.UpdateVisibleStageObject(prev, current);
}

}  // namespace

void SongSelectionStages::ShowNextStage() { Step(*(&g), 1); }
void SongSelectionStages::ShowPrevStage() { Step(*(&g), -1); }

// Works in a fixed order: repair the saved indices, show objects for modes without a choice yet,
// copy saved to current, drop an experience stage, then fill the preview from what remains.
void SongSelectionStages::UpdateSelectedStagePreview()
{
    StageCatalogue* stages = Catalogue();
    if (!stages) {
        ErrorLogWriter::WriteToLogFile(SongSelectionManager::NO_STAGES);
        return;
    }
    if (!HasSettings()) return;
    for (int mode = 0; mode < 3; ++mode) {
        const int n = static_cast<int>(stages->StageList(mode).size());
        // A custom stage removed since it was chosen: back to the first.
        const int saved = SavedIndex(mode);
        // An empty list also gets 0, which still fits no entry; the range checks further down
        // catch that case.
        if (saved < 0 || saved >= n) SetSavedIndex(mode, 0);
        // A negative current index means this mode has no choice yet, so its saved object is
        // switched on. This must come before the copy below, which overwrites that sign.
        if (stages->CurrentStageIndex(mode) < 0) ShowObject(*stages, mode, SavedIndex(mode), true);
    }
    // The settings win here: a step made in the catalogue but not yet saved is dropped.
    for (int mode = 0; mode < 3; ++mode) stages->CurrentStageIndex(mode) = SavedIndex(mode);

    const int mode = SongSelectionManager::ActiveStageMode();
    const std::vector<StageModel>& list = stages->StageList(mode);
    const int current = stages->CurrentStageIndex(mode);
    if (current >= 0 && current < static_cast<int>(list.size()) &&
        list[static_cast<std::size_t>(current)].IsExperience()) {
        // An experience stage is played only through its song's panel.
        for (int m = 0; m < 3; ++m) {
            // All three modes go back to their first stage, not just the active one, in the
            // settings and the catalogue alike, so the next refresh does not bring the old choice
            // back.
            SetSavedIndex(m, 0);
            stages->CurrentStageIndex(m) = 0;
        }
        stages->TurnStagesListOff();
        for (int m = 0; m < 3; ++m) ShowObject(*stages, m, 0, true);
    }
    // Read again because the reset above may have changed it. An empty list leaves here with the
    // preview as it was.
    const int shown = stages->CurrentStageIndex(mode);
    if (shown < 0 || shown >= static_cast<int>(list.size())) return;
    const StageModel& stage = list[static_cast<std::size_t>(shown)];
    SetText(g.selectedStagePreviewName, stage.name);
    SetText(g.selectedStagePreviewNameMulti, stage.name);
    // The custom image is used only when the stage is custom and an image exists; otherwise the
    // stage's own icon serves. The solo and multi previews share the result.
    const std::shared_ptr<engine::Sprite> custom = stages->CustomStageImage();
    g.selectedStagePreviewSprite = g.selectedStagePreviewSpriteMulti =
        stage.isCustomStage && custom ? custom : stage.iconImage;
    if (g.selectedStagePreviewItem && g.selectedStagePreviewItem->CoverRenderer)
        g.selectedStagePreviewItem->CoverRenderer->sprite = g.selectedStagePreviewSprite;
}

// The experience test itself is part of the preview refresh; without a selected track there is
// nothing to refresh for.
void SongSelectionStages::CheckIsTrackIsExperience()
{
    if (g.selectedGameTrack) UpdateSelectedStagePreview();
}

void SongSelectionStages::UpdateSelectedStageFromClient(int stageID)
{
    StageCatalogue* stages = Catalogue();
    if (!stages) {
        ErrorLogWriter::WriteToLogFile(SongSelectionManager::NO_STAGES);
        return;
    }
    if (!HasSettings()) return;
    const int mode = SongSelectionManager::ActiveStageMode();
    const int n = static_cast<int>(stages->StageList(mode).size());
    // An id that does not fit the active list falls back to the first stage: 7 in a list of five
    // is stored as 0.
    SetSavedIndex(mode, stageID >= 0 && stageID < n ? stageID : 0);
    stages->CurrentStageIndex(mode) = SavedIndex(mode);
}

// ---------------------------------------------------------------- the menu's names (SongSelectionStages)

int SongSelectionManager::ActiveStageMode() { return SongSelectionStages::ActiveStageMode(); }
// From here on the calls go through m_stages, which must exist by then; the static mode query
// above works without it.
void SongSelectionManager::OpenStageSelectionMenu() { m_stages->OpenStageSelectionMenu(); }
void SongSelectionManager::UpdateStageCountAndSelectedName() { m_stages->UpdateStageCountAndSelectedName(); }
void SongSelectionManager::UpdateVisibleStageObject(int prevItem, int newItem)
{
    m_stages->UpdateVisibleStageObject(prevItem, newItem);
}
void SongSelectionManager::ShowNextStage() { m_stages->ShowNextStage(); }
void SongSelectionManager::ShowPrevStage() { m_stages->ShowPrevStage(); }
void SongSelectionManager::UpdateSelectedStagePreview() { m_stages->UpdateSelectedStagePreview(); }
void SongSelectionManager::CheckIsTrackIsExperience() { m_stages->CheckIsTrackIsExperience(); }
void SongSelectionManager::UpdateSelectedStageFromClient(int stageID)
{
    m_stages->UpdateSelectedStageFromClient(stageID);
}

}  // namespace orvex
