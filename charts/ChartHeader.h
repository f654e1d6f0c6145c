#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "chartdata/Chart.h"

namespace orvex {

// What the song library keeps of a chart: the fields of its cache row, the
// cover bytes and the admin flag the reader checks. NoteTimes are the
// distinct note times of each difficulty, Easy to Custom (a chord counts
// once). LeaderboardHash is the container's (the hash of its chart text);
// DurationInSectonds that of its track information when it has one.
struct ChartHeader {
    std::string Name;
    std::string Author;
    std::string Beatmapper;
    std::string ArtworkBytes;
    float BPM = 0;
    std::int64_t ModifiedTime = 0;
    bool IsAdminOnly = false;
    std::array<int, 6> NoteTimes{};
    std::string LeaderboardHash;
    float DurationInSectonds = 0;

    bool operator==(const ChartHeader&) const = default;

    // The header of a chart read in full.
    static ChartHeader FromChart(const Chart& chart);
};

// The header of chart text as the container reader would read it (old-form
// crouch walls migrated, every value checked for its kind), without building
// the notes. nullopt when this quick read cannot vouch for the result: the
// text does not map, or it uses a form only the full reader handles (comments,
// keys matched by case folding, numbers beyond 64 bits, ...). Then read the
// chart in full; it gives the answer and says what is wrong. LeaderboardHash
// is left empty, DurationInSectonds as the text gives it.
std::optional<ChartHeader> ReadChartHeader(std::string_view text);

}  // namespace orvex
