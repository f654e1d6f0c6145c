#pragma once

namespace orvex {

// One turn of the track in spin and spiral play, derived from a chart when
// the song loads. Times are song milliseconds; the magnitude counts whole
// spin steps (kept as a float).
struct SpinEvent {
    bool clockwise = false;
    float time = 0;
    float magnitude = 0;
    // The turn may also tilt the track (the vertical spin amount only).
    bool potentialVertical = false;
    float duration = 0;
    // The direction is still to be chosen when the events are finished.
    bool neutralDirection = false;
    // One part of a spiral event cut at its direction changes: the parts are
    // not spaced apart from each other.
    bool ignoreProximityCheck = false;
    bool initialized = false;

    bool operator==(const SpinEvent&) const = default;
};

}  // namespace orvex
