/*
 * Checks what SongsProvider shows for small libraries built in memory, and how it saves, restores
 * and scrolls that list. A test typically fills the library once, sets a sort or difficulty flags,
 * then calls Load(), which sets filter and term, recomputes the list and returns the shown names
 * in order. The filter or search keyword orders the list first, the active sort runs over that
 * result and reversal comes last, so the earlier order decides ties. Statistics, the selected
 * position and the saved sort live in the shared info provider, through which the song list and
 * direct play exchange state.
 */
#include "ui/charts/SongListFixture.h"

#include "chartdata/ContentPacks.h"
#include "charts/DirectPlay.h"

#include "selection/PlaylistManagementController.h"
#include "selection/lists/SongListSortFilterSettings.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexSettings.h"
#include "state/UserSongStats.h"

#include <stdexcept>

namespace {

using namespace songlisttest;

class SongsProviderTest : public SongListTest {
protected:
    // Stores one song's statistics under the key made from name, artist and the custom flag, so
    // isCustom must be the opposite of the song's builtIn or the provider will not find the
    // record. Init runs on each call, before the map is dereferenced; a test that sets two songs
    // relies on it keeping the record already there.
    void SetStat(const std::string& name, const std::string& author, bool isCustom, int best, int complete)
    {
        if (!info->songStats) info->songStats = std::make_unique<orvex::UserSongStats>();
        info->songStats->Init();
        orvex::SongStat stat;
        stat.BestScore = best;
        stat.TimesComplete = complete;
        (*info->songStats->statsBySong)[orvex::CurrentSongState::SongStatKey(name, author, isCustom)] = stat;
    }

    // Built-in Cab and Dancing, then the custom (Rain), Zephyr and Alpha.
    void SearchLibrary()
    {
        // The term "ab" is found once in a title (Cab), once in an artist (ABBA) and once in a
        // mapper (xAbx). "Kalbo" contains "alb", which the regular expression a.b would match but
        // the plain text "a.b" does not, and "(Rain)" holds a bracket that would be an invalid
        // expression on its own.
        Library({
            {.name = "Cab", .author = "Mina", .mapper = "Lee", .bpm = 100},
            {.name = "Dancing", .author = "ABBA", .mapper = "Kim", .bpm = 180},
            {.name = "(Rain)", .author = "a.b", .mapper = "Sun", .bpm = 120, .builtIn = false},
            {.name = "Zephyr", .author = "Ola", .mapper = "xAbx", .bpm = 90, .builtIn = false},
            {.name = "Alpha", .author = "Nox", .mapper = "Kalbo", .bpm = 140, .builtIn = false},
        });
    }
};

TEST_F(SongsProviderTest, SearchIsALowerCasedSubstringOfNameArtistOrMapperAndKeywordsOrderTheLibrary)
{
    SearchLibrary();
    SetStat("Zephyr", "Ola", true, 500, 1);
    SetStat("Cab", "Mina", false, 100, 7);

    // Library order is built-in songs first, then custom ones, in the order they were listed. It
    // differs from name order, so a case shows which of the two the provider used.
    const Names library = {"Cab", "Dancing", "(Rain)", "Zephyr", "Alpha"};
    const Names byName = {"(Rain)", "Alpha", "Cab", "Dancing", "Zephyr"};
    struct Case {
        std::string term;
        Names shown;
    };
    // For the statistics keywords the highest value comes first and songs without a record follow
    // in library order: :score gives Zephyr (500), Cab (100) and then the rest, while :played
    // gives Cab (7) before Zephyr (1). A term that starts with a colon but is no known keyword is
    // not searched as text; it shows the library unsorted.
    const Case cases[] = {
        {"ab", {"Cab", "Dancing", "Zephyr"}},  // title, artist, mapper
        {"AB", {"Cab", "Dancing", "Zephyr"}},
        {"", byName},
        {"a.b", {"(Rain)"}},  // never a pattern: "Kalbo" does not match
        {"(", {"(Rain)"}},    // nor a broken one
        {"zz", {}},
        {":name", byName},
        {":mapper", {"Alpha", "Dancing", "Cab", "(Rain)", "Zephyr"}},
        {":bpm", {"Dancing", "Alpha", "(Rain)", "Cab", "Zephyr"}},
        {":score", {"Zephyr", "Cab", "Dancing", "(Rain)", "Alpha"}},
        {":played", {"Cab", "Zephyr", "Dancing", "(Rain)", "Alpha"}},
        {":Score", library},  // the pattern ignores case, the keywords do not
        {":NAME", library},
        {":nothing", library},
    };
    for (const auto& c : cases) EXPECT_EQ(Load(Filter::Search, c.term), c.shown) << "search " << c.term;
}

// The lower-cased texts and sort keys are kept between keystrokes; a chart
// whose texts change in place is found and ordered by what it says now.
TEST_F(SongsProviderTest, SearchesFollowTextsChangedSinceTheLastSearch)
{
    SearchLibrary();
    // Both searches run once before the change, so the kept lower-cased texts and mapper keys are
    // already filled and would give stale answers if they were reused unchecked.
    ASSERT_EQ(Load(Filter::Search, "ab"), (Names{"Cab", "Dancing", "Zephyr"}));
    ASSERT_EQ(Load(Filter::Search, ":mapper"), (Names{"Alpha", "Dancing", "Cab", "(Rain)", "Zephyr"}));
    std::shared_ptr<Chart> alpha;
    for (const auto& chart : provider->SongsList())
        if (chart->Name == "Alpha") alpha = chart;
    ASSERT_TRUE(alpha);
    // The chart is edited through the shared pointer, without telling the provider. "Alpha" by
    // mapper "Kalbo" did not match "ab" and came first by mapper; as "Abyss" by "Zora" it must
    // match and come last.
    alpha->Name = "Abyss";
    alpha->Beatmapper = "Zora";
    // Abyss is last in the library but first here, so the matches of a typed search come in name
    // order.
    EXPECT_EQ(Load(Filter::Search, "ab"), (Names{"Abyss", "Cab", "Dancing", "Zephyr"}));
    EXPECT_EQ(Load(Filter::Search, ""), (Names{"(Rain)", "Abyss", "Cab", "Dancing", "Zephyr"}));
    EXPECT_EQ(Load(Filter::Search, ":mapper").back(), "Abyss");
}

// The name order is kept between keystrokes; it is that of the culture at
// each load, and charts of one name keep the order they come in, also when
// that is not the library's.
TEST_F(SongsProviderTest, TheNameOrderFollowsTheCultureOfEachLoadAndChartsOfOneNameKeepTheirOrder)
{
    // The two songs named Echo need separate file keys, because the name is the default cache key
    // and the second would take the place of the first. The mapper is "Lee" throughout so that "i"
    // does not match the fixture's default mapper line by accident; it is found in "Ärlig", in the
    // artist "First" and in the default artist "Artist", but not in Echo by Second.
    Library({
        {.name = "Zebra", .mapper = "Lee", .bpm = 100},
        {.name = "Echo", .author = "Second", .mapper = "Lee", .bpm = 90, .file = "echo-2"},
        {.name = "Ärlig", .mapper = "Lee", .bpm = 120},
        {.name = "Echo", .author = "First", .mapper = "Lee", .bpm = 150, .file = "echo-1"},
    });
    // Adds the artist to the two songs of one name, since their plain names could not show which
    // of them came first.
    auto shown = [this] {
        Names names;
        for (const auto& chart : provider->FilterList())
            names.push_back(chart->Name == "Echo" ? "Echo/" + chart->Author : chart->Name);
        return names;
    };
    struct Case {
        const char* locale;
        Sort sort;
        std::string term;
        Names shown;
    };
    // The root order places Ä with A, the Swedish one after Z. Under :bpm the list is First (150),
    // Ärlig (120), Zebra (100), Second (90) before the ABC sort, so First stays ahead of Second
    // although the library has them the other way round. The last case goes back to the root
    // culture to show that no Swedish order is carried over.
    const Case cases[] = {
        {"", Sort::Default, "", {"Ärlig", "Echo/Second", "Echo/First", "Zebra"}},
        {"", Sort::Default, "i", {"Ärlig", "Echo/First", "Zebra"}},  // a typed search
        // By name after the fastest first: the two of one name stay in that order.
        {"", Sort::ABC, ":bpm", {"Ärlig", "Echo/First", "Echo/Second", "Zebra"}},
        {"sv", Sort::Default, "", {"Echo/Second", "Echo/First", "Zebra", "Ärlig"}},
        {"sv", Sort::Default, "i", {"Echo/First", "Zebra", "Ärlig"}},
        {"sv", Sort::ABC, ":bpm", {"Echo/First", "Echo/Second", "Zebra", "Ärlig"}},
        {"", Sort::Default, "i", {"Ärlig", "Echo/First", "Zebra"}},
    };
    for (const auto& c : cases) {
        engine::Collator::setCurrentLocale(c.locale);
        provider->ApplySongListSort(c.sort, false);
        Load(Filter::Search, c.term);
        EXPECT_EQ(shown(), c.shown) << "culture \"" << c.locale << "\", search " << c.term;
    }
    // The locale is static state, so it is set back to the root order the fixture starts from.
    engine::Collator::setCurrentLocale("");
}

TEST_F(SongsProviderTest, DifficultyFlagsKeepChartsWithNotesInAFlaggedDifficulty)
{
    // The counts run Easy, Normal, Hard, Expert, Master, Custom, in the same order as the flags.
    // Silent has no notes at all, so no combination of flags can show it.
    Library({
        {.name = "EasyOnly", .notes = {5, 0, 0, 0, 0, 0}},
        {.name = "ExpertOnly", .notes = {0, 0, 0, 3, 0, 0}},
        {.name = "CustomOnly", .notes = {0, 0, 0, 0, 0, 1}},
        {.name = "Silent", .notes = {0, 0, 0, 0, 0, 0}},
    });
    struct Case {
        std::array<bool, 6> flags;
        Names shown;
    };
    // A chart stays when at least one flagged difficulty has notes. The fourth case flags Normal,
    // Hard and Master, where these songs have none, so the list is empty. With no flag set nothing
    // qualifies either.
    const Case cases[] = {
        {{true, true, true, true, true, true}, {"CustomOnly", "EasyOnly", "ExpertOnly"}},
        {{false, false, false, true, false, false}, {"ExpertOnly"}},
        {{false, false, false, false, false, true}, {"CustomOnly"}},
        {{false, true, true, false, true, false}, {}},
        {{false, false, false, false, false, false}, {}},  // not the whole library
    };
    for (const auto& c : cases) {
        const auto& f = c.flags;
        provider->ApplySongListFilterDifficulty(f[0], f[1], f[2], f[3], f[4], f[5]);
        EXPECT_EQ(Load(Filter::None), c.shown);
    }
}

TEST_F(SongsProviderTest, PacksSelectTheirChartsAndAClickedPackReloadsTheList)
{
    // Base1 to Base3 cover a chart with no tag list, an empty one and one with an unrelated tag;
    // the three belong to the first pack. Sort order is compared first and the file key settles
    // ties: Base3 (1, a3), Base2 (1, b2), Base1 (2, b1). The Neon songs have names and keys in
    // opposite order, so sorting by name would be noticed.
    Library({
        {.name = "Base1", .sortOrder = 2, .file = "b1"},
        {.name = "Base2", .tags = std::vector<std::string>{}, .sortOrder = 1, .file = "b2"},
        {.name = "Base3", .tags = std::vector<std::string>{"chill"}, .sortOrder = 1, .file = "a3"},
        {.name = "Tested", .tags = std::vector<std::string>{"CUSTOMTEST"}},
        {.name = "Neon1", .tags = std::vector<std::string>{"PACK_NEON"}, .sortOrder = 1, .file = "n2"},
        {.name = "Neon2", .tags = std::vector<std::string>{"PACK_NEON"}, .sortOrder = 1, .file = "n1"},
        {.name = "Mine", .builtIn = false, .tags = std::vector<std::string>{"PACK_NEON"}},
    });
    auto* packs = MakePacks({"KELDORINE", "CUSTOMSONGS", "PACK_NEON", "PACK_NONE"});
    packs->SetCurrentPack(0);
    int loads = 0;
    provider->ItemsLoaded().Add([&](int) { ++loads; });
    EXPECT_EQ(Load(Filter::Pack), (Names{"Base3", "Base2", "Base1"})) << "sort order, then file name";
    // The second pack collects custom charts together with the built-in one tagged CUSTOMTEST.
    // Both have sort order 0, so the key puts Mine before Tested.
    const Names expected[] = {
        {"Base3", "Base2", "Base1"},
        {"Mine", "Tested"},
        {"Neon2", "Neon1"},  // a custom chart's tags do not put it in a content pack
        {},
    };
    for (int pack = 0; pack < 4; ++pack) {
        const int before = loads;
        // The filter is moved away from Pack first, so the check below proves that the click
        // itself switched it back.
        provider->currentFilter = Filter::Search;
        packs->OnItemClicked(pack);
        EXPECT_EQ(loads, before + 1) << "the song list heard the pack click";
        EXPECT_EQ(provider->currentFilter, Filter::Pack);
        EXPECT_EQ(Shown(), expected[pack]) << "pack " << pack;
    }

    // A pack index outside the list shows the whole library by name instead of reading past the list.
    packs->SetCurrentPack(7);
    EXPECT_EQ(Load(Filter::Pack), (Names{"Base1", "Base2", "Base3", "Mine", "Neon1", "Neon2", "Tested"}));
}

TEST_F(SongsProviderTest, DirectPlayFilesABuiltInSongUnderThePackWhoseListShowsIt)
{
    using Tags = std::optional<std::vector<std::string>>;
    // Both the saved pack index and the list shown for it are checked, because direct play picks
    // the pack while the song list decides by itself which songs a pack holds. The two must agree
    // for a song to be found again. "Both" carries two pack tags, and the pack that comes first in
    // the pack list wins.
    const struct {
        const char* name;
        Tags tags;
        const char* pack;
    } cases[] = {
        {"Untagged", std::nullopt, "KELDORINE"},
        {"NoTags", Tags{std::vector<std::string>{}}, "KELDORINE"},
        {"Originals", Tags{{"orvex-originals"}}, "KELDORINE"},  // as the packaged songs are tagged
        {"Tidal", Tags{{"PACK_TIDAL"}}, "PACK_TIDAL"},
        {"Holiday", Tags{{"chill", "PACK_HOLIDAY"}}, "PACK_HOLIDAY"},
        {"Both", Tags{{"PACK_RETRO", "PACK_NEON"}}, "PACK_NEON"},  // the list's order, not the chart's
        {"Tested", Tags{{"CUSTOMTEST"}}, "CUSTOMSONGS"},
    };
    std::vector<Song> songs;
    for (const auto& c : cases) songs.push_back({.name = c.name, .tags = c.tags});
    Library(songs);
    std::vector<std::string> all;
    for (const auto& pack : orvex::ContentPacks::PackList()) all.push_back(pack.tag);
    // The menu's list: the packs with songs of the library, the user's songs last.
    std::vector<orvex::OrvexFileEntry> builtIn;
    for (const auto& c : cases) builtIn.push_back({std::string("/songs/") + c.name, c.name});
    // The finder's list must be set before MakePacks, which loads at once and drops packs for
    // which the library has no song.
    OrvexsFinder::SetOrvexsList(builtIn);
    auto* packs = MakePacks(all, true);
    std::vector<std::string> tags;
    // Read from the provider after loading, not from the names passed in: a saved pack index
    // counts positions in the shortened list.
    for (const auto& pack : packs->PackList()) tags.push_back(pack.filterName);
    EXPECT_EQ(tags, (std::vector<std::string>{"PACK_NEON", "PACK_RETRO", "KELDORINE", "PACK_TIDAL", "PACK_HOLIDAY",
                                              "CUSTOMSONGS"}));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chart = OrvexsFinder::GetFromCache(c.name);
        ASSERT_NE(chart, nullptr);
        orvex::DirectPlay::SetListPosition(*chart, true);
        const orvex::SongSelectedItem& saved = info->orvexSettings->SongSelected;
        ASSERT_EQ(saved.filter, static_cast<std::int32_t>(Filter::Pack));
        // The bounds are asserted, not just expected, since the index is used to read from tags
        // right after.
        ASSERT_GE(saved.packIndex, 0);
        ASSERT_LT(saved.packIndex, static_cast<int>(tags.size()));
        EXPECT_EQ(tags[static_cast<std::size_t>(saved.packIndex)], c.pack);
        EXPECT_FALSE(orvex::ContentPacks::Of(*chart).displayName.empty()) << "named in the song_selected event";

        // The selection screen restores the pack from the saved position.
        packs->SetCurrentPack(saved.packIndex);
        // Loads through the pack filter just as a returning player's menu would, so an index that
        // names the right pack but lists other songs still fails.
        const Names shown = Load(Filter::Pack);
        EXPECT_NE(std::find(shown.begin(), shown.end(), c.name), shown.end()) << "the restored pack lists the song";
    }
}

TEST_F(SongsProviderTest, SortsAreStableAndReverseComesAfterTheSort)
{
    // Bravo and Charlie share a tempo, and the mixed upper and lower case shows that name order
    // ignores case: alpha comes before Bravo.
    Library({
        {.name = "Bravo", .bpm = 120, .modified = 30},
        {.name = "alpha", .bpm = 150, .modified = 10},
        {.name = "Charlie", .bpm = 120, .modified = 20},
        {.name = "delta", .bpm = 90, .modified = 40},
    });
    // Equal play counts make Charlie and delta a tie, which library order must decide.
    SetStat("Charlie", "Artist", false, 0, 4);
    SetStat("delta", "Artist", false, 0, 4);
    struct Case {
        Sort sort;
        bool reverse;
        Filter filter;
        std::string term;
        Names shown;
    };
    // An unknown keyword hands the sort the library order, which makes ties visible. BPM gives
    // alpha (150), Bravo and Charlie (120), delta (90). Reversed, Charlie comes before Bravo,
    // because the finished list is turned round as a whole; sorting with the comparison swapped
    // would have left Bravo ahead. Age puts the largest modified time first, and songs without
    // statistics rank as never played.
    const Case cases[] = {
        {Sort::Default, false, Filter::None, "", {"alpha", "Bravo", "Charlie", "delta"}},
        {Sort::Default, false, Filter::Search, ":nothing", {"Bravo", "alpha", "Charlie", "delta"}},
        {Sort::ABC, false, Filter::Search, ":bpm", {"alpha", "Bravo", "Charlie", "delta"}},
        {Sort::ABC, true, Filter::None, "", {"delta", "Charlie", "Bravo", "alpha"}},
        {Sort::Age, false, Filter::None, "", {"delta", "Bravo", "Charlie", "alpha"}},
        {Sort::BPM, false, Filter::Search, ":nothing", {"alpha", "Bravo", "Charlie", "delta"}},  // ties keep order
        {Sort::BPM, true, Filter::Search, ":nothing", {"delta", "Charlie", "Bravo", "alpha"}},
        {Sort::Playcount, false, Filter::Search, ":nothing", {"Charlie", "delta", "Bravo", "alpha"}},
        {Sort::Default, true, Filter::Search, ":bpm", {"delta", "Charlie", "Bravo", "alpha"}},  // slowest first
    };
    for (const auto& c : cases) {
        provider->ApplySongListSort(c.sort, c.reverse);
        EXPECT_EQ(Load(c.filter, c.term), c.shown) << static_cast<int>(c.sort) << " reverse " << c.reverse;
    }
}

TEST_F(SongsProviderTest, PlaylistFilterListsItsSongsInLibraryOrderAndTheDefaultSortFollowsAUserPlaylist)
{
    // Bloom has a hash and a matching playlist entry below but no notes, so it must stay out of
    // the results whichever way the playlist selects songs.
    Library({
        {.name = "Anthem", .author = "Lune", .hash = "h-anthem"},
        {.name = "Bloom", .author = "Sora", .hash = "h-bloom", .notes = {0, 0, 0, 0, 0, 0}},
        {.name = "Comet", .author = "Vex", .hash = "h-comet"},
        {.name = "Dusk", .author = "Lune", .tags = std::vector<std::string>{"Experience-Dusk"}, .hash = "h-dusk"},
        {.name = "Ember", .author = "Ola", .tags = std::vector<std::string>{"unnametag"}, .hash = "h-ember"},
    });
    auto* playlists = engine::GameObject::Create("Playlists")->AddComponent<orvex::PlaylistManagementController>();
    // The instance is set by hand so the provider finds this controller; the fixture clears the
    // static references again at teardown.
    orvex::PlaylistManagementController::s_instance = playlists;
    // A reference, so the assignments below change the controller's own playlist and not a copy.
    auto& selected = playlists->currentSelectedPlaylist;

    // The first entry is found by hash although its name and artist are wrong. The second has no
    // hash and matches by name and artist without regard to case. Dusk is left out because its
    // artist differs: a name alone is not enough.
    selected.Songs = std::make_shared<std::vector<orvex::PlaylistSong>>(
        std::vector<orvex::PlaylistSong>{{"h-comet", "ignored", "ignored", ""},
                                         {"", "ANTHEM", "lune", ""},
                                         {"", "Bloom", "Sora", ""},
                                         {"", "Dusk", "Someone", ""}});
    EXPECT_EQ(Load(Filter::PlayerPlaylist), (Names{"Comet", "Anthem"})) << "playlist order; no-note charts never show";
    selected.FixedPlaylist = true;
    EXPECT_EQ(Load(Filter::PlayerPlaylist), (Names{"Anthem", "Comet"})) << "a fixed playlist keeps library order";

    struct Case {
        bool all, favorites, experiences;
        Names shown;
    };
    info->AddToFavoritesList("Ember", "Ola", "h-ember");
    // With no song list in the playlist, the flags choose the songs. Dusk and Ember are the charts
    // whose tags the last two cases look for, and Ember is also the one favourite, so the second
    // and fourth cases reach it by different routes.
    const Case cases[] = {
        {true, false, false, {"Anthem", "Comet", "Dusk", "Ember"}},
        {false, true, false, {"Ember"}},
        {false, false, true, {"Dusk"}},
        {false, false, false, {"Ember"}},  // the built-in unnamed set
    };
    for (const auto& c : cases) {
        // Resets the whole playlist, song list and fixed mark included, so nothing from the checks
        // above or the previous case affects the choice.
        selected = {};
        selected.ShowAllSongs = c.all;
        selected.ShowFavorites = c.favorites;
        selected.ShowAllExperiences = c.experiences;
        EXPECT_EQ(Load(Filter::PlayerPlaylist), c.shown);
    }
}

TEST_F(SongsProviderTest, ScrollToIndexKeepsTheListInsideItsPages)
{
    std::vector<Song> songs;
    // Ten one-letter names sort in the order they are made, so row 0 is "a" and row 9 is "j".
    for (char c = 'a'; c < 'a' + 10; ++c) songs.push_back({.name = std::string(1, c)});
    Library(songs);
    Load(Filter::None);
    ASSERT_EQ(scroll->totalCount, 10);
    EXPECT_EQ(Cells().front(), "a");

    struct Case {
        int index, position;
    };
    // With ten rows and four to a page the last full page starts at 10 - 4 = 6. Index 9, the last
    // row, is moved there, an index under 4 goes to the top, and 5 and 8 are kept as they are.
    const Case cases[] = {
        {9, 6},   // the last row: the last full page
        {10, 0},  // beyond the list
        {-3, 0},  // below one page
        {2, 0},  {5, 5}, {8, 8},
    };
    for (const auto& c : cases) {
        provider->ScrollToIndex(c.index);
        EXPECT_EQ(arrows->currentIndex, c.position) << c.index;
        // The arrows may hold 8 while the scroll list cannot start later than row 6 without
        // leaving empty rows, so the two positions are compared separately.
        EXPECT_EQ(scroll->firstVisibleIndex(), std::min(c.position, 6)) << c.index;
    }
    // Row 9 must be among the visible cells once the last page is shown.
    provider->ScrollToIndex(9);
    EXPECT_EQ(Cells().back(), "j");
}

TEST_F(SongsProviderTest, LookUpsSearchTheLibraryLowerCasedAndClearTheLoadedFlag)
{
    // An empty library: Has-forms answer false without loading; Get-forms load
    // first (the finder lists nothing here), and an empty hash asks nothing.
    EXPECT_FALSE(provider->HasSongByNameAndAutor("Cab", "Mina"));
    EXPECT_FALSE(provider->HasSongByLeaderboardHash("h-cab"));
    // The filter still has its starting value, which shows that the two calls above did not load.
    EXPECT_EQ(provider->currentFilter, Filter::Pack);
    EXPECT_EQ(provider->GetSongByName("Cab"), nullptr);
    // The Get-form switched the filter to None for its own load, a lasting effect on the list that
    // callers have to expect.
    EXPECT_EQ(provider->currentFilter, Filter::None);
    EXPECT_FALSE(provider->IsListInitialized());

    Library({
        {.name = "Cab", .author = "Mina", .hash = "h-cab"},
        {.name = "CAB", .author = "Other", .hash = "h-cab2"},
        {.name = "Straße", .author = "Ölund", .builtIn = false, .hash = "h-strasse"},
    });
    // Empties the shown list on purpose, so a look-up that searched it instead of the library
    // would find nothing.
    Load(Filter::Search, "zzz");
    ASSERT_TRUE(provider->FilterList().empty()) << "look-ups never read the shown list";

    EXPECT_EQ(provider->GetSongByName("cab")->Author, "Mina") << "the first match";
    EXPECT_EQ(provider->GetSongByNameAndAutor("cAb", "OTHER")->LeaderboardHash, "h-cab2");
    // Lower-casing "STRASSE" gives "strasse", which differs from "straße"; "STRAßE" on the next
    // line lower-cases to the stored name exactly.
    EXPECT_EQ(provider->GetSongByNameAndAutor("STRASSE", "ölund"), nullptr) << "case mapping, not folding";
    EXPECT_NE(provider->GetSongByNameAndAutor("STRAßE", "ÖLUND"), nullptr);
    EXPECT_TRUE(provider->HasSongByNameAndAutor("straße", "ölund"));
    EXPECT_EQ(provider->GetSongByLeaderboardHash("h-cab2")->Author, "Other");
    EXPECT_EQ(provider->GetSongByLeaderboardHash("H-CAB2"), nullptr) << "hashes compare exactly";
    EXPECT_FALSE(provider->HasSongByLeaderboardHash("H-CAB"));
    EXPECT_TRUE(provider->HasSongByLeaderboardHash("h-strasse"));
    // The look-ups above cleared the flag that the search load had set, so the next LoadData will
    // compute the list again.
    EXPECT_FALSE(provider->IsListInitialized());

    // Sets the flag again, so the checks below can see that an empty hash returns before it
    // reaches the step that clears it.
    Load(Filter::None);
    ASSERT_TRUE(provider->IsListInitialized());
    EXPECT_EQ(provider->GetSongByLeaderboardHash(""), nullptr);
    EXPECT_TRUE(provider->IsListInitialized()) << "an empty hash leaves the flag";
    EXPECT_FALSE(provider->HasSongByLeaderboardHash(""));
    EXPECT_TRUE(provider->IsListInitialized());
}

TEST_F(SongsProviderTest, LoadRunsOnlyWithTheFinderAndAClearedFlag)
{
    Library({{.name = "Cab"}, {.name = "Abe"}});
    std::vector<int> loaded;
    provider->ItemsLoaded().Add([&](int count) { loaded.push_back(count); });

    // LoadData takes the filter from the provider, so it is set first; None shows both songs.
    provider->currentFilter = Filter::None;
    provider->LoadData();
    provider->LoadData();
    EXPECT_EQ(loaded, (std::vector<int>{2})) << "a loaded list is not recomputed";
    // The argument is ignored, so the following LoadData runs and reports a second time.
    provider->SetIsListInitialized(true);
    EXPECT_FALSE(provider->IsListInitialized()) << "the setter only clears";
    provider->LoadData();
    EXPECT_EQ(loaded.size(), 2u);

    // Without a finder LoadData returns before it loads or sets the flag, so a later call, once a
    // finder exists, can still do the work.
    OrvexsFinder::s_instance = nullptr;  // as before the library exists
    provider->SetIsListInitialized(false);
    provider->LoadData();
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_FALSE(provider->IsListInitialized());
    // The finder goes back in place before other objects are created.
    OrvexsFinder::s_instance = finder;

    // Raising with nobody listening does nothing.
    auto* quiet = MakeProvider();
    // A fresh provider is used because the fixture's own has the counting listener added above.
    quiet->OnItemClicked(3);
    quiet->OnItemsLoaded(3);
}

TEST_F(SongsProviderTest, LibraryIsBuiltOnceFromCachedChartsAndMarksBuiltInSongs)
{
    OrvexsFinder::AddToCache("ost-1", MakeChart({.name = "Original"}));
    OrvexsFinder::AddToCache("mine.orvex", MakeChart({.name = "Mine"}));
    // The cache hands out a shared pointer, so this test sees what FillLists writes into the chart
    // and can compare identity below.
    auto shared = OrvexsFinder::GetFromCache("mine.orvex");
    shared->IsAdminOnly = true;  // a stale flag from elsewhere
    // The first list is the built-in songs, the second the custom ones. Each also names a file
    // with no cached chart, which must not leave a null entry in the library.
    provider->FillLists({{"/a/ost-1", "ost-1"}, {"/a/missing", "missing"}},
                        {{"/b/mine.orvex", "mine.orvex"}, {"/b/gone.orvex", "gone.orvex"}});
    ASSERT_EQ(provider->SongsList().size(), 2u) << "entries without a cached chart are skipped";
    // IsAdminOnly is the mark for built-in songs here. FillLists writes it both ways: set for the
    // first list, and cleared for the second even if the chart arrived with it set.
    EXPECT_TRUE(provider->SongsList()[0]->IsAdminOnly);
    EXPECT_EQ(provider->SongsList()[0]->OrvexFileName, "ost-1");
    EXPECT_EQ(provider->SongsList()[1], shared) << "the finder's chart itself, not a copy";
    EXPECT_FALSE(shared->IsAdminOnly);
    EXPECT_EQ(shared->OrvexFileName, "mine.orvex");

    // The chart is cached first; otherwise it would be skipped for having no chart and the
    // unchanged size would prove nothing. The call without arguments must keep the library as
    // well.
    OrvexsFinder::AddToCache("late", MakeChart({.name = "Late"}));
    provider->FillLists({{"/a/late", "late"}}, {});
    provider->FillLists();
    EXPECT_EQ(provider->SongsList().size(), 2u) << "a filled library is kept";
}

TEST_F(SongsProviderTest, AFailedRefillIsLoggedAndTheLoadStillFinishes)
{
    Library({{.name = "Cab"}});
    // The scroll list asks this factory for a cell when it is filled, so the exception comes out
    // of the refill in the middle of a load.
    scroll->cellFactory = []() -> engine::GameObject* { throw std::runtime_error("no cell template"); };
    int loaded = -1;
    provider->ItemsLoaded().Add([&](int count) { loaded = count; });
    provider->ApplySongListSort(Sort::BPM, true);
    Load(Filter::None);
    // The event still reports one song: the list itself was computed, and only the drawing of its
    // rows failed.
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(orvex::Game_InfoProvider::SavedSongListSortFilterSettings().SongsSort, Sort::BPM) << "saved anyway";
    const auto lines = statetest::LogMessages(logText());
    ASSERT_FALSE(lines.empty());
    // The exception's text is appended to the fixed message, and nothing is logged after it.
    EXPECT_EQ(lines.back(), "Error while loading songs no cell template");
}

TEST_F(SongsProviderTest, SortAndFlagsOutliveTheSceneInMemoryOnly)
{
    Library({{.name = "Cab"}});
    // The panel is reached through the selection manager, so both are set up for the saved record
    // to tell whether it was open.
    auto* selection = engine::GameObject::Create("Menu")->AddComponent<orvex::SongSelectionManager>();
    orvex::SongSelectionManager::s_instance = selection;
    auto* panel =
        engine::GameObject::Create("SortPanel")->AddComponent<orvex::SongSelection::SongListSortFilterSettings>();
    panel->active = true;
    selection->SetListSortFilterPanelObject(panel);
    provider->ApplySongListSort(Sort::Age, true);
    provider->ApplySongListFilterDifficulty(false, true, false, true, false, true);
    Load(Filter::Search, "cab");

    // A copy of the record as the load left it. LoadComplete is still false, which marks it as not
    // yet taken back by a new scene.
    const auto saved = orvex::Game_InfoProvider::SavedSongListSortFilterSettings();
    EXPECT_TRUE(saved.SavedThisSession);
    EXPECT_FALSE(saved.LoadComplete);
    EXPECT_EQ(saved.SongsFilter, Filter::Search);
    EXPECT_EQ(saved.SearchTerm, "cab");
    EXPECT_TRUE(saved.SortFilterPanelOpen);

    // The next menu scene's provider takes back sort, reverse and flags, not the filter or search.
    engine::Object::DestroyImmediate(provider->gameObject());
    // The fixture's pointer is replaced as well, since the old provider is gone and helpers such
    // as Load() go through this member.
    provider = MakeProvider();
    provider->LoadSettings();
    EXPECT_EQ(provider->activeSorting, Sort::Age);
    EXPECT_TRUE(provider->reverseSorting);
    EXPECT_FALSE(provider->showEasy);
    EXPECT_TRUE(provider->showNormal);
    EXPECT_TRUE(provider->showCustom);
    // The record holds Search and "cab", yet the new provider keeps its starting filter and empty
    // term: those come from the saved list position, not from this record.
    EXPECT_EQ(provider->currentFilter, Filter::Pack);
    EXPECT_TRUE(provider->searchTerm.empty());

    // Once restored it is not taken again.
    info->savedSongListSortFilterSettings.LoadComplete = true;
    // A different sort is set so that a second restore would show: Age would come back in place of
    // ABC.
    provider->ApplySongListSort(Sort::ABC, false);
    provider->LoadSettings();
    EXPECT_EQ(provider->activeSorting, Sort::ABC);

    info->Save();
    // Searches whatever the save wrote for two field names of the record; neither may reach the
    // disk.
    for (const auto& file : fs::recursive_directory_iterator(data())) {
        if (!file.is_regular_file()) continue;
        EXPECT_EQ(orvex::testing::readFile(file.path()).find("SavedThisSession"), std::string::npos) << file.path();
        EXPECT_EQ(orvex::testing::readFile(file.path()).find("SongsSort"), std::string::npos) << file.path();
    }
}

TEST_F(SongsProviderTest, AGuestInSomeoneElsesRoomNeitherSavesNorLoads)
{
    Library({{.name = "Cab"}});
    // The room is announced with another player as its master, so joining makes this client a
    // guest. Connecting and joining are each followed by a dispatch, which delivers the result
    // before the next step depends on it. The fixture resets the service before and after the
    // test, so the room does not leak into others.
    auto& rooms = engine::RoomService::Instance();
    engine::Room room;
    room.name = "party";
    room.players[1] = engine::RoomPlayer{1, "host", "Host"};
    room.masterClientId = 1;
    rooms.AddRemoteRoom(room);
    rooms.ConnectUsingSettings();
    rooms.DispatchCallbacks();
    rooms.JoinRoom("party");
    rooms.DispatchCallbacks();
    ASSERT_TRUE(rooms.inRoom());
    ASSERT_FALSE(rooms.isMasterClient());

    // The guest's sort works in its own list, but the load must not write it to the session
    // record.
    provider->ApplySongListSort(Sort::BPM, false);
    Load(Filter::None);
    EXPECT_FALSE(orvex::Game_InfoProvider::SavedSongListSortFilterSettings().SavedThisSession);

    // The record is stored directly, bypassing the provider, which would not save one here. It
    // holds Age while the list uses BPM, so either outcome of LoadSettings can be told apart.
    orvex::SongListSortFilterSaveObject record;
    record.SavedThisSession = true;
    record.SongsSort = Sort::Age;
    orvex::Game_InfoProvider::SetSavedSongListSortFilterSettings(record);
    provider->LoadSettings();
    EXPECT_EQ(provider->activeSorting, Sort::BPM);

    // Out of the room the host's rules no longer apply.
    rooms.LeaveRoom();
    rooms.DispatchCallbacks();
    // The same record and the same call now take effect, so being a guest was the reason it was
    // ignored.
    provider->LoadSettings();
    EXPECT_EQ(provider->activeSorting, Sort::Age);
}

TEST_F(SongsProviderTest, OpeningTheMenuRestoresTheSavedPositionWithItsFallbacks)
{
    std::vector<Song> songs;
    // The tempo is the letter's character code, from 97 for a to 102 for f, so the BPM sort shows
    // the names backwards.
    for (char c = 'a'; c < 'a' + 6; ++c) songs.push_back({.name = std::string(1, c), .bpm = float(c)});
    Library(songs);
    auto* packs = MakePacks({"KELDORINE", "CUSTOMSONGS"});

    // A saved session that sorts by BPM. Custom is left unflagged, which hides nothing because
    // these songs have notes in the other difficulties.
    orvex::SongListSortFilterSaveObject record;
    record.SavedThisSession = true;
    record.SongsSort = Sort::BPM;
    record.ShowEasy = record.ShowNormal = record.ShowHard = record.ShowExpert = record.ShowMaster = true;
    orvex::Game_InfoProvider::SetSavedSongListSortFilterSettings(record);

    struct Case {
        int filter, pack, song;
        std::optional<std::string> term;
        Filter wantFilter;
        int wantPack, wantScroll;
    };
    // Searching "c" leaves one row, so song index 5 falls back to the top. Pack 5 does not exist
    // among two packs and becomes 0, while song 4 of 6 is kept. In the last case the unknown
    // filter falls back to Pack, and song 5, the last of six, scrolls to 6 - 4 = 2.
    const Case cases[] = {
        {1, 1, 5, std::string("c"), Filter::Search, 1, 0},  // the song index is not below the shown count
        {2, 5, 4, std::nullopt, Filter::Pack, 0, 4},        // pack out of range
        {42, 0, 5, std::nullopt, Filter::Pack, 0, 2},       // no such filter; the last row shows the last page
    };
    for (const auto& c : cases) {
        orvex::SongSelectedItem position;
        position.isInit = true;
        position.filter = c.filter;
        position.packIndex = c.pack;
        position.songIndex = c.song;
        position.lastSearchTerm = c.term;
        provider->RestoreListPosition(position);
        EXPECT_EQ(provider->currentFilter, c.wantFilter);
        EXPECT_EQ(packs->CurrentPack(), c.wantPack);
        // A position saved without a term must clear the one left over from the previous case.
        EXPECT_EQ(provider->searchTerm, c.term.value_or(""));
        EXPECT_EQ(arrows->currentIndex, c.wantScroll);
        EXPECT_EQ(provider->activeSorting, Sort::BPM) << "the session's sort came back";
        // The record stays available after a restore, so the cases that follow can restore from it
        // too.
        EXPECT_TRUE(orvex::Game_InfoProvider::SavedSongListSortFilterSettings().SavedThisSession);
    }
    // This is the list left by the last case: the first pack holds the six untagged songs, fastest
    // first.
    EXPECT_EQ(Shown(), (Names{"f", "e", "d", "c", "b", "a"}));
}

}  // namespace
