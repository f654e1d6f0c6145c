/*
 * Checks how a click on a song row fills the selected track's record and how the menu then hands
 * that song over to play. SongChoiceTest puts charts straight into the shown list, clicks a row
 * and reads the record, the difficulty keys and the shared info object. HandOverTest builds on it
 * with a stage list, a fade whose end the test triggers and a preloader that records its calls. A
 * play picks the scene first, then fades, waits, preloads the hub and lets it in, so the tests
 * read NextSceneToLoad right after the call but step frames before they look at the preloader.
 */
#include "charts/DirectPlay.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/PacksProvider.h"
#include "charts/StageCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneSingletons.h"
#include "engine/math/Random.h"
#include "selection/menu/MenuKeyLook.h"
#include "selection/menu/SongSelectionManager.h"
#include "state/Game_InfoProvider.h"
#include "state/SceneFade.h"
#include "ui/charts/SongListFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using orvex::SongSelectionManager;
using orvex::TrackDifficulty;

// A key look that records what the menu made of it.
struct KeyLook : orvex::MenuKeyLook {
    // True for the key of the difficulty in use: the menu sets that key inactive and returns the
    // previous one to normal.
    bool inactive = false;
    void SetInactive() override { inactive = true; }
    void SetActiveAndCheck() override { inactive = false; }
    void SetActive() override { inactive = false; }
};

class SongChoiceTest : public songlisttest::SongListTest {
protected:
    void SetUp() override
    {
        SongListTest::SetUp();
        auto* recordObject = engine::GameObject::Create("SelectedTrack");
        record = recordObject->AddComponent<orvex::Game_Track_Kelvo>();
        auto* object = engine::GameObject::Create("[SongSelectionManager]");
        // Kept inactive until every object and key look is assigned, then switched on at the end
        // of SetUp.
        object->SetActive(false);
        menu = object->AddComponent<SongSelectionManager>();
        menu->selectedGameTrack = record;
        menu->playButton = engine::GameObject::Create("PlayButton");
        menu->practiceButton = engine::GameObject::Create("PracticeButton");
        menu->ExperiencePrePlayPanel = engine::GameObject::Create("ExperiencePrePlayPanel");
        menu->customButtonDisableObject = engine::GameObject::Create("CustomCompanion");
        // Keys and looks share the index of TrackDifficulty, from Easy at 0 to Custom at 5, so
        // looks[3] belongs to Expert.
        for (std::size_t i = 0; i < 6; ++i) {
            menu->difficultyButtons[i] = engine::GameObject::Create("Difficulty" + std::to_string(i));
            menu->difficultyInteractables[i] = &looks[i];
        }
        object->SetActive(true);
    }

    // A chart read in full, with `notes[d]` note times in difficulty d (-1: no map).
    static std::shared_ptr<orvex::Chart> Full(const std::string& name, std::array<int, 6> notes, bool builtIn = true)
    {
        auto chart = std::make_shared<orvex::Chart>();
        chart->Name = name;
        chart->Author = "A.B. Duo";
        chart->Beatmapper = "Map Maker";
        chart->BPM = 127.5f;
        // Marks the chart as already read, so a click needs no file. The unreadable chart in
        // ClickEdges turns this off again.
        chart->IsInit = true;
        chart->IsAdminOnly = builtIn;
        chart->LeaderboardHash = name + "#";
        orvex::Beats beats;
        for (std::size_t d = 0; d < 6; ++d) {
            // -1 leaves the difficulty without a map, while 0 stores a map that holds no notes.
            // The menu has to hide the key in both cases, so tests use both.
            if (notes[d] < 0) continue;
            orvex::NoteMap map;
            for (int n = 0; n < notes[d]; ++n) map[static_cast<float>(n)] = {orvex::Note{}};
            *beats.member(static_cast<TrackDifficulty>(d)) = map;
        }
        chart->Track = beats;
        return chart;
    }
    // Replaces the shown list directly, without the library or a filter, so row numbers in a test
    // are simply positions in the argument.
    void Show(std::vector<std::shared_ptr<orvex::Chart>> charts) { provider->SetFilterList(std::move(charts)); }
    std::vector<bool> Keys() const
    {
        std::vector<bool> shown;
        for (auto* key : menu->difficultyButtons) shown.push_back(key->activeSelf());
        return shown;
    }

    orvex::Game_Track_Kelvo* record = nullptr;
    SongSelectionManager* menu = nullptr;
    // The menu keeps pointers to these looks, so they belong to the fixture and not to SetUp.
    std::array<KeyLook, 6> looks{};
};

TEST_F(SongChoiceTest, ClickFillsTheRecordFromTheRow)
{
    // Set before the click, because the click builds a board name from the current difficulty.
    info->CurrentDifficulty = TrackDifficulty::Hard;
    Show({Full("Neon Sky!", {5, 5, 5, 5, -1, -1}), Full("Second", {1, 1, 1, 1, -1, -1})});
    menu->OnSongItemClicked(7);  // past the end: the first row
    EXPECT_EQ(record->m_name, "Neon Sky!");
    EXPECT_EQ(record->SearchIndex, 0);
    EXPECT_EQ(record->m_BPM, "127.5");
    // Spaces and punctuation are dropped from both parts: "Neon Sky!" becomes "NeonSky" and "A.B.
    // Duo" becomes "ABDuo". The hash below is taken from this joined text.
    EXPECT_EQ(record->LeaderBoardRoot, "NeonSky-ABDuo");
    EXPECT_EQ(record->OculusLeaderboardName, "NeonSky-Hard");
    EXPECT_EQ(record->m_LeaderboardName, orvex::Game_InfoProvider::sha256_hash("NeonSky-ABDuo"));
    EXPECT_TRUE(record->CanUpdateLeaderboard);
    EXPECT_TRUE(menu->playButtonIsEnable);
    EXPECT_TRUE(menu->playButton->activeSelf());
    EXPECT_EQ(info->orvexSettings->SongSelected.songIndex, 0);
    EXPECT_TRUE(info->orvexSettings->SongSelected.isInit);

    menu->SetTrackDifficulty(3);
    EXPECT_EQ(record->OculusLeaderboardName, "NeonSky-Expert") << "the board follows the difficulty";
    EXPECT_EQ(record->m_difficulty, TrackDifficulty::Expert);
    EXPECT_TRUE(looks[3].inactive);
    EXPECT_FALSE(looks[2].inactive);

    // The same song as a user chart hashes its mapper, unsanitized.
    Show({Full("Neon Sky!", {5, 5, 5, 5, -1, -1}, false)});
    // The mapper is appended with its space, so a user chart gets another board than a built-in
    // song of the same name and author.
    menu->OnSongItemClicked(0);
    EXPECT_EQ(record->m_LeaderboardName, orvex::Game_InfoProvider::sha256_hash("NeonSky-ABDuo-Map Maker"));
    // Direct play works out the names separately from the menu; if the two differed, one song's
    // scores would be split over two boards.
    EXPECT_EQ(orvex::DirectPlay::MakeBoardNames(*provider->FilterList()[0], TrackDifficulty::Expert).m_LeaderboardName,
              record->m_LeaderboardName)
        << "one rule with direct play";
}

TEST_F(SongChoiceTest, ClickEdges)
{
    Show({Full("First", {2, 2, 2, 2, -1, -1})});
    menu->OnSongItemClicked(0);
    record->m_BPM.clear();

    // An empty list only closes.
    Show({});
    // Both are set to the state a previous song could have left, so the click on the empty list
    // has something to close. The record must keep "First".
    menu->ExperiencePrePlayPanel->SetActive(true);
    menu->forceStageExperienceOnPlay = true;
    menu->OnSongItemClicked(0);
    EXPECT_EQ(record->m_name, "First");
    EXPECT_FALSE(menu->ExperiencePrePlayPanel->activeSelf());
    EXPECT_FALSE(menu->forceStageExperienceOnPlay);

    // A chart announced but not playable yet keeps play hidden.
    auto soon = Full("Soon", {2, 2, 2, 2, -1, -1});
    soon->DisplayAsSoon = true;
    Show({soon});
    menu->OnSongItemClicked(0);
    EXPECT_EQ(record->m_name, "Soon");
    // The record is filled as for any other song; only the play and practice keys stay hidden.
    EXPECT_FALSE(menu->playButtonIsEnable);
    EXPECT_FALSE(menu->playButton->activeSelf());
    EXPECT_FALSE(menu->practiceButton->activeSelf());

    // A user chart that cannot be read changes nothing.
    auto header = Full("Unreadable", {2, 2, 2, 2, -1, -1}, false);
    // Not yet read and with a path that leads nowhere, so the click has to try the file and fail.
    // The record then still shows the song chosen before.
    header->IsInit = false;
    header->FilePath = "/nowhere/missing.orvex";
    Show({header});
    menu->OnSongItemClicked(0);
    EXPECT_EQ(record->m_name, "Soon");
    EXPECT_FALSE(menu->playButton->activeSelf());
}

TEST_F(SongChoiceTest, DifficultyFallsBackAndHidesEmptyKeys)
{
    // The song has no notes on Hard. The menu moves on to Master, past the empty Expert, and does
    // not go back to Easy although that has notes as well.
    info->CurrentDifficulty = TrackDifficulty::Hard;
    Show({Full("Two ends", {3, 0, 0, 0, 4, 0})});
    menu->OnSongItemClicked(0);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Master);
    EXPECT_EQ(Keys(), (std::vector<bool>{true, false, false, false, true, false}))
        << "an empty Custom map hides its key";
    // This companion object follows the Custom key: hidden here, shown with it for the last song
    // of this test.
    EXPECT_FALSE(menu->customButtonDisableObject->activeSelf());
    EXPECT_TRUE(looks[4].inactive);

    menu->SetTrackDifficulty(0);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Easy);
    EXPECT_FALSE(looks[4].inactive) << "the old key is back to normal";
    menu->SetTrackDifficulty(9);  // any other number is Easy, already current: nothing
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Easy);

    Show({Full("Custom only", {0, 0, 0, 0, -1, 6})});
    // Easy is current at this point and has no notes, and neither have the three after it. Master
    // has no map at all, so Custom is the only difficulty left.
    menu->OnSongItemClicked(0);
    EXPECT_EQ(info->CurrentDifficulty, TrackDifficulty::Custom);
    EXPECT_TRUE(menu->difficultyButtons[5]->activeSelf());
    EXPECT_TRUE(menu->customButtonDisableObject->activeSelf());
}

TEST_F(SongChoiceTest, FavouriteTogglesTheList)
{
    Show({Full("Loved", {1, 1, 1, 1, -1, -1})});
    menu->OnSongItemClicked(0);
    // Works on the song in the record. The entry is looked up by name, author and hash, and the
    // second call takes it out again.
    menu->ToggleFavorite();
    EXPECT_TRUE(orvex::Game_InfoProvider::IsFavoritesList("Loved", "A.B. Duo", "Loved#"));
    menu->ToggleFavorite();
    EXPECT_FALSE(orvex::Game_InfoProvider::IsFavoritesList("Loved", "A.B. Duo", "Loved#"));
}

TEST_F(SongChoiceTest, RandomPickWeighsTheLastPackByTheUserSongs)
{
    Library({{.name = "Song"}});
    auto* packs = MakePacks({"P0", "P1", "P2"});
    const auto draw = [&](int draws) {
        std::array<int, 3> picks{};
        for (int i = 0; i < draws; ++i) {
            // A pick switches the key off, and a press on a resting key picks nothing, so it is
            // enabled again before every draw.
            menu->randomSongButtonEnabled = true;
            menu->ShowRandomSong();
            ++picks[static_cast<std::size_t>(packs->currentPack)];
        }
        return picks;
    };
    // A fixed seed makes the draws below the same on every run.
    engine::Random::InitState(7);
    EXPECT_EQ(draw(200)[2], 0) << "without user songs the last pack is never drawn";

    std::vector<orvex::OrvexFileEntry> user(5);
    orvex::OrvexsFinder::SetCustomOrvexsList(user);
    const auto picks = draw(4000);
    // With five user songs the last of three packs holds six of eight shares and the others one
    // each, so about 3000 of 4000 draws should land on it. The tolerance of 0.03 allows 120 draws
    // either way.
    EXPECT_NEAR(picks[2] / 4000.0, 6.0 / 8.0, 0.03);
    // The list of user songs is static and outlives the test, so it is emptied for the tests that
    // follow.
    orvex::OrvexsFinder::SetCustomOrvexsList({});
}

TEST_F(SongChoiceTest, RandomKeyRestsHalfASecondAndNeverStaysDeadWithoutPacks)
{
    // No packs: nothing to pick, and the key acts at once again.
    menu->ShowRandomSong();
    EXPECT_TRUE(menu->randomSongButtonEnabled);

    MakePacks({"P0", "P1"});
    menu->ShowRandomSong();
    // The pick only switches the key off; the rest period that brings it back begins with
    // StartRandomButtonWait.
    EXPECT_FALSE(menu->randomSongButtonEnabled);
    menu->StartRandomButtonWait();
    // Thirty frames at 72 per second are about 0.42 seconds and still inside the half second; ten
    // more make about 0.56.
    for (int i = 0; i < 30; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_FALSE(menu->randomSongButtonEnabled);
    for (int i = 0; i < 10; ++i) engine::Runtime::Step(1.0 / 72.0);
    EXPECT_TRUE(menu->randomSongButtonEnabled);
}

TEST_F(SongChoiceTest, SearchEnterListsWithoutSelecting)
{
    Library({{.name = "Alpha"}, {.name = "Beta"}});
    // Read in full, so that a click on a found row would fill the record.
    for (const char* name : {"Alpha", "Beta"}) orvex::OrvexsFinder::GetFromCache(name)->IsInit = true;
    // Gives the record a song that neither the library nor the search holds, so any selection made
    // by the search would show.
    Show({Full("Chosen", {1, 1, 1, 1, -1, -1})});
    menu->OnSongItemClicked(0);
    ASSERT_EQ(record->m_name, "Chosen");
    provider->searchTerm = "old";
    menu->ShowSearchKeyboard();
    EXPECT_TRUE(menu->isSearchKeyboardOpen);
    EXPECT_EQ(provider->searchTerm, "") << "opening empties the term";
    menu->ShowSearchKeyboard();
    EXPECT_FALSE(menu->isSearchKeyboardOpen) << "a second press closes it";

    Load(songlisttest::Filter::Pack);
    const auto before = Shown();
    menu->OnSearchEnter("");
    EXPECT_EQ(Shown(), before) << "Enter with nothing keeps the list";
    // Part of a name in another case is enough to find "Alpha".
    menu->OnSearchEnter("alp");
    EXPECT_EQ(Shown(), (songlisttest::Names{"Alpha"}));
    EXPECT_EQ(provider->currentFilter, songlisttest::Filter::Search);
    EXPECT_EQ(record->m_name, "Chosen") << "the search selects nothing";
}

// --- the hand-over to play -------------------------------------------------------------

struct Stages : orvex::StageCatalogue {
    std::vector<orvex::StageModel> list;
    int current = 0;
    const std::vector<orvex::StageModel>& ActiveStageList(bool spin, bool spiral) const override
    {
        askedSpin = spin;
        askedSpiral = spiral;
        return list;
    }
    int ActiveStageIndex(bool, bool) const override { return current; }
    // ActiveStageList is const, so the flags it was last asked with can be noted only in mutable
    // members.
    mutable bool askedSpin = false, askedSpiral = false;
    // Returns an empty stage when no entry belongs to the tag.
    orvex::StageModel GetExperienceStageModelBySongTag(const std::string& tag) const override
    {
        for (const auto& stage : list)
            if (stage.BelongToSong(tag)) return stage;
        return {};
    }
    // This and the other accessors ignore the mode they are given: one list and one index serve
    // every mode.
    std::vector<orvex::StageModel>& StageList(int) override { return list; }
    std::vector<engine::GameObject*>& StageObjects(int) override { return objects; }
    int& CurrentStageIndex(int) override { return current; }
    std::shared_ptr<engine::Sprite> CustomStageImage() const override { return nullptr; }
    void ClearStagesList() override { list.clear(); }
    bool StagesListInited() const override { return true; }
    void InitStagesList() override {}
    void TurnStagesListOff() override {}
    std::vector<engine::GameObject*> objects;
};

// A fade that finishes when told to.
struct Fade : orvex::SceneFade {
    int fadeIns = 0;
    void DoFadeIn(float) override
    {
        // Counted before FadeStart is raised, so a listener already sees the new number.
        // FadeComplete is left to the test.
        ++fadeIns;
        FadeStart.Raise();
    }
    void DoFadeOut(float) override {}
};

struct Preloader : orvex::ScenePreloader {
    std::vector<std::string> preloads;
    int shows = 0;
    void StartPreloadOperation(const std::string& scene) override { preloads.push_back(scene); }
    void ShowPreloadedScene() override { ++shows; }
};

class HandOverTest : public SongChoiceTest {
protected:
    void SetUp() override
    {
        SongChoiceTest::SetUp();
        // Scenes run from "00.Stage" to "04.Stage", and the last entry is turned into the random
        // one.
        for (int i = 0; i < 5; ++i) {
            orvex::StageModel stage;
            stage.name = "Stage" + std::to_string(i);
            stage.scene = "0" + std::to_string(i) + ".Stage";
            stages.list.push_back(stage);
        }
        stages.list.back().IsRandom = true;
        catalogue = &stages;
        // Registers the address of the pointer, not the stage list itself, so both catalogue and
        // stages have to be members that last for the whole test.
        engine::SceneSingletons::Expose<Stages, orvex::StageCatalogue>(&catalogue);
        menu->fadeOutro = &fade;
        menu->stageSceneLoader = &preloader;
        Show({Full("Ready", {3, 3, 3, 3, -1, -1})});
        menu->OnSongItemClicked(0);
        // Set by hand because no audio is read here. Without it only a play with forcePlay gets
        // through.
        record->SongDataIntilialized = true;
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0 / 72.0);
    }

    Stages stages;
    Stages* catalogue = nullptr;
    Fade fade;
    Preloader preloader;
};

TEST_F(HandOverTest, RandomEntryPlaysOneOfTheOthers)
{
    std::set<std::string> scenes;
    stages.current = 4;
    for (int i = 0; i < 200; ++i) {
        // Only the first call starts a fade, but every call chooses a scene anew, so the loop can
        // gather the results without resetting the menu. With 200 draws, leaving out one of four
        // scenes is practically impossible.
        menu->PlaySelectedSong(false);
        scenes.insert(orvex::Game_InfoProvider::NextSceneToLoad);
    }
    EXPECT_EQ(scenes, (std::set<std::string>{"00.Stage", "01.Stage", "02.Stage", "03.Stage"}));
    EXPECT_TRUE(menu->IsRandomStage);

    // A drawn experience stage gives way to the first entry.
    for (int i = 0; i < 4; ++i) stages.list[static_cast<std::size_t>(i)].ExperienceTag = i == 0 ? "" : "experience-x";
    // Only entry 0 is still a plain stage. A draw of 1, 2 or 3 is replaced by it, so a single
    // scene may remain.
    scenes.clear();
    for (int i = 0; i < 100; ++i) {
        menu->PlaySelectedSong(false);
        scenes.insert(orvex::Game_InfoProvider::NextSceneToLoad);
    }
    EXPECT_EQ(scenes, (std::set<std::string>{"00.Stage"}));
}

// The spin stage list serves a play with a spin amount, and only such a play.
TEST_F(HandOverTest, TheSpinStageListServesOnlyAPlayWithASpinAmount)
{
    using orvex::RotationMode;
    // Runs through NONE as well as the four amounts, so the test sees the spin list both refused
    // and asked for.
    for (RotationMode mode :
         {RotationMode::NONE, RotationMode::QUARTER, RotationMode::HALF, RotationMode::FULL, RotationMode::PLUS}) {
        SCOPED_TRACE(static_cast<int>(mode));
        orvex::Game_InfoProvider::SetRotationModeEnabled(mode);
        menu->PlaySelectedSong(false);
        EXPECT_EQ(stages.askedSpin, mode != RotationMode::NONE);
        EXPECT_FALSE(stages.askedSpiral);
    }
    // The mode is static state and would otherwise carry over into the next test.
    orvex::Game_InfoProvider::SetRotationModeEnabled(RotationMode::NONE);
}

TEST_F(HandOverTest, ExperienceStagesServeOnlyTheirSongs)
{
    // Written in another case than the song's tag below, so the match has to ignore case.
    stages.list[2].ExperienceTag = "Experience-Glow";
    stages.current = 2;
    menu->PlaySelectedSong(false);
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "00.Stage") << "a normal song on an experience stage";

    record->Tags = {"experience-glow"};
    menu->PlaySelectedSong(false);
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "02.Stage") << "the song on its own stage";

    // The chosen stage is a plain one here, so only the force flag can lead to the song's own
    // stage at entry 2.
    stages.current = 1;
    menu->forceStageExperienceOnPlay = true;
    menu->PlaySelectedSong(false);
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "02.Stage") << "forced to the song's experience";
}

TEST_F(HandOverTest, PlayFadesOnceAndLoadsTheHubAfterTheWait)
{
    record->SongDataIntilialized = false;
    menu->PlaySelectedSong(false);
    EXPECT_EQ(fade.fadeIns, 0) << "the song's audio is not read yet";
    menu->PlaySelectedSong(true);
    EXPECT_EQ(fade.fadeIns, 1) << "forcePlay starts anyway";
    EXPECT_EQ(info->TrackName, "Ready");
    menu->PlaySelectedSong(true);
    EXPECT_EQ(fade.fadeIns, 1) << "a second play starts no second fade";

    fade.FadeComplete.Raise();
    // Ten frames are about 0.14 seconds, short of the wait; with twenty more it is about 0.42. The
    // wait counts from the end of the fade, not from the play.
    Frames(10);
    EXPECT_TRUE(preloader.preloads.empty()) << "the hub waits a quarter second after the fade";
    Frames(20);
    EXPECT_EQ(preloader.preloads, (std::vector<std::string>{"4.PreloaderRoom"}));
    EXPECT_EQ(preloader.shows, 1);
}

TEST_F(HandOverTest, RestartReloadsTheMenuOnceThroughTheHub)
{
    // The restart takes this name as the next scene, so it has to be set before the call.
    finder->mainStageAvailable = {"1.Room"};
    menu->ReestartScene();
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "1.Room");
    menu->ReestartScene();
    // Even forcePlay does not get past a running scene change: it overrides the audio check only.
    menu->PlaySelectedSong(true);
    EXPECT_EQ(fade.fadeIns, 1) << "one scene change at a time";
}

TEST_F(HandOverTest, FailuresStillLeaveTheMenu)
{
    stages.current = -1;        // no stage chosen: the hub leads to the warning scene
    menu->fadeOutro = nullptr;  // and without a fade the hub is preloaded and let in at once
    engine::LogCapture log;
    menu->PlaySelectedSong(true);
    // Both failures are met in one call. No frames are stepped, so the preload and the show must
    // have happened before PlaySelectedSong returned.
    EXPECT_EQ(orvex::Game_InfoProvider::NextSceneToLoad, "0.AWarning");
    EXPECT_EQ(preloader.preloads, (std::vector<std::string>{"4.PreloaderRoom"}));
    EXPECT_EQ(preloader.shows, 1);
}

}  // namespace
