/*
 * Moves a song chosen in the menu into the play state that the stage scene reads, and reports the
 * start. The functions keep nothing of their own and meet only in the Game_InfoProvider they are
 * given. HandOverSong and SendSongSelected both read its CurrentDifficulty, so the difficulty has
 * to be settled before either runs.
 */
#include "selection/menu/SongHandOver.h"

#include "chartdata/TrackDifficulty.h"
#include "charts/Game_Track_Kelvo.h"
#include "charts/StageModel.h"
#include "engine/vr/LaserPointer.h"
#include "state/AnalyticsSend.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

// Both mode flags are written on every start, so none lingers from an earlier play.
// HasBeenInitialized is also what keeps ForceNewsPromptOpen from opening the news again.
void MarkPlayStart(Game_InfoProvider* info, bool nonStop, bool challenge)
{
    if (!info) return;
    info->HasBeenInitialized = true;
    info->isOnNonStopPlay = nonStop;
    info->OnChallengePlay = challenge;
}

// Unbinding the button is what keeps the pointer off; TurnOff alone would leave it bound.
void TurnPointerOff(engine::LaserPointer* pointer)
{
    if (!pointer) return;
    pointer->activationButton = engine::ButtonAlias::None;
    pointer->TurnOff();
}

// Difficulty and scene go into the track before ForPlay is called, so that the track made current
// is built from them.
void HandOverSong(Game_InfoProvider& info, Game_Track_Kelvo& track, const StageModel& stage)
{
    track.m_difficulty = info.CurrentDifficulty;
    track.m_defaultScene = stage.scene;
    Game_InfoProvider::AddToPlayedList(track.m_name);
    info.SetTrack(track.ForPlay());
    info.IsCustomStage = stage.isCustomStage;
    // Emptied for a built-in stage, so no bundle path of an earlier custom stage stays behind.
    info.CustomStageBundlePath = stage.isCustomStage ? stage.BundeAssetRoute : std::string();
    info.CanUpdateLeaderboard = track.CanUpdateLeaderboard;
}

void SendSongSelected(const Game_InfoProvider& info, const Game_Track_Kelvo& track, bool inRoom,
                      const std::string& pack, bool nonStop)
{
    const OrvexSettings* settings = info.orvexSettings.get();
    // Without settings the event says Force, Normal and, outside a room, Singleplayer. A room wins
    // over party mode.
    const bool rhythm = settings && (settings->SelModsMode == OrvexSettings::ModifiersMode::Normal ||
                                     settings->SelModsMode == OrvexSettings::ModifiersMode::Challenge);
    const bool subMode = settings && settings->ModfierSubMode != 0;
    const bool party = settings && settings->OnPartyMode;
    // Through the sender, which logs a failing sink: an analytics outage must
    // not send the play to the warning scene.
    SendAnalyticsEvent("song_selected", {
                                            {"song_name", track.m_name + " by " + track.m_author},
                                            {"game_mode", inRoom  ? "Multiplayer"
                                                          : party ? "Party"
                                                                  : "Singleplayer"},
                                            {"difficulty", std::string(TrackDifficultyName(info.CurrentDifficulty))},
                                            {"modifiers_mode", rhythm ? "Rhythm" : "Force"},
                                            {"modifiers_submode", subMode ? "Challenge" : "Normal"},
                                            {"music_pack", pack},
                                            {"origin", "Song Selection"},
                                            {"IsCustomSong", track.IsCustomSong},
                                            {"is_nonstop", nonStop},
                                        });
}

}  // namespace orvex
