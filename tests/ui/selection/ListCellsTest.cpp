/*
 * Drives the cells of the song list and the pack list as a scrolling list would: a test fills the
 * provider, passes a row to ScrollCellIndex and reads back the labels, ribbons and textures the
 * cell has set. The fixture wires the song cell's labels, images and ribbons by hand before the
 * first scroll. The delayed cover read and the highlight move only while Frames steps the runtime,
 * and the tests that step a song cell call MakeMenu first. Two plain tests check the static
 * helpers for label text and cover paths without any scene.
 */
#include "selection/lists/ListCells.h"

#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Files.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/LocalisedText.h"
#include "ui/charts/SongListFixture.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using orvex::Util::View::PackListItem;
using orvex::Util::View::PackListItem2;
using orvex::Util::View::SongListItem;

class ListCellsTest : public songlisttest::SongListTest {
protected:
    void SetUp() override
    {
        SongListTest::SetUp();
        cache = data() / "covers";
        fs::create_directories(cache);
        // Stored with its closing slash, the same form in which CoverPathInside gets its folder
        // below.
        finder->ImagesCachePath = cache.string() + "/";
        auto* object = engine::GameObject::Create("Cell");
        cell = object->AddComponent<SongListItem>();
        cell->resutlLabel = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        cell->resutlLabelHover = engine::GameObject::Create("Hover")->AddComponent<engine::Text>();
        cell->CoverImageRaw = engine::GameObject::Create("Cover")->AddComponent<engine::RawImage>();
        cell->CoverImagePreloader = engine::GameObject::Create("Preloader");
        cell->hoverObject = engine::GameObject::Create("Highlight");
        cell->soonRibbon = engine::GameObject::Create("Soon");
        cell->expRibbon = engine::GameObject::Create("Experience");
    }
    // Writes a real 2 by 2 picture, so a texture of width 2 on the cell later shows that this file
    // was decoded. A failed write is recorded but the path is still returned.
    std::string Png(const std::string& name)
    {
        engine::Texture2D texture(2, 2);
        const auto png = texture.EncodeToPNG();
        const fs::path file = cache / name;
        EXPECT_TRUE(engine::files::writeAtomic(file, std::string(png.begin(), png.end())).ok());
        return file.string();
    }
    // A user song whose chart names `image` as its cover.
    void UserSong(const std::string& image)
    {
        auto chart = MakeChart({.name = "Mine", .builtIn = false, .hash = "h1"});
        chart->ImageURI = image;
        // The list is replaced, not added to, so the song is at row 0. Its hash is h1 on each
        // call, which matters to the skipping of a song already shown.
        provider->SetFilterList({chart});
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 72.0);
    }
    void MakeMenu()
    {
        auto* object = engine::GameObject::Create("[SongSelectionManager]");
        // The object stays inactive until selectedGameTrack is set, so the manager is first
        // activated with its record in place.
        object->SetActive(false);
        record = engine::GameObject::Create("Track")->AddComponent<orvex::Game_Track_Kelvo>();
        object->AddComponent<orvex::SongSelectionManager>()->selectedGameTrack = record;
        object->SetActive(true);
    }

    fs::path cache;
    SongListItem* cell = nullptr;
    orvex::Game_Track_Kelvo* record = nullptr;
};

TEST(SongCellText, LabelsCarryArtistAndMapperSegments)
{
    const std::string mapperLabel = orvex::LocalisedText::GetString("labelMapperName");
    // The last argument picks the grey or the black segment colour. The colour tag closes before
    // the mapper's name, so only the word in front of the name is tinted.
    EXPECT_EQ(SongListItem::LabelText("Song", "Band", "Maker", false),
              "Song\n<size=66%><color=#7B787E>Band</color></size>\n<size=66%><color=#7B787E>" + mapperLabel +
                  " </color>Maker</size> ");
    EXPECT_EQ(SongListItem::LabelText("Song", "Band", "Maker", true),
              "Song\n<size=66%><color=#000000>Band</color></size>\n<size=66%><color=#000000>" + mapperLabel +
                  " </color>Maker</size> ");
    // An empty mapper and the text zzzz both count as no mapper: the segment goes, but the line
    // break and the closing space stay.
    for (const char* none : {"", "zzzz"})
        EXPECT_EQ(SongListItem::LabelText("Song", "Band", none, false),
                  "Song\n<size=66%><color=#7B787E>Band</color></size>\n ");
}

TEST(SongCellCover, OnlyPathsInsideTheCacheFolder)
{
    // The third path begins with the folder's own text and still leaves it through the two dots,
    // so comparing prefixes alone would not do. The last one is the folder itself and names no
    // file.
    struct Case {
        const char* path;
        bool inside;
    } cases[] = {
        {"/lib/.ImagesCache/a.png", true},
        {"/lib/.ImagesCache/sub/a.png", true},
        {"/lib/.ImagesCache/../secret.png", false},
        {"/lib/.ImagesCacheX/a.png", false},
        {"/etc/passwd", false},
        {"relative.png", false},
        {"", false},
        {"/lib/.ImagesCache/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SongListItem::CoverPathInside(c.path, "/lib/.ImagesCache/"), c.inside) << c.path;
}

TEST_F(ListCellsTest, FillShowsRibbonsAndSkipsTheSameSong)
{
    // This song has the experience tag too, so the result for row 0 shows that the soon ribbon
    // takes precedence.
    auto soon = MakeChart({.name = "Soon", .tags = std::vector<std::string>{"Experience-x"}, .hash = "s"});
    soon->IsAdminOnly = true;
    soon->DisplayAsSoon = true;
    // The tag is in capitals here and still counts, so letter case does not matter.
    auto exp = MakeChart({.name = "Exp", .tags = std::vector<std::string>{"EXPERIENCE-y"}, .hash = "e"});
    exp->IsAdminOnly = true;
    auto custom =
        MakeChart({.name = "Custom", .builtIn = false, .tags = std::vector<std::string>{"experience-z"}, .hash = "c"});
    provider->SetFilterList({soon, exp, custom});
    // The same cell is reused for each row, so the calls also show that old ribbons are cleared:
    // row 1 turns the soon ribbon off and row 2 the experience one.
    const auto ribbons = [&](int row) {
        cell->ScrollCellIndex(row);
        return std::pair{cell->soonRibbon->activeSelf(), cell->expRibbon->activeSelf()};
    };
    EXPECT_EQ(ribbons(0), std::pair(true, false));
    EXPECT_EQ(ribbons(1), std::pair(false, true));
    EXPECT_EQ(ribbons(2), std::pair(false, false)) << "a user song never shows the experience ribbon";

    // A mark left in the timer. The cell already holds the song with hash c, so scrolling to row 2
    // again must leave 0.5 untouched.
    cell->lastImageCheck = 0.5f;
    cell->ScrollCellIndex(2);
    EXPECT_EQ(cell->lastImageCheck, 0.5f) << "the same song again restarts nothing";

    engine::LogCapture log;
    // Only rows 0 to 2 exist. The cell logs the bad row and keeps the song it had.
    cell->ScrollCellIndex(9);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "9 was not found."));
    EXPECT_EQ(cell->resultOrvexFileName, "c");
}

TEST_F(ListCellsTest, CoverIsReadAfterTheWaitAndOnlyFromTheCache)
{
    MakeMenu();
    UserSong(Png("h1.png"));
    cell->ScrollCellIndex(0);
    Frames(50);  // well under 0.8 s of frame time
    EXPECT_EQ(cell->coverReads, 0);
    // 70 frames at 72 per second are about 0.97 s, past the wait.
    Frames(20);
    EXPECT_EQ(cell->coverReads, 1);
    ASSERT_NE(cell->CoverImageRaw->texture(), nullptr);
    EXPECT_EQ(cell->CoverImageRaw->texture()->width(), 2);

    // A missing file: an empty cover and no log line.
    engine::LogCapture log;
    // Both songs have the hash h1, so without forgetting the first one the cell would skip the
    // second as already shown.
    cell->resultOrvexFileName.clear();
    UserSong((cache / "gone.png").string());
    cell->ScrollCellIndex(0);
    Frames(80);
    EXPECT_EQ(cell->CoverImageRaw->texture(), nullptr);
    EXPECT_TRUE(log.entries().empty());

    // A picture outside the cache folder is never read, even when it exists.
    const fs::path outside = data() / "outside.png";
    // The copy is a readable picture and its path starts with the cache folder, so the only ground
    // for refusing it is where the path ends up. The count staying at 1 shows it was not opened.
    fs::copy_file(cache / "h1.png", outside);
    cell->resultOrvexFileName.clear();
    UserSong((cache / ".." / "outside.png").string());
    cell->ScrollCellIndex(0);
    Frames(80);
    EXPECT_EQ(cell->coverReads, 1);
    EXPECT_EQ(cell->CoverImageRaw->texture(), nullptr);
}

TEST_F(ListCellsTest, CellOfTheSelectedSongIsHighlighted)
{
    MakeMenu();
    UserSong("");
    cell->ScrollCellIndex(0);
    record->LeaderboardHash = "other";
    Frames(1);
    EXPECT_FALSE(cell->hoverObject->activeSelf());
    EXPECT_TRUE(cell->resutlLabel->enabled());
    record->LeaderboardHash = "h1";
    Frames(1);
    EXPECT_TRUE(cell->hoverObject->activeSelf());
    // The highlight's dark label stands in for the plain one, never over it.
    EXPECT_FALSE(cell->resutlLabel->enabled());
    record->LeaderboardHash = "other";
    Frames(1);
    EXPECT_TRUE(cell->resutlLabel->enabled());
}

TEST_F(ListCellsTest, PackCellsShowNamesRibbonsAndTheCurrentPack)
{
    auto* packs = MakePacks({"A", "B"});
    // A copy: the edits reach the cell only once SetPackAt puts it back.
    orvex::PackModel early = packs->PackList()[0];
    // A backslash and the letter n, two characters, which the cell has to turn into a real line
    // break.
    early.name = "Two\\nLines";
    early.doNewCheck = true;
    early.releaseDate = orvex::Util::View::NEW_PACK_CUTOFF_TICKS - 1;
    packs->SetPackAt(0, early);
    orvex::PackModel undated = packs->PackList()[1];
    undated.doNewCheck = true;  // no date: today, past the cut-off
    packs->SetPackAt(1, undated);

    auto* object = engine::GameObject::Create("PackCell");
    auto* pack = object->AddComponent<PackListItem>();
    pack->nameField = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    pack->newRibbon = engine::GameObject::Create("New");
    pack->hoverObject = engine::GameObject::Create("PackHover");
    pack->ScrollCellIndex(0);
    EXPECT_EQ(pack->nameField->text(), "Two\nLines");
    EXPECT_TRUE(pack->newRibbon->activeSelf());
    // The cell also writes its decision back into the provider's pack.
    EXPECT_TRUE(packs->PackList()[0].IsNewRibbonShow);
    pack->ScrollCellIndex(1);
    EXPECT_FALSE(pack->newRibbon->activeSelf());

    provider->currentFilter = songlisttest::Filter::Pack;
    // The cell still holds row 1 from the last scroll, so pack 1 lights it and pack 0 does not.
    packs->currentPack = 1;
    Frames(1);
    EXPECT_TRUE(pack->hoverObject->activeSelf());
    packs->currentPack = 0;
    Frames(1);
    EXPECT_FALSE(pack->hoverObject->activeSelf());

    // The page cells: rows from the page start, data read during the scroll.
    std::vector<PackListItem2*> page;
    for (int i = 0; i < 2; ++i) {
        auto* c = engine::GameObject::Create("Page" + std::to_string(i))->AddComponent<PackListItem2>();
        c->nameField = engine::GameObject::Create("PageName")->AddComponent<engine::Text>();
        page.push_back(c);
        packs->scrollItems.push_back(c);
    }
    packs->ShowScrollItems();
    EXPECT_FALSE(page[1]->IsScrolling) << "the panel does not scroll its pages";
    packs->isScrollActive = true;
    // A page cell's row is the page start plus its place in scrollItems: 0 + 1 gives 1 for the
    // second cell.
    packs->currentScrollIndex = 0;
    packs->ShowScrollItems();
    EXPECT_TRUE(page[1]->IsScrolling);
    EXPECT_EQ(page[1]->ItemIndex(), 1);
    page[0]->Animation__OnRefreshDataEvent();
    EXPECT_EQ(page[0]->nameField->text(), "Two\nLines");
    // Emptied by hand, so a second read of the data would show as the name coming back.
    page[0]->nameField->setText("");
    page[0]->Animation__OnRefreshDataEvent();
    EXPECT_EQ(page[0]->nameField->text(), "") << "one refresh per scroll";
    page[0]->Animation__OnAnimationComplete();
    EXPECT_FALSE(page[0]->IsScrolling);
}

}  // namespace
