// Non-stop play of the shown list and the challenge start from the menu.
#include "SongPanelFixture.h"

#include "charts/OrvexsFinder.h"
#include "charts/SongsProvider.h"
#include "engine/services/Analytics.h"
#include "engine/services/RoomService.h"
#include "selection/PlaylistManagementController.h"
#include "selection/menu/MenuChallengeStart.h"
#include "state/Game_InfoProvider.h"
#include "state/PlaylistSong.h"
#include "state/SceneFade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace songpaneltest;
using orvex::TrackDifficulty;
using songlisttest::Filter;

// Raises FadeStart inside DoFadeIn but leaves FadeComplete to the test, so whatever the menu does
// at the end of a fade runs exactly when a test raises that event.
struct Fade : orvex::SceneFade {
    int fadeIns = 0;
    void DoFadeIn(float) override
    {
        ++fadeIns;
        FadeStart.Raise();
    }
    void DoFadeOut(float) override {}
};

// Counts the challenge starts the menu hands on.
struct ChallengeStarts : orvex::MenuChallengeStart {
    int starts = 0;
    void TryPlaySelectedChallenge() override { ++starts; }
};

struct Preloader : orvex::ScenePreloader {
    int shows = 0;
    void StartPreloadOperation(const std::string&) override {}
    void ShowPreloadedScene() override { ++shows; }
};

// A shown list "Amber", "Bright" (coming soon), "Cobalt", "Dune"; one plain
// stage per mode after an experience stage, then the random entry.
class NonStopPlayTest : public SongPanelTest {
protected:
    // The base SetUp has to run first, because the very next lines already write to menu.
    void SetUp() override
    {
        SongPanelTest::SetUp();
        menu->fadeOutro = &fade;
        menu->stageSceneLoader = &preloader;
        Library({{"Amber"}, {"Bright"}, {"Cobalt"}, {"Dune"}});
        // The chart is fetched from the cache by name, so Library must have filled it before. The
        // flag leaves "Bright" in the shown list, as the assert below proves, and only keeps it
        // out of the queue.
        orvex::OrvexsFinder::GetFromCache("Bright")->DisplayAsSoon = true;
        ASSERT_EQ(Load(Filter::None), (songlisttest::Names{"Amber", "Bright", "Cobalt", "Dune"}));
        // Inserting at the front pushes the fixture's own entries back by one, so list[1] is the
        // former entry 0. Each mode m then reads: experience at 0, "Plain" + m at 1, random entry
        // at 2.
        for (int m = 0; m < 3; ++m) {
            orvex::StageModel experience;
            experience.name = "Experience";
            experience.scene = "Exp.Stage";
            experience.ExperienceTag = "exp";
            auto& list = stages.lists[static_cast<std::size_t>(m)];
            list.insert(list.begin(), experience);
            list[1].scene = "Plain" + std::to_string(m);
            stages.current[static_cast<std::size_t>(m)] = 0;  // the experience stage
        }
        // Without this flag PlayNonStopList(false) returns before it does anything, which
        // ATrackWithoutAudioDoesNothing checks.
        menu->selectedGameTrack->SongDataIntilialized = true;
        info->CurrentDifficulty = TrackDifficulty::Hard;
    }
    // Returns the first value stored under the key. An absent key yields the text "missing", so a
    // comparison fails with a readable value.
    static engine::AnalyticsValue Value(const engine::AnalyticsEvent& event, const std::string& key)
    {
        for (const auto& [k, v] : event.values)
            if (k == key) return v;
        return engine::AnalyticsValue("missing");
    }
    // Empties the queue of info while copying it, so each case in a loop starts from an empty one.
    // The difficulty is read before the name, the order the menu uses at the end of its fade. The
    // loop ends because taking a name shortens NonStopPlayList.
    std::vector<std::pair<std::string, TrackDifficulty>> Queue()
    {
        std::vector<std::pair<std::string, TrackDifficulty>> out;
        while (!info->NonStopPlayList.empty()) {
            const TrackDifficulty d = info->GetNextNonStopSongDifficultyInQueue();
            out.emplace_back(info->GetNextNonStopSongInQueue(), d);
        }
        return out;
    }
    static std::vector<std::string> Names(const std::vector<std::pair<std::string, TrackDifficulty>>& queue)
    {
        std::vector<std::string> names;
        for (const auto& [name, d] : queue) names.push_back(name);
        return names;
    }

    // The menu holds plain pointers to fade and preloader, so they live in the fixture and not in
    // SetUp. Tests that need challenge hand it over themselves.
    Fade fade;
    Preloader preloader;
    ChallengeStarts challenge;
};

TEST_F(NonStopPlayTest, StartsAtTheListsTopOrAtTheClickedSongWhateverIsAboveIt)
{
    struct Case {
        std::string clicked;  // empty: a pack or playlist cell was clicked last
        std::vector<std::string> queue;
    } cases[] = {
        {"", {"Amber", "Cobalt", "Dune"}},
        {"Dune", {"Dune"}},
        {"Cobalt", {"Cobalt", "Dune"}},
    };
    for (const Case& c : cases) {
        // Cleared so that each case counts as a first play; a play during a running scene change
        // starts no second fade.
        menu->isOnSceneLoading = false;
        menu->startNonStopFrom0 = c.clicked.empty();
        if (!c.clicked.empty()) {
            // SearchIndex is a row of the shown list, where the coming-soon song still counts:
            // "Cobalt" is row 2 and "Dune" row 3, though they are second and third in a full
            // queue.
            const auto& shown = provider->FilterList();
            for (std::size_t row = 0; row < shown.size(); ++row)
                if (shown[row]->Name == c.clicked) menu->selectedGameTrack->SearchIndex = static_cast<int>(row);
        }
        menu->PlayNonStopList(false);
        EXPECT_EQ(Names(Queue()), c.queue) << c.clicked;
    }

    // With shuffle on the queue holds the same songs and the shown list keeps its order.
    info->ShuffleNonStop = true;
    menu->isOnSceneLoading = false;
    menu->startNonStopFrom0 = false;
    menu->selectedGameTrack->SearchIndex = 2;  // "Cobalt"
    menu->PlayNonStopList(false);
    // The shuffled order is random, so the names are sorted and only the set of songs is compared.
    auto names = Names(Queue());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Cobalt", "Dune"}));
    EXPECT_EQ(Shown(), (songlisttest::Names{"Amber", "Bright", "Cobalt", "Dune"}));
}

TEST_F(NonStopPlayTest, AFailingAnalyticsSinkStillPlaysTheListsStage)
{
    // Instance() is shared by all tests of the process, so the failure is lifted again right after
    // the play.
    engine::Analytics::Instance().SetFailure("sink down");
    menu->startNonStopFrom0 = true;
    menu->PlayNonStopList(true);
    engine::Analytics::Instance().SetFailure("");
    EXPECT_TRUE(info->isOnNonStopPlay);
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "Plain0");
}

TEST_F(NonStopPlayTest, HandsOverOnceWithTheListStageAndTheQueuesFirstSong)
{
    auto& analytics = engine::Analytics::Instance();
    // Events of earlier tests remain in the shared instance, so the test compares the growth of
    // the count, not the count.
    const std::size_t before = analytics.EventsNamed("song_selected").size();
    menu->startNonStopFrom0 = true;
    menu->PlayNonStopList(true);
    menu->PlayNonStopList(true);  // during the fade: no second fade
    EXPECT_EQ(fade.fadeIns, 1);
    EXPECT_EQ(menu->currentSelectedPanel, Panel::None);
    EXPECT_TRUE(info->isOnNonStopPlay);
    EXPECT_FALSE(info->OnChallengePlay);
    // Four songs are shown, but "Bright" is not counted because it cannot be played yet.
    EXPECT_EQ(info->TotalNonStopSongsToPlay, 3);
    // The selected stage is an experience: entry 1 of the normal list plays.
    EXPECT_EQ(Game_InfoProvider::NextSceneToLoad, "Plain0");
    const auto sentEvents = analytics.EventsNamed("song_selected");
    ASSERT_EQ(sentEvents.size(), before + 2);  // the steps before the fade run twice
    const auto& sent = sentEvents.back();
    EXPECT_EQ(Value(sent, "is_nonstop"), engine::AnalyticsValue(true));
    EXPECT_EQ(Value(sent, "music_pack"), engine::AnalyticsValue("User PlayList"));
    EXPECT_EQ(Value(sent, "game_mode"), engine::AnalyticsValue("Singleplayer"));
    EXPECT_EQ(menu->selectedGameTrack->m_difficulty, TrackDifficulty::Hard);
    const auto& item = info->orvexSettings->SongSelected;
    EXPECT_TRUE(item.isInit);
    EXPECT_EQ(item.scrollIndex, 0);
    EXPECT_EQ(item.songIndex, 0);
    // No playlist controller is created in this test, and the index stays at -1; the playlist test
    // below finds its own index here.
    EXPECT_EQ(item.playlistIndex, -1);

    // The fade's end takes the difficulty, then the name.
    info->NonStopDifficulty.front() = TrackDifficulty::Expert;
    fade.FadeComplete.Raise();
    EXPECT_EQ(info->PlayDifficulty, TrackDifficulty::Expert);
    EXPECT_EQ(info->NonStopPlayList.size(), 2u);
    fade.FadeComplete.Raise();  // unsubscribed: nothing more is taken
    EXPECT_EQ(info->NonStopPlayList.size(), 2u);
}

TEST_F(NonStopPlayTest, AUserPlaylistGivesEachSongItsStoredDifficultyAFixedListTheCurrentOne)
{
    auto* object = engine::GameObject::Create("[Playlists]");
    object->SetActive(false);
    auto* playlists = object->AddComponent<orvex::PlaylistManagementController>();
    // The component is added to an inactive object and switched on afterwards; the assert then
    // makes sure that s_instance points at it before the menu is asked to play.
    object->SetActive(true);
    ASSERT_EQ(orvex::PlaylistManagementController::s_instance, playlists);
    orvex::PlaylistSong cobalt, dune;
    cobalt.name = "Cobalt";
    cobalt.author = "Artist";
    cobalt.difficulty = static_cast<int>(TrackDifficulty::Master);
    dune.name = "Dune";
    dune.author = "Artist";
    dune.difficulty = static_cast<int>(TrackDifficulty::Easy);
    // Stays false for all three cases, the last one included, so it is the playlist index 1 that
    // makes the menu treat the list as fixed there.
    playlists->currentSelectedPlaylist.FixedPlaylist = false;
    playlists->currentSelectedPlaylist.Songs =
        std::make_shared<std::vector<orvex::PlaylistSong>>(std::vector<orvex::PlaylistSong>{cobalt, dune});

    using Queued = std::vector<std::pair<std::string, TrackDifficulty>>;
    // The songs come from the shown list and only the difficulties from the playlist. With
    // searchIndex 0 the queue starts at "Amber", which the playlist does not hold, so it falls
    // back to the current Hard, while "Cobalt" keeps its stored Master.
    struct Case {
        int playlistIndex;
        int searchIndex;
        Queued queue;
    } cases[] = {
        // A user playlist: the stored difficulties, sliced with the songs from the chosen one.
        {2, 2, {{"Cobalt", TrackDifficulty::Master}, {"Dune", TrackDifficulty::Easy}}},
        {2,
         0,
         {{"Amber", TrackDifficulty::Hard}, {"Cobalt", TrackDifficulty::Master}, {"Dune", TrackDifficulty::Easy}}},
        // One of the two fixed lists: the current difficulty for all.
        {1, 2, {{"Cobalt", TrackDifficulty::Hard}, {"Dune", TrackDifficulty::Hard}}},
    };
    for (const Case& c : cases) {
        menu->isOnSceneLoading = false;
        playlists->currentPlaylistIndex = c.playlistIndex;
        menu->selectedGameTrack->SearchIndex = c.searchIndex;
        menu->PlayNonStopList(true);
        EXPECT_EQ(Queue(), c.queue) << c.playlistIndex << " " << c.searchIndex;
        EXPECT_EQ(info->orvexSettings->SongSelected.playlistIndex, c.playlistIndex);
    }
}

TEST_F(NonStopPlayTest, ATrackWithoutAudioDoesNothing)
{
    menu->selectedGameTrack->SongDataIntilialized = false;
    menu->PlayNonStopList(false);
    EXPECT_EQ(fade.fadeIns, 0);
    EXPECT_FALSE(info->isOnNonStopPlay);
    // Not even the queue was built, so the audio check comes before the menu changes any of the
    // state looked at here.
    EXPECT_TRUE(info->NonStopPlayList.empty());
}

TEST_F(NonStopPlayTest, ShuffleKeyFlipsTheSettingAndItsLook)
{
    KeyLook shuffle;
    menu->packInfoNonStopbuttonShuffle = &shuffle;
    menu->ToggleNonStopShuffle();
    EXPECT_TRUE(info->ShuffleNonStop);
    // The look runs against the word: shuffle switched on draws the key as inactive, switched off
    // as normal.
    EXPECT_TRUE(shuffle.inactive);
    menu->ToggleNonStopShuffle();
    EXPECT_FALSE(info->ShuffleNonStop);
    EXPECT_FALSE(shuffle.inactive);
}

TEST_F(NonStopPlayTest, ChallengePlayFadesWaitsAndHandsOverOutsideARoomOnly)
{
    orvex::MenuChallengeStart::HandOver(&challenge);
    const int& challengeStarts = challenge.starts;
    auto& analytics = engine::Analytics::Instance();
    const std::size_t before = analytics.EventsNamed("song_selected").size();
    // Either draw ends at entry 1, so "Plain0" can be expected below without fixing a random seed.
    stages.current[0] = 2;  // the random entry draws a plain stage or the experience's stand-in

    auto& rooms = engine::RoomService::Instance();
    // Each request is followed by a dispatch of its callbacks: the connection is settled before
    // the room is asked for, and the second dispatch makes inRoom true.
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    rooms.CreateRoom("room");
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.inRoom());
    // Switched on first to show that the action clears practice mode even inside a room, where it
    // starts no fade.
    Game_InfoProvider::SetPracticeMode(true);
    menu->PlaySelectedChallengeAction();
    EXPECT_FALSE(Game_InfoProvider::PracticeMode());
    EXPECT_EQ(fade.fadeIns, 0);
    rooms.Disconnect();
    rooms.DispatchCallbacks();

    menu->selectedGameTrack->SongDataIntilialized = false;  // never checked
    menu->PlaySelectedChallengeAction();
    EXPECT_EQ(fade.fadeIns, 1);
    EXPECT_TRUE(info->OnChallengePlay);
    EXPECT_FALSE(info->isOnNonStopPlay);
    EXPECT_EQ(info->_scene, "Plain0");
    fade.FadeComplete.Raise();
    // The start comes between 0.2 and 0.3 seconds after the fade has ended, so the two runs
    // bracket the wait.
    Run(0.2);
    EXPECT_EQ(challengeStarts, 0);
    Run(0.1);
    EXPECT_EQ(challengeStarts, 1);
    // A challenge play sends no song_selected event, unlike a non-stop play.
    EXPECT_EQ(analytics.EventsNamed("song_selected").size(), before);
}

TEST_F(NonStopPlayTest, WithoutAFadeTheChallengeStartsAtOnceAndANonStopListLetsTheHubIn)
{
    orvex::MenuChallengeStart::HandOver(&challenge);
    const int& challengeStarts = challenge.starts;
    // A menu without a fade is a valid state: the step that normally waits for the fade's end
    // follows within the same call.
    menu->fadeOutro = nullptr;
    menu->PlaySelectedChalengeSong();
    EXPECT_EQ(challengeStarts, 1);
    EXPECT_EQ(preloader.shows, 0);

    menu->isOnSceneLoading = false;
    menu->PlayNonStopList(false);
    // The two paths differ in who takes over: the list play shows the preloaded scene, the
    // challenge play before it called only the challenge start and left shows at 0.
    EXPECT_EQ(preloader.shows, 1);
    EXPECT_EQ(challengeStarts, 1);
}

}  // namespace
