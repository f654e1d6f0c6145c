/*
 * Holds one score row as plain data and names its members for the JSON macro. The modifiers are
 * separate integers here, not bits of one mask, and a fresh row starts with zeros and empty
 * strings.
 */
#pragma once

#include "engine/util/Json.h"

#include <cstdint>
#include <string>

namespace orvex {

// One score row: a party-mode board entry, the end-of-song record the song
// statistics read, and a row of the older online board.
struct ScoreUser {
    std::int32_t id = 0;
    std::string username;
    std::int32_t platform = 0;
    std::int32_t score = 0;
    std::int32_t leaderboardId = 0;
    std::int32_t position = 0;
    std::int32_t wasPerfect = 0;
    std::int32_t usingAccuracy = 0;
    std::int32_t usingBoxing = 0;
    std::int32_t usingHolo = 0;
    std::int32_t usingMirror = 0;
    std::int32_t usingNofail = 0;
    std::int32_t usingSpeed = 0;
    std::int32_t usingNotesize = 0;
    std::int32_t usingObstacles = 0;
    std::int32_t usingOnelife = 0;
    std::int32_t usingRainbow = 0;
    std::int32_t mapperWinner = 0;
    std::int32_t usingCollSize = 0;
    std::int32_t streamerWinner = 0;
    std::int32_t usingGridScale = 0;
    std::int32_t usingSpingMode = 0;
    std::int32_t usingVanish = 0;
    std::int32_t usingSeatedMode = 0;
    std::int32_t usingSpingIntensity = 0;
    std::int32_t usingSpiralIntensity = 0;
    std::string trackName;
    std::string trackArtist;
    // 64 bits wide, because a signed 32-bit count of Unix seconds runs out in 2038.
    std::int64_t timeStamp = 0;  // Unix seconds, UTC

    // Every member above is listed here. A new member has to be added by hand, or the JSON will
    // not carry it, and a renamed one must be renamed here as well.
    ORVEX_JSON_FIELDS(id, username, platform, score, leaderboardId, position, wasPerfect, usingAccuracy, usingBoxing,
                      usingHolo, usingMirror, usingNofail, usingSpeed, usingNotesize, usingObstacles, usingOnelife,
                      usingRainbow, mapperWinner, usingCollSize, streamerWinner, usingGridScale, usingSpingMode,
                      usingVanish, usingSeatedMode, usingSpingIntensity, usingSpiralIntensity, trackName, trackArtist,
                      timeStamp)
};

}  // namespace orvex
