// Writes the built-in songs: for each song a folder named "<Author>-<Name>"
// under the output folder with the chart values ("song.json", the fields of
// a built-in song component), the audio ("audio.ogg", synthesised here) and a
// small cover ("cover.png"), plus "index.json" listing the songs and the
// tutorial. Music and charts come from fixed seeds, so a run gives the same
// songs again (the Ogg stream serial differs, nothing audible). Build and run
// with make_songs.sh.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr int SAMPLE_RATE = 22050;
constexpr double PI = 3.14159265358979323846;

const char* DIFFICULTY_PREFIX[] = {"easy", "normal", "hard", "expert", "master", "custom"};

enum NoteType {
    RightHanded = 0,
    LeftHanded = 1,
    OneHandSpecial = 2,
    BothHandsSpecial = 3,
    SquareObstacle = 6,
    TriangleObstacle = 7
};

struct SongPlan {
    std::string name;
    std::string author;
    std::string beatmapper;
    double bpm;
    int bars;                 // 4/4 bars, the first two an intro without notes
    bool beatMeasure;         // time keys in 1/64 beats instead of milliseconds
    std::vector<int> roots;   // MIDI root of each bar's chord, repeated
    std::vector<bool> minor;  // chord quality per root
    int difficulties;         // Easy .. this many
    unsigned seed;
    std::vector<std::string> tags;
    int sortOrder;
    std::string leaderboardSuffix;
    unsigned char coverA[3];
    unsigned char coverB[3];
    // Loops without a seam: no fades, no closing bar, and what rings past the
    // end sounds again at the start.
    bool loops = false;
};

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// --- audio --------------------------------------------------------------------

std::vector<float> Synthesise(const SongPlan& plan)
{
    const double beat = 60.0 / plan.bpm;
    const double length = plan.bars * 4 * beat;
    const std::size_t frames = static_cast<std::size_t>(length * SAMPLE_RATE);
    std::vector<double> mix(frames, 0.0);
    std::mt19937 noise(plan.seed);
    std::uniform_real_distribution<double> white(-1.0, 1.0);

    auto add = [&](double start, double seconds, auto&& voice) {
        std::size_t from = static_cast<std::size_t>(start * SAMPLE_RATE);
        std::size_t count = static_cast<std::size_t>(seconds * SAMPLE_RATE);
        for (std::size_t i = 0; i < count; ++i) {
            std::size_t at = from + i;
            if (at >= frames) {
                if (!plan.loops) break;
                at %= frames;
            }
            mix[at] += voice(i / double(SAMPLE_RATE));
        }
    };

    const int beats = plan.bars * 4;
    for (int b = 0; b < beats; ++b) {
        const double t0 = b * beat;
        const int bar = b / 4;
        const bool last = !plan.loops && bar == plan.bars - 1;
        // Kick on every beat: a falling sine.
        add(t0, 0.3, [](double t) {
            double f = 45.0 + 110.0 * std::exp(-t / 0.03);
            return 0.9 * std::sin(2 * PI * f * t) * std::exp(-t / 0.12);
        });
        // Snare on two and four.
        if (b % 2 == 1) {
            add(t0, 0.25, [&](double t) {
                return (0.35 * white(noise) + 0.25 * std::sin(2 * PI * 185 * t)) * std::exp(-t / 0.07);
            });
        }
        // Closed hat on the off-beat eighths.
        double prev = 0;
        add(t0 + beat / 2, 0.06, [&](double t) {
            double n = white(noise);
            double hp = n - prev;
            prev = n;
            return 0.12 * hp * std::exp(-t / 0.015);
        });

        const int root = plan.roots[bar % plan.roots.size()];
        const bool minor = plan.minor[bar % plan.minor.size()];
        // Bass: eighth notes on the chord root.
        for (int e = 0; e < 2; ++e) {
            double f = MidiToHz(root - 12 + (e == 1 && b % 4 == 3 ? 7 : 0));
            add(t0 + e * beat / 2, beat / 2, [&, f](double t) {
                double env = std::min(1.0, t / 0.005) * std::exp(-t / 0.25);
                return 0.32 * env * (std::sin(2 * PI * f * t) + 0.35 * std::sin(4 * PI * f * t));
            });
        }
        // Lead arpeggio in sixteenths once the intro is over.
        if (bar >= 2 && !last) {
            const int third = minor ? 3 : 4;
            const int tones[] = {0, third, 7, 12, 7, third, 12, 19};
            for (int s = 0; s < 4; ++s) {
                int step = (b % 2) * 4 + s;
                double f = MidiToHz(root + 12 + tones[step % 8]);
                add(t0 + s * beat / 4, beat / 4 + 0.05, [f](double t) {
                    double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.09);
                    double vib = 1.0 + 0.003 * std::sin(2 * PI * 5 * t);
                    return 0.16 * env * (std::sin(2 * PI * f * vib * t) + 0.2 * std::sin(6 * PI * f * t));
                });
            }
        }
        // A pad on each bar's chord, soft.
        if (b % 4 == 0) {
            const int third = minor ? 3 : 4;
            for (int tone : {0, third, 7}) {
                double f = MidiToHz(root + tone);
                add(t0, 4 * beat, [f, beat](double t) {
                    double env = std::min(1.0, t / 0.3) * std::min(1.0, (4 * beat - t) / 0.3);
                    return 0.05 * env * std::sin(2 * PI * f * t);
                });
            }
        }
    }

    double peak = 0;
    for (double v : mix) peak = std::max(peak, std::abs(v));
    std::vector<float> out(frames);
    const double fade = 0.5 * SAMPLE_RATE;
    for (std::size_t i = 0; i < frames; ++i) {
        double gain = plan.loops ? 1.0 : std::min({1.0, i / fade, (frames - i) / fade});
        out[i] = static_cast<float>(0.8 * mix[i] / peak * gain);
    }
    return out;
}

bool WriteOgg(const fs::path& file, const std::vector<float>& samples)
{
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!out) {
        std::fprintf(stderr, "cannot write %s: %s\n", file.string().c_str(), sf_strerror(nullptr));
        return false;
    }
    double quality = 0.15;
    sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(out);
    return true;
}

bool WriteCover(const fs::path& file, const SongPlan& plan)
{
    constexpr int size = 64;
    std::vector<unsigned char> pixels(size * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double t = (x + y) / double(2 * size - 2);
            double ring = 0.5 + 0.5 * std::cos(std::hypot(x - 32.0, y - 32.0) / 3.0);
            for (int c = 0; c < 3; ++c) {
                double v = plan.coverA[c] * (1 - t) + plan.coverB[c] * t;
                pixels[(y * size + x) * 3 + c] =
                    static_cast<unsigned char>(std::clamp(v * (0.75 + 0.25 * ring), 0.0, 255.0));
            }
        }
    }
    return stbi_write_png(file.string().c_str(), size, size, 3, pixels.data(), size * 3) != 0;
}

// --- chart ----------------------------------------------------------------------

struct Placed {
    double x, y;
    int type;
    int direction;
    int combo;
    std::vector<std::array<double, 3>> segments;
    bool rail = false;
};

double Round3(double v) { return std::round(v * 1000.0) / 1000.0; }

struct ChartMaker {
    const SongPlan& plan;
    std::mt19937 rng;

    double Key(double beat) const
    {
        if (plan.beatMeasure) return beat * 64.0;
        return Round3(beat * 60000.0 / plan.bpm);
    }

    // Chart depth counts 20 units per second of song time: the track build
    // places a note by it and a rail ends at the depth of its last point.
    double Depth(double beat) const { return beat * 60.0 / plan.bpm * 20.0; }

    Json NoteJson(const Placed& p, int id, double beat) const
    {
        const double z = Depth(beat);
        Json n;
        n["Id"] = std::to_string(id);
        n["ComboId"] = p.combo;
        n["Position"] = {Round3(p.x), Round3(p.y), Round3(z)};
        if (p.rail) {
            // Segment depths are given in beats after the rail's start.
            Json rows = Json::array();
            for (const auto& s : p.segments)
                rows.push_back({{"x", Round3(s[0])}, {"y", Round3(s[1])}, {"z", Round3(z + Depth(s[2]))}});
            n["Segments"] = rows;
        } else {
            n["Segments"] = nullptr;
        }
        n["Type"] = p.type;
        n["Direction"] = p.direction;
        return n;
    }

    // The notes of one difficulty by beat.
    std::map<double, std::vector<Placed>> Notes(int level)
    {
        std::map<double, std::vector<Placed>> notes;
        const double steps[] = {2.0, 1.0, 0.5, 0.5, 0.25};
        const double step = steps[level];
        // Offsets from the grid centre, which the stage holds 0.3 below the
        // eyes: the rows lie 0.3 below, at and 0.3 above the eyes.
        const double lanesX[] = {-0.45, -0.15, 0.15, 0.45};
        const double lanesY[] = {0.0, 0.3, 0.6};
        const int bars = plan.bars;
        const int specialBar = bars / 2 - 2;  // one bar of specials
        const int railBar = bars - 4;         // one rail across two beats
        int combo = 0;
        bool right = true;
        std::uniform_int_distribution<int> lane(0, 1), height(0, 2), dir(1, 8);

        for (double b = 8; b < (bars - 1) * 4; b += step) {
            const int bar = static_cast<int>(b / 4);
            const double inBar = b - bar * 4;
            if (bar == specialBar) {
                if (inBar == 0) ++combo;
                // A run of one-hand specials on the beats, closed by a two-hand special.
                if (std::fmod(inBar, 1.0) != 0) continue;
                int type = inBar == 3 ? BothHandsSpecial : OneHandSpecial;
                notes[b].push_back({inBar == 3 ? 0.0 : lanesX[1 + int(inBar) % 2], 0.3, type, 0, combo, {}});
                continue;
            }
            // The rail takes the right hand for two beats; the beat after it is
            // left free and the left hand plays next, so no note waits at the
            // rail's end where the right hand still is.
            if (bar == railBar && inBar < 3) {
                if (inBar == 0) {
                    right = false;
                    Placed rail{0.3, 0.25, RightHanded, 0, -1, {}};
                    rail.rail = true;
                    rail.segments = {
                        {0.3, 0.25, 0.0}, {0.1, 0.5, 2.0 / 3.0}, {-0.2, 0.35, 4.0 / 3.0}, {-0.35, 0.05, 2.0}};
                    notes[b].push_back(rail);
                }
                continue;
            }
            int side = right ? 2 + lane(rng) : lane(rng);
            Placed p{lanesX[side],
                     lanesY[level == 0 ? 1 : height(rng)],
                     right ? RightHanded : LeftHanded,
                     level >= 2 ? dir(rng) : 0,
                     -1,
                     {}};
            notes[b].push_back(p);
            right = !right;
            // Harder charts hit both hands together on some downbeats: two notes, one key.
            if (level >= 3 && inBar == 0 && bar % 2 == 0) {
                Placed other{-p.x, p.y, p.type == RightHanded ? LeftHanded : RightHanded, p.direction, -1, {}};
                notes[b].push_back(other);
            }
        }
        return notes;
    }

    Json Beats(int level)
    {
        Json beats = Json::array();
        int id = 1;
        for (const auto& [beat, placed] : Notes(level)) {
            Json list = Json::array();
            for (const auto& p : placed) list.push_back(NoteJson(p, id++, beat));
            beats.push_back({{"key", Key(beat)}, {"notes", list}});
        }
        return beats;
    }

    // Wall positions are offsets from the player's standing height (x from
    // the track's axis). Each wall below crosses a standing head: a crouch at
    // 0 reaches down to 0.066 above it, a side wall at 0 reaches 0.01 past
    // the axis, a square or triangle at 0.8 reaches 0.05 past it.
    Json Crouchs(int level) const
    {
        Json walls = Json::array();
        if (level < 1) return walls;
        for (int bar : {plan.bars / 2, plan.bars / 2 + 2}) {
            if (bar >= plan.bars - 1) continue;
            walls.push_back({{"time", Key(bar * 4.0 + 2)}, {"position", {0.0, 0.0, 0.0}}, {"initialized", true}});
        }
        return walls;
    }

    Json Slides(int level) const
    {
        Json walls = Json::array();
        if (level < 1) return walls;
        const int bar = plan.bars / 2 + 1;
        walls.push_back({{"time", Key(bar * 4.0)},
                         {"slideType", RightHanded},
                         {"position", {0.0, 0.0, 0.0}},
                         {"zRotation", 0.0},
                         {"initialized", true}});
        walls.push_back({{"time", Key(bar * 4.0 + 2)},
                         {"slideType", LeftHanded},
                         {"position", {0.0, 0.0, 0.0}},
                         {"zRotation", 0.0},
                         {"initialized", true}});
        return walls;
    }

    Json Obstacles(int level, bool square) const
    {
        Json list = Json::array();
        if (level < 3) return list;
        const int bar = square ? plan.bars - 3 : plan.bars - 2;
        list.push_back({{"time", Key(bar * 4.0 + 3)},
                        {"position", {square ? 0.8 : -0.8, 0.0, 0.0}},
                        {"zRotation", square ? 0.0 : 30.0},
                        {"initialized", true}});
        return list;
    }

    Json TimeList(int everyBars, int from) const
    {
        Json list = Json::array();
        for (int bar = from; bar < plan.bars - 1; bar += everyBars) list.push_back(Key(bar * 4.0));
        return list;
    }
};

Json MakeValues(const SongPlan& plan, double seconds)
{
    ChartMaker maker{plan, std::mt19937(plan.seed)};
    Json v;
    const char* groups[] = {"Beats", "Crouchs", "Slides", "Effects", "Lights", "Squares", "Triangles"};
    for (const char* group : groups) {
        for (int level = 0; level < 6; ++level) {
            std::string key = std::string("_") + DIFFICULTY_PREFIX[level] + group;
            if (level >= plan.difficulties) {
                v[key] = nullptr;
                continue;
            }
            std::string g = group;
            if (g == "Beats")
                v[key] = maker.Beats(level);
            else if (g == "Crouchs")
                v[key] = maker.Crouchs(level);
            else if (g == "Slides")
                v[key] = maker.Slides(level);
            else if (g == "Effects")
                v[key] = maker.TimeList(4, 2);
            else if (g == "Lights")
                v[key] = maker.TimeList(1, 0);
            else if (g == "Squares")
                v[key] = maker.Obstacles(level, true);
            else
                v[key] = maker.Obstacles(level, false);
        }
    }
    v["Name"] = plan.name;
    v["Author"] = plan.author;
    v["Artwork"] = "cover.png";
    v["ArtworkBytes"] = "";
    v["AudioName"] = "audio.ogg";
    v["AudioData"] = nullptr;
    v["AudioFrecuency"] = SAMPLE_RATE;
    v["AudioChannels"] = 1;
    v["BPM"] = plan.bpm;
    v["DurationOnSeconds"] = std::floor(seconds);
    v["Offset"] = 0.0;
    v["FilePath"] = "";
    v["IsAdminOnly"] = false;
    v["EditorVersion"] = "1.0";
    v["Beatmapper"] = plan.beatmapper;
    v["CustomDifficultyName"] = "";
    v["CustomDifficultySpeed"] = 0.0;
    v["UsingBeatMeasure"] = plan.beatMeasure;
    v["UpdatedWithMovementPositions"] = true;
    v["Tags"] = plan.tags;
    v["BeatConverted"] = plan.beatMeasure;
    v["ModifiedTime"] = 1767225600;  // 2026-01-01
    v["OrvexFileName"] = "ost-" + plan.name;
    v["ProductionMode"] = true;
    v["SortOrder"] = plan.sortOrder;
    v["DestinationApiName"] = "";
    v["LeaderboardSuffix"] = plan.leaderboardSuffix;
    v["displayAsSoon"] = false;
    v["Explicit"] = false;
    v["RemoveFromBuild"] = false;
    return v;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_songs <content/songs folder>\n");
        return 2;
    }
    const fs::path out = argv[1];
    const std::vector<SongPlan> songs = {
        {"Lantern Run",
         "Mirela Voss",
         "Orvex Team",
         120,
         16,
         false,
         {57, 53, 48, 55},
         {true, false, false, false},
         5,
         1201,
         {"orvex-originals"},
         0,
         "",
         {240, 170, 60},
         {90, 30, 120}},
        {"Copper Tide",
         "Fen Arbor",
         "Orvex Team",
         100,
         12,
         true,
         {50, 48, 46, 48},
         {true, false, false, false},
         4,
         1002,
         {"orvex-originals"},
         1,
         "",
         {40, 150, 140},
         {200, 110, 50}},
    };
    // The tutorial's song loops after exactly 128 beats, which the tutorial
    // counts on; its keys are in beats like the phases it builds.
    const SongPlan tutorial = {
        "First Steps", "Orvex Tutor", "Orvex Team",    90,  32, true, {55, 52}, {false, true}, 2, 901, {"tutorial"}, 0,
        "tutorial",    {60, 90, 200}, {230, 230, 240}, true};

    Json index;
    index["Songs"] = Json::array();
    auto make = [&](const SongPlan& plan) {
        const std::string key = plan.author + "-" + plan.name;
        const fs::path folder = out / key;
        fs::create_directories(folder);
        auto samples = Synthesise(plan);
        const double seconds = samples.size() / double(SAMPLE_RATE);
        if (!WriteOgg(folder / "audio.ogg", samples) || !WriteCover(folder / "cover.png", plan)) return std::string();
        std::ofstream(folder / "song.json") << MakeValues(plan, seconds).dump(1, '\t') << "\n";
        std::printf("%s: %.1f s, %ju bytes of audio\n", key.c_str(), seconds,
                    static_cast<std::uintmax_t>(fs::file_size(folder / "audio.ogg")));
        return key;
    };
    for (const auto& plan : songs) {
        std::string key = make(plan);
        if (key.empty()) return 1;
        index["Songs"].push_back(key);
    }
    index["Tutorial"] = make(tutorial);
    if (index["Tutorial"].get<std::string>().empty()) return 1;
    std::ofstream(out / "index.json") << index.dump(2) << "\n";
    return 0;
}
