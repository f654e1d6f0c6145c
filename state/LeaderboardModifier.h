#pragma once

#include <cstdint>
#include <vector>

namespace orvex {

// The modifiers a score was made with, as the game server and the boards file
// it: one bit each, the values fixed by what the server has stored.
enum class LeaderboardModifier : std::int32_t {
    Spin90 = 1,
    Spin180 = 2,
    Spin360 = 4,
    Spin360Plus = 8,
    NoFail = 16,
    NoObstacles = 32,
    HaloNotes = 64,
    NJS2x = 128,
    NJS3x = 256,
    SuddenDeath = 512,
    PrismaticNotes = 1024,
    VanishNotes = 2048,
    SmallNotes = 4096,
    BigNotes = 8192,
    SpinStyled = 16384,
    SpinWild = 32768,
    SeatedMode = 65536,
    SpiralMild = 131072,
    SpiralStyled = 262144,
    SpiralWild = 524288,
};

// The bitwise OR of the flags (0 for none).
std::int32_t GetModifiers(const std::vector<LeaderboardModifier>& modifiers);
// Every flag whose bits all lie in `raw`, in ascending value order.
std::vector<LeaderboardModifier> DeserializeModifiers(std::int32_t raw);

}  // namespace orvex
