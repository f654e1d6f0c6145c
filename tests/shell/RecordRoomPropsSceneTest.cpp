// The record-player room "1.Room 2" as the game builds it over the packaged
// songs: its records in their sleeves, the props' feedback, the TV, the
// credits video and the modifiers window.
#include "shell/selection/MenuRoomFixture.h"

#include "charts/Game_Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/ui/LabelCheck.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/vr/LaserPointer.h"
#include "engine/vr/SnapDropZone.h"
#include "engine/vr/XR.h"
#include "engine/vr/XRDevice.h"
#include "modes/Modifiers.h"
#include "online/server/Util_LeaderboardManager.h"
#include "online/views/Room_TVScreen.h"
#include "shell/Room_SceneManager.h"
#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"
#include "ui/pause/Game_PauseMenu.h"
#include "ui/recordroom/Game_VinylSleeve.h"
#include "ui/recordroom/Playlists.h"
#include "ui/recordroom/Room_Console.h"
#include "ui/recordroom/Room_RecordPlayer.h"
#include "ui/recordroom/Util_SongFinder.h"
#include "ui/recordroom/Util_TwoStageButton.h"
#include "ui/widgets/CreditsVideoPlayer.h"
#include "ui/widgets/InteractionHelpers.h"
#include "ui/widgets/VRKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_Vinyl;
using orvex::Game_VinylSleeve;
using orvex::Room_SceneManager;
using orvex::Util_SongFinder;

// Fixture for tests that need the room ready to use: the song library exists, the scene is loaded
// and the song finder reports its list complete before a test body starts.
class RecordRoomPropsSceneTest : public menutest::MenuTest {
protected:
    // Order matters: the platform statics are cleared first, then the library is made, then the
    // scene loads over it. A failed ASSERT here makes GoogleTest skip the test body, but TearDown
    // still runs.
    void SetUp() override
    {
        MenuTest::SetUp();
        orvex::PlatformStatus::ResetStatics();
        MakeBuiltInLibrary();
        engine::SceneManager::LoadSceneNow("1.Room 2");
        // The pointer can be taken once the load returns, so the scene must be loaded before this
        // line. The ASSERT stops a test from dereferencing a null room.
        room = Room_SceneManager::s_instance;
        ASSERT_NE(room, nullptr);
        // Each Step(1.0 / 72.0) rounds to one 0.02 s frame (0.69 + 0.5 = 1.19, cut to 1), so the
        // wait is capped at 600 frames, 12 s of simulated time. The check below tells a finished
        // list from a wait that ran out.
        for (int i = 0; i < 600 && !Util_SongFinder::LoadComplete(); ++i) Step(1.0 / 72.0);
        ASSERT_TRUE(Util_SongFinder::LoadComplete());
    }
    // Clears the platform state again, because a test may have changed it (the TV test sets one)
    // and statics outlive the fixture object. The base class is torn down last, the reverse of
    // SetUp.
    void TearDown() override
    {
        orvex::PlatformStatus::ResetStatics();
        MenuTest::TearDown();
    }
    // Runs simulated time in frames of 0.02 s, 50 to the second, rounded to the nearest whole
    // frame: 0.6 gives 30 frames, 0.04 gives 2, and anything under 0.01 gives none. Nothing waits
    // in real time.
    static void Step(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) engine::Runtime::Step(0.02);
    }
    static std::vector<Game_VinylSleeve*> Sleeves()
    {
        return engine::Object::FindObjectsOfType<Game_VinylSleeve>(true);
    }
    // Counts the haptic pulses recorded for one hand. The device's record may already hold some,
    // so a test takes the count before it acts and compares the difference.
    static std::size_t Pulses(engine::HandSide hand) { return engine::XR::device().haptics(hand).size(); }
    // Borrowed from the scene manager's static instance, not owned. It belongs to the scene loaded
    // in SetUp, so a test that loads another scene must not go on using it.
    Room_SceneManager* room = nullptr;
};

// Follows one record through its life: stored and hidden in a sleeve, shown when the sleeve is
// grabbed, slid out on use, then snapped to the turntable and played. Later steps depend on the
// state left by earlier ones.
TEST_F(RecordRoomPropsSceneTest, EachSleeveHoldsARecordOfTheRoomsSongsThatSlidesOutAndPlaysOnTheTurntable)
{
    const auto& songs = orvex::OrvexsFinder::OrvexsList();
    const std::vector<Game_VinylSleeve*> sleeves = Sleeves();
    ASSERT_EQ(sleeves.size(), 2u);
    // Guards the loop below, which indexes the song list with each sleeve's position; a library
    // shorter than the row of sleeves would be read past its end.
    ASSERT_GE(songs.size(), sleeves.size());
    std::vector<std::string> held;
    for (Game_VinylSleeve* sleeve : sleeves) {
        Game_Vinyl* record = sleeve->GetInteractable();
        ASSERT_NE(record, nullptr) << sleeve->gameObject()->name();
        ASSERT_NE(record->GameTrack(), nullptr);
        held.push_back(record->GameTrack()->m_name);
        // The names nest: a track "Song" by "Author" gives the record "[Vinyl][Author-Song]" and
        // its sleeve "[Sleeve][Vinyl][Author-Song]".
        EXPECT_EQ(record->gameObject()->name(),
                  "[Vinyl][" + record->GameTrack()->m_author + "-" + record->GameTrack()->m_name + "]");
        EXPECT_EQ(sleeve->gameObject()->name(), "[Sleeve]" + record->gameObject()->name());
        // The link must hold both ways: the sleeve names its record and the record names that same
        // sleeve.
        EXPECT_EQ(record->ParentSleeve(), sleeve);
        EXPECT_FALSE(record->isGrabbable) << "inside its sleeve";
        EXPECT_FALSE(record->gameObject()->activeSelf()) << "hidden in the sleeve once it slid in";
    }
    std::vector<std::string> firstSongs;
    // The expected names are read through the finder's cache, keyed by the listed name, so they
    // are compared in the cache entry's own form.
    for (std::size_t i = 0; i < sleeves.size(); ++i)
        firstSongs.push_back(orvex::OrvexsFinder::GetFromCache(songs[i].Name)->Name);
    // Both lists are sorted because the order in which sleeves are found need not match the order
    // of the songs. Duplicates survive sorting, so two sleeves holding the same song would still
    // fail the comparison.
    std::sort(held.begin(), held.end());
    std::sort(firstSongs.begin(), firstSongs.end());
    EXPECT_EQ(held, firstSongs) << "one record for each of the first songs";

    // A hand takes a sleeve: the record shows; a use slides it out, ready to take.
    engine::GameObject* hand = engine::GameObject::Find("RightController");
    ASSERT_NE(hand, nullptr);
    Game_VinylSleeve* sleeve = sleeves.front();
    Game_Vinyl* record = sleeve->GetInteractable();
    // Baseline taken before the first touch; the check after the slide expects exactly three more.
    const std::size_t pulses = Pulses(engine::HandSide::Right);
    // Touch, then grab, then use, as a real hand would do it. The record must already show after
    // the grab, before any frame has run.
    sleeve->StartTouching(hand);
    sleeve->Grabbed(hand);
    EXPECT_TRUE(record->gameObject()->activeSelf());
    sleeve->StartUsing(hand);
    // Thirty frames for the slide. The record becomes grabbable as a result of it, having been
    // checked as not grabbable while inside the sleeve.
    Step(0.6);
    EXPECT_TRUE(record->isGrabbable);
    EXPECT_EQ(Pulses(engine::HandSide::Right), pulses + 3) << "touch, grab and use each pulse the hand";

    // Laid on the turntable, it plays: the arm moves in and the key reads "stop".
    auto* player = engine::Object::FindObjectOfType<orvex::Room_RecordPlayer>(true);
    ASSERT_NE(player, nullptr);
    // The drop zone is not looked up on the player itself but from its parent downwards, so the
    // two must stay under one parent.
    auto* turntable = player->transform()->parent()->GetComponentInChildren<engine::SnapDropZone>(true);
    ASSERT_NE(turntable, nullptr);
    ASSERT_TRUE(turntable->ForceSnap(record->gameObject()));
    EXPECT_EQ(player->Track(), record->GameTrack());
    // The track is known as soon as the record snaps, but the arm takes time to travel, so 125
    // frames pass before its position and the label are read.
    Step(2.5);
    EXPECT_TRUE(player->ArmIn());
    EXPECT_EQ(player->m_buttonLabel->text(), "stop");
}

// Compares the prop's material colour before, during and after a touch, then repeats the touch
// with unhighlighting forbidden. No frames are stepped, so the colour has to change within the
// touch calls themselves.
TEST_F(RecordRoomPropsSceneTest, ATouchedPropLightsUpUntilTheHandLeavesIt)
{
    auto* player = engine::Object::FindObjectOfType<orvex::Room_RecordPlayer>(true);
    ASSERT_NE(player, nullptr);
    auto* highlighter = player->GetComponent<orvex::Util_InteractObjectHighlighter>();
    ASSERT_NE(highlighter, nullptr);
    std::shared_ptr<engine::Material> look = player->GetComponent<engine::Renderer>()->material();
    // A copy of the colour, not a reference: the material is about to be recoloured, and the check
    // after the touch needs the value it had before.
    const engine::Color own = look->color();
    engine::GameObject* hand = engine::GameObject::Find("RightController");
    player->StartTouching(hand);
    EXPECT_EQ(look->color(), highlighter->touchHighlightColor);
    player->StopTouching(hand);
    EXPECT_EQ(look->color(), own);

    // A highlight that may not be taken away stays.
    highlighter->CanUnhighlight = false;
    player->StartTouching(hand);
    player->StopTouching(hand);
    EXPECT_EQ(look->color(), highlighter->touchHighlightColor);
}

// Checks that the TV shares the finder's board lookup and that repeated answers without scores
// leave a single row.
TEST_F(RecordRoomPropsSceneTest, TheTVFollowsTheSongFindersBoardAndShowsAnEmptyRowWithoutScores)
{
    auto* tv = engine::Object::FindObjectOfType<orvex::Room_TVScreen>(true);
    ASSERT_NE(tv, nullptr);
    ASSERT_NE(tv->m_leaderBoardInterface, nullptr);
    // A comparison of pointers: an equal but separate lookup object would not pass.
    EXPECT_EQ(
        tv->m_leaderBoardInterface,
        Util_SongFinder::s_instance->LeaderboardPanel->GetComponentInChildren<orvex::Util_LeaderboardInterface>(true))
        << "the same board lookup as the song finder's panel";
    // The state lives in statics, so it must be set before the updates; TearDown resets it for the
    // next test.
    orvex::PlatformStatus::SetCurrentState(orvex::PlatformStatus::State::WAITING_TO_PRACTICE_OR_MATCHMAKE);
    // Answered twice on purpose. Every child under the rows' parent is counted, so a row appended
    // instead of replaced would make the count 2.
    tv->m_leaderBoardInterface->OnLeaderboardUpdate();
    tv->m_leaderBoardInterface->OnLeaderboardUpdate();
    Step(0.04);
    EXPECT_EQ(tv->m_rankEntriesParent->transform()->childCount(), 1u)
        << "one empty row, however often the board answers";
}

// Follows the cover over time: on when the window opens, still on after 0.1 s although the video
// already plays, and gone by 0.5 s. Closing the window must also stop the player, not just hide
// it.
TEST_F(RecordRoomPropsSceneTest, TheCreditsKeyShowsTheVideoOnceItPlaysAndStopsItWhenClosed)
{
    engine::GameObject* window = room->creditsAsset->targetWindow;
    auto* credits = window->GetComponentInChildren<orvex::Utils::CreditsVideoPlayer>(true);
    ASSERT_NE(credits, nullptr);
    // The room as the player meets it: the fade-in has revealed its menu.
    for (int i = 0; i < 300 && !room->m_roomMenu->activeSelf(); ++i) engine::Runtime::Step(0.02);
    // The key is pressed by name under the room's menu, so renaming the key breaks this test. The
    // menu has to be revealed first, hence the wait above.
    ASSERT_TRUE(orvex::VRKey::Press(room->m_roomMenu, "CreditsFromRoomMenu"));
    EXPECT_TRUE(window->activeInHierarchy());
    EXPECT_TRUE(credits->videoPlayerCover->activeSelf()) << "covered until the video plays";
    Step(0.1);
    EXPECT_TRUE(credits->videoPlayer->isPlaying());
    EXPECT_TRUE(credits->videoPlayerCover->activeSelf());
    // Twenty more frames, 0.5 s since the key was pressed, by which time the cover must have been
    // lifted.
    Step(0.4);
    EXPECT_FALSE(credits->videoPlayerCover->activeSelf());

    ASSERT_TRUE(orvex::VRKey::Press(window, "CloseCredits"));
    EXPECT_FALSE(window->activeInHierarchy());
    EXPECT_FALSE(credits->videoPlayer->isPlaying());
}

// Changes the mode in two ways, through the info provider and through the window's own tab, and
// expects the visible panel to match after each.
TEST_F(RecordRoomPropsSceneTest, TheModifiersWindowShowsTheChosenModesRowsAndItsTabsChangeTheMode)
{
    using Mode = orvex::OrvexSettings::ModifiersMode;
    Game_InfoProvider::SetModifiersMode(Mode::Boxing);
    Util_SongFinder::ShowModifiers();
    Step(0.04);
    // Read after the window has been shown and two frames have run, then checked for null before
    // use.
    orvex::Modifiers* modifiers = orvex::Modifiers::s_instance;
    ASSERT_NE(modifiers, nullptr);
    EXPECT_EQ(modifiers->gameObject(), Util_SongFinder::s_instance->SongsModifier);
    EXPECT_EQ(modifiers->CurrentPanel(), modifiers->BoxingPanel);

    // Shown already, the window follows a mode chosen elsewhere.
    Game_InfoProvider::SetModifiersMode(Mode::Normal);
    // Showing an open window again must swap its panel within the call: no frame is stepped before
    // the check.
    Util_SongFinder::ShowModifiers();
    EXPECT_EQ(modifiers->CurrentPanel(), modifiers->NormalPanel);

    // The key's name carries its argument; here the 1 selects Boxing, as the next check shows.
    ASSERT_TRUE(orvex::VRKey::Press(modifiers->gameObject(), "SetTrackModifierMode(1)"));
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), Mode::Boxing);
    EXPECT_EQ(modifiers->CurrentPanel(), modifiers->BoxingPanel);
    // Calling front() on an empty vector is undefined, so the labels are checked before one is
    // read.
    ASSERT_FALSE(modifiers->PunchLabel.empty());
    // Copied by value, so the text from before the press is still there to compare. The test asks
    // for a change, not for a particular new text.
    const std::string punch = modifiers->PunchLabel.front()->text();
    ASSERT_TRUE(orvex::VRKey::Press(modifiers->BoxingPanel, "UpdatePunch(true)"));
    EXPECT_NE(modifiers->PunchLabel.front()->text(), punch) << "its row steps";
}

// The player's laser, as the room turns it on, on the room's own keys: the
// hand rests before the chest and points, then the trigger is pulled.
class RecordRoomLaserTest : public RecordRoomPropsSceneTest {
protected:
    // Builds on the base setup and then waits up to 300 frames, 6 s, for the fade-in to activate
    // the menu, because the laser tests aim at keys on it.
    void SetUp() override
    {
        RecordRoomPropsSceneTest::SetUp();
        for (int i = 0; i < 300 && !room->m_roomMenu->activeSelf(); ++i) engine::Runtime::Step(0.02);
        ASSERT_TRUE(room->m_roomMenu->activeSelf()) << "the fade-in reveals the room's menu";
    }
    // True when the laser came to rest on `key` before the pull.
    bool PointAndPull(engine::GameObject* key)
    {
        // The hand's pose is given relative to this transform, while the keys have world
        // positions, so aiming has to convert between the two.
        engine::Transform* space = engine::GameObject::Find("Simulator")->transform();
        engine::ControllerInput& hand = engine::XR::device().input(engine::HandSide::Right);
        const engine::Vector3 rest(0.25f, 1.1f, 0.3f);
        hand.pose.position = rest;
        // The direction is worked out in world space from the hand's world position to the key,
        // then the space's own rotation is taken off. If the space is turned 90 degrees about the
        // vertical and the key lies at 120, the hand gets 30.
        hand.pose.rotation =
            engine::Quaternion::Inverse(space->rotation()) *
            engine::Quaternion::LookRotation(key->transform()->position() - space->TransformPoint(rest));
        // Frames must run for the new pose to reach the laser before its target is read.
        engine::Runtime::Step(0.02);
        engine::Runtime::Step(0.02);
        const engine::LaserPointer* laser = room->selectedPointer;
        // A missing laser, or one that is switched off, counts as no target, so the function
        // returns false instead of dereferencing null.
        const engine::GameObject* target = laser && laser->IsOn() ? laser->pointerTarget() : nullptr;
        bool onKey = false;
        // Walks up from the object hit to the root, because the laser may rest on a child of the
        // key, such as its label; that still counts as the key.
        for (const engine::Transform* t = target ? target->transform() : nullptr; t; t = t->parent())
            onKey = onKey || t->gameObject() == key;
        // Held for one frame and released for another, so the next call makes a fresh press. The
        // trigger is pulled even when the laser missed, and the answer was settled beforehand
        // because the press may hide the key.
        hand.Press(engine::ControllerButton::Trigger);
        engine::Runtime::Step(0.02);
        hand.Release(engine::ControllerButton::Trigger);
        engine::Runtime::Step(0.02);
        return onKey;
    }
    // Looks a key up by name under the room's menu and gives null when there is none.
    engine::GameObject* MenuKey(const std::string& name)
    {
        engine::Transform* key = room->m_roomMenu->transform()->Find(name);
        return key ? key->gameObject() : nullptr;
    }
};

// Opens and shuts windows by pointing and pulling the trigger alone. Each window is first checked
// as closed, so an open one afterwards is the key's doing.
TEST_F(RecordRoomLaserTest, TheLaserReachesTheRoomMenusKeysAndTheirPressDoesWhatTheySay)
{
    ASSERT_NE(room->selectedPointer, nullptr) << "the room has the hands' lasers";
    EXPECT_TRUE(room->selectedPointer->IsOn());
    engine::GameObject* window = room->creditsAsset->targetWindow;
    ASSERT_FALSE(window->activeInHierarchy());
    ASSERT_TRUE(PointAndPull(MenuKey("CreditsFromRoomMenu")));
    EXPECT_TRUE(window->activeInHierarchy()) << "the credits key opens its window";
    // The close key sits under the window, not under the room's menu, so MenuKey would not find
    // it.
    engine::Transform* close = window->transform()->Find("CloseCredits");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(PointAndPull(close->gameObject()));
    EXPECT_FALSE(window->activeInHierarchy()) << "and its close key shuts it";

    // The playlists key opens the room's playlist panel; a press again, or its close key, shuts it.
    auto* playlists = engine::Object::FindObjectOfType<orvex::Utils::Playlists>(true);
    ASSERT_NE(playlists, nullptr);
    ASSERT_FALSE(playlists->panel->activeInHierarchy());
    ASSERT_TRUE(PointAndPull(MenuKey("PlayListFromRoomMenu")));
    EXPECT_TRUE(playlists->panel->activeInHierarchy()) << "the playlists key opens its panel";
    ASSERT_TRUE(PointAndPull(MenuKey("PlayListFromRoomMenu")));
    EXPECT_FALSE(playlists->panel->activeInHierarchy()) << "and a second press shuts it";
    // Opened a third time because the second press shut it; the panel's own close key can be
    // tested on an open panel alone.
    ASSERT_TRUE(PointAndPull(MenuKey("PlayListFromRoomMenu")));
    engine::Transform* hide = playlists->panel->transform()->Find("HidePlaylists");
    ASSERT_NE(hide, nullptr);
    ASSERT_TRUE(PointAndPull(hide->gameObject()));
    EXPECT_FALSE(playlists->panel->activeInHierarchy()) << "its close key shuts it";
}

// The props stand apart within the player's reach, each with a collider for
// the hands; the record player's key is the laser's while a record lies on it.
TEST_F(RecordRoomLaserTest, ThePropsStandApartAndThePlayKeyTakesTheLaserOnceARecordLiesOnIt)
{
    auto* player = engine::Object::FindObjectOfType<orvex::Room_RecordPlayer>(true);
    ASSERT_NE(player, nullptr);
    auto* console = engine::Object::FindObjectOfType<orvex::Room_Console>(true);
    ASSERT_NE(console, nullptr);
    // The record player, the console and the two sleeves make the four props expected below.
    std::vector<engine::GameObject*> props{player->gameObject(), console->gameObject()};
    for (Game_VinylSleeve* sleeve : Sleeves()) props.push_back(sleeve->gameObject());
    ASSERT_EQ(props.size(), 4u);
    for (std::size_t i = 0; i < props.size(); ++i) {
        EXPECT_NE(props[i]->GetComponent<engine::BoxCollider>(), nullptr) << props[i]->name();
        const engine::Vector3 at = props[i]->transform()->position();
        EXPECT_GT(at.y, 0.5f) << props[i]->name() << " within the hands' reach";
        // Compares each prop with those before it, so every pair is measured once and none with
        // itself: four props give 1 + 2 + 3 = 6 pairs.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(engine::Vector3::Distance(at, props[j]->transform()->position()), 0.2f)
                << props[i]->name() << " and " << props[j]->name();
    }

    // No record on it: nothing to play, the laser's press takes nothing.
    ASSERT_TRUE(player->pointerActivatesUseAction);
    EXPECT_FALSE(player->isUsable);
    // The returned value is ignored: what matters is that a pull leaves the arm out while the
    // player is not usable.
    PointAndPull(player->gameObject());
    EXPECT_TRUE(player->ArmOut());

    // A record put back by the store lies still until the key is pressed.
    Game_Vinyl* record = Sleeves().front()->GetInteractable();
    ASSERT_NE(record, nullptr);
    // The record is freed from its sleeve before it is snapped to the turntable.
    Sleeves().front()->UnsnapVinyl();
    auto* turntable = player->transform()->parent()->GetComponentInChildren<engine::SnapDropZone>(true);
    // Must be set before the snap. In the sleeve test a record snapped without this flag starts by
    // itself; with it the arm stays out.
    player->SetIsFromCache(true);
    ASSERT_TRUE(turntable->ForceSnap(record->gameObject()));
    Step(0.1);
    ASSERT_TRUE(player->isUsable);
    ASSERT_TRUE(player->ArmOut());
    EXPECT_TRUE(PointAndPull(player->gameObject())) << "the laser does not reach the play key";
    Step(2.0);
    EXPECT_TRUE(player->ArmIn());
    EXPECT_EQ(player->m_buttonLabel->text(), "stop");
    // A second press stops it.
    EXPECT_TRUE(PointAndPull(player->gameObject()));
    // The arm needs time to travel back, so 125 frames pass before it is checked as out and the
    // label as "play".
    Step(2.5);
    EXPECT_TRUE(player->ArmOut());
    EXPECT_EQ(player->m_buttonLabel->text(), "play");
}

// The room's settings key opens the pause menu on its first page: a title
// clear of the keys, which the laser reaches and which do what they say.
TEST_F(RecordRoomLaserTest, TheLaserReachesThePauseMenusKeysAndRestartStartsTheRoomAgain)
{
    orvex::Game_PauseMenu* menu = room->m_pauseMenu;
    ASSERT_NE(menu, nullptr);
    // Left over from a non-stop list played before: no song here to skip or name.
    orvex::Game_InfoProvider::s_instance->isOnNonStopPlay = true;
    // Both leftovers are set before the menu opens, so the checks below show that it ignores them
    // in the room.
    orvex::Game_InfoProvider::s_instance->TrackName = "Lantern Run";
    ASSERT_TRUE(PointAndPull(MenuKey("SettingsFromRoomMenu")));
    // One single frame of half a second, straight from the runtime, not the fixture's Step, which
    // would split it into 25 frames.
    engine::Runtime::Step(0.5);
    ASSERT_TRUE(menu->IsActive());
    ASSERT_TRUE(menu->resumeButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(menu->m_nonStopBarButtons->activeInHierarchy()) << "Skip only while a song plays";
    EXPECT_EQ(menu->m_nonStopSongInfo2->text(), "") << "no song to name";
    // Compared with an empty list rather than tested with empty(), so that a failure prints the
    // faults found.
    EXPECT_EQ(engine::LabelFaults(menu->menuWrapper), std::vector<std::string>{});

    EXPECT_TRUE(PointAndPull(menu->resumeButton->gameObject()));
    EXPECT_FALSE(menu->IsActive()) << "Resume closes the menu";

    ASSERT_TRUE(PointAndPull(MenuKey("SettingsFromRoomMenu")));
    engine::Runtime::Step(0.5);
    ASSERT_TRUE(menu->IsActive());
    // Checked before the press, so the true value afterwards comes from Restart and not from an
    // earlier load.
    EXPECT_FALSE(Room_SceneManager::OnLoadOperation());
    EXPECT_TRUE(PointAndPull(menu->restartButton->gameObject()));
    EXPECT_TRUE(Room_SceneManager::OnLoadOperation()) << "Restart loads the room again";
    // The hub scene shows, to bring this room back: before, the hub was only
    // preloaded and the player waited in the old room for ever.
    for (int frame = 0; frame < 120 && engine::SceneManager::GetActiveScene().name() != "4.PreloaderRoom"; ++frame)
        engine::Runtime::Step(1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "4.PreloaderRoom");
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "1.Room 2");
}

// The room comes up before the library is read, as on a first start.
class RecordRoomBeforeTheLibraryTest : public menutest::MenuTest {
protected:
    // Unlike the other fixture, it makes the library unread and loads no scene, so the test itself
    // decides when the room comes up.
    void SetUp() override
    {
        MenuTest::SetUp();
        orvex::PlatformStatus::ResetStatics();
        MakeBuiltInLibrary(false);
    }
    void TearDown() override
    {
        orvex::PlatformStatus::ResetStatics();
        MenuTest::TearDown();
    }
};

// The order is the point of the test: the room loads while the library is still unread, and the
// sleeves must be filled afterwards without a second load.
TEST_F(RecordRoomBeforeTheLibraryTest, TheSleevesGetTheirRecordsOnceTheLibraryIsRead)
{
    // Without this check the test could pass on a library that was ready from the start.
    ASSERT_FALSE(orvex::OrvexsFinder::IsLoadThreadFinished());
    engine::SceneManager::LoadSceneNow("1.Room 2");
    for (int i = 0; i < 600 && !Util_SongFinder::LoadComplete(); ++i) Frame();
    ASSERT_TRUE(orvex::OrvexsFinder::IsLoadThreadFinished());
    // More frames after the list is complete, so that the records can be handed out and slide in
    // before they are checked as hidden.
    for (int i = 0; i < 72; ++i) Frame();

    const std::vector<Game_VinylSleeve*> sleeves = engine::Object::FindObjectsOfType<Game_VinylSleeve>(true);
    ASSERT_EQ(sleeves.size(), 2u);
    for (Game_VinylSleeve* sleeve : sleeves) {
        Game_Vinyl* record = sleeve->GetInteractable();
        ASSERT_NE(record, nullptr) << sleeve->gameObject()->name();
        ASSERT_NE(record->GameTrack(), nullptr);
        EXPECT_EQ(record->ParentSleeve(), sleeve);
        EXPECT_FALSE(record->gameObject()->activeSelf()) << "hidden in the sleeve once it slid in";
    }
}

}  // namespace
