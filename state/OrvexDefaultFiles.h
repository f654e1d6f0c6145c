#pragma once

#include "engine/util/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orvex {

// The record of the default files the game has put into its internal folder,
// kept as "defaults.bin". Only LastUpdate is read back: a stored stamp older
// than the built-in one means the internal song and avatar folders hold files
// of an older build and are emptied before the record is rewritten.
struct OrvexDefaultFiles {
    // 9 September 2020, 21:00:00, in 100 ns ticks since 1 January of year 1.
    static constexpr std::int64_t BUILT_IN_LAST_UPDATE = 637352820000000000;

    std::int64_t LastUpdate = 0;
    std::vector<std::string> Songs;
    std::vector<std::string> Avatars;
    std::vector<std::string> Mods;
    std::vector<std::string> Settings;
    std::vector<std::string> Tutorial;

    ORVEX_JSON_FIELDS(LastUpdate, Songs, Avatars, Mods, Settings, Tutorial)

    // What this build ships: the string table, no songs, avatars or mods.
    static OrvexDefaultFiles BuiltIn();
};

}  // namespace orvex
