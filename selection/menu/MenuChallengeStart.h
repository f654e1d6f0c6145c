#pragma once

namespace orvex {

// Starts the selected online challenge's song once the menu has faded (or at
// once when it cannot fade). The online challenge start sits above the menu:
// the menu room's builder hands over its answer (PlaceMenuLeaderboardPanel,
// shell/LeaderboardPanelLinks.cpp, when it places the board panel in
// "1.Room"); without one nothing starts. Every engine reset takes it back.
// Main thread only.
class MenuChallengeStart {
public:
    virtual ~MenuChallengeStart() = default;
    virtual void TryPlaySelectedChallenge() = 0;

    static MenuChallengeStart* Current() { return s_current; }
    static void HandOver(MenuChallengeStart* start);

private:
    static inline MenuChallengeStart* s_current = nullptr;
};

}  // namespace orvex
