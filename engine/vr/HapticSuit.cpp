/*
 * Records plays and stops in one process-wide state and works out what is still running by
 * comparing end times with the unscaled clock. Nothing ticks: finished plays are dropped when a
 * play is added or the running ones are queried. The play and stop histories grow until Reset.
 */
#include "engine/vr/HapticSuit.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct Running {
    std::string clip;
    std::string identifier;
    double end = 0.0;
};

struct SuitState {
    bool initialised = false;
    std::vector<HapticSuitPlay> plays;
    std::vector<std::string> stops;
    std::vector<Running> running;
    int refused = 0;
};

SuitState& State()
{
    static SuitState state;
    // Kept outside SuitState, so Reset, which replaces the whole state, does not lead to a second
    // handler being registered.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddResetHandler([] { HapticSuit::Reset(); });
    }
    return state;
}

void DropFinished(SuitState& s)
{
    const double now = Time::unscaledTimeAsDouble();
    // The end itself counts as finished, so a play of zero duration is never reported as running.
    std::erase_if(s.running, [now](const Running& r) { return r.end <= now; });
}

}  // namespace

void HapticSuit::Initialise() { State().initialised = true; }
bool HapticSuit::IsInitialised() { return State().initialised; }

void HapticSuit::Play(const std::string& clip, const std::string& identifier, float intensity, float duration,
                      float angleX, float offsetY)
{
    SuitState& s = State();
    if (!s.initialised) {
        // A refused play is only counted; it does not enter the history.
        ++s.refused;
        return;
    }
    const double now = Time::unscaledTimeAsDouble();
    s.plays.push_back(HapticSuitPlay{clip, identifier, intensity, duration, angleX, offsetY,
                                     static_cast<int>(Time::frameCount()), now});
    DropFinished(s);
    // Keeps at most one running play per clip and identifier. A 2 s play at 10.0 repeated at 11.0
    // now ends at 13.0, and ActiveCount sees one, not two.
    std::erase_if(s.running, [&](const Running& r) { return r.clip == clip && r.identifier == identifier; });
    // A negative duration ends at once here, though the history above keeps the value as given.
    s.running.push_back(Running{clip, identifier, now + std::max(duration, 0.0f)});
}

void HapticSuit::Stop(const std::string& clip)
{
    SuitState& s = State();
    // Recorded even when no such clip is running or the service is not initialised.
    s.stops.push_back(clip);
    std::erase_if(s.running, [&](const Running& r) { return r.clip == clip; });
}

bool HapticSuit::IsPlaying(const std::string& clip, const std::string& identifier)
{
    SuitState& s = State();
    DropFinished(s);
    return std::any_of(s.running.begin(), s.running.end(),
                       [&](const Running& r) { return r.clip == clip && r.identifier == identifier; });
}

int HapticSuit::ActiveCount()
{
    SuitState& s = State();
    DropFinished(s);
    return static_cast<int>(s.running.size());
}

// The reference is to the live list: later plays appear in it and Reset empties it.
const std::vector<HapticSuitPlay>& HapticSuit::Plays() { return State().plays; }
int HapticSuit::RefusedPlays() { return State().refused; }
const std::vector<std::string>& HapticSuit::Stops() { return State().stops; }

void HapticSuit::Reset() { State() = SuitState(); }

}  // namespace engine
