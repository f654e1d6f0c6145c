#pragma once

namespace engine::detail {

// The core services that the frame loop drives at fixed points (routines,
// the main-thread queue, scene changes, background work). Kept apart from
// Runtime.cpp so the loop reads as the order of a frame.
struct FrameServices {
    static void BeforeUpdate();      // queued main-thread work
    static void ResumeRoutines();    // after Update
    static void ResumeEndOfFrame();  // end-of-frame waits
    static void AfterDestroys();     // scene loads and activation
    static void Shutdown();          // stop routines and wait for background work
    static void Reset();             // scenes registry, prefs, application settings
};

}  // namespace engine::detail
