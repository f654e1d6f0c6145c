/*
 * Moves a chosen song into the current-song state and looks up or records scores for it. SetTrack
 * first handles what depends on the selection's source, then CopyShared copies the song fields and
 * resets the state of the last run. Scores are found by a hashed key built from user, track name
 * and author, so userId has to be set before a song is taken or a score is read; otherwise the key
 * has an empty user part. The functions that record or fetch statistics reach them through
 * Game_InfoProvider::s_instance and fall back to a default or do nothing while it is null.
 */
#include "state/CurrentSongState.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/Time.h"
#include "engine/util/Crypto.h"
#include "state/Game_InfoProvider.h"
#include "state/PartyModeModel.h"
#include "state/StatsUserId.h"
#include "state/UserSongStats.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orvex {

namespace {
// Converts byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for non-ASCII text.
std::string Upper(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// "n0": thousands separators, no decimals.
std::string Thousands(int value)
{
    // Widened to long long before the sign is dropped, since negating the smallest int would
    // overflow.
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits still to come is a multiple of three,
        // except at the front. For -1234567 the digits are "1234567", commas fall before i = 1 and
        // i = 4, and the sign is put back last: "-1,234,567".
        if (i && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}
}  // namespace

std::string CurrentSongState::SongStatID(const std::string& trackName, const std::string& author, bool isCustom)
{
    // With no userId the text starts with the dash, as in "-Lantern Run-Mirela Voss-OST".
    std::string id = (userId ? userId->UserId() : std::string()) + "-" + trackName + "-" + author;
    // The pair has to match exactly, including case. A custom song with the same name and author
    // as a built-in one gets no suffix, so the two keep separate statistics.
    if (!isCustom &&
        std::find(OST_STAT_PAIRS.begin(), OST_STAT_PAIRS.end(), trackName + "-" + author) != OST_STAT_PAIRS.end())
        id += "-OST";
    return id;
}

// The hash of the id text is the only link to a stored record. Changing the order, the separators
// or the suffix in SongStatID gives every affected song a new key, and its earlier scores are no
// longer found.
std::string CurrentSongState::SongStatKey(const std::string& trackName, const std::string& author, bool isCustom)
{
    return engine::crypto::sha256Hex(SongStatID(trackName, author, isCustom));
}

void CurrentSongState::CopyShared(const TrackSelection& t)
{
    // The clip is shared: the record keeps its reference too.
    // Only the fields the two share are copied: the record keeps the rest.
    static_cast<SongForPlay&>(*this) = t;  // NOLINT(cppcoreguidelines-slicing)
    // Read from the statistics and not from the selection, so it holds the best score before the
    // coming run.
    HighScore = StatOf(SongStatKey(t.TrackName, t.Author, t.IsCustomSong)).first;
    NewHighScore = false;
    NewMaxCombo = false;
    ++TipCounter();
    SongDifficulty = Upper(TrackDifficultyName(t.PlayDifficulty));
    // Has to follow the copy of the shared fields, which brings in the unclamped speed: 0.5
    // becomes 1 and 4 becomes 3.
    CustomDiffSpeed = std::clamp(t.CustomDiffSpeed, 1.0f, 3.0f);
    wasDisconnetedWhildePlaying = false;
    clientsConnectedAtStart.reset();
    isOnUploadRetry = false;
    OnRetryAttemp = 0;
}

void CurrentSongState::SetTrack(const TrackSelection& track)
{
    // The two sources leave different things behind. A Track selection sets the two keys and keeps
    // MaxCombo and WasStageComplete from before; a SelectedTrack zeroes those two and leaves the
    // keys as they were.
    if (track.source == TrackSelection::Source::Track) {
        maxComboKey = track.TrackName + "-maxCombo";
        highScoreKey = track.TrackName + "-highScore";
    } else {
        MaxCombo = 0;
        WasStageComplete = 0;
    }
    CopyShared(track);
}

// Empties texts, the cover, the chart collections and the clip reference. Numbers and flags such
// as Volume, SongOffset and IsCustomSong keep the last song's values until the next SetTrack
// overwrites them.
void CurrentSongState::ClearTrackData()
{
    Cover.reset();
    Author.clear();
    TrackName.clear();
    Scene.clear();
    ChartText.clear();
    maxComboKey.clear();
    highScoreKey.clear();
    stageCompleteKey.clear();
    SongDifficulty.clear();
    SongDuration.clear();
    SongBPM.clear();
    TrackBeats.reset();
    TrackEffects.reset();
    TrackJumps.reset();
    TrackCrouchs.reset();
    TrackSlides.reset();
    TrackLights.reset();
    TrackSquares.reset();
    TrackTriangles.reset();
    LeaderboardName.clear();
    Beatmapper.clear();
    FilePath.clear();
    CustomDiffName.clear();
    clientsConnectedAtStart.reset();
    OculusLeaderboardName.clear();
    LeaderboardHash.clear();
    // Only the play state's reference goes: a custom clip is freed once no
    // record or cache holds it, a built-in clip stays in the library's cache.
    Track.reset();
}

SongStat CurrentSongState::GetSongStat(const std::string& trackName, const std::string& author, bool isCustom)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    // An unset SongStat stands for both a missing instance and missing statistics, so a caller
    // cannot tell these cases apart.
    if (!info || !info->songStats) return SongStat{};
    return info->songStats->GetStats(SongStatKey(trackName, author, isCustom));
}

// Takes a finished scoreID and passes it on unchanged, unlike GetSongStat, which builds the key
// itself. The result is dropped silently when there is nowhere to record it.
void CurrentSongState::UpdateSongStat(const std::string& scoreID, const ScoreUser& score, float perfect, float good,
                                      float poor, float force, const std::string& songName, const std::string& oldID,
                                      const std::string& artist)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (info && info->songStats)
        info->songStats->UpdateSongStat(scoreID, score, perfect, good, poor, force, songName, oldID, artist);
}

void CurrentSongState::UpdateStageStat(const std::string& stageID)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (info && info->songStats) info->songStats->UpdateStageStat(stageID);
}

void CurrentSongState::UpdateScoreParty(const std::string& scoreID, const ScoreUser& score)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return;
    // A record that never came from a file starts as an empty one.
    if (!info->partyModeScores) info->partyModeScores = std::make_unique<PartyModeModel>();
    info->partyModeScores->UpdateScore(scoreID, score);
}

std::optional<std::map<int, ScoreUser>> CurrentSongState::GetScoreParty(const std::string& scoreID)
{
    Game_InfoProvider* info = Game_InfoProvider::s_instance;
    if (!info) return std::nullopt;
    // An empty map means that no party scores exist yet, while nullopt is kept for a missing
    // instance. Reading does not create the model; only UpdateScoreParty does.
    if (!info->partyModeScores) return std::map<int, ScoreUser>{};
    return info->partyModeScores->GetScores(scoreID);
}

std::string CurrentSongState::CurrentPlayTimeSTR()
{
    const auto total = static_cast<long long>(engine::Time::realtimeSinceStartupAsDouble());
    char text[8];
    // 90061 seconds are 25 hours and 1 minute, shown as "01:01". Both remainders keep the numbers
    // at two digits, so the text takes five characters and its terminator in the eight-byte
    // buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60));
    if (Game_InfoProvider* info = Game_InfoProvider::s_instance) {
        info->m_playTimeText = text;
        return info->m_playTimeText;
    }
    return text;
}

std::string CurrentSongState::PartyModeDifficulty()
{
    // Uses the instance's CurrentDifficulty, not PlayDifficulty, and keeps the name's own case,
    // unlike SongDifficulty.
    return std::string(TrackDifficultyName(
        Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->CurrentDifficulty : TrackDifficulty::Easy));
}

std::string CurrentSongState::GetCustomStageBundle()
{
    return Game_InfoProvider::s_instance ? Game_InfoProvider::s_instance->CustomStageBundlePath : std::string();
}

int CurrentSongState::GetHighScoreByTrackName(const std::string& trackName, const std::string& author,
                                              bool isCustom) const
{
    return StatOf(SongStatKey(trackName, author, isCustom)).first;
}

std::string CurrentSongState::GetHighScoreByTrackNameString(const std::string& trackName, const std::string& author,
                                                            bool isCustom)
{
    highScoreKey = trackName + "-highScore";
    auto [best, difficulty] = StatOf(SongStatKey(trackName, author, isCustom));
    std::string text = Thousands(best);
    // The difficulty follows the number without a space, as in "12,500(...)". A best score of 0
    // gives just "0", since there is no play whose difficulty could be named.
    if (best > 0) text += "(" + Game_InfoProvider::GetLocalizedDiff(difficulty) + ")";
    return text;
}

}  // namespace orvex

ENGINE_HOOK("Game_InfoProvider::userId", orvex::CurrentSongState::userId);
