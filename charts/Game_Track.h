#pragma once

#include "charts/SongRecord.h"
#include "engine/core/Routine.h"
#include "state/AchievementGate.h"

namespace orvex {

// The record of one song handed to play (direct play, the older menu room's
// sleeves): every song is loaded from its container, the note and obstacle
// counts are cached per difficulty until IntTrackData, and obstacles count
// crouches and slides. The clip belongs to the record (shared with the play
// state once handed over).
class Game_Track : public SongRecord {
public:
    // The achievement an entry locked behind one reads (none: always open).
    AchievementGate* m_achievementUnlocker = nullptr;
    engine::WaitForSeconds DelayInitWait;

    // Waits for the achievement's answer, then takes its state as the
    // entry's and initialises it. Nothing starts it on its own.
    engine::Routine DelayInit();

protected:
    void Start() override;
};

}  // namespace orvex
