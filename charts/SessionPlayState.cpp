/*
 * Holds launch and session state in statics, and routes a chosen track to the installed hand-over
 * or else to the current song state.
 */
#include "charts/SessionPlayState.h"

#include "charts/Game_Track.h"
#include "engine/core/Runtime.h"
#include "state/CurrentSongState.h"
#include "state/InfoProviderStatics.h"

#include <algorithm>

namespace orvex {

namespace {

// The engine reset brings these back too, so no test sees the last one's launch.
const bool s_resetRegistered = [] {
    engine::Runtime::AddResetHandler([] { SessionPlayState::Reset(); });
    return true;
}();

}  // namespace

void SessionPlayState::SetTrack(Game_Track& track)
{
    (void)s_resetRegistered;
    // handOver wins and gets the track itself; the fallback passes on ForPlay()'s result. With
    // neither handOver nor s_instance, the track is dropped silently.
    if (handOver)
        handOver->HandOver(track);
    else if (InfoProviderStatics::s_instance)
        CurrentSongState::Current()->SetTrack(track.ForPlay());
}

bool SessionPlayState::IsPlayedThisSession(const std::string& hash)
{
    // Exact, case-sensitive match by linear scan; an empty list gives false.
    return std::find(PlayedCurrentSession.begin(), PlayedCurrentSession.end(), hash) != PlayedCurrentSession.end();
}

void SessionPlayState::Reset()
{
    FirstLoadAction = ActionAfterFirstLoad::NONE;
    DeeplinkData = {};
    DeepLinkOculusChallengeApiName.clear();
    PlayedCurrentSession.clear();
    RandomStage = false;
    // Sends later SetTrack calls down the fallback until handOver is set again.
    handOver = nullptr;
}

}  // namespace orvex
