/*
 * Holds one player's song results as a plain record whose field list drives both writing and
 * reading its document.
 */
#pragma once

#include "engine/util/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex::Versus::Types {

// A player's figures at the end of a versus song.
struct GameStatsPacket {
    std::optional<std::string> PlayID;
    std::int32_t Score = 0;
    std::int32_t TotalNotes = 0;
    std::int32_t PerfectHits = 0;
    std::int32_t GoodHits = 0;
    std::int32_t PoorHits = 0;
    // The field name is also the element name, so changing its spelling, or that of
    // LongestStreaak, changes the document.
    float PuchForceAverage = 0.0f;
    std::int32_t MaxMultiplier = 0;
    std::int32_t LongestStreaak = 0;
    std::int32_t TotalSpecials = 0;
    std::int32_t SpecialsComplete = 0;

    // Compares the float exactly, without a tolerance.
    bool operator==(const GameStatsPacket&) const = default;
    ORVEX_JSON_FIELDS(PlayID, Score, TotalNotes, PerfectHits, GoodHits, PoorHits, PuchForceAverage, MaxMultiplier,
                      LongestStreaak, TotalSpecials, SpecialsComplete)
};

}  // namespace orvex::Versus::Types
