// The song panel's frame while the player pages through a large library: one
// press of the forward key, then one engine frame, in which the recycled list
// refills the song cells of the new page (labels, ribbons, cover state) and
// every cell runs its highlight and cover checks. A 120 Hz headset leaves
// 8.3 ms a frame for everything; the panel must take a small part of it.

#include "bench/support/LibraryShell.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/OrvexsFinder.h"
#include "charts/SongsProvider.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "selection/lists/ListCells.h"
#include "selection/menu/SongSelectionManager.h"
#include "ui/LoopScrollArrowController.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct PanelBench {
    orvex::bench::LibraryShell shell{"songpanel"};

    explicit PanelBench(int count)
    {
        std::vector<orvex::OrvexFileEntry> custom;
        for (int i = 0; i < count; ++i) {
            auto chart = std::make_shared<orvex::Chart>();
            chart->Name = "Song " + std::to_string(i);
            chart->Author = "Artist " + std::to_string(i % 97);
            chart->Beatmapper = i % 3 ? "Mapper" : "zzzz";
            chart->LeaderboardHash = "hash-" + std::to_string(i);
            chart->ImageURI = (shell.dir / "covers" / (chart->LeaderboardHash + ".png")).string();
            chart->TotalEasyNotes = 10;
            const std::string key = "song-" + std::to_string(i);
            orvex::OrvexsFinder::AddToCache(key, chart);
            custom.push_back({"/songs/" + key, key});
        }

        auto* menuObject = engine::GameObject::Create("[SongSelectionManager]");
        menuObject->SetActive(false);
        auto* menu = menuObject->AddComponent<orvex::SongSelectionManager>();
        menu->selectedGameTrack = engine::GameObject::Create("Track")->AddComponent<orvex::Game_Track_Kelvo>();
        menu->selectedGameTrack->LeaderboardHash = "hash-3";
        menuObject->SetActive(true);

        auto* listObject = engine::GameObject::Create("SongList");
        list = listObject->AddComponent<engine::RecycledList>();
        list->viewportSize = 5;
        list->cellFactory = [] {
            auto* cell = engine::GameObject::Create("SongCell");
            auto* item = cell->AddComponent<orvex::Util::View::SongListItem>();
            item->resutlLabel = engine::GameObject::CreateChild(cell, "Name")->AddComponent<engine::Text>();
            item->resutlLabelHover = engine::GameObject::CreateChild(cell, "Hover")->AddComponent<engine::Text>();
            item->CoverImageRaw = engine::GameObject::CreateChild(cell, "Cover")->AddComponent<engine::RawImage>();
            item->CoverImagePreloader = engine::GameObject::CreateChild(cell, "Preloader");
            item->hoverObject = engine::GameObject::CreateChild(cell, "Highlight");
            item->soonRibbon = engine::GameObject::CreateChild(cell, "Soon");
            item->expRibbon = engine::GameObject::CreateChild(cell, "Exp");
            return cell;
        };
        arrows = listObject->AddComponent<orvex::LoopScrollArrowController>();
        arrows->loopScroll = list;
        arrows->stepCount = 5;
        songs = engine::GameObject::Create("[SongsProvider]")->AddComponent<orvex::SongsProvider>();
        songs->targetScroll = list;
        songs->scrollArrowsController = arrows;
        songs->FillLists({}, custom);
        songs->currentFilter = orvex::SongListFilter::None;
        songs->LoadData();
        songs->ScrollToIndex(0);
        engine::Runtime::Step(1.0 / 120.0);
    }
    engine::RecycledList* list = nullptr;
    orvex::LoopScrollArrowController* arrows = nullptr;
    orvex::SongsProvider* songs = nullptr;
};

void BM_SongPanelFramePagingForward(benchmark::State& state)
{
    PanelBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (bench.arrows->HasItemsAhead())
            bench.arrows->ScrollUp();
        else
            bench.arrows->ScrollTop();
        // The key's scroll jumps in one frame at this speed, as a quick page does.
        bench.list->ScrollToCell(bench.arrows->currentIndex, 0.0f);
        engine::Runtime::Step(1.0 / 120.0);
    }
    // The page shown must be the one the keys reached, or the frame measured nothing.
    engine::GameObject* first = bench.list->CellForIndex(bench.arrows->currentIndex);
    auto* cell = first ? first->GetComponent<orvex::Util::View::SongListItem>() : nullptr;
    const auto& rows = bench.songs->FilterList();
    if (!cell || cell->resultName != rows[static_cast<std::size_t>(bench.arrows->currentIndex)]->Name)
        state.SkipWithError("the list did not show the page the keys reached");
}
BENCHMARK(BM_SongPanelFramePagingForward)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
