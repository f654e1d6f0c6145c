#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/vr/HapticSuit.h"

namespace orvex::Bhaptics {

using HapticClipPtr = std::shared_ptr<engine::HapticClip>;

// The kinds of haptic trigger; the note-hit effect takes the first three.
enum class BhapticsTrigger {
    HitLeft = 0,
    HitRight = 1,
    HitBoth = 2,
    MissLeft = 3,
    MissRight = 4,
    MissBoth = 5,
    Wall = 6,
    GameOver = 7,
    SpecialClear = 8
};

// What the effect components share: the suit service is initialised before
// any play, and each play takes the next instance key. The key's text is the
// identifier the clip plays under, so up to `maxInstance` plays of one effect
// run side by side instead of replacing each other; it wraps from
// `maxInstance` back to 1 (the first play uses 1).
class BhapticsEffect : public engine::Behaviour {
public:
    int currentInstance = 0;
    int maxInstance = 25;

    // Stops every clip the effect holds.
    virtual void Stop() = 0;

protected:
    // Initialises the service when needed and returns the next key's text.
    std::string AdvanceInstance();
    static void PlayClip(const HapticClipPtr& clip, const std::string& key, float intensity, float duration,
                         float angleX, float offsetY);
    static void StopClip(const HapticClipPtr& clip);
};

}  // namespace orvex::Bhaptics
