/*
 * Walks the stage lists behind the song panel and the panel offered for songs tied to an
 * experience stage. A list's entries and its scene objects share one index: `stages.current` holds
 * the index being shown, while InfoProviderSettings holds the saved one. Next, previous and the
 * random key move the first, leaving the stage panel saves it, and the preview loads it back after
 * correcting an index that no longer fits. Experience stages stay in the list but are stepped over
 * and left out of the count.
 */
#include "ui/selection/SongPanelFixture.h"

#include "engine/services/RoomService.h"
#include "selection/lists/ExperiencePlayPanel.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"

#include <gtest/gtest.h>

namespace {

using orvex::InfoProviderSettings;
using orvex::LocalisedText;
using orvex::StageModel;

class SongPanelStagesTest : public songpaneltest::SongPanelTest {
protected:
    void SetUp() override
    {
        SongPanelTest::SetUp();
        menu->stagesCountField = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
        menu->selectedStageName = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        menu->stageMenuRandomLabel = engine::GameObject::Create("Random")->AddComponent<engine::Text>();
    }
    // The normal list: `count` stages, those at `experiences` with a tag, then the random entry.
    void NormalList(int count, std::vector<int> experiences)
    {
        // The stages and their objects are two parallel lists, so both are emptied and filled
        // together to keep the indices matched.
        auto& list = stages.lists[0];
        auto& objects = stages.objects[0];
        list.clear();
        objects.clear();
        // The loop runs one past `count`: NormalList(3, {}) gives Stage0 to Stage2 and the random
        // entry at index 3.
        for (int i = 0; i <= count; ++i) {
            StageModel stage;
            stage.name = i == count ? "Random" : "Stage" + std::to_string(i);
            stage.IsRandom = i == count;
            for (int e : experiences)
                if (e == i) stage.ExperienceTag = "exp-" + std::to_string(i);
            list.push_back(stage);
            auto* object = engine::GameObject::Create(stage.name);
            // The objects start hidden, so one found active later was shown by the menu or by the
            // test itself.
            object->SetActive(false);
            objects.push_back(object);
        }
    }
    std::string Count() const { return menu->stagesCountField->text(); }
    int Current() const { return stages.current[0]; }
};

TEST_F(SongPanelStagesTest, CountsSkipExperienceStagesAndTheRandomEntryShowsNone)
{
    // Twelve stages less the two tagged ones leave ten to count, and the random entry sits at
    // index 12.
    NormalList(12, {3, 7});
    stages.current[0] = 0;
    // Writes the first count without a step, so the list of counts starts at the stage already
    // shown.
    menu->UpdateStageCountAndSelectedName();
    std::vector<std::string> counts{Count()};
    // Nine steps reach the tenth counted stage, at index 11, passing over 3 and 7; the tenth step
    // lands on the random entry, whose count is empty.
    for (int step = 0; step < 10; ++step) {
        menu->ShowNextStage();
        counts.push_back(Count());
        EXPECT_FALSE(stages.objects[0][3]->activeSelf());
        EXPECT_FALSE(stages.objects[0][7]->activeSelf()) << "an experience stage's object never shows";
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1/10", "2/10", "3/10", "4/10", "5/10", "6/10", "7/10", "8/10", "9/10",
                                                "10/10", ""}));
    EXPECT_EQ(Current(), 12) << "next from the last real stage is the random entry";
    EXPECT_EQ(menu->stageMenuRandomLabel->text(), LocalisedText::GetString("valueON"));
    EXPECT_TRUE(stages.objects[0][12]->activeSelf());
    EXPECT_FALSE(stages.objects[0][11]->activeSelf());
    menu->ShowPrevStage();
    EXPECT_EQ(Current(), 11);
    EXPECT_EQ(menu->stageMenuRandomLabel->text(), LocalisedText::GetString("valueOFF"));
}

TEST_F(SongPanelStagesTest, NextFromTheRandomEntryWrapsPastLeadingExperienceStages)
{
    // Indices 0 and 1 are tagged and the random entry is at 4. Next wraps from 4 to 0 and skips on
    // to 2, the first of the two stages that count.
    NormalList(4, {0, 1});
    stages.current[0] = 4;
    menu->ShowNextStage();
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Count(), "1/2");
    EXPECT_EQ(menu->selectedStageName->text(), "Stage2");
    // The author is filled in only now, so the same stage shows its name first without and then
    // with one.
    stages.lists[0][2].author = "Maker";
    menu->UpdateStageCountAndSelectedName();
    EXPECT_EQ(menu->selectedStageName->text(), "Stage2 by Maker");

    // A list of nothing but experience stages ends after one pass, where it began.
    for (auto& stage : stages.lists[0]) stage.ExperienceTag = "exp";
    // By now every entry has a tag, the random one included, so the search finds nowhere to stop.
    // It needs its limit of one pass, or it would loop for ever.
    menu->ShowNextStage();
    EXPECT_EQ(Current(), 2);
}

TEST_F(SongPanelStagesTest, ThePreviewPutsRightASavedChoiceThatNoLongerFits)
{
    NormalList(3, {2});
    InfoProviderSettings::SetCurrentStage(1);
    InfoProviderSettings::SetCurrentSpinStage(9);  // past the spin list
    // The spin index 9 is replaced by 0, while the saved normal stage 1 fits its list and is kept.
    menu->UpdateSelectedStagePreview();
    EXPECT_EQ(InfoProviderSettings::CurrentSpinStage(), 0);
    EXPECT_EQ(stages.current, (std::array<int, 3>{1, 0, 0}));
    EXPECT_TRUE(stages.objects[0][1]->activeSelf()) << "the first preview shows the saved stage";
    EXPECT_EQ(Preview(), "Stage1");

    InfoProviderSettings::SetCurrentStage(2);  // an experience stage
    // A valid spiral choice other than 0, so its reset below is seen to come from the bad normal
    // stage.
    InfoProviderSettings::SetCurrentSpiralStage(1);
    menu->UpdateSelectedStagePreview();
    EXPECT_EQ(InfoProviderSettings::CurrentStage(), 0);
    EXPECT_EQ(InfoProviderSettings::CurrentSpiralStage(), 0) << "all three lists fall back";
    EXPECT_EQ(stages.current, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(stages.objects[0][0]->activeSelf());
    EXPECT_FALSE(stages.objects[0][1]->activeSelf());
    EXPECT_EQ(Preview(), "Stage0");
}

TEST_F(SongPanelStagesTest, TheRandomKeyTheOutsideIndexAndLeavingThePanel)
{
    NormalList(3, {});
    // The index and the active object are set by hand and have to agree, because the random key
    // hides the object at the current index.
    stages.current[0] = 1;
    stages.objects[0][1]->SetActive(true);
    menu->stageSelectionPanel = engine::GameObject::Create("StagePanel");
    menu->stageMenuStaticBGLabel = engine::GameObject::Create("Moving")->AddComponent<engine::Text>();
    menu->OpenStageSelectionMenu();
    EXPECT_EQ(menu->currentSelectedPanel, songpaneltest::Panel::StageSelection);
    EXPECT_EQ(Count(), "2/3");
    EXPECT_EQ(menu->stageMenuStaticBGLabel->text(), LocalisedText::GetString("valueON")) << "the background moves";

    menu->ToggleRandomBG();
    EXPECT_EQ(Current(), 3);
    EXPECT_FALSE(stages.objects[0][1]->activeSelf());
    EXPECT_TRUE(stages.objects[0][3]->activeSelf());
    EXPECT_EQ(Count(), "");
    // Despite its name the call doesn't switch back: it goes to the last entry each time, so a
    // second press stays at 3.
    menu->ToggleRandomBG();
    EXPECT_EQ(Current(), 3) << "the last entry whatever it was";

    menu->BackFromStageSelection();
    EXPECT_EQ(InfoProviderSettings::CurrentStage(), 3) << "the choice is saved as the panel is left";

    // The list has entries 0 to 3. Index 2 is taken as it is, while 4, one past the end, and -1
    // both become 0, in the saved choice and in the one shown.
    for (const auto& [asked, saved] : std::vector<std::pair<int, int>>{{2, 2}, {4, 0}, {-1, 0}}) {
        menu->UpdateSelectedStageFromClient(asked);
        EXPECT_EQ(InfoProviderSettings::CurrentStage(), saved) << asked;
        EXPECT_EQ(Current(), saved) << asked;
    }
}

class ExperiencePanelTest : public SongPanelStagesTest {
protected:
    void SetUp() override
    {
        SongPanelStagesTest::SetUp();
        NormalList(3, {2});
        stages.current[0] = 0;
        menu->selectedGameTrack->SongDataIntilialized = true;
        auto* object = engine::GameObject::Create("ExperiencePrePlayPanel");
        // Activating this object is what opens the panel in the tests below, so it stays off until
        // its fields and the menu's pointer to it are set.
        object->SetActive(false);
        panel = object->AddComponent<orvex::Utils::ExperiencePlayPanel>();
        panel->preview_ExperienceStageName = engine::GameObject::Create("Exp")->AddComponent<engine::Text>();
        panel->DefaultPanelObject = engine::GameObject::Create("Default");
        own = engine::GameObject::Create("Own");
        for (auto* sub : {panel->DefaultPanelObject, own}) sub->SetActive(false);
        // Pairs a tag with the sub-panel shown for it; a tag without an entry gets
        // DefaultPanelObject.
        panel->ExperiencePanels = {{"exp-2", own}};
        menu->ExperiencePrePlayPanel = object;
        menu->multiplayerRoomPanel = engine::GameObject::Create("Room");
        menu->multiplayerRoomPanel->SetActive(false);
    }
    orvex::Utils::ExperiencePlayPanel* panel = nullptr;
    engine::GameObject* own = nullptr;
};

TEST_F(ExperiencePanelTest, ASongWithoutItsStagePlaysAsNormal)
{
    menu->selectedGameTrack->ExperienceTagTarget = "exp-9";
    // The stage is looked up as the panel turns on, so the tag has to be set before. None of the
    // stages carries exp-9, so the panel closes itself and starts the song without forcing a
    // stage.
    menu->ExperiencePrePlayPanel->SetActive(true);
    EXPECT_FALSE(menu->ExperiencePrePlayPanel->activeSelf());
    EXPECT_TRUE(menu->isOnSceneLoading) << "the play goes on";
    EXPECT_FALSE(menu->forceStageExperienceOnPlay);
}

TEST_F(ExperiencePanelTest, TheTagPicksItsSubPanelExactlyElseTheDefault)
{
    menu->selectedGameTrack->ExperienceTagTarget = "exp-2";
    menu->ExperiencePrePlayPanel->SetActive(true);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FALSE(panel->DefaultPanelObject->activeSelf());
    EXPECT_EQ(panel->preview_ExperienceStageName->text(), "Stage2");
    // Closed between the two tags, because the choice of sub-panel is made only when the panel
    // turns on.
    menu->ExperiencePrePlayPanel->SetActive(false);
    EXPECT_FALSE(own->activeSelf()) << "hiding hides its sub-panels";

    menu->selectedGameTrack->ExperienceTagTarget = "EXP-2";  // the stage matches, the sub-panel must be exact
    menu->ExperiencePrePlayPanel->SetActive(true);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_TRUE(panel->DefaultPanelObject->activeSelf());
    // The same key does two things: it forces the experience stage for this play and starts
    // loading the scene.
    panel->OnPlayExperienceClicked();
    EXPECT_TRUE(menu->forceStageExperienceOnPlay);
    EXPECT_TRUE(menu->isOnSceneLoading);
}

TEST_F(ExperiencePanelTest, WhileConnectedBothKeysLeadToTheRoomPanel)
{
    auto& rooms = engine::RoomService::Instance();
    rooms.ConnectUsingSettings();
    // Dispatching the callbacks lets the connection come through before a key is pressed.
    rooms.DispatchCallbacks();
    menu->selectedGameTrack->ExperienceTagTarget = "exp-2";
    menu->ExperiencePrePlayPanel->SetActive(true);
    panel->OnPlayExperienceClicked();
    EXPECT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    EXPECT_FALSE(menu->isOnSceneLoading);
    // Hidden again, so that the second key has to open the room panel itself.
    menu->multiplayerRoomPanel->SetActive(false);
    panel->OnPlayNormalClicked();
    EXPECT_TRUE(menu->multiplayerRoomPanel->activeSelf());
    EXPECT_FALSE(menu->isOnSceneLoading);
}

}  // namespace
