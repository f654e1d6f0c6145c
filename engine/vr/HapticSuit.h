#pragma once

#include <string>
#include <vector>

namespace engine {

// One clip the haptic suit was asked to play.
struct HapticSuitPlay {
    std::string clip;        // the clip (pattern) name
    std::string identifier;  // the key it plays under; "" for none
    float intensity = 1.0f;
    float duration = 1.0f;  // scale of the clip's own length
    float angleX = 0.0f;    // degrees about the body, 0 at the front
    float offsetY = 0.0f;   // vertical shift of the pattern
    int frame = 0;
    double time = 0.0;  // unscaled time at which it started
};

// The haptic-suit service (vest, sleeves, hand and head units). No suit is
// attached to this machine: the stand-in records what is played and stopped,
// so tests and a headless run can read what the player would have felt.
//
// A clip plays under an identifier; a new play of the same clip under the
// same identifier replaces the one running, while plays under other
// identifiers run side by side. A play lasts `duration` seconds of unscaled
// time (its pattern is one second long). Playing before the service is
// initialised plays nothing and counts as refused.
class HapticSuit {
public:
    static void Initialise();
    static bool IsInitialised();

    static void Play(const std::string& clip, const std::string& identifier, float intensity, float duration,
                     float angleX, float offsetY);
    // Stops every running play of the clip.
    static void Stop(const std::string& clip);
    static bool IsPlaying(const std::string& clip, const std::string& identifier);
    // Running plays of any clip.
    static int ActiveCount();

    // Every play since the last reset, oldest first, and the refused count.
    static const std::vector<HapticSuitPlay>& Plays();
    static int RefusedPlays();
    static const std::vector<std::string>& Stops();

    // Not initialised, nothing played.
    static void Reset();
};

// A clip of the suit service (a pattern for one device: vest, arm, hand or
// head), as the scene holds it.
class HapticClip {
public:
    explicit HapticClip(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }
    void Play(const std::string& identifier, float intensity, float duration, float angleX, float offsetY) const
    {
        HapticSuit::Play(m_name, identifier, intensity, duration, angleX, offsetY);
    }
    void Stop() const { HapticSuit::Stop(m_name); }

private:
    std::string m_name;
};

}  // namespace engine
