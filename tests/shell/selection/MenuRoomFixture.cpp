/*
 * Prepares what the menu room's tests start from: registered scenes, first-run flags and a small
 * song library. SetUp runs before each test and fetches the state object, which the other two
 * methods write to. ListTwoUserSongs builds charts in memory and hands them to the song provider,
 * which must exist by then.
 */
#include "MenuRoomFixture.h"

#include "state/Game_InfoProvider.h"

// The fixture's calls into the state object live here, so the menu room's
// tests that do not use it themselves compile without its header.
namespace menutest {

void MenuTest::SetUp()
{
    SerializerTest::SetUp();
    orvex::RegisterStartupScenes();
    // The scene name is captured by value because the loop variable ends with each pass; `reached`
    // then lists the scenes in the order they load.
    for (const char* scene : {"4.PreloaderRoom", "0.AWarning", "01.Stage"})
        engine::SceneManager::RegisterScene(scene, [this, scene] { reached.push_back(scene); });
    info = Game_InfoProvider::s_instance;
}

void MenuTest::FirstRunDone(bool onboarding, bool safety)
{
    info->SetOnboardingComplete(onboarding);
    Game_InfoProvider::SetSafetyShow(safety);
}

void MenuTest::ListTwoUserSongs()
{
    std::vector<orvex::OrvexFileEntry> custom;
    for (const char* name : {"Test Alpha", "Test Beta"}) {
        auto chart = std::make_shared<orvex::Chart>();
        chart->Name = name;
        chart->Author = "Band";
        chart->IsInit = true;
        chart->TotalEasyNotes = chart->TotalNormalNotes = chart->TotalHardNotes = chart->TotalExpertNotes = 1;
        chart->LeaderboardHash = name;
        orvex::Beats beats;
        // Each difficulty gets one default note under key 1.0, in step with the totals of 1 above.
        for (orvex::TrackDifficulty d : {orvex::TrackDifficulty::Easy, orvex::TrackDifficulty::Normal,
                                         orvex::TrackDifficulty::Hard, orvex::TrackDifficulty::Expert})
            *beats.member(d) = orvex::NoteMap{{1.0f, {orvex::Note{}}}};
        chart->Track = beats;
        // The same name keys the cached chart and ends the file entry, which ties the listed song
        // to its chart.
        orvex::OrvexsFinder::AddToCache(name, chart);
        custom.push_back({std::string("/songs/") + name, name});
    }
    orvex::SongsProvider::s_instance->FillLists({}, custom);
    orvex::SongSelectedItem remembered;
    remembered.filter = static_cast<int>(orvex::SongListFilter::Search);
    remembered.isInit = true;
    remembered.lastSearchTerm = "test";
    info->orvexSettings->SongSelected = remembered;
}

}  // namespace menutest
