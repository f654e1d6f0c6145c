#pragma once

namespace orvex {

// The driver as the room events reach it: whether it plays (the host's final
// count-down, event 6, and a power-up, event 7, reach only a playing driver)
// and the count-down itself. GameControlManager (play, placed by every
// stage's builder) answers as this while it is the scene's driver; without
// one both events are dropped. Main thread only.
class RoomDriver {
public:
    virtual ~RoomDriver() = default;
    virtual bool RoomDriverActive() const = 0;
    virtual void BeginFinalSyncCountdown(double endTime, bool forceStart) = 0;
};

}  // namespace orvex
