#pragma once

#include <cstdint>

namespace orvex {

// The chosen VR platform and its services. Only the leaderboard platform is
// here so far.
class Util_PlatformManager {
public:
    enum class LeaderboardPlatform : std::int32_t { OCULUS = 0, STEAM = 1, VIVEPORT = 2, SPRINGBOARD = 3, PLAYSTATION = 4 };

    // The leaderboard platform in use.
    static LeaderboardPlatform CurrentBoardPlatform() { return s_boardPlatform; }
    static void SetCurrentBoardPlatform(LeaderboardPlatform platform) { s_boardPlatform = platform; }

private:
    static inline LeaderboardPlatform s_boardPlatform = LeaderboardPlatform::OCULUS;
};

}  // namespace orvex
