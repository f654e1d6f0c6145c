#pragma once

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "chartdata/ChartCollections.h"

// Shared by the play benchmarks: a scratch folder and a generated chart.
namespace orvex::bench {

// A folder under the system temporary folder for the files a run writes.
struct Scratch {
    std::filesystem::path dir;
    explicit Scratch(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / ("orvex-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir);
    }
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

struct GeneratedChartShape {
    float firstNoteMs = 250;
    float firstRailMs = 125;
    int noteTypes = 4;            // note types cycle through the first this many
    float railPointStepMs = 150;  // time between a rail's 8 points
};

// `notes` single notes and `rails` rails of 8 points spread over five minutes,
// from a fixed seed.
inline std::shared_ptr<NoteMap> GeneratedChart(int notes, int rails, const GeneratedChartShape& shape = {})
{
    std::mt19937 random(1234);
    std::uniform_real_distribution<float> x(-0.6f, 0.6f), y(0.9f, 1.6f);
    auto map = std::make_shared<NoteMap>();
    const float songMs = 300000;
    for (int i = 0; i < notes; ++i) {
        float ms = std::floor(songMs * i / notes) + shape.firstNoteMs;
        auto type = static_cast<Note::NoteType>(i % shape.noteTypes);
        (*map)[ms].push_back(Note(x(random), y(random), ms / 1000 * 20, std::to_string(i), -1, type));
    }
    for (int i = 0; i < rails; ++i) {
        float ms = std::floor(songMs * i / rails) + shape.firstRailMs;
        Note rail(x(random), y(random), ms / 1000 * 20, "r" + std::to_string(i), -1,
                  static_cast<Note::NoteType>(i % 2));
        std::vector<Note::Point> points;
        for (int k = 0; k < 8; ++k)
            points.push_back({x(random), y(random), (ms + k * shape.railPointStepMs) / 1000 * 20});
        rail.Segments = points;
        (*map)[ms].push_back(rail);
    }
    return map;
}

}  // namespace orvex::bench
