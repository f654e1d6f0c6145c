/*
 * Starts the play of the challenge the client has selected. The checks on the session, the index
 * and the song come first, so a refusal leaves all state as it was. After them the challenge's
 * modifiers are put into the shared selection, the store challenge is joined if there is one, and
 * the chart is launched through DirectPlay. The stage comes from StageFor, which reads the spin
 * and spiral modes that the new selection gives.
 */
#include "online/server/ChallengePlay.h"

#include "charts/DirectPlay.h"
#include "charts/OrvexsFinder.h"
#include "charts/StageCatalogue.h"
#include "engine/core/SceneSingletons.h"
#include "engine/services/StorePlatform.h"
#include "online/platform/AnalyticsHelper.h"
#include "online/server/GameServerClient.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSession.h"
#include "state/InfoProviderStatics.h"
#include "state/ModifierSelection.h"

#include <fmt/format.h>

namespace orvex {

namespace {

void Log(const std::string& line) { ErrorLogWriter::WriteToLogFile(line); }

// An empty text stands for no known stage: no catalogue in the scene, or an active index outside
// its list. StageFor passes that on, so the song library then picks.
std::string CurrentStageScene()
{
    auto* catalogue = engine::SceneSingletons::Find<StageCatalogue>();
    if (!catalogue) return "";
    const auto& list = catalogue->ActiveStageList(false, false);
    const int index = catalogue->ActiveStageIndex(false, false);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return "";
    return list[static_cast<std::size_t>(index)].scene;
}

}  // namespace

std::string ChallengePlay::StageFor(bool spinOn, bool spiralOn, const std::string& currentStage)
{
    // Spiral is asked before spin, so with both on the spiral stage wins.
    if (spiralOn) return DirectPlay::SPIRAL_STAGE_SCENE;
    if (spinOn) return "";
    // With both modes off a spiral stage must not be kept. The name search also catches scenes
    // whose name merely contains "Spiral".
    if (currentStage == DirectPlay::SPIRAL_STAGE_SCENE || currentStage.find("Spiral") != std::string::npos) return "";
    return currentStage;
}

bool ChallengePlay::TryPlaySelectedChallenge()
{
    InfoProviderSession* info = InfoProviderSession::Current();
    auto* client = GameServerClient::s_instance;
    // Without a session or a client nothing is logged, unlike the two refusals below.
    if (!info || !client) return false;
    auto& list = client->InGameChallenges.filteredChallengeList;
    const int index = client->CurrentSelectedChallengeIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Log(fmt::format("The selected challenge {0} is not in the challenge list", index));
        return false;
    }
    const OrvexChallenge& challenge = list[static_cast<std::size_t>(index)];
    const auto* finder = OrvexsFinder::s_instance;
    // The negative test stands before the casts, because -1 cast to an unsigned size would be a
    // huge index. An empty entry in the chart list is refused as well.
    if (!finder || challenge.SongId < 0 || static_cast<std::size_t>(challenge.SongId) >= finder->ostOrvexFiles.size() ||
        !finder->ostOrvexFiles[static_cast<std::size_t>(challenge.SongId)]) {
        Log(fmt::format("The challenge {0} asks for song {1}, which is not a built-in chart", challenge.Name,
                        challenge.SongId));
        return false;
    }

    info->OnChallengePlay = true;
    InfoProviderStatics::OnChallengeViewType = 2;
    // Has to run before the spin and spiral modes are read further down, since those reads see the
    // selection made here.
    ModifierSelection::SetModifiersOfChallenge(challenge.Mode, challenge.Modifiers);
    if (challenge.OculusChallenge) {
        // The id is copied because the callback may run when the reference into the list is no
        // longer valid. The launch below does not wait for the join, and a failed join is only
        // logged.
        const std::int32_t id = challenge.Id;
        engine::StorePlatform::Instance().JoinChallenge(challenge.OculusChallenge->id, [id](const auto& reply) {
            if (reply.IsError()) {
                Log("OnJoinOculusChallenge error -Message " + reply.error->message);
                Log(fmt::format("OnJoinOculusChallenge error -GetHashCode {0}", reply.error->code));
                Log(fmt::format("OnJoinOculusChallenge error -HttpCode {0}", reply.error->httpCode));
                return;
            }
            // Stored on the challenge of that id: the list may have moved since.
            if (auto* c = GameServerClient::s_instance)
                for (OrvexChallenge& entry : c->InGameChallenges.filteredChallengeList)
                    if (entry.Id == id) entry.OculusChallenge = reply.data;
        });
    }
    orvex::Data::Analytics::AnalyticsHelper::SendCustomAnalyticsEvent(
        "challenge_selected", {{"challenge", challenge.Name}, {"game_mode", "Challenge"}});
    const bool spin = ModifierSelection::RotationModeEnabled() != RotationMode::NONE;
    const bool spiral = ModifierSelection::SpiralModeEnabled();
    const std::string stage = StageFor(spin, spiral, CurrentStageScene());
    // Values 0 to 5 are cast as they are; anything else, such as -1 or 6, plays as Easy instead of
    // becoming an enum value without a name.
    const TrackDifficulty difficulty = challenge.Difficulty >= 0 && challenge.Difficulty <= 5
                                           ? static_cast<TrackDifficulty>(challenge.Difficulty)
                                           : TrackDifficulty::Easy;
    DirectPlay::PlayTrackFromMiddleware(challenge.SongId, spin, difficulty, true, stage, false);
    return true;
}

}  // namespace orvex
