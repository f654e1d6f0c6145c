#pragma once

#include "charts/OrvexsFinder.h"
#include "charts/PacksProvider.h"
#include "charts/SongsProvider.h"
#include "engine/services/RoomService.h"
#include "engine/ui/RecycledList.h"
#include "engine/util/Collator.h"
#include "engine/util/Unicode.h"
#include "support/StateTestFixture.h"
#include "ui/LoopScrollArrowController.h"

#include <optional>
#include <string>
#include <vector>

namespace songlisttest {

namespace fs = std::filesystem;
using orvex::Chart;
using orvex::OrvexFileEntry;
using orvex::OrvexsFinder;
using orvex::SongsProvider;
using Filter = orvex::SongListFilter;
using Sort = orvex::SongListSort;
using Names = std::vector<std::string>;

// One song of a test library.
struct Song {
    std::string name{};
    std::string author = "Artist";
    std::string mapper = "Mapper";
    float bpm = 120;
    bool builtIn = true;
    std::optional<std::vector<std::string>> tags{};
    int sortOrder = 0;
    std::string file{};  // the library key; the name when empty
    std::string hash{};
    std::int64_t modified = 0;
    std::array<int, 6> notes = {10, 10, 10, 10, 10, 0};  // Easy to Custom
};

// A menu's song list over a running shell and an idle song finder (no scan:
// each test puts its charts in the finder's chart cache and hands the
// provider the file lists), with a recycled scroll list of four visible rows
// and arrows of four rows a page. The culture is fixed to the root order.
class SongListTest : public statetest::StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        engine::RoomService::ResetInstance();
        engine::Collator::setCurrentLocale("");
        engine::unicode::setCurrentCulture("");
        Configure({0});
        fs::create_directories(root(0));
        info = CreateProvider();

        auto* finderObject = engine::GameObject::Create("[OrvexsFinder]");
        finderObject->SetActive(false);
        finder = finderObject->AddComponent<OrvexsFinder>();
        finder->GetFilesOnStart = false;
        finderObject->SetActive(true);

        auto* listObject = engine::GameObject::Create("SongList");
        scroll = listObject->AddComponent<engine::RecycledList>();
        scroll->cellFactory = [] { return engine::GameObject::Create("Cell"); };
        scroll->viewportSize = 4;
        arrows = listObject->AddComponent<orvex::LoopScrollArrowController>();
        arrows->stepCount = 4;

        provider = MakeProvider();
    }
    void TearDown() override
    {
        // The menu's singletons a test set by hand (playlists, selection).
        ClearStaticRefs();
        StateTest::TearDown();
        engine::RoomService::ResetInstance();
        OrvexsFinder::ResetStatics();
    }

    SongsProvider* MakeProvider()
    {
        auto* object = engine::GameObject::Create("[SongsProvider]");
        object->SetActive(false);
        auto* p = object->AddComponent<SongsProvider>();
        p->targetScroll = scroll;
        p->scrollArrowsController = arrows;
        object->SetActive(true);
        return p;
    }

    // `onlyWithSongs`: the list leaves out the packs the library gives no song, as the menu's does.
    orvex::PacksProvider* MakePacks(const std::vector<std::string>& filterNames, bool onlyWithSongs = false)
    {
        auto* object = engine::GameObject::Create("[PacksProvider]");
        object->SetActive(false);
        auto* packs = object->AddComponent<orvex::PacksProvider>();
        packs->listOnlyPacksWithSongs = onlyWithSongs;
        for (std::size_t i = 0; i < filterNames.size(); ++i) {
            orvex::PackModel pack;
            pack.filterName = filterNames[i];
            pack.id = static_cast<int>(i);
            packs->packList.push_back(pack);
        }
        object->SetActive(true);
        packs->LoadData();
        return packs;
    }

    static std::shared_ptr<Chart> MakeChart(const Song& s)
    {
        auto chart = std::make_shared<Chart>();
        chart->Name = s.name;
        chart->Author = s.author;
        chart->Beatmapper = s.mapper;
        chart->BPM = s.bpm;
        chart->Tags = s.tags;
        chart->SortOrder = s.sortOrder;
        chart->LeaderboardHash = s.hash;
        chart->ModifiedTime = s.modified;
        chart->TotalEasyNotes = s.notes[0];
        chart->TotalNormalNotes = s.notes[1];
        chart->TotalHardNotes = s.notes[2];
        chart->TotalExpertNotes = s.notes[3];
        chart->TotalMasterNotes = s.notes[4];
        chart->TotalCustomNotes = s.notes[5];
        return chart;
    }

    // Caches every song under its key and builds the provider's library.
    void Library(const std::vector<Song>& songs)
    {
        std::vector<OrvexFileEntry> builtIn, custom;
        for (const auto& s : songs) {
            const std::string key = s.file.empty() ? s.name : s.file;
            OrvexsFinder::AddToCache(key, MakeChart(s));
            (s.builtIn ? builtIn : custom).push_back({"/songs/" + key, key});
        }
        provider->FillLists(builtIn, custom);
    }

    Names Shown() const
    {
        Names names;
        for (const auto& chart : provider->FilterList()) names.push_back(chart->Name);
        return names;
    }

    Names Load(Filter filter, const std::string& term = {})
    {
        provider->currentFilter = filter;
        provider->searchTerm = term;
        provider->ApplySongListLoad();
        return Shown();
    }

    // The rows the scroll list's cells show, in row order.
    Names Cells() const
    {
        std::vector<int> rows;
        for (const auto& cell : scroll->cells())
            if (cell.index >= 0) rows.push_back(cell.index);
        std::sort(rows.begin(), rows.end());
        Names names;
        for (int row : rows) names.push_back(provider->FilterList()[static_cast<std::size_t>(row)]->Name);
        return names;
    }

    orvex::Game_InfoProvider* info = nullptr;
    OrvexsFinder* finder = nullptr;
    engine::RecycledList* scroll = nullptr;
    orvex::LoopScrollArrowController* arrows = nullptr;
    SongsProvider* provider = nullptr;
};

}  // namespace songlisttest
