/*
 * Checks how songs stored as component arrays become playable charts, and that the songs shipped
 * with the game are complete. The first tests build a component by hand, fill or spoil some arrays
 * and look at what GetOSTChart returns or throws. The later ones let BuiltInSongs::AddComponents
 * fill a holder object from a folder, the packaged one or a temporary one, and follow the result
 * through charts, audio and cover files. Engine objects are global state, so the fixture resets
 * the engine around each test.
 */
#include "charts/BuiltInSongs.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/util/Crypto.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using orvex::BuiltInSongs;
using orvex::Chart;
using orvex::Note;
using orvex::OSTMiddleware;
using orvex::TrackDifficulty;

// Component pointers handed out by the engine are valid just within one test, because both SetUp
// and TearDown reset the engine. The tests never delete them.
class BuiltInSongsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngine(); }
    void TearDown() override { engine::ResetEngine(); }

    // Returns the least a component needs for GetOSTChart to succeed. Tags belongs to that
    // minimum: a component without it makes the call throw.
    OSTMiddleware* NewComponent()
    {
        auto* c = engine::GameObject::Create("[Songs]")->AddComponent<OSTMiddleware>();
        c->Name = "Glass Orbit";
        c->Author = "Kestrel Vane";
        c->Tags = std::vector<std::string>{"pack-a"};
        return c;
    }

    // The id is stored as given, since the prefix is added when the chart is built. Leaving
    // segments out means none at all, which the chart keeps apart from an empty list.
    static OSTMiddleware::SimpleNote SimpleNote(std::string id,
                                                std::optional<std::vector<OSTMiddleware::SimpleSegment>> segments = {})
    {
        OSTMiddleware::SimpleNote n;
        n.Id = std::move(id);
        n.ComboId = 3;
        n.Position = {0.25f, 1.5f, 0};
        n.Segments = std::move(segments);
        n.Type = Note::NoteType::BothHandsSpecial;
        n.Direction = Note::NoteDirection::Left;
        return n;
    }
};

TEST_F(BuiltInSongsTest, ChartHoldsExactlyTheArraysTheComponentHas)
{
    auto* c = NewComponent();
    // Three notes over two beats, with one plain and one already prefixed id in the first beat.
    // The segments cover the three forms: empty, absent and filled.
    c->_expertBeats = std::vector<OSTMiddleware::SimpleBeat>{
        {1000, std::vector{SimpleNote("12", std::vector<OSTMiddleware::SimpleSegment>{}), SimpleNote("Note_13")}},
        {2000, std::vector{SimpleNote("14", std::vector<OSTMiddleware::SimpleSegment>{{1, 2, 3}, {4, 5, 6}})}},
    };
    c->_expertCrouchs = std::vector<orvex::Crouch>{{1500, orvex::Point3{0, 1, 0}, true}};
    c->_hardLights = std::vector<float>{0, 500};
    // These three are given values so that their absence from the chart proves they are left
    // behind. The duration and the soon flag set after them do carry over.
    c->ArtworkBytes = "ignored";
    c->FilePath = "ignored";
    c->AudioData = std::vector<float>{1};
    c->DurationOnSeconds = 31;
    c->displayAsSoon = true;

    auto chart = c->GetOSTChart();
    EXPECT_TRUE(chart->IsInit);
    EXPECT_TRUE(chart->DisplayAsSoon);
    EXPECT_EQ(chart->DurationInSectonds, 31.0f);
    EXPECT_EQ(chart->ArtworkBytes, "");
    EXPECT_EQ(chart->FilePath, "");
    EXPECT_FALSE(chart->AudioData.has_value());
    EXPECT_EQ(chart->Tags, c->Tags);

    // Track itself exists, but a difficulty whose array the component lacks must be null in it,
    // not an empty map.
    for (auto d : orvex::ALL_TRACK_DIFFICULTIES) {
        if (d == TrackDifficulty::Expert) continue;
        EXPECT_EQ(chart->Track->get(d), nullptr) << orvex::TrackDifficultyName(d);
    }
    EXPECT_EQ(chart->TotalExpertNotes, 2) << "totals count keys, not notes";
    EXPECT_EQ(chart->TotalEasyNotes + chart->TotalNormalNotes + chart->TotalHardNotes + chart->TotalMasterNotes +
                  chart->TotalCustomNotes,
              0);
    const auto& expert = *chart->Track->get(TrackDifficulty::Expert);
    const auto& first = expert.at(1000.0f);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Id(), "Note_12");
    EXPECT_EQ(first[1].Id(), "Note_13");
    ASSERT_TRUE(first[0].Segments.has_value());
    EXPECT_TRUE(first[0].Segments->empty()) << "an empty list gives zero rows, not none";
    EXPECT_FALSE(first[1].Segments.has_value());
    EXPECT_EQ(first[0].ComboId, 3);
    EXPECT_EQ(first[0].Type, Note::NoteType::BothHandsSpecial);
    EXPECT_EQ(first[0].Position, (Note::Point{0.25f, 1.5f, 0}));
    // Each segment's three numbers become one point, in the order given.
    EXPECT_EQ(*expert.at(2000.0f)[0].Segments, (std::vector<Note::Point>{{1, 2, 3}, {4, 5, 6}}));

    EXPECT_EQ(chart->Crouchs->get(TrackDifficulty::Expert)->size(), 1u);
    EXPECT_EQ(chart->Crouchs->get(TrackDifficulty::Easy), nullptr);
    EXPECT_EQ(*chart->Lights->get(TrackDifficulty::Hard), (std::vector<float>{0, 500}));
    // With nothing set for them, the collections differ: Jumps is present with default content,
    // Bookmarks is present with an empty list, and DrumSamples is unset.
    EXPECT_EQ(*chart->Jumps, orvex::Jumps{});
    ASSERT_TRUE(chart->Bookmarks->BookmarksList.has_value());
    EXPECT_TRUE(chart->Bookmarks->BookmarksList->empty());
    EXPECT_FALSE(chart->DrumSamples.has_value());
}

// The identity text keeps letters and digits of any script and drops spaces, signs and
// punctuation. The parts are joined by hyphens with the suffix in front, and an empty suffix adds
// no hyphen: "Hello, World!" by "The Band" with "remix" gives remix-HelloWorld-TheBand. A change
// to this rule changes the LeaderboardHash of the songs it touches.
TEST_F(BuiltInSongsTest, IdentityHashCoversTitleArtistAndSuffixOnly)
{
    struct Case {
        const char* name;
        const char* author;
        const char* suffix;
        const char* hashed;
    } cases[] = {
        {"Hello, World!", "The Band", "", "HelloWorld-TheBand"},
        {"Hello, World!", "The Band", "remix", "remix-HelloWorld-TheBand"},
        {"Café Noir №5", "Zoë & Ørjan", "", "CaféNoir5-ZoëØrjan"},
        {"Мира 2", "東京 Lights", "", "Мира2-東京Lights"},
        {"Star 𝐀", "x", "", "Star-x"},  // a letter outside the basic plane is two units, neither a letter
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OSTMiddleware::IdentityText(c.name, c.author, c.suffix), c.hashed) << c.name;
        auto* component = NewComponent();
        component->Name = c.name;
        component->Author = c.author;
        component->LeaderboardSuffix = c.suffix;
        component->ModifiedTime = 5;  // nothing but title, artist and suffix counts
        // The expected hash is taken from the table's text, not from IdentityText, so a mistake in
        // that method can't cancel itself out.
        EXPECT_EQ(component->GetOSTChart()->LeaderboardHash, engine::crypto::sha256Hex(std::string(c.hashed)));
    }
}

// Bad data surfaces when the chart is built, not when the arrays are assigned. Two beats at time 5
// would share one key in the chart's map, so they are refused rather than merged or overwritten.
TEST_F(BuiltInSongsTest, DataABuiltInSongMustNotHaveThrows)
{
    using Beat = OSTMiddleware::SimpleBeat;
    auto note = SimpleNote("1");
    // Copied from the valid note so that the missing third coordinate is the sole difference.
    auto shortNote = note;
    shortNote.Position = {0, 1};
    struct Case {
        const char* what;
        std::function<void(OSTMiddleware&)> spoil;
    } cases[] = {
        {"no tags", [](OSTMiddleware& c) { c.Tags.reset(); }},
        {"two beats with one key",
         [&](OSTMiddleware& c) {
             c._easyBeats = std::vector<Beat>{{5, std::vector{note}}, {5, std::vector{note}}};
         }},
        {"beat without notes",
         [](OSTMiddleware& c) {
             c._hardBeats = std::vector<Beat>{{5, std::nullopt}};
         }},
        {"short position",
         [&](OSTMiddleware& c) {
             c._normalBeats = std::vector<Beat>{{5, std::vector{shortNote}}};
         }},
    };
    for (const auto& c : cases) {
        // A new component for each case keeps one case's damage out of the next.
        auto* component = NewComponent();
        c.spoil(*component);
        EXPECT_THROW(component->GetOSTChart(), std::invalid_argument) << c.what;
    }
}

// Every note, wall and marker time of a chart, in milliseconds.
std::vector<float> AllTimesMs(const Chart& chart)
{
    // The times come grouped by difficulty and kind, not sorted. Track, Crouchs, Slides and Lights
    // are dereferenced unchecked, so the chart must have all four; a difficulty missing inside
    // them is null and skipped.
    std::vector<float> times;
    for (auto d : orvex::ALL_TRACK_DIFFICULTIES) {
        if (auto* notes = chart.Track->get(d))
            for (const auto& [key, list] : *notes) times.push_back(chart.TimeKeyToMs(key));
        if (auto* walls = chart.Crouchs->get(d))
            for (const auto& w : *walls) times.push_back(chart.TimeKeyToMs(w.time));
        if (auto* walls = chart.Slides->get(d))
            for (const auto& w : *walls) times.push_back(chart.TimeKeyToMs(w.time));
        if (auto* list = chart.Lights->get(d))
            for (float t : *list) times.push_back(chart.TimeKeyToMs(t));
    }
    return times;
}

TEST_F(BuiltInSongsTest, PackagedSongsAreCompleteAndPlayable)
{
    auto* holder = engine::GameObject::Create("[OST]");
    auto components = BuiltInSongs::AddComponents(*holder);
    ASSERT_TRUE(components.ok()) << components.message();
    // Two songs are the minimum because the end of this test removes the first and expects the
    // second in its place.
    ASSERT_GE(components->songs.size(), 2u);
    ASSERT_NE(components->tutorial, nullptr);

    std::vector<OSTMiddleware*> all = components->songs;
    all.push_back(components->tutorial);
    std::set<std::string> hashes;
    for (auto* component : all) {
        auto chart = component->GetOSTChart();
        // Names the song in each failure below, which would otherwise not tell which pass of the
        // loop it came from.
        SCOPED_TRACE(BuiltInSongs::Key(*chart));
        hashes.insert(chart->LeaderboardHash);
        EXPECT_FALSE(component->RemoveFromBuild);

        int difficulties = 0;
        // These gather over all difficulties of a song, so a feature found in one difficulty is
        // enough.
        bool rail = false, oneHandSpecial = false, bothHandsSpecial = false, sharedKey = false, wall = false;
        for (auto d : orvex::ALL_TRACK_DIFFICULTIES) {
            const auto* notes = chart->Track->get(d);
            // A difficulty that is present but has no notes does not count towards the minimum.
            if (!notes || notes->empty()) continue;
            ++difficulties;
            for (const auto& [key, list] : *notes) {
                sharedKey = sharedKey || list.size() > 1;
                for (const auto& n : list) {
                    // A rail needs at least two points; a note with an empty segment list is not
                    // one.
                    rail = rail || (n.Segments && n.Segments->size() >= 2);
                    oneHandSpecial = oneHandSpecial || n.Type == Note::NoteType::OneHandSpecial;
                    bothHandsSpecial = bothHandsSpecial || n.Type == Note::NoteType::BothHandsSpecial;
                }
            }
            wall = wall || (chart->Crouchs->get(d) && !chart->Crouchs->get(d)->empty()) ||
                   (chart->Slides->get(d) && !chart->Slides->get(d)->empty());
        }
        const bool tutorial = component == components->tutorial;
        // The tutorial gets by with one difficulty and, further down, without notes that share a
        // key. The other demands are the same for it.
        EXPECT_GE(difficulties, tutorial ? 1 : 3);
        EXPECT_TRUE(rail);
        EXPECT_TRUE(oneHandSpecial);
        EXPECT_TRUE(bothHandsSpecial);
        EXPECT_TRUE(wall);
        if (!tutorial) {
            EXPECT_TRUE(sharedKey);
        }

        for (float ms : AllTimesMs(*chart)) {
            EXPECT_GE(ms, 0.0f);
            // Times are in milliseconds and the duration is in seconds, hence the factor.
            EXPECT_LE(ms, chart->DurationInSectonds * 1000.0f);
        }

        auto audio = BuiltInSongs::AudioPath(*chart);
        ASSERT_TRUE(fs::is_regular_file(audio)) << audio;
        // The limit is 300 KiB, or 307200 bytes, and a file of exactly that size fails.
        EXPECT_LT(fs::file_size(audio), 300u * 1024u);
        auto clip = engine::AudioClip::LoadFromFile(audio);
        ASSERT_TRUE(clip.ok()) << clip.message();
        EXPECT_NEAR((*clip)->length(), chart->DurationInSectonds, 1.0f);
        EXPECT_TRUE(fs::is_regular_file(BuiltInSongs::CoverPath(*chart)));
    }
    // A set drops duplicates, so equal sizes mean that no two songs, the tutorial included, share
    // a leaderboard identity.
    EXPECT_EQ(hashes.size(), all.size());

    // Set after the loop, which expects the flag to be off. GetCharts must leave this song out and
    // keep the order of the rest.
    components->songs[0]->RemoveFromBuild = true;
    auto kept = BuiltInSongs::GetCharts(components->songs);
    ASSERT_EQ(kept.size(), components->songs.size() - 1);
    EXPECT_EQ(kept[0]->Name, components->songs[1]->Name);
}

// A song folder must be named author, hyphen, title. The first folder here is right and the second
// is not, and the one bad entry has to keep the good one from being added too.
TEST_F(BuiltInSongsTest, AFolderNotNamedByItsSongAddsNothing)
{
    orvex::testing::TempDir dir;
    orvex::testing::writeFile(dir / "index.json", R"({"Songs": ["Kestrel Vane-Glass Orbit", "Wrong-Name"]})");
    orvex::testing::writeFile(dir / "Kestrel Vane-Glass Orbit" / "song.json",
                              R"({"Name": "Glass Orbit", "Author": "Kestrel Vane", "Tags": []})");
    orvex::testing::writeFile(dir / "Wrong-Name" / "song.json",
                              R"({"Name": "Other", "Author": "Someone", "Tags": []})");
    auto* holder = engine::GameObject::Create("[OST]");
    auto components = BuiltInSongs::AddComponents(*holder, dir.path());
    EXPECT_FALSE(components.ok());
    EXPECT_TRUE(holder->GetComponents<OSTMiddleware>().empty());

    // The listed song is valid this time, so the tutorial entry alone must fail the call. The
    // holder is used again, which works because the first attempt left nothing on it.
    orvex::testing::writeFile(dir / "index.json",
                              R"({"Songs": ["Kestrel Vane-Glass Orbit"], "Tutorial": "../outside"})");
    EXPECT_FALSE(BuiltInSongs::AddComponents(*holder, dir.path()).ok());
    EXPECT_TRUE(holder->GetComponents<OSTMiddleware>().empty());
}

}  // namespace
