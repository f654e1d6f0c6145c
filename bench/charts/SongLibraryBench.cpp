// The song library's start-up scan over large user libraries: a cold scan
// (empty cache database: every container is read, a row and a cover written),
// a warm scan (every header from its row) and, as the floor to compare them
// with, the bare work a header read cannot avoid: open each container, inflate
// "beatmap.meta.bin" and "track.data.json" and hash the chart text.
//
// The containers are generated once per size: charts of a three-minute song
// (five difficulties, chords, rails, walls, lights), a JPEG cover, and a real
// Ogg Vorbis entry of our own synthesised tone, stored as a packer stores it.

#include "chartdata/Chart.h"
#include "charts/OrvexsFinder.h"
#include "charts/Serializer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/util/Crypto.h"
#include "engine/util/ZipArchive.h"
#include "state/Game_InfoProvider.h"

#include <benchmark/benchmark.h>
#include <sched.h>
#include <simdjson.h>
#include <sndfile.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Note times per difficulty, Easy to Master (Custom has none), as a busy
// three-minute song has them.
constexpr int NOTE_TIMES[] = {250, 420, 600, 800, 1000};

engine::Bytes SynthesiseOgg(double seconds)
{
    const int rate = 44100;
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        samples[i] =
            static_cast<float>(0.3 * std::sin(2 * M_PI * 220.0 * t) * (0.6 + 0.4 * std::sin(2 * M_PI * 2.0 * t)) +
                               0.1 * std::sin(2 * M_PI * 330.0 * t));
    }
    const fs::path file = fs::temp_directory_path() / ("orvex-bench-tone-" + std::to_string(getpid()) + ".ogg");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error(std::string("cannot write the tone: ") + sf_strerror(nullptr));
    // In blocks: the Vorbis encoder is not made for one write of minutes of sound.
    for (std::size_t at = 0; at < samples.size(); at += 4096)
        sf_writef_float(out, samples.data() + at,
                        static_cast<sf_count_t>(std::min<std::size_t>(4096, samples.size() - at)));
    sf_close(out);
    std::ifstream in(file, std::ios::binary);
    engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(file);
    return bytes;
}

std::string CoverBase64()
{
    engine::Texture2D cover(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            cover.SetPixel(x, y, engine::Color(x / 255.0f, y / 255.0f, ((x ^ y) & 0xff) / 255.0f, 1.0f));
    return engine::crypto::base64Encode(cover.EncodeToJPG(80));
}

orvex::Chart MakeChart(int index, std::mt19937& random, const std::string& cover)
{
    // Editors snap positions to a grid, so their texts are short.
    std::uniform_int_distribution<int> grid(-20, 20);
    auto position = [&grid](std::mt19937& r) { return static_cast<float>(grid(r)) * 0.05f; };
    std::uniform_int_distribution<int> percent(0, 99);
    orvex::Chart chart;
    chart.Name = "Generated Song " + std::to_string(index);
    chart.Author = "Bench Ensemble " + std::to_string(index % 37);
    chart.Beatmapper = "Bench Mapper";
    chart.AudioName = "audio.ogg";
    chart.BPM = 96.0f + static_cast<float>(index % 80);
    chart.ArtworkBytes = cover;
    chart.UpdatedWithMovementPositions = true;
    chart.ProductionMode = true;
    chart.ModifiedTime = 1600000000 + index;
    chart.Tags = std::vector<std::string>{"bench"};
    chart.Track = orvex::Beats{};
    chart.Crouchs = orvex::Crouchs{};
    chart.Lights = orvex::Lights{};
    chart.Effects = orvex::Effects{};
    for (std::size_t d = 0; d < std::size(NOTE_TIMES); ++d) {
        const orvex::TrackDifficulty difficulty = orvex::ALL_TRACK_DIFFICULTIES[d];
        orvex::NoteMap& notes = chart.Track->member(difficulty)->emplace();
        std::vector<orvex::Crouch>& walls = chart.Crouchs->member(difficulty)->emplace();
        std::vector<float>& lights = chart.Lights->member(difficulty)->emplace();
        std::vector<float>& effects = chart.Effects->member(difficulty)->emplace();
        const float step = 180000.0f / static_cast<float>(NOTE_TIMES[d]);
        for (int n = 0; n < NOTE_TIMES[d]; ++n) {
            const float time = 1000.0f + step * static_cast<float>(n);
            std::vector<orvex::Note>& at = notes[time];
            const int count = percent(random) < 20 ? 2 : 1;
            for (int k = 0; k < count; ++k) {
                orvex::Note note(position(random), position(random) + 1.2f, 0.0f, std::to_string(n * 2 + k), n,
                                 k == 0 ? orvex::Note::NoteType::RightHanded : orvex::Note::NoteType::LeftHanded);
                if (percent(random) < 8) {
                    std::vector<std::array<float, 3>> rail;
                    for (int s = 0; s < 6; ++s) rail.push_back({position(random), position(random), s * 0.5f});
                    note.Segments = rail;
                }
                at.push_back(std::move(note));
            }
            if (n % 20 == 0) walls.push_back({time, orvex::Point3{0.0f, 1.0f, 0.0f}, true});
            if (n % 4 == 0) lights.push_back(time);
            if (n % 16 == 0) effects.push_back(time);
        }
    }
    return chart;
}

// A user content folder with `songs` containers in CustomSongs, made once per size.
struct BenchLibrary {
    fs::path root;
    std::vector<fs::path> containers;
    fs::path userContent() const { return root / "sdcard" / "OrvexTullasUC"; }
};

const BenchLibrary& Library(int songs)
{
    struct Store {
        std::map<int, BenchLibrary> libraries;
        ~Store()
        {
            for (auto& [n, library] : libraries) fs::remove_all(library.root);
        }
    };
    static Store store;
    auto found = store.libraries.find(songs);
    if (found != store.libraries.end()) return found->second;

    BenchLibrary library;
    library.root =
        fs::temp_directory_path() / ("orvex-bench-library-" + std::to_string(getpid()) + "-" + std::to_string(songs));
    fs::create_directories(library.userContent() / "CustomSongs");
    // Only the warm list runs over more than 5,000 songs, and no scan reads a
    // song's audio: those songs carry two seconds of tone instead of three
    // minutes, so their library takes much less disk and time to write.
    static const engine::Bytes fullAudio = SynthesiseOgg(180.0);
    static const engine::Bytes shortAudio = SynthesiseOgg(2.0);
    const engine::Bytes& audio = songs > 5000 ? shortAudio : fullAudio;
    static const std::string cover = CoverBase64();
    std::mt19937 random(20240601u);
    for (int i = 0; i < songs; ++i) {
        const orvex::Chart chart = MakeChart(i, random, cover);
        const fs::path file = library.userContent() / "CustomSongs" / ("song-" + std::to_string(i) + ".orvex");
        auto zip = engine::ZipArchive::open(file, engine::ZipArchive::Mode::Create);
        if (!zip) throw std::runtime_error(zip.message());
        // Editors write the chart text without indentation.
        (void)zip->writeText("beatmap.meta.bin", nlohmann::json::parse(chart.ToJson()).dump());
        (void)zip->writeText("track.data.json", "{\"name\":\"" + chart.Name + "\",\"duration\":\"3:00\",\"bpm\":120}");
        (void)zip->write("audio.ogg", audio, {.compression = engine::ZipCompression::Store});
        if (auto closed = zip->close(); !closed) throw std::runtime_error(closed.message());
        library.containers.push_back(file);
    }
    return store.libraries.emplace(songs, std::move(library)).first->second;
}

// A fresh engine on the library's folder with the shell and the container reader.
void BootShell(const BenchLibrary& library)
{
    engine::ResetEngine();
    engine::Log::SetConsoleEnabled(false);
    engine::Application::Settings settings;
    settings.persistentDataPath = (library.root / "data").string();
    settings.streamingAssetsPath = (library.root / "assets").string();
    settings.storageRoots = {(library.root / "sdcard").string()};
    engine::Application::Configure(settings);
    orvex::Game_InfoProvider::Create();
    engine::GameObject::Create("[Serializer]")->AddComponent<orvex::Serializer>();
}

// How often the main thread runs a frame while the library loads.
enum class Frames {
    // About a thousand a second: often enough to add at most a millisecond to
    // a wall time measured.
    Often,
    // At the rate each frame's step advances the game (72 a second), as a
    // headset runs them: for a figure of CPU, which the main thread's frames
    // and wake-ups would otherwise inflate the longer other processes hold
    // the core (at a thousand a second they took 15 to 35 ms of a one-core
    // scan's 400, growing with its wall time).
    AsTheGame,
};

// A start of the game on the library's folder, up to the library's loaded report.
void StartAndLoad(const BenchLibrary& library, Frames frames)
{
    BootShell(library);
    engine::GameObject::Create("[OrvexsFinder]")->AddComponent<orvex::OrvexsFinder>();
    const double step = 1.0 / 72.0;
    const auto wait = frames == Frames::Often ? std::chrono::microseconds(1000)
                                              : std::chrono::microseconds(static_cast<long>(step * 1e6));
    while (!orvex::OrvexsFinder::FilesLoaded()) {
        engine::Runtime::Step(step);
        std::this_thread::sleep_for(wait);
    }
    if (orvex::OrvexsFinder::ChartCacheCount() != library.containers.size())
        throw std::runtime_error("the scan lost songs");
}

void EmptyCache(const BenchLibrary& library)
{
    fs::remove(library.userContent() / "OrvexDB");
    fs::remove_all(library.userContent() / ".ImagesCache");
}

// Keeps the whole process (and every thread it starts meanwhile) on one core,
// so the CPU a scan spends shows as wall time beside the single-thread floor.
class OneCore {
public:
    explicit OneCore(bool pin)
    {
        if (!pin || sched_getaffinity(0, sizeof(m_saved), &m_saved) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &m_saved)) {
                CPU_SET(cpu, &one);
                break;
            }
        }
        m_pinned = sched_setaffinity(0, sizeof(one), &one) == 0;
    }
    ~OneCore()
    {
        if (m_pinned) sched_setaffinity(0, sizeof(m_saved), &m_saved);
    }

private:
    cpu_set_t m_saved{};
    bool m_pinned = false;
};

// CPU time of the whole process so far (every thread), in ms.
double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The floor on one thread; with `parse`, each chart text also goes through a
// bare simdjson parse, the least a header read must add to it.
void HeaderEntriesFloor(benchmark::State& state, bool pin, bool parse)
{
    const BenchLibrary& library = Library(static_cast<int>(state.range(0)));
    OneCore core(pin);
    simdjson::dom::parser parser;
    double chartBytes = 0, cpu = 0;
    for (auto _ : state) {
        chartBytes = 0;
        const double before = ProcessCpuMs();
        for (const fs::path& file : library.containers) {
            auto zip = engine::ZipArchive::open(file);
            auto chart = zip->readText("beatmap.meta.bin");
            auto info = zip->readText("track.data.json");
            benchmark::DoNotOptimize(engine::crypto::sha256Hex(*chart));
            benchmark::DoNotOptimize(info->size());
            if (parse) {
                simdjson::dom::element root;
                if (parser.parse(chart->data(), chart->size()).get(root) != simdjson::SUCCESS)
                    throw std::runtime_error("a chart text did not parse");
                benchmark::DoNotOptimize(root);
            }
            chartBytes += static_cast<double>(chart->size());
        }
        cpu += ProcessCpuMs() - before;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The same measure as the scan's: compared with it in one process.
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["chart_kB"] = chartBytes / 1024.0 / static_cast<double>(library.containers.size());
    state.counters["file_kB"] = static_cast<double>(fs::file_size(library.containers.front())) / 1024.0;
}

void BM_HeaderEntriesFloor(benchmark::State& state) { HeaderEntriesFloor(state, false, false); }
void BM_HeaderEntriesFloorOneCore(benchmark::State& state) { HeaderEntriesFloor(state, true, false); }
void BM_HeaderEntriesFloorAndParseOneCore(benchmark::State& state) { HeaderEntriesFloor(state, true, true); }

// Counters: the CPU of every thread per scan, beside the wall time.
void LibraryScanCold(benchmark::State& state, bool pin)
{
    const BenchLibrary& library = Library(static_cast<int>(state.range(0)));
    OneCore core(pin);
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetEngine();
        EmptyCache(library);
        const double before = ProcessCpuMs();
        state.ResumeTiming();
        StartAndLoad(library, Frames::AsTheGame);
        cpu += ProcessCpuMs() - before;
    }
    engine::ResetEngine();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

void BM_LibraryScanCold(benchmark::State& state) { LibraryScanCold(state, false); }
void BM_LibraryScanColdOneCore(benchmark::State& state) { LibraryScanCold(state, true); }

// A start of the game over a library every song of which has its row. The
// last start's library is torn down untimed: a game starts on none.
void BM_LibraryScanWarm(benchmark::State& state)
{
    const BenchLibrary& library = Library(static_cast<int>(state.range(0)));
    EmptyCache(library);
    StartAndLoad(library, Frames::Often);  // fills the database
    for (auto _ : state) {
        state.PauseTiming();
        engine::ResetEngine();
        state.ResumeTiming();
        StartAndLoad(library, Frames::Often);
    }
    engine::ResetEngine();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the cold scan spent most of its time on before it read headers only:
// the container reader's full read (chart text mapped into a whole chart).
void BM_ContainerFullRead(benchmark::State& state)
{
    const BenchLibrary& library = Library(static_cast<int>(state.range(0)));
    BootShell(library);
    engine::Runtime::Step(1.0 / 72.0);  // the reader starts
    for (auto _ : state) {
        for (const fs::path& file : library.containers) {
            std::shared_ptr<orvex::Chart> chart;
            if (!orvex::Serializer::LoadFronFile(file.string(), &chart)) throw std::runtime_error("a read failed");
        }
    }
    engine::ResetEngine();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The scan's own read of each song: the header alone, no notes built.
void BM_ContainerHeaderRead(benchmark::State& state)
{
    const BenchLibrary& library = Library(static_cast<int>(state.range(0)));
    BootShell(library);
    engine::Runtime::Step(1.0 / 72.0);  // the reader starts
    for (auto _ : state) {
        for (const fs::path& file : library.containers) {
            orvex::ChartHeader header;
            std::shared_ptr<orvex::Chart> fullRead;
            if (!orvex::Serializer::LoadHeaderFromFile(file.string(), header, &fullRead) || fullRead)
                throw std::runtime_error("a header read failed or needed the full reader");
            benchmark::DoNotOptimize(header.NoteTimes);
        }
    }
    engine::ResetEngine();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The header read of one chart text alone, after the container is read.
void BM_ChartHeaderText(benchmark::State& state)
{
    const BenchLibrary& library = Library(200);
    auto zip = engine::ZipArchive::open(library.containers.front());
    const std::string text = *zip->readText("beatmap.meta.bin");
    for (auto _ : state) {
        auto header = orvex::ReadChartHeader(text);
        if (!header) throw std::runtime_error("the header read gave up");
        benchmark::DoNotOptimize(header->NoteTimes);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The bare parse of the same chart text: what BM_ChartHeaderText adds to it
// is the header read's own check.
void BM_ChartTextParse(benchmark::State& state)
{
    const BenchLibrary& library = Library(200);
    auto zip = engine::ZipArchive::open(library.containers.front());
    const std::string text = *zip->readText("beatmap.meta.bin");
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS)
            throw std::runtime_error("the chart text did not parse");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// Sizes up to 5,000 songs; each is generated once per process (the largest
// takes minutes), then every scan repeats three times, each repetition on an
// emptied cache: scripts/bench.sh reads the median. The warm list also runs
// over 10,000 songs.
void ScanSizes(benchmark::internal::Benchmark* b) { b->Arg(200)->Arg(1000)->Arg(5000); }
void Scan(benchmark::internal::Benchmark* b)
{
    b->Apply(ScanSizes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
}
BENCHMARK(BM_HeaderEntriesFloor)->Apply(Scan);
BENCHMARK(BM_HeaderEntriesFloorOneCore)->Apply(Scan);
BENCHMARK(BM_HeaderEntriesFloorAndParseOneCore)->Apply(Scan);
BENCHMARK(BM_ContainerFullRead)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ContainerHeaderRead)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChartHeaderText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartTextParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryScanCold)->Apply(Scan);
BENCHMARK(BM_LibraryScanColdOneCore)->Apply(Scan);
BENCHMARK(BM_LibraryScanWarm)
    ->Apply(ScanSizes)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(3);
}  // namespace
