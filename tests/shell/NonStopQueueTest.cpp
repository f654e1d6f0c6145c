/*
 * Checks how a list of charts becomes the non-stop queue: which songs are accepted, which
 * difficulty goes with each, where the run starts, and what a shuffle or a bad list does. The
 * fixture fills a song library, then each test hands charts and optional difficulties to
 * FillNonStopList. The queue is two parallel lists, songs and difficulties, that must stay the
 * same length and in the same order. Tests read those lists directly or empty them through the
 * calls that fetch the next entry.
 */
#include "charts/DirectPlay.h"
#include "charts/OrvexsFinder.h"
#include "charts/SongsProvider.h"
#include "engine/math/Random.h"
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

#include <map>

namespace {

using orvex::Chart;
using orvex::TrackDifficulty;

// A song list whose library holds "s0" … "s9" (file names "s0.orvex" …),
// "soon" marked coming soon; the charts handed to the queue are copies, as
// the menu's lists hold them.
class NonStopQueueTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        info = CreateProvider();
        std::vector<orvex::OrvexFileEntry> entries;
        for (int i = 0; i < 10; ++i) entries.push_back(Cache("s" + std::to_string(i)));
        entries.push_back(Cache("soon"));
        // Set on the cached chart before a test copies it, so the copies from Song carry the mark
        // too.
        orvex::OrvexsFinder::GetFromCache("soon.orvex")->DisplayAsSoon = true;
        provider = engine::GameObject::Create("[SongsProvider]")->AddComponent<orvex::SongsProvider>();
        provider->FillLists({}, entries);
        // Ten songs plus "soon": the coming-soon chart is listed here, so it is the queue that has
        // to leave it out.
        ASSERT_EQ(provider->SongsList().size(), 11u);
    }
    void TearDown() override
    {
        StateTest::TearDown();
        // The cache is static and outlives the fixture, so charts left in it would show up in the
        // next test.
        orvex::OrvexsFinder::ResetStatics();
    }

    // Stores the chart under its file name and returns the matching library entry. No file is
    // written, so the path is only a label here.
    static orvex::OrvexFileEntry Cache(const std::string& name)
    {
        auto chart = std::make_shared<Chart>();
        chart->Name = name;
        orvex::OrvexsFinder::AddToCache(name + ".orvex", chart);
        return {"/songs/" + name + ".orvex", name + ".orvex"};
    }
    // A cached name gives a separate copy, so the queue cannot match charts by pointer. Any other
    // name gives a new chart that stays outside the library.
    static std::shared_ptr<Chart> Song(const std::string& name)
    {
        if (auto cached = orvex::OrvexsFinder::GetFromCache(name + ".orvex")) return std::make_shared<Chart>(*cached);
        auto chart = std::make_shared<Chart>();
        chart->Name = name;
        chart->OrvexFileName = name + ".orvex";
        return chart;
    }
    // Takes song and difficulty in pairs, song first. This empties the queue, so each fill can be
    // drained only once.
    std::vector<std::pair<std::string, TrackDifficulty>> Drain()
    {
        std::vector<std::pair<std::string, TrackDifficulty>> out;
        while (!info->NonStopPlayList.empty()) {
            std::string song = info->GetNextNonStopSongInQueue();
            out.emplace_back(song, info->GetNextNonStopSongDifficultyInQueue());
        }
        return out;
    }

    orvex::Game_InfoProvider* info = nullptr;
    orvex::SongsProvider* provider = nullptr;
};

// Difficulties go by position in the caller's list, not in the queue. "unknown" at 1 and "soon" at
// 3 are dropped, so s1 keeps the value at 2, Hard, and s2 the value at 4, Master.
TEST_F(NonStopQueueTest, QueuesListedPlayableSongsWithTheDifficultyOfTheirPosition)
{
    std::vector<std::shared_ptr<Chart>> songs = {Song("s0"), Song("unknown"), Song("s1"), Song("soon"), Song("s2")};
    std::vector<int> difficulties = {0, 1, 2, 3, 4};
    info->FillNonStopList(songs, &difficulties, 0);
    EXPECT_EQ(info->TotalNonStopSongsToPlay, 3);
    EXPECT_EQ(Drain(), (std::vector<std::pair<std::string, TrackDifficulty>>{
                           {"s0.orvex", TrackDifficulty::Easy},
                           {"s1.orvex", TrackDifficulty::Hard},  // the skipped chart still counted
                           {"s2.orvex", TrackDifficulty::Master},
                       }));

    // Without a difficulty list, every queued song takes the current difficulty.
    info->CurrentDifficulty = TrackDifficulty::Expert;
    info->FillNonStopList(songs, nullptr, 0);
    for (const auto& [song, difficulty] : Drain()) EXPECT_EQ(difficulty, TrackDifficulty::Expert) << song;
}

// With three songs queued, start 2 leaves only s2. Starts 3 and 9 are not below the count, so they
// are ignored and the whole queue stays. The total remains 3 in every case, even when songs are
// skipped.
TEST_F(NonStopQueueTest, StartIndexSkipsSongsOnlyWhenBelowTheQueuedCount)
{
    struct Case {
        int start;
        std::string first;
        std::size_t left;
    };
    const Case cases[] = {
        {0, "s0.orvex", 3}, {1, "s1.orvex", 2}, {2, "s2.orvex", 1}, {3, "s0.orvex", 3}, {9, "s0.orvex", 3}};
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<Chart>> songs = {Song("s0"), Song("s1"), Song("s2")};
        info->FillNonStopList(songs, nullptr, c.start);
        EXPECT_EQ(info->TotalNonStopSongsToPlay, 3) << c.start;
        EXPECT_EQ(info->NonStopPlayList.size(), c.left) << c.start;
        EXPECT_EQ(info->NonStopDifficulty.size(), c.left) << c.start;
        EXPECT_EQ(info->NonStopPlayList.front(), c.first) << c.start;
    }
}

TEST_F(NonStopQueueTest, ShuffledSongsKeepTheirOwnDifficulties)
{
    // A fixed seed makes the order repeatable, which the check that the order changed depends on.
    engine::Random::InitState(7);
    info->ShuffleNonStop = true;
    std::vector<std::shared_ptr<Chart>> songs;
    std::vector<int> difficulties;
    std::map<std::string, TrackDifficulty> chosen;
    for (int i = 0; i < 10; ++i) {
        songs.push_back(Song("s" + std::to_string(i)));
        // Difficulties repeat after six songs, so s0 and s6 share one. Other pairs, such as s0 and
        // s1, differ and would reveal a mix-up.
        difficulties.push_back(i % 6);
        chosen["s" + std::to_string(i) + ".orvex"] = static_cast<TrackDifficulty>(i % 6);
    }
    info->FillNonStopList(songs, &difficulties, 0);
    const auto queued = Drain();
    ASSERT_EQ(queued.size(), 10u);
    std::vector<std::string> order;
    for (const auto& [song, difficulty] : queued) {
        EXPECT_EQ(difficulty, chosen[song]) << song;
        order.push_back(song);
    }
    std::vector<std::string> listed;
    for (int i = 0; i < 10; ++i) listed.push_back("s" + std::to_string(i) + ".orvex");
    EXPECT_NE(order, listed) << "the seeded shuffle moved the songs";
    // The shuffle reorders the caller's own vectors, so index i must still name a song and its
    // chosen difficulty in both.
    for (std::size_t i = 0; i < songs.size(); ++i)
        EXPECT_EQ(static_cast<TrackDifficulty>(difficulties[i]), chosen[songs[i]->OrvexFileName])
            << "the caller's lists were shuffled together";
}

// A valid fill comes first, so the empty lists afterwards show that the refused fill cleared the
// old queue rather than leaving it.
TEST_F(NonStopQueueTest, AShortDifficultyListQueuesNothingAndTheRunGoesBackToTheMenu)
{
    std::vector<std::shared_ptr<Chart>> songs = {Song("s0"), Song("s1"), Song("s2")};
    std::vector<int> difficulties = {3, 3, 3};
    info->FillNonStopList(songs, &difficulties, 0);
    ASSERT_EQ(info->TotalNonStopSongsToPlay, 3);

    std::vector<int> shortList = {1, 2};
    // This is the value an empty queue is expected to report. It differs from both the 3s queued
    // earlier and the short list.
    info->PlayDifficulty = TrackDifficulty::Normal;
    info->FillNonStopList(songs, &shortList, 0);
    EXPECT_EQ(info->TotalNonStopSongsToPlay, 0);
    EXPECT_TRUE(info->NonStopPlayList.empty());
    EXPECT_TRUE(info->NonStopDifficulty.empty());
    const auto lines = statetest::LogMessages(logText());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Non stop list not built: 2 difficulties for 3 songs");

    EXPECT_EQ(info->GetNextNonStopSongInQueue(), "");
    EXPECT_EQ(info->GetNextNonStopSongDifficultyInQueue(), TrackDifficulty::Normal);
    // A placeholder value, so the check below passes only if the call really sets the scene.
    orvex::Game_InfoProvider::NextSceneToLoad = "unchanged";
    orvex::DirectPlay::SetNewPlayingTrack(info->GetNextNonStopSongInQueue());
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, orvex::DirectPlay::MenuSceneName());

    // An empty song list is accepted without difficulties and gives an empty queue, with the same
    // fallback difficulty.
    std::vector<std::shared_ptr<Chart>> none;
    info->FillNonStopList(none, nullptr, 0);
    EXPECT_EQ(info->TotalNonStopSongsToPlay, 0);
    EXPECT_EQ(info->GetNextNonStopSongDifficultyInQueue(), TrackDifficulty::Normal);
}

}  // namespace
