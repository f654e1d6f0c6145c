#pragma once

#include "state/NumberedList.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex {

// One song's play statistics. The hit and force values are running sums over
// the plays, not averages. A song without a record reads as all zero.
struct SongStat {
    std::string SongName;
    std::string SongArtist;
    std::int32_t BestScore = 0;
    std::int32_t TimesComplete = 0;
    std::int32_t TimesPerfect = 0;
    float GoodHitPecent = 0.0f;
    float PoorHitPercent = 0.0f;
    float PerfecHittPercent = 0.0f;
    float PunchIntesityAVG = 0.0f;
    std::optional<NumberedList<std::int32_t>> ModifiersUseCount;
    // Plays per difficulty, Easy to Custom.
    std::optional<NumberedList<std::int32_t>> DifficultiesMap;
    std::optional<NumberedList<std::int32_t>> ModesMap;
    std::int32_t SelectedMode = 0;
    std::int32_t SelectedDifficulty = 0;
    std::int64_t LastTimePlayed = 0;  // Unix seconds, UTC

    ORVEX_JSON_FIELDS(SongName, SongArtist, BestScore, TimesComplete, TimesPerfect, GoodHitPecent, PoorHitPercent,
                      PerfecHittPercent, PunchIntesityAVG, ModifiersUseCount, DifficultiesMap, ModesMap, SelectedMode,
                      SelectedDifficulty, LastTimePlayed)
};

}  // namespace orvex
