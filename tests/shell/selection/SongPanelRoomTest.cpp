#include "MenuRoomFixture.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vr/Interactable.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRRig.h"
#include "modes/spiral/SpiralTutorialPanel.h"
#include "selection/PlaylistManagementController.h"
#include "selection/lists/ListCells.h"
#include "stages/StagesProvider.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/LocalisedText.h"
#include "ui/practice/PracticePanelController.h"
#include "ui/widgets/VRKey.h"
#include "ui/widgets/VRTKButtonHelper.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace menutest;

class SongPanelRoomTest : public MenuTest {
protected:
    // The menu at home with two user songs in the library, listed by a remembered search.
    SongSelectionManager* OpenOnTwoSongs()
    {
        SongSelectionManager* menu = OpenAtHome();
        ListTwoUserSongs();
        return menu;
    }
};

TEST_F(SongPanelRoomTest, OpeningTheSongPanelSelectsASongAndItsKeysAct)
{
    SongSelectionManager* menu = OpenOnTwoSongs();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    ASSERT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
    orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
    ASSERT_NE(songs, nullptr);
    ASSERT_FALSE(songs->FilterList().empty())
        << songs->SongsList().size() << " songs, pack " << orvex::PacksProvider::s_instance->currentPack << " filter "
        << static_cast<int>(songs->currentFilter);
    EXPECT_EQ(menu->selectedGameTrack->m_name, songs->FilterList()[0]->Name);

    // The list's cells show the rows' names.
    std::vector<std::string> names;
    for (const auto& cell : songs->targetScroll->cells())
        if (cell.index >= 0) names.push_back(cell.object->GetComponent<orvex::Util::View::SongListItem>()->resultName);
    EXPECT_FALSE(names.empty());

    // A difficulty key of a difficulty the song has.
    for (int d = 0; d < 6; ++d) {
        engine::GameObject* key = menu->difficultyButtons[static_cast<std::size_t>(d)];
        if (!key->activeSelf() || static_cast<int>(orvex::InfoProviderSession::Current()->CurrentDifficulty) == d)
            continue;
        ASSERT_TRUE(orvex::VRKey::Press(menu->difficultyRow, "SetTrackDifficulty(" + std::to_string(d) + ")"));
        EXPECT_EQ(static_cast<int>(orvex::InfoProviderSession::Current()->CurrentDifficulty), d);
        EXPECT_EQ(static_cast<int>(menu->selectedGameTrack->m_difficulty), d);
        break;
    }
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ToggleFavorite"));
    EXPECT_TRUE(menu->selectedGameTrack->OnFavorites);
    EXPECT_EQ(menu->favoriteBtnLabel->text(), orvex::LocalisedText::GetString("labelFavoriteRemove"));

    // Play: the outro fade, then the hub scene, with the song handed over.
    menu->selectedGameTrack->SongDataIntilialized = true;
    orvex::StagesProvider* stages = orvex::StagesProvider::s_instance;
    ASSERT_NE(stages, nullptr);
    // The test library lists no stage scenes: one for each mode.
    orvex::StageModel stage;
    stage.scene = stage.name = "01.Stage";
    for (auto* defaults :
         {&stages->defaultStagesList, &stages->defaultSpinStagesList, &stages->defaultSpiralStagesList})
        defaults->insert(defaults->begin(), stage);
    stages->InitStagesProvider();
    stages->currentStage = 0;
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "SongSelectionPlayButtonAction"));
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "SongSelectionPlayButtonAction"));
    EXPECT_EQ(menu->fadeOutroStarts, 1);
    // The scene change destroys the menu: what it chose is read before.
    const std::string chosen = menu->selectedGameTrack->m_name;
    for (int i = 0; i < 72 * 5 && reached.empty(); ++i) Frame();
    EXPECT_EQ(reached, (std::vector<std::string>{"4.PreloaderRoom"}));
    EXPECT_EQ(orvex::CurrentSongState::Current()->TrackName, chosen);
    EXPECT_FALSE(orvex::InfoProviderStatics::NextSceneToLoad.empty());
    EXPECT_EQ(orvex::InfoProviderStatics::NextSceneToLoad, "01.Stage");
}

}  // namespace

namespace {

TEST_F(SongPanelRoomTest, ThePracticeKeyOpensThePracticePanelAndCancelLeavesPractice)
{
    SongSelectionManager* menu = OpenAtHome();
    orvex::CurrentSongState::Current()->DurationOnSeconds = 90;
    orvex::InfoProviderSettings::SetPracticeTimeToLoop(0);
    auto* panel = menu->practicePanel->GetComponentInChildren<Util::Controller::PracticePanelController>(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy()) << "closed until the practice key";
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy()) << "closed until the practice key";
    EXPECT_FALSE(orvex::InfoProviderSettings::PracticeMode());
    menu->SongSelectionPracticePanelOpenButtonAction();
    Frame();
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_TRUE(orvex::InfoProviderSettings::PracticeMode());
    EXPECT_EQ(orvex::InfoProviderSettings::PracticeTimeToLoop(), 90);
    menu->SongSelectionPracticePanelCancelButtonAction();
    Frame();
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(orvex::InfoProviderSettings::PracticeMode());
}

// The chosen song's cell would choose it again and show what shows already:
// it takes no use then, and takes one again while the practice panel, which
// choosing the song closes, stands over the song's keys.
TEST_F(SongPanelRoomTest, TheChosenSongsCellTakesAUseOnlyWhileItWouldCloseSomething)
{
    SongSelectionManager* menu = OpenOnTwoSongs();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
    orvex::Util::View::SongListItem* chosen = nullptr;
    orvex::Util::View::SongListItem* other = nullptr;
    for (const auto& cell : songs->targetScroll->cells()) {
        if (cell.index < 0) continue;
        auto* item = cell.object->GetComponent<orvex::Util::View::SongListItem>();
        (item->resultOrvexFileName == menu->selectedGameTrack->LeaderboardHash ? chosen : other) = item;
    }
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(other, nullptr);
    Frame();
    EXPECT_FALSE(chosen->interactable->enabled());
    EXPECT_TRUE(other->interactable->enabled());

    menu->SongSelectionPracticePanelOpenButtonAction();
    Frame();
    ASSERT_TRUE(menu->practicePanel->activeSelf());
    EXPECT_TRUE(chosen->interactable->enabled()) << "choosing it again closes the practice panel";
    chosen->interactable->StartUsing(chosen->gameObject());
    chosen->interactable->StopUsing(chosen->gameObject());
    Frame();
    EXPECT_FALSE(menu->practicePanel->activeSelf());
    EXPECT_FALSE(chosen->interactable->enabled());

    // Choosing the other song moves the grey to its cell.
    other->interactable->StartUsing(other->gameObject());
    other->interactable->StopUsing(other->gameObject());
    Frame();
    EXPECT_EQ(menu->selectedGameTrack->LeaderboardHash, other->resultOrvexFileName);
    EXPECT_TRUE(chosen->interactable->enabled());
    EXPECT_FALSE(other->interactable->enabled());
}

}  // namespace

namespace {

// A first spiral play stops at the spiral intensity panel; its cancel key
// plays nothing, and its confirm key starts the play that showed it.
TEST_F(SongPanelRoomTest, AFirstSpiralPlayShowsTheSpiralPanelWhoseConfirmKeyPlaysOn)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    menu->selectedGameTrack->SongDataIntilialized = true;
    orvex::StagesProvider* stages = orvex::StagesProvider::s_instance;
    ASSERT_NE(stages, nullptr);
    orvex::StageModel stage;
    stage.scene = stage.name = "01.Stage";
    stages->defaultSpiralStagesList.insert(stages->defaultSpiralStagesList.begin(), stage);
    stages->InitStagesProvider();
    stages->currentSpiralStage = 0;
    // The play key applies the profile chosen on the profiles panel: the
    // player steps the spiral row (on the extra page) to Mild.
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "Interface__SetVisibilityLevel(1)"));
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "Interface__SetModifierState(10)"));
    ASSERT_TRUE(orvex::InfoProviderSettings::ShowSpiralTutorialPanel());
    auto* panel = menu->spiralTutorialPanel->GetComponent<orvex::Spiral::SpiralTutorialPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(menu->spiralTutorialPanelView, panel);

    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "SongSelectionPlayButtonAction"));
    EXPECT_TRUE(panel->Active());
    EXPECT_TRUE(menu->spiralTutorialPanel->activeInHierarchy());
    EXPECT_FALSE(panel->usePracticeMode);
    EXPECT_EQ(menu->fadeOutroStarts, 0) << "the panel stands before the play";
    for (int i = 0; i < 72 * 2; ++i) Frame();
    EXPECT_EQ(panel->mildLock->shown, "Unlock") << "a new player's first look unlocks Mild";
    ASSERT_TRUE(orvex::VRKey::Press(menu->spiralTutorialPanel, "CancelAction"));
    EXPECT_FALSE(panel->Active());
    EXPECT_FALSE(menu->spiralTutorialPanel->activeInHierarchy());
    EXPECT_EQ(menu->fadeOutroStarts, 0);

    // The practice play shows it again, for practice; confirm starts the practice run.
    menu->SongSelectionPracticePanelOpenButtonAction();
    ASSERT_TRUE(orvex::VRKey::Press(menu->practicePanel, "SongSelectionPracticePlayButtonAction"));
    EXPECT_TRUE(panel->Active());
    EXPECT_TRUE(panel->usePracticeMode);
    EXPECT_EQ(menu->fadeOutroStarts, 0);
    ASSERT_TRUE(orvex::VRKey::Press(menu->spiralTutorialPanel, "ConfirmAction"));
    EXPECT_EQ(menu->fadeOutroStarts, 1);
    EXPECT_TRUE(orvex::InfoProviderSettings::PracticeMode());
    for (int i = 0; i < 72 * 5 && reached.empty(); ++i) Frame();
    EXPECT_EQ(reached, (std::vector<std::string>{"4.PreloaderRoom"}));
    EXPECT_EQ(orvex::InfoProviderStatics::NextSceneToLoad, "01.Stage");
}

}  // namespace

namespace {

// Over a search's list the header shows its back key instead of the pack's
// picture: the laser reaches it as it does the other keys, and its use takes
// the list back to the open pack.
TEST_F(SongPanelRoomTest, TheHeadersBackKeyTakesTheLaserAndBringsBackThePack)
{
    SongSelectionManager* menu = OpenAtHome();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
    ASSERT_NE(songs, nullptr);
    menu->OnSearchEnter("test");
    Frame();
    ASSERT_EQ(songs->currentFilter, orvex::SongListFilter::Search);
    engine::GameObject* back = menu->headerBackButton;
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->activeInHierarchy());

    // The right hand points its laser at the key from beside the player.
    engine::XRRig* rig = engine::XR::rig();
    ASSERT_NE(rig, nullptr);
    engine::LaserPointer* pointer = menu->rightPointer;
    ASSERT_NE(pointer, nullptr);
    engine::ControllerInput& hand = engine::XR::device().input(engine::HandSide::Right);
    const engine::Vector3 rest(0.45f, 0.9f, 0.35f);
    engine::Transform* space = rig->transform();
    hand.pose.position = rest;
    hand.pose.rotation = engine::Quaternion::Inverse(space->rotation()) *
                         engine::Quaternion::LookRotation(back->transform()->position() - space->TransformPoint(rest));
    pointer->TurnOn();
    Frame();
    ASSERT_EQ(pointer->pointerTarget(), back) << "the laser does not reach the header's back key";
    hand.SetHeld(engine::ControllerButton::Trigger, true);
    Frame();
    hand.SetHeld(engine::ControllerButton::Trigger, false);
    Frame();

    EXPECT_EQ(songs->currentFilter, orvex::SongListFilter::Pack);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(menu->headerInteractable->activeSelf());
    EXPECT_EQ(menu->currentSelectedPanel, Panel::SongSelection);
}

}  // namespace

namespace {

// The right hand points its laser at `target` from beside the player and
// pulls the trigger; what the laser rested on before the pull.
engine::GameObject* PointAndPull(SongSelectionManager& menu, engine::GameObject* target, void (*frame)())
{
    engine::XRRig* rig = engine::XR::rig();
    engine::ControllerInput& hand = engine::XR::device().input(engine::HandSide::Right);
    const engine::Vector3 rest(0.45f, 0.9f, 0.35f);
    engine::Transform* space = rig->transform();
    hand.pose.position = rest;
    hand.pose.rotation =
        engine::Quaternion::Inverse(space->rotation()) *
        engine::Quaternion::LookRotation(target->transform()->position() - space->TransformPoint(rest));
    menu.rightPointer->TurnOn();
    frame();
    engine::GameObject* rested = menu.rightPointer->pointerTarget();
    hand.SetHeld(engine::ControllerButton::Trigger, true);
    frame();
    hand.SetHeld(engine::ControllerButton::Trigger, false);
    frame();
    return rested;
}

bool IsOrIsBelow(const engine::GameObject* part, const engine::GameObject* whole)
{
    for (const engine::Transform* t = part ? part->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == whole) return true;
    return false;
}

}  // namespace

// Each control of the practice panel on the song panel stands where the
// laser finds it, and its press does what it says.
TEST_F(SongPanelRoomTest, ThePracticePanelsControlsTakeTheLaserAndAct)
{
    SongSelectionManager* menu = OpenOnTwoSongs();
    orvex::CurrentSongState::Current()->DurationOnSeconds = 90;
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    menu->SongSelectionPracticePanelOpenButtonAction();
    for (int i = 0; i < 60; ++i) Frame();  // the panel's quiet start
    auto* panel = menu->practicePanel->GetComponentInChildren<Util::Controller::PracticePanelController>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    orvex::InfoProviderSettings::SetPracticeLoopEnabled(true);
    const float speed = orvex::InfoProviderSettings::PracticePlaySpeed();
    const bool loop = orvex::InfoProviderSettings::PracticeLoopEnabled();

    struct Case {
        const char* control;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"Start Slider", [&] { return panel->settingSlider->value() > 0.0f; }},
        {"Loop Slider", [&] { return panel->settingSliderLoop->value() > 0.0f; }},
        {"Slower", [&] { return orvex::InfoProviderSettings::PracticePlaySpeed() < speed; }},
        {"Faster", [&] { return orvex::InfoProviderSettings::PracticePlaySpeed() == speed; }},
        {"Loop Switch", [&] { return orvex::InfoProviderSettings::PracticeLoopEnabled() != loop; }},
        {"Preview", [&] { return panel->isPlaying; }},
    };
    panel->settingSlider->setValue(0.0f);
    panel->settingSliderLoop->setValue(0.0f);
    for (const Case& c : cases) {
        engine::GameObject* control =
            panel->transform()->Find(c.control) ? panel->transform()->Find(c.control)->gameObject() : nullptr;
        ASSERT_NE(control, nullptr) << c.control;
        engine::GameObject* rested = PointAndPull(*menu, control, [] { engine::Runtime::Step(1.0 / 72); });
        EXPECT_TRUE(IsOrIsBelow(rested, control))
            << "the laser does not reach " << c.control << " but " << (rested ? rested->name() : "nothing");
        EXPECT_TRUE(c.acted()) << c.control << " did nothing";
    }
    // The resume slider is the pause menu's: the song panel shows none.
    for (const char* resume : {"Resume Slider", "Resume Slider 3D"})
        EXPECT_FALSE(panel->transform()->Find(resume)->gameObject()->activeSelf()) << resume;
}

namespace {

// Every switch of the sort panel applies at once, so Apply only takes the
// list back to its first song at its top: it is greyed while the list
// stands there, usable once the player chose another song or opened the
// practice panel, and its press takes the list back.
TEST_F(SongPanelRoomTest, TheSortPanelsApplyIsGreyedWhileTheListShowsItsFirstSongAtItsTop)
{
    SongSelectionManager* menu = OpenOnTwoSongs();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
    ASSERT_NE(songs, nullptr);
    ASSERT_GE(songs->FilterList().size(), 2u);
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ToggleSongListSortFilterPanel"));
    Frame();
    Frame();
    engine::GameObject* panel = menu->songSelectionPanel;
    engine::GameObject* apply = panel->transform()->Find("SortFilterPanel")->Find("ApplyAction")->gameObject();
    ASSERT_NE(apply, nullptr);
    const auto greyed = [apply] { return apply->GetComponent<orvex::Utils::VRTKButtonHelper>()->isInactive; };
    const auto first = [songs] { return songs->FilterList().front()->Name; };

    ASSERT_TRUE(orvex::VRKey::Press(panel, "AlphaAction"));
    Frame();
    Frame();
    EXPECT_EQ(menu->selectedGameTrack->m_name, first()) << "the switch applied at once";
    EXPECT_TRUE(greyed()) << "an apply now would change nothing";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"another song chosen", [menu] { menu->OnSongItemClicked(1); }},
        {"the practice panel open", [menu] { menu->SongSelectionPracticePanelOpenButtonAction(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frame();
        Frame();
        EXPECT_FALSE(greyed()) << "Apply would take the list back";
        ASSERT_TRUE(orvex::VRKey::Press(panel, "ApplyAction"));
        Frame();
        Frame();
        EXPECT_EQ(menu->selectedGameTrack->m_name, first());
        EXPECT_FALSE(menu->practicePanel->activeSelf());
        EXPECT_TRUE(greyed()) << "and then nothing is left to apply";
    }
}

}  // namespace

namespace {

// A random pick never lands on the song already shown while its pack holds
// others, and the key is greyed for the moment it takes no press.
TEST_F(SongPanelRoomTest, ARandomSongIsAnotherSongThanTheOneShownAndItsKeyGreysWhileItRests)
{
    SongSelectionManager* menu = OpenOnTwoSongs();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    orvex::PacksProvider* packs = orvex::PacksProvider::s_instance;
    orvex::SongsProvider* songs = orvex::SongsProvider::s_instance;
    ASSERT_NE(packs, nullptr);
    engine::GameObject* key = menu->songSelectionPanel->transform()->Find("ShowRandomSong")->gameObject();
    const auto greyed = [key] { return key->GetComponent<orvex::Utils::VRTKButtonHelper>()->isInactive; };
    int landedInAFullPack = 0;
    for (int press = 0; press < 12; ++press) {
        for (int i = 0; i < 200 && !menu->randomSongButtonEnabled; ++i) Frame();
        Frame();
        ASSERT_FALSE(greyed()) << "usable again once it rested, press " << press << " enabled "
                               << menu->randomSongButtonEnabled;
        const int packBefore = packs->CurrentPack();
        const std::string songBefore = menu->selectedGameTrack->m_name;
        const std::size_t inPack = songs->FilterList().size();
        ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "ShowRandomSong"));
        Frame();
        if (packs->CurrentPack() == packBefore && inPack > 1 && songs->FilterList().size() == inPack) {
            ++landedInAFullPack;
            EXPECT_NE(menu->selectedGameTrack->m_name, songBefore) << "press " << press;
        }
        if (!menu->randomSongButtonEnabled) {
            EXPECT_TRUE(greyed()) << "press " << press;
        }
        // These songs have no audio: what a preview's start does gives the key back.
        menu->StartRandomButtonWait();
    }
    EXPECT_GT(landedInAFullPack, 0) << "no pick fell in the pack shown";
}

}  // namespace

namespace {

// "Add songs" on an open playlist leads to the song panel, where the first
// song of the first pack is chosen for the player and shows with its preview.
TEST_F(SongPanelRoomTest, AddingSongsToAPlaylistShowsTheSongPanelBeforeItsFirstSongIsChosen)
{
    SongSelectionManager* menu = OpenOnTwoSongs();
    ASSERT_TRUE(orvex::VRKey::Press(menu->homePanel, "OpenSongSelectionMenu"));
    Frame();
    auto* playlists = orvex::PlaylistManagementController::s_instance;
    ASSERT_NE(playlists, nullptr);
    ASSERT_TRUE(orvex::VRKey::Press(menu->songSelectionPanel, "OpenPlaylistMenu"));
    Frame();
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__CreateNewPlaylist"));
    for (int i = 0; i < 50; ++i) Frame();
    ASSERT_FALSE(menu->songSelectionPanel->activeInHierarchy());
    ASSERT_FALSE(orvex::SongsProvider::s_instance->FilterList().empty() &&
                 orvex::PacksProvider::s_instance->PackList().empty());

    const int open = playlists->currentPlaylistIndex;
    ASSERT_GE(open, 0);
    std::vector<std::string> errors;
    const auto token =
        engine::Log::AddCallback([&errors](const std::string& line, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(line);
        });
    ASSERT_TRUE(orvex::VRKey::Press(menu->playlistPanel, "Interface__TryAddSongsToSelectredPlaylist"));
    Frame();
    engine::Log::RemoveCallback(token);
    EXPECT_TRUE(menu->songSelectionPanel->activeInHierarchy());
    EXPECT_EQ(playlists->currentAddingSongsSelectedPlaylistIndex, open) << "the open playlist takes the songs";
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
}

}  // namespace
