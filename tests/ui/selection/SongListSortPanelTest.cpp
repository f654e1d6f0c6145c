/*
 * Drives the sort and filter panel on a library of three songs and reads back the shown names, the
 * chosen song and the arrows' index. SetUp loads the list first and creates the panel after it,
 * then runs a frame so that the panel registers with the menu. The panel's firstOpen flag swallows
 * one apply, so tests about the effect of a key press clear it by hand. The remaining tests go
 * through the same menu for saved settings and the library refresh, and build a search row of
 * their own.
 */
#include "ui/selection/SongPanelFixture.h"

#include "engine/vr/Interactable.h"
#include "selection/lists/SearchItem.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "state/InfoProviderSettings.h"
#include "state/TextKeyboard.h"

#include <gtest/gtest.h>

namespace {

using orvex::InfoProviderSettings;
using orvex::SongSelection::SongListSortFilterSettings;
using songlisttest::Filter;
using songlisttest::Names;
using songlisttest::Sort;

// Keeps the last focus call as a flag, so a test can tell a key focused at once from one focused a
// frame later.
struct FocusLook : orvex::KeyFocus {
    bool focused = false;
    void Focus() override { focused = true; }
    void Unfocus() override { focused = false; }
};

class SongListSortPanelTest : public songpaneltest::SongPanelTest {
protected:
    void SetUp() override
    {
        SongPanelTest::SetUp();
        // Load order, name order and tempo order all differ: by name it is Able, Bee, Cab, by BPM
        // Cab, Bee, Able. Bee has notes in the last of the six slots alone, so it is the one song
        // left when the five named difficulties are off.
        Library({{.name = "Cab", .bpm = 90, .notes = {0, 5, 0, 0, 0, 0}},
                 {.name = "Able", .bpm = 180, .notes = {5, 0, 0, 0, 0, 0}},
                 {.name = "Bee", .bpm = 120, .notes = {0, 0, 0, 0, 0, 3}}});
        // Read in full, so that choosing one fills the menu's record.
        for (const char* name : {"Cab", "Able", "Bee"}) orvex::OrvexsFinder::GetFromCache(name)->IsInit = true;
        Load(Filter::None);
        panel = engine::GameObject::Create("SortPanel")->AddComponent<SongListSortFilterSettings>();
        // Both helpers are set before the frame below, in which the panel starts.
        panel->reverseHelper = &reverse;
        panel->alphaHelper = &alpha;
        Frame();  // the panel starts and registers
    }
    // The song the menu has chosen ("" before any).
    std::string Chosen() const { return menu->selectedGameTrack->m_name; }

    SongListSortFilterSettings* panel = nullptr;
    FocusLook reverse, alpha;
};

TEST_F(SongListSortPanelTest, TheScenesFirstApplyIsSwallowedThePlayersPressApplies)
{
    EXPECT_EQ(menu->songListSortFilterPanel, panel) << "it registers with the menu";
    const Names before = Shown();
    ASSERT_EQ(Chosen(), "");
    // firstOpen is still true here, so this call clears the flag and does nothing else.
    panel->ApplyAction();
    EXPECT_FALSE(panel->firstOpen);
    EXPECT_EQ(Shown(), before) << "nothing reloaded";
    EXPECT_EQ(Chosen(), "") << "or selected";
    panel->AlphaAction();
    EXPECT_EQ(Shown(), (Names{"Able", "Bee", "Cab"}));
    EXPECT_EQ(Chosen(), "Able") << "the first song of the new list is chosen";
    // Row 2 of Able, Bee, Cab is Cab. Without moving the choice away, the later check for Able
    // would pass even if the second press chose nothing.
    menu->OnSongItemClicked(2);
    ASSERT_EQ(Chosen(), "Cab");
    panel->AlphaAction();
    EXPECT_EQ(panel->activeSorting, Sort::ABC) << "a second press keeps the kind";
    EXPECT_EQ(Chosen(), "Able") << "and chooses the first song again";
    Frame();
    EXPECT_TRUE(alpha.focused) << "the sort key is focused after a frame";
}

TEST_F(SongListSortPanelTest, AllDifficultiesOffEmptiesTheListAndSelectsNothing)
{
    // Cleared by hand; otherwise the first of the toggles below would be taken for the scene's own
    // apply.
    panel->firstOpen = false;
    for (auto action : {&SongListSortFilterSettings::EasyAction, &SongListSortFilterSettings::NormalAction,
                        &SongListSortFilterSettings::HardAction, &SongListSortFilterSettings::ExpertAction,
                        &SongListSortFilterSettings::MasterAction})
        (panel->*action)();
    EXPECT_EQ(Shown(), (Names{"Bee"})) << "custom notes only";
    EXPECT_EQ(Chosen(), "Bee");
    menu->ExperiencePrePlayPanel = engine::GameObject::Create("ExperiencePrePlayPanel");
    // An arbitrary index other than 0, so a scroll back to the top would show as a change.
    arrows->currentIndex = 3;
    panel->CustomAction();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Chosen(), "Bee") << "no song selected";
    EXPECT_TRUE(menu->ExperiencePrePlayPanel->activeSelf()) << "no click reached the menu: one closes this panel";
    EXPECT_EQ(arrows->currentIndex, 3) << "no scroll";
}

TEST_F(SongListSortPanelTest, ReverseOfTheListsOwnOrderAndDefaultsAfterIt)
{
    panel->firstOpen = false;
    // Taken before any action, so the expected reverse is built from the order the list really
    // had, with no sort kind chosen.
    const Names own = Shown();
    panel->ReverseAction();
    EXPECT_EQ(Shown(), Names(own.rbegin(), own.rend()));
    EXPECT_TRUE(reverse.focused) << "at once";
    panel->DefaultAction();
    EXPECT_EQ(Shown(), own);
    EXPECT_FALSE(panel->reverseSorting);
    EXPECT_TRUE(reverse.focused) << "the keys settle a frame later";
    Frame();
    EXPECT_FALSE(reverse.focused);
}

TEST_F(SongListSortPanelTest, TheSessionsRecordRestoresOnceAndClosesTheKeyboard)
{
    orvex::SongListSortFilterSaveObject saved;
    // LoadComplete keeps its default here, which lets this record be restored; the second half of
    // the test sets it to true.
    saved.SavedThisSession = true;
    saved.SongsSort = Sort::BPM;
    saved.Reversed = true;
    saved.ShowEasy = false;
    saved.SortFilterPanelOpen = true;
    InfoProviderSettings::SetSavedSongListSortFilterSettings(saved);
    // Opened first, so that the panel has a keyboard to close when the record opens it.
    menu->isSearchKeyboardOpen = true;
    panel->LoadSettings();
    EXPECT_TRUE(panel->Active()) << "one toggle opens it";
    EXPECT_EQ(panel->activeSorting, Sort::BPM);
    EXPECT_TRUE(panel->reverseSorting);
    EXPECT_FALSE(panel->showEasy);
    EXPECT_FALSE(menu->isSearchKeyboardOpen) << "the panel and the keyboard are never open together";
    EXPECT_TRUE(menu->IsSongListSortFilterPanelActive());

    // Hidden again, so that an active panel further down could come only from a second restore.
    panel->Hide();
    saved.LoadComplete = true;
    // Age differs from the BPM restored above, so a sort that stays BPM proves that the record was
    // ignored.
    saved.SongsSort = Sort::Age;
    InfoProviderSettings::SetSavedSongListSortFilterSettings(saved);
    panel->LoadSettings();
    EXPECT_FALSE(panel->Active()) << "a record marked loaded restores nothing";
    EXPECT_EQ(panel->activeSorting, Sort::BPM);
}

TEST_F(SongListSortPanelTest, TheLibraryRefreshEmptiesTheStageListsAndWaitsForTheLibrary)
{
    menu->songsLoadingView = engine::GameObject::Create("Loading");
    // Starts hidden, so that the refresh must be what shows it.
    menu->songsLoadingView->SetActive(false);
    menu->RefreshSongList(true);
    EXPECT_EQ(stages.clears, 1);
    EXPECT_TRUE(menu->songsListWasForceRefresh);
    EXPECT_TRUE(menu->waitForSongsLoad);
    EXPECT_EQ(menu->loadedSongsPanelTarget, songpaneltest::Panel::SongSelection);
    EXPECT_TRUE(menu->songsLoadingView->activeSelf());
}

TEST_F(SongListSortPanelTest, SearchRowsShowTheirSongAndCallOneCallbackPerUse)
{
    auto* object = engine::GameObject::Create("Row");
    auto* row = object->AddComponent<orvex::Searching::SearchItem>();
    row->resutlLabel = object->AddComponent<engine::Text>();
    row->interactable = object->AddComponent<engine::Interactable>();
    std::vector<std::string> loads;
    // The mapper "zzzz" is treated as no mapper: the label goes from the artist straight to the
    // BPM, with no separator.
    row->Init("Neon", "Duo", "zzzz", "128", 3, false, [&](const std::string& s) { loads.push_back("a:" + s); });
    EXPECT_EQ(row->resutlLabel->text(), "Neon\n<size=80%>Duo\n<size=80%><color=#9A9292>BPM 128</color>");
    // The same row is filled again, as when a list reuses it. The prefixes "a:" and "b:" tell
    // which callback ran; a first one left subscribed would add "a:Neon" to the loads.
    row->Init("Neon", "Duo", "Maker", "128", 3, false, [&](const std::string& s) { loads.push_back("b:" + s); });
    EXPECT_EQ(row->resutlLabel->text(), "Neon\n<size=80%>Duo\n<size=80%><color=#9A9292>mapped by Maker</color> - "
                                        "<size=80%><color=#9A9292>BPM 128</color>");
    EXPECT_EQ(row->searchIndex, 3);
    row->interactable->InteractableObjectUsed.Raise(*row->interactable, engine::InteractableEventArgs{});
    EXPECT_EQ(loads, (std::vector<std::string>{"b:Neon"})) << "a reused row calls only its new callback";
}

}  // namespace
