#pragma once

#include "engine/util/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvex::Versus::Types {

// The modifier choice a versus level is played with, as 15 ints.
struct Modifiers {
    std::int32_t ModifierMode = 0;
    std::int32_t Accuracity = 0;
    std::int32_t Punch = 0;
    std::int32_t Fail = 0;
    std::int32_t NoteSize = 0;
    std::int32_t Speed = 0;
    std::int32_t Obstacles = 0;
    std::int32_t ObstReaction = 0;
    std::int32_t Directional = 0;
    std::int32_t Mirror = 0;
    std::int32_t Sudden = 0;
    std::int32_t Holo = 0;
    std::int32_t Tamsel = 0;
    std::int32_t Rainbow = 0;
    std::int32_t ColliderSize = 0;

    // The settings object's current choice. Walls and directional notes are
    // sent inverted: 0 means on.
    static Modifiers Create();
    bool Equals(const Modifiers& m) const { return *this == m; }
    bool operator==(const Modifiers&) const = default;
    ORVEX_JSON_FIELDS(ModifierMode, Accuracity, Punch, Fail, NoteSize, Speed, Obstacles, ObstReaction, Directional,
                      Mirror, Sudden, Holo, Tamsel, Rainbow, ColliderSize)
};

// The song a versus room plays: its name, stage, difficulty and modifiers.
struct BaseLevel {
    std::optional<std::string> TrackName;
    std::int32_t StageID = 0;
    // A TrackDifficulty, as its int value.
    std::int32_t Difficulty = 0;
    Types::Modifiers Modifiers;

    // Names compare ordinally (byte for byte).
    bool Equals(const BaseLevel& l) const
    {
        return TrackName == l.TrackName && StageID == l.StageID && Difficulty == l.Difficulty &&
               Modifiers.Equals(l.Modifiers);
    }
    ORVEX_JSON_FIELDS(TrackName, StageID, Difficulty, Modifiers)
};

}  // namespace orvex::Versus::Types
