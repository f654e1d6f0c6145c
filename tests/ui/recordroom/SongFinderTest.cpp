/*
 * Checks the way from song files to the list in the sliders, and the keyboard that searches,
 * filters and pages through that list. Charts go into the list through the finder; a query or a
 * filter turns them into results, shown as pooled rows, and pressing a row moves the song slider
 * and closes the keyboard. The last query and the filter live in static members of
 * Game_InfoProvider, so they outlast a keyboard object. Tests of the keyboard call Build first and
 * MakeKeyboard after it.
 */
#include "RecordRoomFixture.h"

#include "charts/OrvexsFinder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "selection/lists/SearchItem.h"
#include "state/FavoritesSongs.h"
#include "state/Game_InfoProvider.h"
#include "state/OrvexSettings.h"
#include "state/PlayedSongs.h"
#include "ui/recordroom/Keyboard.h"

#include <gtest/gtest.h>

namespace {

using orvex::Chart;
using orvex::OrvexsFinder;
using orvex::Util_SongFinder;
using orvex::Utils::CurrentFilter;
using orvex::Utils::Keyboard;
using recordroomtest::MakeChart;

// A 1x1 PNG.
constexpr const char* PIXEL_PNG =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

class SongFinderTest : public recordroomtest::RecordRoomTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it provides info. The two lists are made only where
        // absent, so that songs can be added to them later.
        RecordRoomTest::SetUp();
        if (!info->playedSongs) info->playedSongs = std::make_unique<orvex::PlayedSongs>();
        if (!info->favoritesSongs) info->favoritesSongs = std::make_unique<orvex::FavoritesSongs>();
    }
    void MakeKeyboard()
    {
        auto* object = engine::GameObject::Create("[Keyboard]");
        // The keyboard is wired while inactive and starts once its object is switched on below.
        // The row template also needs its cover image by then, because the pooled rows are made
        // from it.
        object->SetActive(false);
        keyboard = object->AddComponent<Keyboard>();
        keyboard->inputField = Label("Query");
        keyboard->keyboardsWrap = engine::GameObject::Create("[Pads]");
        keyboard->resultsWrap = engine::GameObject::Create("[Results]");
        keyboard->resultsParent = engine::GameObject::CreateChild(keyboard->resultsWrap, "[Rows]");
        keyboard->notFoundLayer = engine::GameObject::Create("[NotFound]");
        keyboard->resultItem = engine::GameObject::CreateTemplate("Row");
        auto* row = keyboard->resultItem->AddComponent<orvex::Searching::SearchItem>();
        row->CoverImage =
            engine::GameObject::CreateChild(keyboard->resultItem, "Cover")->AddComponent<engine::RawImage>();
        keyboard->defaultSprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), engine::Rect(0, 0, 2, 2));
        keyboard->m_roomManager = &room;
        keyboard->keyboardsWrap->SetActive(false);  // closed, as the room starts
        keyboard->resultsWrap->SetActive(false);
        object->SetActive(true);
        // FillResultsPool is static and gets no keyboard passed in, so it is called after the
        // activation.
        Keyboard::FillResultsPool();
    }
    // Names of the last results in their order, whether or not their rows are visible.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (const auto& chart : keyboard->lastResults) names.push_back(chart->Name);
        return names;
    }
    // Rows of the pool that are not in use stay inactive, so the active children are the rows on
    // show.
    std::vector<orvex::Searching::SearchItem*> ShownRows() const
    {
        std::vector<orvex::Searching::SearchItem*> rows;
        engine::Transform* parent = keyboard->resultsParent->transform();
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf())
                rows.push_back(parent->GetChild(i)->gameObject()->GetComponent<orvex::Searching::SearchItem>());
        return rows;
    }
    Keyboard* keyboard = nullptr;
};

TEST_F(SongFinderTest, TheQueryStopsAtTwelveAndASpaceNeedsTextBeforeIt)
{
    Build(recordroomtest::Songs(2), 2);
    MakeKeyboard();
    keyboard->OnKeyPressed("SPACE");
    EXPECT_EQ(keyboard->queryString, "");
    // The thirteenth key is a Z, not another a, so the check also catches a query that drops its
    // first letter or replaces its last one to make room.
    for (int i = 0; i < 13; ++i) keyboard->OnKeyPressed(i == 12 ? "Z" : "a");
    EXPECT_EQ(keyboard->queryString, std::string(12, 'a'));
    EXPECT_EQ(keyboard->inputField->text(), std::string(12, 'a'));
    // Deleting one letter leaves 11, so the space fits as the twelfth character; now there is text
    // before it and it is accepted.
    keyboard->OnDeletePressed();
    keyboard->OnKeyPressed("SPACE");
    EXPECT_EQ(keyboard->queryString, std::string(11, 'a') + " ");
}

TEST_F(SongFinderTest, ResultsPageFourAtATime)
{
    Build(recordroomtest::Songs(9), 2);
    MakeKeyboard();
    struct Case {
        const char* query;
        int pages;
    };
    // Nine results at four a page make three pages, the last with one row. The query song 1 finds
    // Song 1 despite the capital, and no result gives 0 pages and the not-found layer.
    for (const Case& c : {Case{"", 3}, Case{"song 1", 1}, Case{"nothing", 0}}) {
        keyboard->FillAndShowSearchResutl(c.query);
        EXPECT_EQ(keyboard->totalPages, c.pages) << c.query;
    }
    EXPECT_TRUE(keyboard->notFoundLayer->activeSelf());
    keyboard->FillAndShowSearchResutl("");
    // All nine rows are active at once; paging moves their parent instead of switching rows.
    EXPECT_EQ(ShownRows().size(), 9u);
    keyboard->PageDown();
    keyboard->PageDown();
    // The third PageDown has nowhere to go and must leave the page at 2, the last one. Two pages
    // of 360 units each give the height of 720.
    keyboard->PageDown();
    EXPECT_EQ(keyboard->currentPage, 2);
    EXPECT_FLOAT_EQ(keyboard->resultsParent->transform()->localPosition().y, 720.0f);
}

TEST_F(SongFinderTest, CoversAreBuiltFromTheArtworkOnlyForShortResults)
{
    auto charts = recordroomtest::Songs(5);
    charts[4]->Name = "Other";
    // The author is changed along with the name, because the search looks at authors too and the
    // fifth song must not match the query song.
    charts[4]->Author = "Someone";
    Build(charts, 2);
    // After the sliders showed the first song: its record made no cover then.
    for (auto& chart : charts) chart->ArtworkBytes = PIXEL_PNG;
    MakeKeyboard();
    keyboard->FillAndShowSearchResutl("");  // five results
    for (auto* row : ShownRows()) EXPECT_EQ(row->CoverImage->texture(), keyboard->defaultSprite->texture());
    // Five results are over the limit, so no cover is built and the cache stays empty, even though
    // each chart has artwork.
    EXPECT_EQ(OrvexsFinder::GetSpriteFromCache("Song 0.orvex"), nullptr);

    keyboard->FillAndShowSearchResutl("song");  // four results
    ASSERT_NE(OrvexsFinder::GetSpriteFromCache("Song 0.orvex"), nullptr);
    EXPECT_NE(OrvexsFinder::GetTextureFromCache("Song 0.orvex"), nullptr);
    for (auto* row : ShownRows()) EXPECT_NE(row->CoverImage->texture(), keyboard->defaultSprite->texture());

    keyboard->FillAndShowSearchResutl("");  // five again: the sprites made are used
    // Counts the rows whose cover differs from the default. The four songs of the short search
    // have one in the cache; the fifth song was never in a short result and keeps the default.
    int built = 0;
    for (auto* row : ShownRows()) built += row->CoverImage->texture() != keyboard->defaultSprite->texture();
    EXPECT_EQ(built, 4);
}

TEST_F(SongFinderTest, FiltersOrderAndNarrowTheList)
{
    auto charts = std::vector<std::shared_ptr<Chart>>{MakeChart("Delta"), MakeChart("Alpha"), MakeChart("Charlie"),
                                                      MakeChart("Bravo")};
    charts[0]->BPM = 120;
    charts[1]->BPM = 120;
    charts[2]->BPM = 90;
    charts[3]->BPM = 150;
    charts[0]->Beatmapper = "zed";
    charts[1]->Beatmapper = "amy";
    Build(charts, 2);
    orvex::Game_InfoProvider::AddToPlayedList("Alpha");
    orvex::Game_InfoProvider::AddToPlayedList("Delta");
    orvex::Game_InfoProvider::AddToFavoritesList("Charlie", "Band Charlie", "");
    struct Case {
        CurrentFilter filter;
        std::vector<std::string> names;
    };
    // NEW leaves out the played songs, Alpha and Delta. Under BPM the 90 comes first and the 150
    // last, and the two songs with 120 go by name, though Delta stands before Alpha in the list.
    // Under BEATMAPPER the two songs whose mapper the test leaves alone lead in list order, then
    // amy comes before zed.
    for (const Case& c : {Case{CurrentFilter::ALPHA, {"Alpha", "Bravo", "Charlie", "Delta"}},
                          Case{CurrentFilter::NEW, {"Bravo", "Charlie"}}, Case{CurrentFilter::FAVORITE, {"Charlie"}},
                          Case{CurrentFilter::BPM, {"Charlie", "Alpha", "Delta", "Bravo"}},
                          Case{CurrentFilter::BEATMAPPER, {"Charlie", "Bravo", "Alpha", "Delta"}}}) {
        std::vector<std::string> names;
        for (const auto& chart : Keyboard::Results("", c.filter)) names.push_back(chart->Name);
        EXPECT_EQ(names, c.names) << static_cast<int>(c.filter);
    }

    MakeKeyboard();
    // Delta has been played, so if the typed query counted as well, the result would be empty.
    keyboard->queryString = "delta";
    keyboard->FilterByNew();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Bravo", "Charlie"})) << "whatever the query field holds";
    keyboard->FilterByFavorites();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Charlie"}));
}

TEST_F(SongFinderTest, SearchSongsMatchesMappersButSearchSongOnlyNamesAndAuthors)
{
    auto charts = std::vector<std::shared_ptr<Chart>>{MakeChart("First"), MakeChart("abcde"), MakeChart("abc")};
    charts[0]->Beatmapper = "ABC Maps";
    charts[1]->Author = "Band Abba";
    charts[2]->Author = "Other";
    Build(charts, 2);
    std::vector<std::string> names;
    // The song First is found through its mapper, ABC Maps, and the other two through their names;
    // case does not matter.
    for (const auto& chart : Util_SongFinder::SearchSongs("abc")) names.push_back(chart->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"First", "abcde", "abc"}));

    Open();
    // Song 1, abcde, contains the query and comes earlier, and song 0 has it in its mapper, yet
    // the exact name at index 2 is the answer.
    EXPECT_EQ(Util_SongFinder::SearchSong("ABC"), 2) << "a name equal to the query, not one containing it";
    EXPECT_EQ(Util_SongFinder::SearchSong("band ab"), 1) << "an author containing it";
    // Without a match the answer is 0, the same number as for a match on the first song, and the
    // slider ends at 0.
    EXPECT_EQ(Util_SongFinder::SearchSong("nobody"), 0);
    EXPECT_EQ(arranger->currentVinyl, 0);
}

TEST_F(SongFinderTest, PackTitlesJumpBetweenTheBuiltInGroups)
{
    struct Case {
        int from, to;
    };
    // A jump goes to the start of the next group: 3 leads to 5, 14 to 15 and 30 to 31. From 31,
    // past the built-in range, it wraps to 0, and an index of -1 also leads to 0.
    for (const Case& c : {Case{3, 5}, Case{14, 15}, Case{30, 31}, Case{31, 0}, Case{-1, 0}, Case{0, 5}})
        EXPECT_EQ(Util_SongFinder::PackJumpTarget(c.from), c.to) << c.from;
}

TEST_F(SongFinderTest, TheListTakesBuiltInChartsFromTheBuiltInFilesAndEveryUserFile)
{
    // Puts the chart into the finder's cache under its key and returns the matching file entry, so
    // the list and the cache agree on both path and key.
    auto add = [](const std::string& key, std::shared_ptr<Chart> chart) {
        chart->FilePath = "/songs/" + key;
        OrvexsFinder::AddToCache(key, chart);
        return orvex::OrvexFileEntry{"/songs/" + key, key};
    };
    OrvexsFinder::SetOrvexsList(
        {add("ost-a.orvex", MakeChart("Ost A", true)), add("ost-b.orvex", MakeChart("Not Ost"))});
    OrvexsFinder::SetCustomOrvexsList({add("user-a.orvex", MakeChart("Marked", true)),
                                       add("user-b.orvex", MakeChart("Twin")), add("user-c.orvex", MakeChart("Twin"))});
    info->orvexSettings->CurrentSong = 40;
    Build({}, 2);
    finder->RefreshSongsList();
    std::vector<std::string> names;
    for (const auto& chart : finder->trackList) names.push_back(chart->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ost A", "Marked", "Twin", "Twin"}));
    // Both Twins remain in the list, but this map has one entry per name, so the later file must
    // not overwrite the earlier one.
    EXPECT_EQ(finder->tracksVaultPointers.at("Twin"), "user-b.orvex") << "the first file of a name";
    // Four songs are in the list, so the stored 40 becomes index 3.
    EXPECT_EQ(info->orvexSettings->CurrentSong, 3) << "a stored song past the list comes back to its end";
    EXPECT_EQ(arranger->currentVinyl, 3);

    // The filter goes by full path, not by key or name: of the two Twins just the one from user-c
    // stays.
    OrvexsFinder::SetSongsToFilter({"/songs/ost-a.orvex", "/songs/user-c.orvex"});
    finder->RefreshSongsList();
    names.clear();
    for (const auto& chart : finder->trackList) names.push_back(chart->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ost A", "Twin"})) << "a mod's filter list, built-in files included";
    // The filter is set through a static call and would otherwise narrow the lists of the tests
    // that follow.
    OrvexsFinder::SetSongsToFilter({});
}

TEST_F(SongFinderTest, AStoredSongPastTheListBecomesItsLast)
{
    Build(recordroomtest::Songs(25), 2);
    info->orvexSettings->CurrentSong = 40;
    // FillArranger must do the correction by itself, without a refresh of the list: with 25 songs
    // the last index is 24.
    finder->FillArranger();
    EXPECT_EQ(info->orvexSettings->CurrentSong, 24);
    EXPECT_EQ(arranger->currentVinyl, 24);
}

TEST_F(SongFinderTest, TheKeyboardOpensOnTheLastQueryAndAResultJumpsTheSliderAndCloses)
{
    Build(recordroomtest::Songs(6), 2);
    MakeKeyboard();
    Open();
    // The query is planted as if left by an earlier search, before the keyboard is opened.
    orvex::Game_InfoProvider::CurrentSearchQuery = "song 4";
    keyboard->ToggleKeyboard();
    EXPECT_TRUE(keyboard->keyboardsWrap->activeSelf());
    EXPECT_EQ(room.menuCloses, 1) << "the room's other windows close";
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Song 4"})) << "the last search comes back";
    EXPECT_EQ(keyboard->queryString, "") << "but the field starts empty";
    EXPECT_TRUE(orvex::Game_InfoProvider::FirstSearchOpened);

    for (const char* key : {"s", "o", "n", "g", "SPACE", "2"}) keyboard->OnKeyPressed(key);
    // DoSearch both shows the results and stores the query, so the next opening under the same
    // filter would repeat song 2.
    keyboard->DoSearch();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Song 2"}));
    EXPECT_EQ(orvex::Game_InfoProvider::CurrentSearchQuery, "song 2");
    // An ASSERT, not an EXPECT, because front() on an empty list would be undefined.
    ASSERT_EQ(ShownRows().size(), 1u);
    // Stands in for a press on the row. It moves the slider to the song of that name, closes the
    // keyboard and empties the query field.
    ShownRows().front()->LoadCallback("Song 2");
    EXPECT_EQ(arranger->currentVinyl, 2);
    EXPECT_FALSE(keyboard->keyboardsWrap->activeSelf());
    EXPECT_TRUE(ShownRows().empty()) << "the rows went back to the pool";
    EXPECT_EQ(keyboard->queryString, "");

    // After the change of filter, the opening must not repeat song 2 but list all six songs.
    keyboard->FilterByBPM();
    keyboard->ToggleKeyboard();
    EXPECT_EQ(orvex::Game_InfoProvider::CurrentSearchQuery, "") << "under another order the last query is dropped";
    EXPECT_EQ(Shown().size(), 6u);
    // The keyboard is open at this point, so the same call now closes it.
    keyboard->ToggleKeyboard();
    EXPECT_FALSE(keyboard->resultsWrap->activeSelf());
}

TEST_F(SongFinderTest, TheKeyboardWaitsForTheListAndTheFilterOutlivesTheScene)
{
    Build(recordroomtest::Songs(3), 2);
    MakeKeyboard();
    finder->loadComplete = false;
    // While the list is loading the call has no effect. It does not open the keyboard later
    // either: loadComplete is set back below without another toggle.
    keyboard->ToggleKeyboard();
    EXPECT_FALSE(keyboard->keyboardsWrap->activeSelf());
    finder->loadComplete = true;
    keyboard->FilterByNew();
    // Destroyed at once, not at the end of a frame, so that the old keyboard is gone before the
    // new one is made. The filter is kept as an int in Game_InfoProvider, and the new keyboard
    // takes it from there.
    engine::Object::DestroyImmediate(keyboard->gameObject());
    EXPECT_EQ(orvex::Game_InfoProvider::CurrentSearchFilter, static_cast<int>(CurrentFilter::NEW));
    MakeKeyboard();
    EXPECT_EQ(keyboard->currFilter, CurrentFilter::NEW);
}

}  // namespace
