#pragma once

#include "chartdata/ChartCollections.h"
#include "chartdata/TrackDifficulty.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "state/ScoreUser.h"
#include "state/SongStat.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvex {

class StatsUserId;

// The song fields a record hands over for play and the current song holds,
// under the current song's names: a hand-over copies them as they are (the
// difficulty's upper-case name and the custom speed's range are the current
// song's own work).
struct SongForPlay {
    std::string Scene;
    std::string TrackName;
    std::string Author;
    std::shared_ptr<engine::Texture2D> Cover;
    std::string ChartText;
    engine::AudioClipPtr Track;  // the song's audio clip
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float Speed = 5.0f;
    TrackDifficulty PlayDifficulty = TrackDifficulty::Easy;
    std::string SongDuration;
    std::string SongBPM;
    float SongBPMFloat = 0.0f;
    bool UsingBeatMeasure = false;
    float SongOffset = 0.0f;
    int DurationOnSeconds = 0;
    std::optional<Beats> TrackBeats;
    std::optional<Effects> TrackEffects;
    std::optional<Jumps> TrackJumps;
    std::optional<Crouchs> TrackCrouchs;
    std::optional<Slides> TrackSlides;
    std::optional<Lights> TrackLights;
    std::optional<Squares> TrackSquares;
    std::optional<Triangles> TrackTriangles;
    std::optional<orvex::Bookmarks> Bookmarks;
    std::string LeaderboardName;
    std::string OculusLeaderboardName;
    std::string LeaderboardHash;
    bool IsCustomSong = false;
    std::string Beatmapper;
    std::string FilePath;
    bool SongDataIntilialized = false;
    std::string CustomDiffName;
    float CustomDiffSpeed = 1.0f;
    bool ProductionMode = false;
    std::vector<std::string> SongTags;
};

// A song record handed over for play, with everything the current song copies
// of it. The song records of the library make one (SongRecord::ForPlay).
struct TrackSelection : SongForPlay {
    // Which record it came from: a Game_Track (direct play, the older menu
    // room's sleeves) or the Game_Track_Kelvo of the song selection menu.
    enum class Source { Track, SelectedTrack };
    Source source = Source::Track;
};

// The song chosen for play, carried from the menu to the stage scene, and the
// results of the last run, carried on to the results scene. Game_InfoProvider
// holds it (it derives from this); the chooser calls SetTrack, the gameplay
// driver reads the song and writes the results.
//
// The audio clip is shared with the song record that handed it over: neither
// the record's clip cache nor ClearTrackData can free a clip the other still
// plays, since each only lets go of its own reference.
// Made once, as the process-wide state's base; never deleted through this type.
class CurrentSongState : public SongForPlay {  // NOLINT(cppcoreguidelines-virtual-class-destructor)
public:
    // The process-wide state's current song; null while there is no instance.
    static CurrentSongState* Current();

    // --- current song (the rest of it in SongForPlay) ---------------------
    std::string SongDifficulty;  // upper case
    std::string maxComboKey;
    std::string highScoreKey;
    std::string stageCompleteKey;

    // --- run results --------------------------------------------------------
    int CurrentScore = 0;
    int HighScore = 0;
    int CurrentCombo = 0;
    int MaxCombo = 0;
    bool NewHighScore = false;
    bool NewMaxCombo = false;
    float NotesTotal = 0.0f;
    float NotesComplete = 0.0f;
    int MaxMultiplier = 0;
    int CompletionBonus = 0;
    int SpecialTotals = 0;
    int SpecialsCompleted = 0;
    // The song's best score before the last play (the results compare against it).
    int LastHightScore = 0;
    std::string AchievementKey;
    int MinPointsToComplete = 0;
    int TotalStagesComplete = 0;
    int WasStageComplete = 0;
    bool AchievementUlocked = false;
    bool WasBailedOut = false;
    TrackDifficulty RandomPlayDifficultyTarget = TrackDifficulty::Easy;
    bool IsCustomStage = false;
    std::string CustomStageBundlePath;

    // Writing adds to the stored total.
    int GlobalScore() const { return m_globalScore; }
    void SetGlobalScore(int value) { m_globalScore += value; }

    // Multiplayer and upload state that a new song resets.
    bool wasDisconnetedWhildePlaying = false;
    std::optional<std::vector<std::string>> clientsConnectedAtStart;
    bool isOnUploadRetry = false;
    int OnRetryAttemp = 0;

    // Takes the song of a record handed over for play. From a Game_Track the
    // combo and score keys follow its name; from the selection menu's record
    // the longest combo and the stage completion start again.
    void SetTrack(const TrackSelection& track);
    // Forgets the current song; scores, bookmarks and tags stay.
    void ClearTrackData();

    // The two built-in songs ("name-author") whose statistics ids carry
    // "-OST": data of the built-in soundtrack. The gameplay driver records a
    // run's statistics under SongStatKey, so both sides read this one list.
    static inline const std::array<std::string, 2> OST_STAT_PAIRS = {"Lantern Run-Mirela Voss",
                                                                     "Copper Tide-Fen Arbor"};
    // The user part of the statistics key: LocalStatsUser (notes, installed by
    // the runner at start-up: the platform id, else the local one); while null
    // the part is empty.
    static inline StatsUserId* userId = nullptr;

    // The statistics id text and its hashed key.
    static std::string SongStatID(const std::string& trackName, const std::string& author, bool isCustom);
    static std::string SongStatKey(const std::string& trackName, const std::string& author, bool isCustom);

    // A song's statistics record; all zero without the info provider or when unplayed.
    static SongStat GetSongStat(const std::string& trackName, const std::string& author, bool isCustom);
    // The best score of a song's statistics (0 when unplayed).
    int GetHighScoreByTrackName(const std::string& trackName, const std::string& author, bool isCustom) const;
    // The best score as "n0" text, with "(" + the localised name of the
    // difficulty last chosen + ")" when above 0. Sets highScoreKey.
    std::string GetHighScoreByTrackNameString(const std::string& trackName, const std::string& author, bool isCustom);

    // The user's records, through the process-wide object; nothing (null)
    // without it. A play's statistics, a stage's play count, a party row.
    static void UpdateSongStat(const std::string& scoreID, const ScoreUser& score, float perfect, float good,
                               float poor, float force, const std::string& songName, const std::string& oldID,
                               const std::string& artist);
    static void UpdateStageStat(const std::string& stageID);
    static void UpdateScoreParty(const std::string& scoreID, const ScoreUser& score);
    // The party board of that id by 0-based rank.
    static std::optional<std::map<int, ScoreUser>> GetScoreParty(const std::string& scoreID);

    // Hours (of the day part, so it wraps after 24 h) and minutes of the real
    // time since start-up, "hh:mm".
    static std::string CurrentPlayTimeSTR();
    // The current difficulty's enumeration name ("Easy" without the info provider).
    static std::string PartyModeDifficulty();
    // The custom stage bundle chosen for the run ("" without the info provider).
    static std::string GetCustomStageBundle();

    static void ResetLinks() { userId = nullptr; }

protected:
    // The statistics record's best score and selected difficulty of a key.
    virtual std::pair<int, int> StatOf(const std::string& key) const = 0;
    virtual int& TipCounter() = 0;

private:
    void CopyShared(const TrackSelection& track);
    int m_globalScore = 0;
    std::string m_playTimeText = "00:00";
};

}  // namespace orvex
