#pragma once

#include <array>
#include <string_view>

namespace orvex {

// The difficulties of the whole game. Every per-difficulty collection of a
// chart has one member for each of Easy to Custom; NONE has none.
enum class TrackDifficulty { Easy = 0, Normal = 1, Hard = 2, Expert = 3, Master = 4, Custom = 5, NONE = 6 };

inline constexpr std::array<TrackDifficulty, 6> ALL_TRACK_DIFFICULTIES = {
    TrackDifficulty::Easy,   TrackDifficulty::Normal, TrackDifficulty::Hard,
    TrackDifficulty::Expert, TrackDifficulty::Master, TrackDifficulty::Custom,
};

// "Easy" ... "Custom", "NONE": the keys of the chart text.
constexpr std::string_view TrackDifficultyName(TrackDifficulty difficulty)
{
    switch (difficulty) {
    case TrackDifficulty::Easy: return "Easy";
    case TrackDifficulty::Normal: return "Normal";
    case TrackDifficulty::Hard: return "Hard";
    case TrackDifficulty::Expert: return "Expert";
    case TrackDifficulty::Master: return "Master";
    case TrackDifficulty::Custom: return "Custom";
    case TrackDifficulty::NONE: break;
    }
    return "NONE";
}

}  // namespace orvex
