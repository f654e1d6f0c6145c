/*
 * Checks how a song gets chosen, named and handed over for play. The first tests call static
 * helpers on plain values. The rest use the DirectPlayTest fixture, where StartLibrary builds a
 * library of generated songs and a listener copies the key fields of each Game_Track handed over
 * into `handed`. They then compare those copies with the next scene name, the played list, the
 * error log and the analytics events. Much of that state is static and builds up from call to
 * call, so the order of the steps inside a test matters.
 */
#include "charts/DirectPlay.h"

#include "charts/DurationText.h"
#include "charts/Game_Track.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/SessionPlayState.h"
#include "editor/charts/SerializerFixture.h"
#include "engine/services/Analytics.h"
#include "state/Game_InfoProvider.h"
#include "support/HeardHandOver.h"

#include <set>

namespace {

using orvex::Chart;
using orvex::DirectPlay;
using orvex::Serializer;
using orvex::SessionPlayState;
using orvex::TrackDifficulty;

// --- song identity, without a scene ------------------------------------------------------

TEST(DirectPlayIdentity, BoardNamesFollowSuffixAndSongKind)
{
    // The expected boards go through the same hash function as the code, so the table can show the
    // readable text that is hashed instead of a digest.
    auto hash = [](const std::string& text) { return orvex::Game_InfoProvider::sha256_hash(text); };
    struct Case {
        const char* what;
        bool builtIn;
        std::string suffix;
        std::string beatmapper;
        std::string board;
        std::string oculus;
    };
    // The hashed text is suffix, root, then beatmapper, joined by dashes, and parts that don't
    // apply are left out. A built-in chart ignores its beatmapper, so "anyone" appears nowhere.
    // Two mappers of one custom song get separate hashed boards but share the Oculus name, which
    // holds only suffix, title and difficulty.
    const Case cases[] = {
        {"built-in", true, "", "anyone", hash("NeonRain-DJOrvex"), "NeonRain-Expert"},
        {"custom", false, "", "mapper1", hash("NeonRain-DJOrvex-mapper1"), "NeonRain-Expert"},
        {"custom, other mapper", false, "", "mapper2", hash("NeonRain-DJOrvex-mapper2"), "NeonRain-Expert"},
        {"suffix", true, "S2", "anyone", hash("S2-NeonRain-DJOrvex"), "S2-NeonRain-Expert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chart chart;
        chart.Name = "Neon Rain!";
        chart.Author = "DJ Orvex";
        // This flag is what makes a chart count as built-in for the board name.
        chart.IsAdminOnly = c.builtIn;
        chart.LeaderboardSuffix = c.suffix;
        chart.Beatmapper = c.beatmapper;
        auto names = DirectPlay::MakeBoardNames(chart, TrackDifficulty::Expert);
        EXPECT_EQ(names.LeaderBoardRoot, "NeonRain-DJOrvex");
        EXPECT_EQ(names.m_LeaderboardName, c.board);
        EXPECT_EQ(names.OculusLeaderboardName, c.oculus);
    }

    // A title made only of punctuation shrinks to nothing, but the separator stays, which gives
    // "-Band".
    Chart punctuation;
    punctuation.Name = "?!...";
    punctuation.Author = "Band";
    EXPECT_EQ(DirectPlay::MakeBoardNames(punctuation, TrackDifficulty::Easy).LeaderBoardRoot, "-Band");
    Chart hello;
    // A dash inside the author is dropped like other punctuation ("A-B" becomes "AB"), so the one
    // dash left in the root is the separator.
    hello.Name = "Hello, World!";
    hello.Author = "A-B";
    EXPECT_EQ(DirectPlay::MakeBoardNames(hello, TrackDifficulty::Easy).LeaderBoardRoot, "HelloWorld-AB");
}

TEST(DirectPlayIdentity, SanitizeKeepsLettersAndDigitsOfAnyScript)
{
    struct Case {
        std::string in, out;
    };
    // Accented, Cyrillic and CJK letters and the Arabic digit survive; spaces, dashes and
    // punctuation go. A character outside the basic plane is dropped even when it is a letter. Its
    // literal is split before "bc" because a hex escape takes in every hex digit that follows, and
    // b and c are hex digits.
    const Case cases[] = {
        {"Café del Mar (Remix) #2", "CafédelMarRemix2"},
        {"Ñandú – 東京 ٣", "Ñandú東京٣"},
        {"Привет, мир", "Приветмир"},
        {"love \xF0\x9F\x92\x96 song", "lovesong"},  // an emoji
        {"\xF0\x9D\x92\x9C"
         "bc",
         "bc"},  // a letter outside the basic plane
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DirectPlay::SanitizeString(c.in), c.out) << c.in;
}

TEST(DirectPlayIdentity, DifficultyIndexAndDurationText)
{
    // Both ends are probed one step outside the range: -1 and 6 fall back to Easy instead of
    // failing.
    const std::pair<int, TrackDifficulty> indices[] = {
        {-1, TrackDifficulty::Easy},  {0, TrackDifficulty::Easy},   {1, TrackDifficulty::Normal},
        {4, TrackDifficulty::Master}, {5, TrackDifficulty::Custom}, {6, TrackDifficulty::Easy},
    };
    for (auto [index, difficulty] : indices) EXPECT_EQ(DirectPlay::IndexToDifficulty(index), difficulty) << index;
    // NONE shares index 0 with Easy, so a trip through the index and back turns NONE into Easy.
    EXPECT_EQ(DirectPlay::DifficultyToIndex(TrackDifficulty::NONE), 0);
    EXPECT_EQ(DirectPlay::DifficultyToIndex(TrackDifficulty::Hard), 2);

    // Minutes and seconds give 1 * 60 + 5 = 65, and with hours 3600 + 5 * 60 = 3900. Text without
    // a colon, with one-digit seconds or with letters gives 0, so 0 also stands for unreadable
    // input.
    const std::pair<const char*, int> durations[] = {
        {"1:05", 65}, {"01:05", 65}, {"1:05:00", 3900}, {"65", 0}, {"1:5", 0}, {"", 0}, {"a:bc", 0},
    };
    for (auto [text, seconds] : durations) EXPECT_EQ(orvex::GetDurationOnSecondsFromString(text), seconds) << text;
}

TEST(DirectPlayIdentity, DrawOnlyAmongUnplayedAndNoneWhenAllPlayed)
{
    // The fixed seed keeps the sequence of draws the same from run to run.
    engine::RandomGenerator random(3);
    // "b" stands at indices 1 and 3. Once it is played both places must drop out, and with "d"
    // gone too only indices 0 and 2 can be drawn.
    const std::vector<std::string> hashes = {"a", "b", "c", "b", "d"};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        auto pick = DirectPlay::DrawUnplayed(hashes, {"b", "d"}, random);
        ASSERT_TRUE(pick);
        EXPECT_TRUE(*pick == 0 || *pick == 2) << *pick;
        seen.insert(*pick);
    }
    // Seeing both indices over 200 draws shows that the pick varies, and is not just the first
    // unplayed entry.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(DirectPlay::DrawUnplayed(hashes, {"a", "b", "c", "d"}, random));
    EXPECT_FALSE(DirectPlay::DrawUnplayed({}, {}, random)) << "an empty library";
}

// --- the entry points over a running library ----------------------------------------------

struct Handed {
    // These are copies taken at the moment of the hand-over, so the checks don't depend on what
    // later happens to the track object.
    std::string name, hash, scene, board, oculus;
    TrackDifficulty difficulty;
    bool canUpdate, custom;
};

// Adds a song library and a hand-over listener to the started Serializer of the base fixture.
// Tests call StartLibrary themselves, because each needs its own number of songs and its own
// coming-soon set.
class DirectPlayTest : public charttest::SerializerTest {
protected:
    void SetUp() override
    {
        SerializerTest::SetUp();
        engine::Analytics::Reset();
        // The generator is shared by all of DirectPlay's draws, so it is seeded again here to keep
        // earlier tests from shifting the results of this one.
        DirectPlay::random().InitState(11);
        // Only the preloader and the menu rooms are registered, with callbacks that do nothing.
        // Stage names such as "Stage A" are not, since the tests read them as text and never enter
        // those scenes.
        for (const char* scene : {"4.PreloaderRoom", "1.Room", "1.Room 2"})
            engine::SceneManager::RegisterScene(scene, [] {});
        handOver.Listen([this](orvex::Game_Track& t) {
            handed.push_back({t.m_name, t.LeaderboardHash, t.m_defaultScene, t.m_LeaderboardName,
                              t.OculusLeaderboardName, t.m_difficulty, t.CanUpdateLeaderboard, t.IsCustomSong});
        });
    }

    void TearDown() override
    {
        // The session state is static and outlives the fixture. Without the reset, songs played
        // here would be missing from the draws of the next test.
        SessionPlayState::Reset();
        SerializerTest::TearDown();
    }

    // Built-in songs "Song 0" … ; the ones in `soon` are coming-soon charts.
    void StartLibrary(int count, std::set<int> soon = {})
    {
        // The object stays inactive until the settings, stage lists and songs are all in place, so
        // that the library does not start on a half-filled list.
        auto* object = engine::GameObject::Create("[OrvexsFinder]");
        object->SetActive(false);
        finder = object->AddComponent<orvex::OrvexsFinder>();
        // Loading then moves on with the frames run below instead of on a worker thread.
        finder->UseThreadForTrackLoad = false;
        finder->stageScenes = {"Stage A", "Stage B"};
        finder->spinStageScene = {"Spin A"};
        for (int i = 0; i < count; ++i) {
            auto* songObject = engine::GameObject::Create("OST " + std::to_string(i));
            songObject->transform()->SetParent(object->transform());
            auto* song = songObject->AddComponent<orvex::OSTMiddleware>();
            song->Name = "Song " + std::to_string(i);
            song->Author = "Orvex";
            // This file name is the key by which SetNewPlayingTrack finds the song, for example
            // "song1.orvex".
            song->OrvexFileName = "song" + std::to_string(i) + ".orvex";
            // The content leaves the flag to the song list; built-in is built-in anyway.
            song->IsAdminOnly = i % 2 == 0;
            // The offset of 10 keeps the sort order apart from the list index, so a test can tell
            // which of the two was stored.
            song->SortOrder = 10 + i;
            // Song 1 alone carries the neon pack tag, which gives the pack name and pack index
            // checks a single known song.
            song->Tags = std::vector<std::string>{i == 1 ? "PACK_NEON" : "OST"};
            // Coming-soon charts may be replaced by the sixth song, so a test that plays one
            // through the queue or a random draw needs at least six songs.
            song->displayAsSoon = soon.count(i) > 0;
            finder->ostOrvexFiles.push_back(song);
        }
        object->SetActive(true);
        // The limit of 50 frames turns a load that never finishes into a failed check instead of
        // an endless loop.
        for (int i = 0; i < 50 && !orvex::OrvexsFinder::FilesLoaded(); ++i) Frame();
        ASSERT_TRUE(orvex::OrvexsFinder::FilesLoaded());
    }

    std::string Hash(int song) const
    {
        // The root has no space because sanitizing turns "Song 1" into "Song1". With no suffix,
        // and no mapper for built-in songs, this root is the whole hashed text.
        return orvex::Game_InfoProvider::sha256_hash("Song" + std::to_string(song) + "-Orvex");
    }

    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }

    orvex::OrvexsFinder* finder = nullptr;
    std::vector<Handed> handed;
    // Declared after `handed` so that it is destroyed first, while the vector its callback writes
    // to still exists.
    orvex::testing::HeardHandOver handOver;
};

TEST_F(DirectPlayTest, RandomPlayEndsInTheMenuOnceEveryDistinctSongIsPlayed)
{
    // Eight entries, but the two coming-soon ones play as the sixth song and
    // share its hash: six distinct songs.
    StartLibrary(8, {6, 7});
    // Random play takes its difficulty from this field, which the check on each handed-over track
    // confirms.
    orvex::Game_InfoProvider::s_instance->RandomPlayDifficultyTarget = TrackDifficulty::Hard;
    std::set<std::string> played;
    for (int i = 0; i < 6; ++i) {
        DirectPlay::PlayRandomTrack();
        ASSERT_EQ(handed.size(), static_cast<std::size_t>(i + 1)) << "each draw hands one song over";
        // The insert reports false for a hash that is already in the set, so a repeated song fails
        // right here.
        EXPECT_TRUE(played.insert(handed.back().hash).second) << "drew a played song: " << handed.back().name;
        EXPECT_EQ(handed.back().difficulty, TrackDifficulty::Hard);
        EXPECT_TRUE(handed.back().canUpdate);
        EXPECT_TRUE(handed.back().scene == "Stage A" || handed.back().scene == "Stage B");
        EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, handed.back().scene);
        // The scene change takes effect in the next frame. It leads to the preloader room, while
        // NextSceneToLoad keeps the name of the stage that comes after it.
        Frame();
        EXPECT_EQ(ActiveScene(), "4.PreloaderRoom");
    }
    EXPECT_EQ(SessionPlayState::PlayedCurrentSession.size(), 6u);
    EXPECT_EQ(played.count(Hash(6)), 0u) << "coming-soon songs count under the stand-in's hash";

    // The seventh call has nothing left to draw, so no track is handed over and the next scene is
    // the menu.
    DirectPlay::PlayRandomTrack();
    EXPECT_EQ(handed.size(), 6u);
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "1.Room");
    EXPECT_EQ(ErrorLogLines().back(), "All tracks played in the current session, random prevented");

    auto events = engine::Analytics::Instance().EventsNamed("song_selected");
    ASSERT_EQ(events.size(), 6u);
    // Positions 6 and 7 are "origin" and "is_nonstop", in the key order that the non-stop test
    // below spells out.
    EXPECT_EQ(events[0].values[6].second, engine::AnalyticsValue("Random Song"));
    EXPECT_EQ(events[0].values[7].second, engine::AnalyticsValue(false));
}

TEST_F(DirectPlayTest, RandomStagesAreDrawnAnewForEverySong)
{
    // Twelve songs allow twelve draws. If the stage were drawn once and kept, the set below would
    // hold one name instead of two.
    StartLibrary(12);
    std::set<std::string> stages;
    for (int i = 0; i < 12; ++i) {
        DirectPlay::PlayRandomTrack();
        stages.insert(handed.back().scene);
    }
    EXPECT_EQ(stages, (std::set<std::string>{"Stage A", "Stage B"}));

    // Spin play draws from the spin stages; spiral mode has its own stage.
    SessionPlayState::PlayedCurrentSession.clear();
    // All twelve songs had been played, so without the clearing above this call would find nothing
    // to draw and `handed` would still end with an ordinary stage.
    orvex::Game_InfoProvider::SetRotationModeEnabled(orvex::RotationMode::HALF);
    DirectPlay::PlayRandomTrack();
    EXPECT_EQ(handed.back().scene, "Spin A");
    // Rotation goes off first, so that the next change of stage can only come from spiral mode.
    orvex::Game_InfoProvider::SetRotationModeEnabled(orvex::RotationMode::NONE);
    orvex::Game_InfoProvider::SetSpiralUnlockLevel(4);
    orvex::Game_InfoProvider::SetCurrentSpiralIntensity(orvex::SpiralIntensity::Mild);
    // Confirms that the level and the intensity really switched the mode on before the stage is
    // judged.
    ASSERT_TRUE(orvex::Game_InfoProvider::SpiralModeEnabled());
    DirectPlay::PlayRandomTrack();
    EXPECT_EQ(handed.back().scene, DirectPlay::SPIRAL_STAGE_SCENE);
}

TEST_F(DirectPlayTest, EmptySongOrStageListsEndInTheMenu)
{
    // An empty library ends the same way as one that is fully played, down to the log text.
    StartLibrary(0);
    DirectPlay::PlayRandomTrack();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(ErrorLogLines().back(), "All tracks played in the current session, random prevented");

    // The first library has to go before a second one is built, or two finders would exist at
    // once.
    engine::Object::DestroyImmediate(finder->gameObject());
    StartLibrary(2);
    // The stages are removed only after loading, so songs are there to draw but no stage can be
    // found for them.
    finder->stageScenes.clear();
    // The first half already sent the player to the menu. Clearing the name makes the check below
    // prove that this call set it again.
    orvex::Game_InfoProvider::NextSceneToLoad.clear();
    DirectPlay::PlayRandomTrack();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "1.Room");
    auto lines = ErrorLogLines();
    ASSERT_GE(lines.size(), 2u);
    // The drawn index is random, so only the start of the line is compared. The entry before the
    // last is read because one more line is logged after it.
    EXPECT_EQ(lines[lines.size() - 2].rfind("Error in direct playback of song on index ", 0), 0u);
    // A song that could not start must not count as played, or it would be lost to later draws.
    EXPECT_TRUE(SessionPlayState::PlayedCurrentSession.empty());
}

TEST_F(DirectPlayTest, PlayingAPlayedSongDirectlyDrawsAnother)
{
    StartLibrary(3);
    SessionPlayState::PlayedCurrentSession = {Hash(0)};
    // Index 0 is asked for by number but its hash is on the played list, so song 1 or 2 is handed
    // over instead.
    DirectPlay::PlayTrackDirect(0, 0, false);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_NE(handed[0].hash, Hash(0));

    // The first call may have added its own song, so the list is set afresh to hold all three.
    SessionPlayState::PlayedCurrentSession = {Hash(0), Hash(1), Hash(2)};
    DirectPlay::PlayTrackDirect(2, 0, false);
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_EQ(ErrorLogLines().back(), "All tracks played in the current session, random prevented");
}

TEST_F(DirectPlayTest, NonStopEntrySendsTheEventWithItsKeysInOrder)
{
    StartLibrary(7, {3});
    // The two difficulties differ on purpose. The track and the event must show Master from
    // PlayDifficulty, while the Oculus board must show Expert from CurrentDifficulty.
    orvex::Game_InfoProvider::s_instance->CurrentDifficulty = TrackDifficulty::Expert;
    // The event uses display texts rather than the enum names: Boxing is sent as "Force", and
    // submode 1 as "Challenge".
    orvex::Game_InfoProvider::s_instance->orvexSettings->SelModsMode = orvex::OrvexSettings::ModifiersMode::Boxing;
    orvex::Game_InfoProvider::s_instance->orvexSettings->ModfierSubMode = 1;
    orvex::Game_InfoProvider::s_instance->PlayDifficulty = TrackDifficulty::Master;
    orvex::Game_InfoProvider::s_instance->Scene = "Stage B";

    DirectPlay::SetNewPlayingTrack("song1.orvex");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].name, "Song 1");
    EXPECT_EQ(handed[0].difficulty, TrackDifficulty::Master);
    EXPECT_EQ(handed[0].oculus, "Song1-Expert") << "boards take the difficulty of the process-wide object";
    EXPECT_EQ(handed[0].scene, "Stage B");
    EXPECT_FALSE(handed[0].custom);
    EXPECT_FALSE(handed[0].canUpdate);
    EXPECT_EQ(orvex::Game_InfoProvider::CurrentVinyl(), -1);
    EXPECT_EQ(SessionPlayState::PlayedCurrentSession, std::vector<std::string>{Hash(1)});

    auto events = engine::Analytics::Instance().EventsNamed("song_selected");
    ASSERT_EQ(events.size(), 1u);
    // The values are a sequence of pairs and are compared as a whole, so a moved key fails as
    // surely as a wrong value. The pack name "Neon Nights" follows from the tag of song 1.
    const engine::AnalyticsValues expected = {
        {"song_name", "Song 1 by Orvex"},   {"game_mode", "Singleplayer"},
        {"difficulty", "Master"},           {"modifiers_mode", "Force"},
        {"modifiers_submode", "Challenge"}, {"music_pack", "Neon Nights"},
        {"origin", "Non Stop Queue"},       {"is_nonstop", true},
    };
    EXPECT_EQ(events[0].values, expected);

    // A coming-soon chart plays the sixth song.
    DirectPlay::SetNewPlayingTrack("song3.orvex");
    ASSERT_EQ(handed.size(), 2u);
    // The sixth song has index 5 counted from zero, hence the name "Song 5".
    EXPECT_EQ(handed[1].name, "Song 5");

    // A key the library does not know: logged, back to the menu.
    DirectPlay::SetNewPlayingTrack("missing.orvex");
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "1.Room");
    auto lines = ErrorLogLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Error in direct playback of song on index missing.orvex");
}

TEST_F(DirectPlayTest, MiddlewareStartSendsNoEventAndLeavesThePlayedListAlone)
{
    StartLibrary(7, {4});
    DirectPlay::PlayTrackFromMiddleware(1, false, TrackDifficulty::Hard, true, "Custom Stage", true);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].name, "Song 1");
    EXPECT_EQ(handed[0].scene, "Custom Stage");
    EXPECT_EQ(handed[0].difficulty, TrackDifficulty::Hard);
    // The requested difficulty also becomes CurrentDifficulty, so here the track and its Oculus
    // board agree, unlike in the non-stop test above.
    EXPECT_EQ(handed[0].oculus, "Song1-Hard");
    EXPECT_EQ(handed[0].board, orvex::Game_InfoProvider::sha256_hash("Song1-Orvex"));
    EXPECT_FALSE(handed[0].custom);
    EXPECT_TRUE(handed[0].canUpdate);
    EXPECT_TRUE(orvex::Game_InfoProvider::s_instance->IsCustomStage);
    EXPECT_TRUE(SessionPlayState::PlayedCurrentSession.empty());
    EXPECT_TRUE(engine::Analytics::Instance().EventsNamed("song_selected").empty());

    auto* info = orvex::Game_InfoProvider::s_instance;
    EXPECT_TRUE(info->HasBeenInitialized);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Hard);
    const auto& pos = info->orvexSettings->SongSelected;
    EXPECT_EQ(pos.filter, static_cast<int>(orvex::SongListFilter::Pack));
    // 11 is the sort order of song 1 (10 + 1), not its list index.
    EXPECT_EQ(pos.songIndex, 11);
    EXPECT_EQ(pos.packIndex, 0) << "the neon pack opens the list";
    EXPECT_EQ(pos.playlistIndex, -1);
    EXPECT_TRUE(pos.isInit);
    // The search term must be present and empty; an optional without a value would not compare
    // equal.
    EXPECT_EQ(pos.lastSearchTerm, std::optional<std::string>(""));

    // No target stage: one of the stage list, not a custom one.
    DirectPlay::PlayTrackFromMiddleware(2, true, TrackDifficulty::Easy, false, "", true);
    ASSERT_EQ(handed.size(), 2u);
    // The spin list holds a single stage, so the drawn name is known in advance.
    EXPECT_EQ(handed[1].scene, "Spin A");
    EXPECT_FALSE(orvex::Game_InfoProvider::s_instance->IsCustomStage);

    // This entry point refuses a coming-soon song and returns to the menu, whereas
    // SetNewPlayingTrack plays the sixth song in its place.
    DirectPlay::PlayTrackFromMiddleware(4, false, TrackDifficulty::Easy, false, "", false);
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_EQ(ErrorLogLines().back(), "Trying to play a soon song Song 4");
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "1.Room");

    // Index 99 lies far beyond the seven songs.
    DirectPlay::PlayTrackFromMiddleware(99, false, TrackDifficulty::Easy, false, "", false);
    auto lines = ErrorLogLines();
    EXPECT_EQ(lines[lines.size() - 2], "Error in direct playback of middleware on index 99");
    Frame();
    EXPECT_EQ(ActiveScene(), "4.PreloaderRoom");
}

TEST_F(DirectPlayTest, FullLoadOfAHeaderCopiesTheHeaderFieldsAndReleasesTheReader)
{
    // The file gets artwork in both forms, so that the checks below can show them being dropped
    // from the loaded chart.
    auto chart = std::make_shared<Chart>();
    chart->Name = "Mine";
    chart->Author = "Me";
    chart->Artwork = "cover.png";
    chart->ArtworkBytes = "AAAA";
    chart->Tags = std::vector<std::string>{"x"};
    Serializer::SetChartData(chart);
    const auto path = m_tmp / "mine.orvex";
    ASSERT_TRUE(Serializer::SerializeToFile(path.string()).ok());

    // The header has a path but no name, so the "Mine" found later can only come from the file.
    // The other three fields exist only here and have to be copied across.
    Chart header;
    header.FilePath = path.string();
    header.ImageURI = "file:///covers/mine.png";
    header.IsAdminOnly = true;
    header.DurationInSectonds = 123;
    auto full = DirectPlay::LoadNotInitChart(header);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Name, "Mine");
    EXPECT_EQ(full->ImageURI, header.ImageURI);
    EXPECT_TRUE(full->Artwork.empty());
    EXPECT_TRUE(full->ArtworkBytes.empty());
    EXPECT_TRUE(full->IsAdminOnly);
    EXPECT_EQ(full->DurationInSectonds, 123.0f);
    // SetChartData filled this static slot earlier. Finding it null shows that the load leaves no
    // chart behind in the shared reader.
    EXPECT_EQ(Serializer::ChartData(), nullptr);

    header.FilePath = (m_tmp / "absent.orvex").string();
    EXPECT_EQ(DirectPlay::LoadNotInitChart(header), nullptr);

    // The good path is put back, so that the missing Serializer is the only reason left for a null
    // result.
    header.FilePath = path.string();
    engine::Object::DestroyImmediate(m_serializer->gameObject());
    EXPECT_EQ(DirectPlay::LoadNotInitChart(header), nullptr) << "no reader";
}

TEST_F(DirectPlayTest, EntryPointsDoNothingWithoutTheProcessWideObject)
{
    StartLibrary(2);
    // The library stays loaded, so the missing provider alone is what stops both calls.
    engine::Object::DestroyImmediate(orvex::Game_InfoProvider::s_instance->gameObject());
    DirectPlay::SetNewPlayingTrack("song0.orvex");
    DirectPlay::PlayTrackDirect(0, 0, false);
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(SessionPlayState::PlayedCurrentSession.empty());
}

}  // namespace
