// The song list's load over a large library, as the player sees it: a search
// typed in the box (a substring of title, artist or mapper, then the name
// order), the same search under the BPM sort, and a base-pack page with a
// difficulty filter. Each run recomputes the shown list from the library and
// refills a recycled scroll list, as LoadData does after a key press.

#include "bench/support/LibraryShell.h"
#include "charts/OrvexsFinder.h"
#include "charts/SongsProvider.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RecycledList.h"
#include "engine/util/Collator.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char* const WORDS[] = {"Neon",  "Rain",    "Échos", "Night", "Runner", "Storm", "Cielo", "Drift",
                             "Pulse", "Lantern", "Tide",  "Ember", "Static", "Lueur", "Vapor", "Glass"};

// A started shell and an idle song finder over a temporary folder, and a
// song list of `count` charts (a fifth built-in), each with words in its
// title, artist and mapper.
struct ListBench {
    orvex::bench::LibraryShell shell{"songlist"};

    explicit ListBench(int count)
    {
        engine::Collator::setCurrentLocale("");

        std::mt19937 random(14);
        auto word = [&] { return std::string(WORDS[random() % std::size(WORDS)]); };
        std::vector<orvex::OrvexFileEntry> builtIn, custom;
        for (int i = 0; i < count; ++i) {
            auto chart = std::make_shared<orvex::Chart>();
            chart->Name = word() + " " + word() + " " + std::to_string(i);
            chart->Author = word() + " " + word();
            chart->Beatmapper = word();
            chart->BPM = static_cast<float>(80 + random() % 120);
            chart->SortOrder = static_cast<int>(random() % 50);
            chart->TotalEasyNotes = static_cast<int>(random() % 3);
            chart->TotalExpertNotes = static_cast<int>(random() % 400);
            const std::string key = "song-" + std::to_string(i) + ".orvex";
            orvex::OrvexsFinder::AddToCache(key, chart);
            (i % 5 == 0 ? builtIn : custom).push_back({"/songs/" + key, key});
        }

        auto* listObject = engine::GameObject::Create("SongList");
        auto* scroll = listObject->AddComponent<engine::RecycledList>();
        scroll->cellFactory = [] { return engine::GameObject::Create("Cell"); };
        scroll->viewportSize = 6;
        provider = engine::GameObject::Create("[SongsProvider]")->AddComponent<orvex::SongsProvider>();
        provider->targetScroll = scroll;
        provider->FillLists(builtIn, custom);
    }
    orvex::SongsProvider* provider = nullptr;
};

void Search(benchmark::State& state, orvex::SongListSort sort)
{
    ListBench bench(static_cast<int>(state.range(0)));
    const std::string typed[] = {"n", "ne", "neo", "neon", "neon r"};
    std::size_t shown = 0;
    int key = 0;
    for (auto _ : state) {
        bench.provider->currentFilter = orvex::SongListFilter::Search;
        bench.provider->searchTerm = typed[key++ % std::size(typed)];
        bench.provider->ApplySongListSort(sort, false);
        bench.provider->ApplySongListLoad();
        shown += bench.provider->FilterList().size();
    }
    state.counters["shown"] = static_cast<double>(shown) / static_cast<double>(state.iterations());
}

void BM_SongListSearchByName(benchmark::State& state) { Search(state, orvex::SongListSort::Default); }
void BM_SongListSearchByBpm(benchmark::State& state) { Search(state, orvex::SongListSort::BPM); }

void BM_SongListAllSongsByNameExpertOnly(benchmark::State& state)
{
    ListBench bench(static_cast<int>(state.range(0)));
    bench.provider->ApplySongListFilterDifficulty(false, false, false, true, false, false);
    for (auto _ : state) {
        bench.provider->currentFilter = orvex::SongListFilter::None;
        bench.provider->ApplySongListLoad();
        benchmark::DoNotOptimize(bench.provider->FilterList().size());
    }
}

// Three repetitions each: scripts/bench.sh reads the median.
BENCHMARK(BM_SongListSearchByName)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SongListSearchByBpm)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_SongListAllSongsByNameExpertOnly)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
