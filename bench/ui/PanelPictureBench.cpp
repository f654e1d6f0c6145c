// The pictures of menu panels a run with a picture folder saves, drawn and
// written as PNG files: the home panel (2 x 1.2 m at 400 pixels a metre,
// 800 x 480), the size of every panel a first run pictures before the song
// panel, and the song selection panel over the built-in songs at the size
// the run saves it (its rectangle holds the columns beside it as well).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/FileHash.h"
#include "bench/support/LibraryShell.h"
#include "charts/BuiltInSongs.h"
#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "editor/Navu_DialogManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasSnapshot.h"
#include "selection/menu/SongSelectionManager.h"
#include "shell/StartupScenes.h"
#include "state/Game_InfoProvider.h"

namespace {

namespace fs = std::filesystem;
using namespace orvex;

// The library of the packaged songs, their clips read, loaded; false when a song would not load.
bool LoadBuiltInSongs()
{
    const fs::path folder = fs::path(ORVEX_CONTENT_DIR) / "songs";
    OrvexsFinder* finder = OrvexsFinder::s_instance;
    if (!finder) return false;
    engine::GameObject* object = finder->gameObject();
    object->SetActive(false);
    auto songs = BuiltInSongs::AddComponents(*object, folder);
    if (!songs.ok()) return false;
    finder->ostOrvexFiles = songs->songs;
    for (OSTMiddleware* song : songs->songs) {
        Chart chart;
        chart.Name = song->Name;
        chart.Author = song->Author;
        chart.AudioName = song->AudioName;
        auto clip = engine::AudioClip::LoadFromFile(BuiltInSongs::AudioPath(chart, folder));
        if (!clip.ok()) return false;
        finder->dicKeys.push_back(song->OrvexFileName);
        finder->OSTAudioFiles.push_back(clip.value());
    }
    finder->UseThreadForTrackLoad = false;
    object->SetActive(true);
    OrvexsFinder::UpdateOrvexsLists(false);
    for (int i = 0; i < 100 && !OrvexsFinder::FilesLoaded(); ++i) engine::Runtime::Step(1.0 / 72.0);
    return OrvexsFinder::FilesLoaded();
}

// The menu room after a finished first run, on its home panel; null (the
// benchmark skipped) when it does not get there.
SongSelectionManager* OpenMenu(benchmark::State& state)
{
    // The container reader the menu room wants started.
    engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>()->SetZipPassword("panel-bench");
    engine::GameObject::Create("[Dialogs]")->AddComponent<Navu_DialogManager>();
    engine::Runtime::Step(1.0 / 72.0);
    if (!Serializer::Initialized() || !LoadBuiltInSongs()) {
        state.SkipWithError("the container reader or the built-in songs did not start");
        return nullptr;
    }
    RegisterStartupScenes();
    // The rooms the menu may move on to stay empty: the benchmark stays in the menu.
    for (const char* scene : {"4.PreloaderRoom", "0.AWarning", "01.Stage"})
        engine::SceneManager::RegisterScene(scene, [] {});
    Game_InfoProvider::s_instance->SetOnboardingComplete(true);
    Game_InfoProvider::SetSafetyShow(true);
    engine::SceneManager::LoadSceneNow("1.Room");
    for (int i = 0; i < 72 && !SongSelectionManager::s_instance; ++i) engine::Runtime::Step(1.0 / 72.0);
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    if (!menu) state.SkipWithError("no menu");
    return menu;
}

// The panel the menu shows as `panel`, null (the benchmark skipped) when it
// shows another or the panel is on no world-space canvas.
engine::GameObject* Shown(benchmark::State& state, SongSelectionManager::HomePanelType panel, engine::GameObject* view)
{
    SongSelectionManager* menu = SongSelectionManager::s_instance;
    if (!menu || menu->currentSelectedPanel != panel || !view || !view->activeInHierarchy()) {
        const std::string why =
            "the menu shows panel " +
            (menu ? std::to_string(static_cast<int>(menu->currentSelectedPanel)) : std::string("none")) + ", not " +
            std::to_string(static_cast<int>(panel));
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    if (!engine::SnapshotCanvas(view)) {
        state.SkipWithError("the panel is on no world-space canvas");
        return nullptr;
    }
    return view;
}

// The menu's home panel, as the first run's pictures show it at 800 x 480;
// null (the benchmark skipped) when it is not that picture.
engine::GameObject* OpenHome(benchmark::State& state)
{
    SongSelectionManager* menu = OpenMenu(state);
    if (!menu) return nullptr;
    if (menu->currentSelectedPanel != SongSelectionManager::HomePanelType::Home) menu->OpenHomeMenu();
    for (int i = 0; i < 2; ++i) engine::Runtime::Step(1.0 / 72.0);
    menu = SongSelectionManager::s_instance;
    engine::GameObject* panel =
        Shown(state, SongSelectionManager::HomePanelType::Home, menu ? menu->homePanel : nullptr);
    if (!panel) return nullptr;
    const std::shared_ptr<engine::Texture2D> shot = engine::SnapshotCanvas(panel);
    if (shot->width() != 800 || shot->height() != 480) {
        const std::string why = "the home panel is not an 800 x 480 picture: " + std::to_string(shot->width()) + " x " +
                                std::to_string(shot->height());
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    return panel;
}

// The menu's song selection panel, opened from home.
engine::GameObject* OpenSongSelection(benchmark::State& state)
{
    SongSelectionManager* menu = OpenMenu(state);
    if (!menu) return nullptr;
    menu->OpenSongSelectionMenuNoMultiplayer(false);
    for (int i = 0; i < 2; ++i) engine::Runtime::Step(1.0 / 72.0);
    menu = SongSelectionManager::s_instance;
    return Shown(state, SongSelectionManager::HomePanelType::SongSelection, menu ? menu->songSelectionPanel : nullptr);
}

// The picture saved over and over; its size, its bytes' and pixels' hashes.
void SavePictures(benchmark::State& state, engine::GameObject* panel, const fs::path& file)
{
    for (auto _ : state) {
        if (!engine::SaveCanvasSnapshot(panel, file)) {
            state.SkipWithError("the picture was not written");
            return;
        }
    }
    const std::shared_ptr<engine::Texture2D> shot = engine::SnapshotCanvas(panel);
    state.counters["width"] = shot->width();
    state.counters["height"] = shot->height();
    state.counters["png_kB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
    state.counters["png_hash"] = static_cast<double>(bench::FileHash(file));
    state.counters["pixel_hash"] = static_cast<double>(bench::PixelHash(file));
}

void BM_PanelPicture800x480(benchmark::State& state)
{
    bench::LibraryShell shell("panelpicture");
    if (engine::GameObject* panel = OpenHome(state)) SavePictures(state, panel, shell.dir / "home.png");
    Game_InfoProvider::ResetStatics();
}
BENCHMARK(BM_PanelPicture800x480)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// The drawing alone, without the encoding and the file.
void BM_PanelPictureDraw800x480(benchmark::State& state)
{
    bench::LibraryShell shell("panelpicture");
    if (engine::GameObject* panel = OpenHome(state))
        for (auto _ : state) benchmark::DoNotOptimize(engine::SnapshotCanvas(panel));
    Game_InfoProvider::ResetStatics();
}
BENCHMARK(BM_PanelPictureDraw800x480)->Unit(benchmark::kMillisecond)->UseRealTime();

// The song selection panel with the columns beside it, at the size the run
// saves it (3520 x 1520 today): about fourteen times the pixels of the goal's
// 800 x 480, so it is reported, not held to that goal.
void BM_SongPanelPicture(benchmark::State& state)
{
    bench::LibraryShell shell("panelpicture");
    if (engine::GameObject* panel = OpenSongSelection(state)) SavePictures(state, panel, shell.dir / "songs.png");
    Game_InfoProvider::ResetStatics();
}
BENCHMARK(BM_SongPanelPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
