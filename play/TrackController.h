#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chartdata/ChartCollections.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "modes/spiral/SpiralRailInfoForSnapping.h"
#include "notes/PlayDriverView.h"
#include "rig/SoundBeatHelper.h"

namespace engine {
class AudioSource;
class AudioReverbFilter;
}  // namespace engine

namespace orvex {

class GameControlManager;
class Game_Note;

// The chart player of a stage scene, on the song track root. Two halves:
//
// Loading: InitChart builds the whole chart of the chosen difficulty at once,
// before the song starts. Every note and rail becomes an object copied from
// one of the four note templates and waits, hidden, under the waiting holder
// until the driver releases it; effects, lights and walls become time-stamped
// records in the driver's queues; hit-sound moments are merged per time; an
// end marker is placed behind everything. Then TrackLoaded is raised.
//
// The song clock: GetPlayTime advances with the smoothed frame time × pitch
// and snaps to the audio position (plus the chart offset) once the two drift
// 0.5 s apart. Play waits out a positive chart offset in real time first.
class TrackController : public engine::Behaviour, public PlayTrackView {
public:
    // --- scene values ---
    engine::Handle<engine::Transform> noteHolder;  // released notes; the driver moves it
    GameControlManager* gameController = nullptr;
    engine::AudioSource* m_song = nullptr;
    engine::GameObject* m_leftHandNote = nullptr;
    engine::GameObject* m_rightHandNote = nullptr;
    engine::GameObject* m_BothHandsNote = nullptr;
    engine::GameObject* m_OneHandSpecialNote = nullptr;
    orvex::TrackDifficulty m_difficulty = orvex::TrackDifficulty::Normal;
    bool useSongTime = false;

    // --- chart, set by the driver ---
    std::optional<Beats> TrackBeats;
    std::optional<Effects> TrackEffects;
    std::optional<Jumps> TrackJumps;
    std::optional<Crouchs> TrackCrouchs;
    std::optional<Slides> TrackSlides;
    std::optional<Squares> TrackSquares;
    std::optional<Triangles> TrackTriangles;
    std::optional<orvex::Bookmarks> Bookmarks;
    std::optional<Lights> TrackLights;
    orvex::TrackDifficulty TrackDifficulty = orvex::TrackDifficulty::Normal;
    float StartOffset = 0;    // ms
    float TrackDuration = 0;  // s
    float TrackBPM = 120;
    bool UsingBeatMeasure = false;
    bool UseSongTime = false;
    float m_speed = 1;
    float startDelay = 0;  // s of the fade-in when the audio starts

    engine::Event<> TrackLoaded;

    // --- loading ---
    void InitChart() { Init(); }
    void Init();
    void SpawnNotes(bool dynamic, const NoteMap* workingTrack, const std::vector<Crouch>* workingCrouchs,
                    const std::vector<Slide>* workingSlides);
    // The tutorial's phases: a working chart built with the note holder at
    // the track's start (world z 0), so its objects count from the song's start.
    void SpawnNotesDynamic(const NoteMap& workingTrack, const std::vector<Crouch>& workingCrouchs,
                           const std::vector<Slide>& workingSlides);
    void SpawnTemplate(float x, float y, float z, const Note& noteRef, float ms,
                       const std::vector<Note::Point>* nodePositions, float railStartAngle);
    // Spiral play's pass over the notes (TrackController_Spiral.cpp): every
    // note scaled towards the grid centre, and each rail point turned by the
    // roll the spin events add between the release of the rail's head and
    // its own, kept outside the pipe's least radius.
    void SpawnSpiralPass(const NoteMap* notes);
    float GetSpiralScaledPositionX(Note::NoteType type, float u) const;
    float GetSpiralScaledPositionY(float u) const;
    // The latest rail of each note type, which single notes within its span snap onto.
    std::map<Note::NoteType, Spiral::SpiralRailInfoForSnapping> latestSpiralRails;
    // Snaps a note at local `position` onto the latest rail of its type while
    // its time lies within that rail; a rail becomes its type's latest.
    void SnapToSpiralRail(Game_Note* note, engine::Vector3 position, float ms, bool rail, float railEnd);
    // Power-up host notes of room play, handed to the power-up manager.
    void FindPowerupHosts(const NoteMap* notes, const std::vector<Crouch>* crouchs, const std::vector<Slide>* slides,
                          const std::vector<Square>* squares, const std::vector<Triangle>* triangles);
    float SpiralEndSeconds() const { return spiralEndSeconds; }
    void SpawnEndMarker(float delay) { SpwanEndMarker(delay); }
    void SpwanEndMarker(float delay);
    // Settles TrackDifficulty on a difficulty that has notes: the chosen one,
    // else the last non-empty one in the order Easy … Custom, else NONE.
    void GetAvalaibleDifficulty();
    virtual void OnTrackLoaded();

    float MsFromKey(float key) const;
    float GetGridScaledPositionX(float u) const;
    float GetGridScaledPositionY(float u) const;
    float GetSeatedModePositionX(float u) const;
    float GetSeatedModePositionY(float u) const;
    engine::GameObject* GetTemplateByType(Note::NoteType type) const;
    engine::Color GetColorsByType(Note::NoteType type, bool getDisabledColor) const;

    void AddToSoundBeatList(SoundBeatHelper record);
    void ResetAndSetHitSndQueue(float time, float endTime);
    const std::vector<SoundBeatHelper>& BeatSoundsList() const { return m_beatSounds; }

    engine::Transform* DisabledTrackNotesHolder() const override;
    engine::Transform* ReleasedNotesHolder() const override { return noteHolder.get(); }
    bool IsChartLoaded() const { return isChartLoaded; }
    float TotalNotes() const override { return _totalNotes; }
    float EndMarkerSeconds() const { return endMarkerSeconds; }
    // The latest end (ms) of any note or rail built so far.
    float LatestNoteEndTime() const { return latestNoteEndTime; }
    float TopMostHeight() const { return topMostHeight; }
    float BottomMostHeight() const { return bottomMostHeight; }
    engine::Transform* endMarker() const { return m_endMarker.get(); }

    int totalNotesLeft = 0, totalNotesRight = 0, totalNotesSpecials = 0;
    float lastLongNoteTime = 0;
    float lastNoteTime = -1, lastNoteTimeLeft = -1, lastNoteTimeRight = -1;
    float enableNotesTime = 0;

    // --- song clock and audio ---
    float GetPlayTime();
    void Play();
    void Pause();
    void Stop();
    void DelayPlay();
    void JumpToTime(int seconds);
    void SetPlaySpeed(float pitch);
    void FadeMusicForLoop();
    void FadeSongForVoiceChat(float volumeFactor);
    void SetAudioSource(engine::AudioClipPtr clip, float volume, float pitch);
    void EnableSongLoop();

    engine::AudioSource* Song() const { return m_song; }
    float SongProgressOnSeconds() const override { return songProgressOnSeconds; }
    float SongDurationSeconds() const override { return TrackDuration; }
    float TargetVolumen() const { return targetVolumen; }
    void SetTargetVolume(float volume) { targetVolumen = volume; }
    float CurrentPlayTime() const { return _currentPlayTime; }
    float CurrentSongPlayTime() const { return _currentSongPlayTime; }
    bool FirstSync() const { return firstSync; }
    void SetFirstSync(bool value) { firstSync = value; }
    bool isPlaying() const { return m_isPlaying; }
    bool waitingForOffset() const { return waitForRoutine; }

    static constexpr float SYNC_DELTA = 0.5f;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine StartAudioSourceDelay(float seconds);
    void StartOffsetWait();
    void AddNoteCounts(Note::NoteType type);

    engine::Handle<engine::Transform> m_disabledTrackNotes;
    engine::Handle<engine::Transform> m_endMarker;
    engine::AudioReverbFilter* reverbEffect = nullptr;
    std::vector<SoundBeatHelper> m_beatSounds;
    // Time → index in m_beatSounds, sorted by time: notes come in time order,
    // so a new time mostly goes at the end, and a list takes a fifth of a hash map.
    struct BeatSoundPlace {
        float time;
        std::uint32_t index;
    };
    std::vector<BeatSoundPlace> m_beatSoundIndex;

    float _totalNotes = 0;
    float topMostHeight = 0, bottomMostHeight = 1;
    bool isChartLoaded = false, isChartLoadedFirstTime = false;
    float endMarkerSeconds = 0;
    float latestNoteEndTime = 0;
    float spiralEndSeconds = 0;
    engine::Handle<Game_Note> lastSpinRail;
    engine::Handle<Game_Note> lastNoteCheck;

    float _currentPlayTime = 0, _currentSongPlayTime = 0;
    bool firstSync = true;
    float songProgressOnSeconds = 0;
    float targetVolumen = 1;
    bool isInitialized = false;
    bool m_isPlaying = false;
    bool waitForRoutine = false, checkRoutinePause = false;
    float offsetRemove = 0, realRemove = 0;
    engine::RoutineHandle offsetRoutine;
    engine::Tween voiceChatFadeTween;
};

}  // namespace orvex
