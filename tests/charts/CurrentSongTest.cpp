/*
 * Checks how a song record becomes the current song: a record is built on an engine object,
 * ForPlay() hands it to SetTrack on the info provider, and the expectations read the provider's
 * fields. High scores arrive by a second path, the statistics map, whose key is made from user,
 * title, author and the custom flag. Provider and song caches are partly static, so the fixture
 * resets them around the tests. Later tests cover what ClearTrackData lets go of and what the
 * static getters return with and without a provider instance.
 */
#include "charts/DirectPlay.h"
#include "charts/Game_Track.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "engine/util/Crypto.h"
#include "state/Game_InfoProvider.h"
#include "state/UserSongStats.h"
#include "support/StateTestFixture.h"
#include "support/StatsUserIdFrom.h"

#include <memory>

namespace {

using orvex::Game_InfoProvider;
using orvex::Game_Track;
using orvex::Game_Track_Kelvo;
using orvex::SongRecord;
using orvex::TrackDifficulty;

class CurrentSongTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        orvex::OrvexsFinder::ResetStatics();
        Game_InfoProvider::ResetLinks();
        info = CreateProvider();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use info
        // without checking it.
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override
    {
        Game_InfoProvider::ResetLinks();
        StateTest::TearDown();
        orvex::OrvexsFinder::ResetStatics();
    }

    // Sets just the title, author and custom flag, the three values that also go into the
    // statistics key. A test that wants a score for the record has to pass the same three to
    // Played. The object takes the song's title as its name.
    template <class T>
    T* Record(const std::string& name, const std::string& author, bool custom)
    {
        auto* r = engine::GameObject::Create(name)->AddComponent<T>();
        r->m_name = name;
        r->m_author = author;
        r->IsCustomSong = custom;
        return r;
    }
    // A played song in the statistics record.
    void Played(const std::string& name, const std::string& author, bool custom, int best, int difficulty)
    {
        // The statistics object is made on first use. Init comes before the write because
        // statsBySong is dereferenced right after it.
        if (!info->songStats) info->songStats = std::make_unique<orvex::UserSongStats>();
        info->songStats->Init();
        orvex::SongStat stat;
        stat.BestScore = best;
        stat.SelectedDifficulty = difficulty;
        (*info->songStats->statsBySong)[Game_InfoProvider::SongStatKey(name, author, custom)] = stat;
    }

    Game_InfoProvider* info = nullptr;
};

TEST_F(CurrentSongTest, SetTrackCopiesTheRecordAndSharesItsClip)
{
    auto* r = Record<Game_Track>("Glass Road", "Ana", true);
    r->m_defaultScene = "01.Stage";
    r->m_chart = "{chart}";
    r->m_speed = 7.0f;
    r->m_volume = 0.5f;
    r->m_pitch = 1.25f;
    r->m_Duration = "02:05";
    r->m_BPM = "128";
    r->SongBPMFloat = 128.0f;
    r->UsingBeatMeasure = true;
    r->m_difficulty = TrackDifficulty::Hard;
    r->TrackBeats = orvex::Beats{};
    r->TrackBeats->Hard = orvex::NoteMap{{10.0f, {orvex::Note{}}}};
    r->StartOffset = 40.0f;
    r->DurationOnSeconds = 125;
    r->m_LeaderboardName = "BOARD";
    r->FilePath = "/songs/glass.orvex";
    r->Tags = {"pop"};
    r->LeaderboardHash = "h";
    r->CustomDiffSpeed = 2.0f;
    r->m_clip = engine::AudioClip::Create("glass", 100, 1, 100, false);
    // The score has to be stored before SetTrack, which looks it up and copies it into HighScore.
    // The key must match the record in title, author and custom flag.
    Played("Glass Road", "Ana", true, 900, 2);

    // These fields start with values other than the expected ones, so a reset (or, for MaxCombo,
    // the lack of one) shows in the checks below.
    info->NewHighScore = info->NewMaxCombo = true;
    info->MaxCombo = 12;
    info->wasDisconnetedWhildePlaying = info->isOnUploadRetry = true;
    info->OnRetryAttemp = 3;
    // The tip counter is compared with its value at this point, so the test does not depend on
    // where it starts. Each SetTrack moves it on by one.
    const int tip = info->tip;
    info->SetTrack(r->ForPlay());

    EXPECT_EQ(info->Scene, "01.Stage");
    EXPECT_EQ(info->TrackName, "Glass Road");
    EXPECT_EQ(info->Author, "Ana");
    EXPECT_EQ(info->ChartText, "{chart}");
    EXPECT_EQ(info->Speed, 7.0f);
    EXPECT_EQ(info->Volume, 0.5f);
    EXPECT_EQ(info->Pitch, 1.25f);
    EXPECT_EQ(info->SongDuration, "02:05");
    EXPECT_EQ(info->SongBPM, "128");
    EXPECT_TRUE(info->UsingBeatMeasure);
    EXPECT_EQ(info->SongDifficulty, "HARD");
    EXPECT_EQ(info->PlayDifficulty, TrackDifficulty::Hard);
    ASSERT_TRUE(info->TrackBeats && info->TrackBeats->Hard);
    EXPECT_EQ(info->TrackBeats->Hard->size(), 1u);
    EXPECT_EQ(info->SongOffset, 40.0f);
    EXPECT_EQ(info->DurationOnSeconds, 125);
    EXPECT_EQ(info->LeaderboardName, "BOARD");
    EXPECT_EQ(info->FilePath, "/songs/glass.orvex");
    EXPECT_EQ(info->SongTags, std::vector<std::string>{"pop"});
    EXPECT_TRUE(info->IsCustomSong);
    EXPECT_EQ(info->Track, r->SongClip()) << "the play state shares the record's clip";
    EXPECT_EQ(info->HighScore, 900);
    EXPECT_FALSE(info->NewHighScore);
    EXPECT_FALSE(info->NewMaxCombo);
    EXPECT_EQ(info->maxComboKey, "Glass Road-maxCombo");
    EXPECT_EQ(info->highScoreKey, "Glass Road-highScore");
    EXPECT_EQ(info->MaxCombo, 12) << "only the selected-song record resets the combo";
    EXPECT_FALSE(info->wasDisconnetedWhildePlaying);
    EXPECT_FALSE(info->isOnUploadRetry);
    EXPECT_EQ(info->OnRetryAttemp, 0);
    EXPECT_EQ(info->tip, tip + 1);

    // The selected-song record resets the combo and stage result and leaves the keys.
    auto* k = Record<Game_Track_Kelvo>("Other", "Bo", false);
    // MaxCombo is still 12 from the first half, and this sets the stage result to 1, so both zeros
    // below come from SetTrack. The combo and high score keys go on naming "Glass Road" although
    // the current song is now "Other".
    info->WasStageComplete = 1;
    info->SetTrack(k->ForPlay());
    EXPECT_EQ(info->TrackName, "Other");
    EXPECT_EQ(info->MaxCombo, 0);
    EXPECT_EQ(info->WasStageComplete, 0);
    EXPECT_EQ(info->maxComboKey, "Glass Road-maxCombo");
    EXPECT_EQ(info->HighScore, 0) << "unplayed";
    EXPECT_EQ(info->tip, tip + 2);
}

// The root joins title and author with a hyphen after dropping blanks and punctuation: "Glass:
// Road!" gives "GlassRoad" and "Ána & Co" gives "ÁnaCo". The accented letter stays. DirectPlay has
// to arrive at the same root, otherwise one song would have two sets of boards.
TEST_F(CurrentSongTest, MenuRecordFilledFromAChartKeepsTheBpmAndTheBoardsRoot)
{
    orvex::Chart chart;
    chart.Name = "Glass: Road!";
    chart.Author = "\u00c1na & Co";
    // A BPM with a fraction shows that the text is not rounded to a whole number on its way from
    // chart to record to play state. 128.5 is exact in a float, so it prints without stray digits.
    chart.BPM = 128.5f;
    auto* selected = engine::GameObject::Create("[Selected]")->AddComponent<orvex::Game_Track_Kelvo>();
    selected->FillFromChart(chart);
    EXPECT_EQ(selected->m_BPM, "128.5");
    EXPECT_EQ(selected->LeaderBoardRoot, "GlassRoad-\u00c1naCo");
    EXPECT_EQ(selected->LeaderBoardRoot,
              orvex::DirectPlay::MakeBoardNames(chart, TrackDifficulty::Hard).LeaderBoardRoot)
        << "the root direct play names the song's boards from";

    info->SetTrack(selected->ForPlay());
    EXPECT_EQ(info->SongBPM, "128.5") << "what the loading screen shows";
    EXPECT_FLOAT_EQ(info->SongBPMFloat, 128.5f);
}

// The record goes in through SessionPlayState, not straight into the provider. One step of the tip
// counter shows that the hand-over sets the track once.
TEST_F(CurrentSongTest, DirectPlayHandOverReachesTheCurrentSong)
{
    orvex::SessionPlayState::Reset();
    auto* r = Record<Game_Track>("Handed", "Over", false);
    const int tip = info->tip;
    orvex::SessionPlayState::SetTrack(*r);
    EXPECT_EQ(info->TrackName, "Handed");
    EXPECT_EQ(info->tip, tip + 1);
}

// The limit is applied when the track is set, so the record keeps the given speed and the provider
// holds the clamped one: 5 becomes 3, 0 and -2 become 1, while 2.5 and the upper edge 3 pass
// unchanged.
TEST_F(CurrentSongTest, CustomSpeedIsClampedToOneToThree)
{
    auto* r = Record<Game_Track_Kelvo>("S", "A", true);
    struct Case {
        float given, stored;
    };
    for (Case c : {Case{5.0f, 3.0f}, Case{0.0f, 1.0f}, Case{-2.0f, 1.0f}, Case{2.5f, 2.5f}, Case{3.0f, 3.0f}}) {
        r->CustomDiffSpeed = c.given;
        info->SetTrack(r->ForPlay());
        EXPECT_EQ(info->CustomDiffSpeed, c.stored) << c.given;
    }
}

// The setter adds its argument, so a caller passes the points gained and not a new total. Two
// writes of 100 raise the score by 200; a plain assignment would end at 100.
TEST_F(CurrentSongTest, WritingGlobalScoreAddsToTheTotal)
{
    const int before = info->GlobalScore();
    info->SetGlobalScore(100);
    info->SetGlobalScore(100);
    EXPECT_EQ(info->GlobalScore(), before + 200);
}

// The readable id is user, title and author joined by hyphens, with "-OST" added for a built-in
// soundtrack pair that is not custom. "First Steps" shows that custom being false is not enough
// for the suffix, and the third case that a custom song with a soundtrack pair's names gets none.
TEST_F(CurrentSongTest, StatisticsKeyMarksOnlyTheBuiltInSoundtrackPairs)
{
    // A fixed user id makes the ids predictable, as it is their first part.
    orvex::testing::StatsUserIdFrom user([] { return "u42"; });
    user.Use();
    struct Case {
        const char* name;
        const char* author;
        bool custom;
        const char* id;
    };
    for (Case c : {Case{"Lantern Run", "Mirela Voss", false, "u42-Lantern Run-Mirela Voss-OST"},
                   Case{"Copper Tide", "Fen Arbor", false, "u42-Copper Tide-Fen Arbor-OST"},
                   Case{"Lantern Run", "Mirela Voss", true, "u42-Lantern Run-Mirela Voss"},
                   Case{"First Steps", "Orvex Tutor", false, "u42-First Steps-Orvex Tutor"}}) {
        EXPECT_EQ(Game_InfoProvider::SongStatID(c.name, c.author, c.custom), c.id);
        EXPECT_EQ(Game_InfoProvider::SongStatKey(c.name, c.author, c.custom), engine::crypto::sha256Hex(c.id));
    }
    // SHA-256 gives 32 bytes, written as two hex digits each.
    EXPECT_EQ(Game_InfoProvider::SongStatKey("a", "b", true).size(), 64u);
}

TEST_F(CurrentSongTest, HighScoreTextShowsThousandsAndTheLastDifficulty)
{
    EXPECT_EQ(info->GetHighScoreByTrackNameString("Never", "Played", true), "0");
    // Asking for a score also sets highScoreKey, even when the song has no statistics.
    EXPECT_EQ(info->highScoreKey, "Never-highScore");

    Played("Lantern Run", "Mirela Voss", false, 1234567, 3);
    EXPECT_EQ(info->GetHighScoreByTrackName("Lantern Run", "Mirela Voss", false), 1234567);
    EXPECT_EQ(info->GetHighScoreByTrackNameString("Lantern Run", "Mirela Voss", false),
              "1,234,567(" + Game_InfoProvider::GetLocalizedDiff(3) + ")");
    // The built-in pair's statistics live under the "-OST" key, not the custom one.
    EXPECT_EQ(info->GetHighScoreByTrackNameString("Lantern Run", "Mirela Voss", true), "0");
    // Below a thousand there is no separator. Difficulty 0 still gets its name in brackets, so the
    // bare "0" above stands for an unplayed song and not for difficulty 0.
    Played("Small", "S", true, 999, 0);
    EXPECT_EQ(info->GetHighScoreByTrackNameString("Small", "S", true),
              "999(" + Game_InfoProvider::GetLocalizedDiff(0) + ")");
}

TEST_F(CurrentSongTest, ClearTrackDataLetsGoOfTheSongButNeverFreesAClipInUse)
{
    // A custom song: the play state only lets go of its share. While the
    // record still holds the clip it stays whole; once the record and its
    // cache are gone too, nothing keeps it.
    auto* custom = Record<Game_Track_Kelvo>("Mine", "Me", true);
    // The clip now has two holders, the record's own cache and m_clip; SetTrack adds the play
    // state as a third.
    custom->m_clip = custom->customSongCache.Add("/x/mine.wav", engine::AudioClip::Create("mine", 100, 1, 100, false));
    custom->Tags = {"t"};
    custom->Bookmarks = orvex::Bookmarks{};
    info->SetTrack(custom->ForPlay());
    info->CurrentScore = 77;
    // A weak pointer watches the clip without being a holder itself. A shared one would keep the
    // clip alive and the expiry check below could not pass.
    std::weak_ptr<engine::AudioClip> customClip = info->Track;
    info->ClearTrackData();
    EXPECT_EQ(info->Track, nullptr);
    EXPECT_TRUE(info->TrackName.empty());
    EXPECT_TRUE(info->ChartText.empty());
    EXPECT_FALSE(info->TrackBeats.has_value());
    EXPECT_TRUE(info->maxComboKey.empty());
    EXPECT_EQ(info->CurrentScore, 77) << "scores stay";
    EXPECT_EQ(info->SongTags, std::vector<std::string>{"t"}) << "tags stay";
    EXPECT_TRUE(info->Bookmarks.has_value()) << "bookmarks stay";
    EXPECT_FALSE(customClip.expired()) << "the record still plays it";
    engine::Object::DestroyImmediate(custom->gameObject());
    Frame();  // the engine frees destroyed objects at the end of the frame
    EXPECT_TRUE(customClip.expired()) << "no holder is left, so it is freed, once";

    // A built-in song's clip belongs to the library's cache and stays.
    orvex::OrvexsFinder::AddNameCacheKey("Mirela Voss-Lantern Run", "lantern");
    // The lookup takes two steps: "author-title" leads to the key "lantern", and that key leads to
    // the clip. InitAudioClip needs both entries to be there already.
    orvex::OrvexsFinder::AddToCache("lantern", engine::AudioClip::Create("lantern", 100, 1, 100, false));
    auto* builtIn = Record<Game_Track_Kelvo>("Lantern Run", "Mirela Voss", false);
    builtIn->InitAudioClip();
    ASSERT_NE(builtIn->SongClip(), nullptr);
    info->SetTrack(builtIn->ForPlay());
    std::weak_ptr<engine::AudioClip> builtInClip = info->Track;
    info->ClearTrackData();
    engine::Object::DestroyImmediate(builtIn->gameObject());
    Frame();
    EXPECT_FALSE(builtInClip.expired());
    EXPECT_EQ(orvex::OrvexsFinder::GetAudioFromCache("lantern"), builtInClip.lock());
}

TEST_F(CurrentSongTest, SessionValuesReadTheInfoProvider)
{
    Played("Glass Road", "Ana", true, 321, 4);
    EXPECT_EQ(Game_InfoProvider::GetSongStat("Glass Road", "Ana", true).BestScore, 321);
    // The author is part of the key, so the same title by someone else yields an empty statistic
    // with score 0.
    EXPECT_EQ(Game_InfoProvider::GetSongStat("Glass Road", "Someone", true).BestScore, 0) << "another key";

    info->CurrentDifficulty = TrackDifficulty::Master;
    EXPECT_EQ(Game_InfoProvider::PartyModeDifficulty(), "Master");
    info->CustomStageBundlePath = "/stages/a.stagequest";
    EXPECT_EQ(Game_InfoProvider::GetCustomStageBundle(), "/stages/a.stagequest");

    // Real time since start-up as hours of the day and minutes.
    EXPECT_EQ(Game_InfoProvider::CurrentPlayTimeSTR(), "00:00");
    // 2 h 5 min 30 s is 7530 seconds; the text drops the odd 30. With 23 hours more the clock
    // stands at 25 h 5 min 30 s, which wraps to "01:05".
    Frame(2 * 3600 + 5 * 60 + 30);
    EXPECT_EQ(Game_InfoProvider::CurrentPlayTimeSTR(), "02:05");
    Frame(23 * 3600);
    EXPECT_EQ(Game_InfoProvider::CurrentPlayTimeSTR(), "01:05") << "wraps after a day";

    // This comes last because the static getters lose their provider here and answer with
    // defaults: an empty statistic, "Easy" and an empty path.
    Game_InfoProvider::ResetStatics();  // no instance any more
    EXPECT_EQ(Game_InfoProvider::GetSongStat("Glass Road", "Ana", true).BestScore, 0);
    EXPECT_EQ(Game_InfoProvider::PartyModeDifficulty(), "Easy");
    EXPECT_EQ(Game_InfoProvider::GetCustomStageBundle(), "");
}

}  // namespace
