#pragma once

#include "chartdata/ChartCollections.h"
#include "chartdata/TrackDifficulty.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "state/CurrentSongState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
class Renderer;
class WebRequest;
}  // namespace engine

namespace orvex {

struct Chart;

// What the library's song record and the selected-song record share: the
// song's metadata, its chart collections, cover, audio clip and leaderboard
// keys, the cover and audio loading, and the note and obstacle counts.
// Game_Track and Game_Track_Kelvo differ in the hooks below.
//
// Audio load state (SongIsLoading, SongDataIntilialized): idle (false, false)
// -> InitAudioClip -> loading (true, false) -> loaded (false, true), or back to
// (false, false) on an empty extraction result or a failed request. A load that
// never completes leaves loading set; the third later InitAudioClip clears it
// and the fourth starts again.
class SongRecord : public engine::Behaviour {
public:
    using SongClipLoadedEventHandler = engine::Event<std::string>;

    // --- scene values and properties ---
    std::string m_defaultScene;
    std::string m_name;
    std::string m_author;
    std::shared_ptr<engine::Texture2D> m_cover;
    std::string m_chart;
    std::string m_BPM;
    std::string m_Duration;
    engine::AudioClipPtr m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    float m_speed = 5.0f;
    TrackDifficulty m_difficulty = TrackDifficulty::Easy;
    bool m_trackIsActive = true;
    engine::GameObject* m_inactiveHolder = nullptr;
    engine::Renderer* m_grayScaleRender = nullptr;
    engine::GameObject* m_previewPreloader = nullptr;
    engine::GameObject* m_LeaderboadPanel = nullptr;
    std::string m_LeaderboardName = "TOP_SCORE";
    bool m_runAtStart = true;
    float m_waitBeforeCheck = 1.0f;
    engine::GameObject* m_newRibbon = nullptr;
    engine::MeshRenderer* CoverRenderer = nullptr;

    const std::string& Scene() const { return m_defaultScene; }
    const std::string& TrackName() const { return m_name; }
    const std::string& Author() const { return m_author; }
    const std::shared_ptr<engine::Texture2D>& Cover() const { return m_cover; }
    const std::string& ChartText() const { return m_chart; }
    const std::string& TrackBPM() const { return m_BPM; }
    const std::string& TrackDuration() const { return m_Duration; }
    const engine::AudioClipPtr& SongClip() const { return m_clip; }
    float Volume() const { return m_volume; }
    float Pitch() const { return m_pitch; }
    float Speed() const { return m_speed; }
    TrackDifficulty Difficulty() const { return m_difficulty; }
    bool TrackIsActive() const { return m_trackIsActive; }
    const std::string& LeaderboardName() const { return m_LeaderboardName; }

    // --- song data ---
    bool isArtworkSet = false;
    std::string ArtworkBytes;  // base64; dropped once decoded
    std::optional<Beats> TrackBeats;
    std::optional<Effects> TrackEffects;
    std::optional<Jumps> TrackJumps;
    std::optional<Crouchs> TrackCrouchs;
    std::optional<Squares> TrackSquares;
    std::optional<Triangles> TrackTriangles;
    std::optional<Slides> TrackSlides;
    std::optional<Lights> TrackLights;
    std::string OculusLeaderboardName;
    std::optional<orvex::Bookmarks> Bookmarks;
    bool IsCustomSong = false;
    float StartOffset = 0.0f;
    int DurationOnSeconds = 0;
    std::vector<float> SongData;
    int SongDataLength = 0;
    int SongDataChannels = 0;
    int SongDataFrecuency = 0;
    std::string SongDataName;  // the chart's audio entry name
    bool SongIsLoading = false;
    bool SongDataIntilialized = false;
    bool CanUpdateLeaderboard = false;
    std::string FilePath;  // the song container
    std::string Beatmapper;
    std::string LeaderBoardRoot;
    bool extractedFromZip = false;
    std::string mediaFilePath;
    std::string appendSB;
    std::string FilterValue;
    std::string CustomDiffName;
    float CustomDiffSpeed = 0.0f;
    std::uint32_t completeTry = 0;
    bool WasPlayed = false;
    bool OnFavorites = false;
    std::vector<std::string> Tags;
    int SearchIndex = 0;
    std::shared_ptr<engine::Sprite> CoverSprite;
    std::array<int, 6> TotalCountNotesByDiff{-1, -1, -1, -1, -1, -1};
    std::array<int, 6> TotalCountObscatlesByDiff{-1, -1, -1, -1, -1, -1};
    float SongBPMFloat = 0.0f;
    bool UsingBeatMeasure = false;
    std::string TextureKey;
    bool ProductionMode = false;
    std::string LeaderboardSuffix;
    std::string LeaderboardHash;
    engine::RoutineHandle clipRoutine;
    SongClipLoadedEventHandler AudioClipIsLoaded;

    // Takes metadata and the collections of `chart` (a convenience for fillers
    // and tests; the callers set scene, difficulty and custom flag themselves).
    void FillFromChart(const Chart& chart);

    void IntTrackData();
    virtual void InitCover();
    virtual void InitAudioClip();
    virtual void SetClipFromRequest(const std::string& url);
    virtual void OnSongAudioLoaded(const std::string& songName);

    // "mm:ss" of the minutes and seconds parts; hours are not shown.
    static std::string GetDurationFormated(int seconds);
    virtual int GetCurrentNotesTotal();
    virtual int GetTotalNotes(const NoteMap* notes) const;
    virtual int GetCurrentObstaclesTotal();

    void Initialize();
    void EnableCoverRenderer();
    void DisableCoverRenderer();
    void PreloaderOn();
    void PreloaderOff();
    void InitLeaderboard() { CanUpdateLeaderboard = true; }
    // What the current song takes of this record when it is chosen for play
    // (Game_InfoProvider::SetTrack).
    virtual TrackSelection ForPlay() const;
    void RefreshLeaderBoard() {}
    void DisableLeaderboardPanel();

    // "file://" + the path with each segment percent-encoded, so a container
    // named with a space, "#" or "%" still makes an address the loader reads.
    static std::string FileUrl(const std::string& path);
    // The extracted audio of `containerPath` inside `tempPath`: only the base
    // name of the chart's entry name counts, as the reader extracts it; empty
    // when that name has no usable base name.
    static std::string ExtractedAudioPath(const std::string& tempPath, const std::string& containerPath,
                                          const std::string& entryName);

    // The object two levels above the record's own (the sleeve a list
    // arranges), looked up once; null when the record sits higher than that.
    engine::GameObject* TopParent();

    // Difficulty index for the counts: 1..5 as they are, anything else Easy.
    int CountIndex() const;

protected:
    void Awake() override;
    void OnDisable() override;

    // Loads the file at `url` (a path) into the clip; one step per frame. A
    // clip KeptClip already has for `url` is taken at once, without a request.
    engine::Routine GetAudioClip(std::string url, std::string trackName);
    // A clip kept from an earlier load of `url`; the plain record keeps none.
    virtual engine::AudioClipPtr KeptClip(const std::string& /*url*/) { return nullptr; }
    // The clip a finished request hands the record: the plain record keeps its own.
    virtual engine::AudioClipPtr KeepClip(const std::string& /*url*/, engine::AudioClipPtr clip) { return clip; }
    virtual bool MakesCoverSprite() const { return true; }
    void LoadCustomAudio();
    void FinishClip(const std::string& trackName);
    static void Log(const std::string& line);

    std::shared_ptr<engine::WebRequest> audioClipWebRequest;

private:
    engine::Handle<engine::GameObject> _topParent;
    bool m_topParentLooked = false;
};

}  // namespace orvex
