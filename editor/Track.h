#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chartdata/Chart.h"
#include "editor/NotePlacement.h"
#include "editor/TrackTimeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasGroup;
class ScrollRect;
class Slider;
class Text;
}  // namespace engine

namespace orvex::NaVu {

namespace Utils {
class Metronome;
}
class Navu_CameraCollider;

// The chart editor's controller: the chart being edited, the editing time on
// the tempo grid, playback of the song, the difficulty and note type, the
// prompt window and saving. Desktop keys drive it (see HandleKeys).
class Track : public engine::Behaviour {
public:
    enum class PromtType {
        NoAction = 0,
        DeleteAll = 1,
        ClearAll = 2,
        BackToMenu = 3,
        CopyAllNotes = 4,
        PasteNotes = 5,
        SaveAction = 6,
        JumpAction = 7
    };

    static inline const std::string editorVersion = "1.1-alpha.3";
    static Track* s_instance;

    // --- scene values ---------------------------------------------------------
    engine::AudioSource* m_audioSource = nullptr;
    Utils::Metronome* m_metronome = nullptr;
    engine::Transform* m_cameraHolder = nullptr;
    engine::Transform* m_notesHolder = nullptr;
    Navu_CameraCollider* m_cameraCollider = nullptr;
    engine::GameObject* m_playCollider = nullptr;  // shown only while playing
    engine::GameObject* m_dropArea = nullptr;      // hidden while playing
    engine::GameObject* m_promtWindow = nullptr;   // "Panel In" / "Panel Out" by active state
    engine::GameObject* m_jumpWindow = nullptr;
    engine::GameObject* m_helpWindow = nullptr;
    engine::GameObject* m_statsWindow = nullptr;
    engine::AudioSource* m_stepSound = nullptr;
    engine::Transform* m_trackRoot = nullptr;   // the beat lines' parent
    engine::GameObject* m_gridGuide = nullptr;  // the grid's lines
    // Front, left, right and free: the one shown is enabled.
    std::vector<engine::Behaviour*> m_cameras;
    // The interface: its group stops taking clicks while the song plays, and
    // the side bar with the sliders goes back to its top.
    engine::CanvasGroup* m_interfaceGroup = nullptr;
    engine::ScrollRect* m_sideBar = nullptr;
    engine::Slider* m_bpmSlider = nullptr;
    engine::Slider* m_volumeSlider = nullptr;
    engine::Text* m_bpmDisplay = nullptr;
    engine::Text* m_offsetDisplay = nullptr;
    engine::Text* m_timeDisplay = nullptr;
    // The small banner of special-section and long-note work.
    engine::GameObject* m_stateAlert = nullptr;
    engine::Text* m_stateAlertText = nullptr;
    std::string m_UserOnSpecialSectionText = "Working on Special Section";
    std::string m_UserOnLongNoteModeText = "Working on Long Note Section";
    std::string m_backSceneName = "Editor Start";
    bool debugMode = false;
    // The grid guide hides while the song plays and comes back at the stop.
    bool turnOffGridOnPlay = true;
    // Segment markers are drawn at half a note's size.
    float m_NoteSegmentMarkerRedution = 0.5f;

    // The audio file a new chart was made from: its container stores it.
    static inline std::string s_newChartAudioFile;

    // --- state ----------------------------------------------------------------
    float _BPM = 120;
    // The tempo and beat length before the last tempo change: notes move
    // from that grid to the new one.
    float lastBPM = 120;
    float lastK = 500;
    float startOffset = 0;
    float trackDuration = 60;
    float _currentTime = 0;
    float _currentPlayTime = 0;
    std::shared_ptr<Chart> currentChart;
    TrackDifficulty currentDifficulty = TrackDifficulty::Easy;
    Note::NoteType selectedNoteType = Note::NoteType::LeftHanded;
    int MBPMIncreaseFactor = 1;
    bool isPlaying = false;
    bool isBusy = false;
    bool isInitilazed = false;
    bool isCTRLDown = false;
    bool isMetronomeActive = false;
    PromtType currentPromt = PromtType::NoAction;
    bool promtWindowOpen = false;
    bool helpWindowOpen = false;
    bool statsWindowOpen = true;
    bool gridGuideOn = true;
    int stepSounds = 0;
    float volume = 1.0f;
    NotePlacement placement;
    KeyRepeat keyRepeat;
    std::string lastSavedPath;
    // Why the last save asked for was refused; empty once a save went through.
    std::string lastSaveError;

    float K() const { return TrackTimeline::BeatLength(_BPM); }
    int TM() const { return TrackTimeline::LineCount(_BPM, trackDuration); }
    int TotalNotes() const { return placement.TotalNotes; }
    NoteMap* CurrentNotes();

    void InitChart();
    void UpdateTrackDuration();
    void ChangeChartBPM(float bpm);
    void ChangeStartOffset(bool isIncrease);
    // The volume slider's value on the song.
    void ChangeSongVolume(float value);
    void ChangeDisplayDifficulty(bool isIncrease);
    void SetCurrentTrackDifficulty(TrackDifficulty difficulty);
    void ChangeStepFactor(bool finer);
    void StepForward();
    void StepBackward();
    void TogglePlay(bool backToPreviousPoint);
    void Play();
    void Stop(bool backToPreviousPoint);
    void SetNoteType(int markerIndex);
    void ToggleLineMode();
    void ToggleMetronome();
    void ReturnToStartTime();
    // A click on the notes area with the marker at `point` (its depth is the editing time's).
    void AddNoteToChart(const Note::Point& point);
    void JumpTo(int minutes, int seconds);
    // 0 front, 1 left, 2 right, 3 free; shows the camera's name.
    void SwitchRenderCamera(int index);
    int currentCamera() const { return m_currentCamera; }
    // A note that reached the camera in play: hidden until the stop.
    void HideDuringPlay(engine::GameObject* note);

    void ToggleGridGuide()
    {
        gridGuideOn = !gridGuideOn;
        if (m_gridGuide) m_gridGuide->SetActive(gridGuideOn);
    }
    // The beat lines along the whole track (every fourth thick) and the side lines.
    void DrawTrackLines();
    // The sub-beat lines of the beat at the editing time (none at a whole-beat step).
    void DrawTrackXSLines(bool forceClear);
    int beatLineCount() const { return static_cast<int>(m_beatLines.size()); }
    int subBeatLineCount() const { return static_cast<int>(m_subBeatLines.size()); }
    void ToggleHelpWindow();
    void ToggleStatsWindow();
    void ShowPromtWindow(PromtType type);
    void ClosePromtWindow();
    void AcceptPromt();
    void SaveChartAction();

    // What the stats window shows.
    struct Stats {
        std::string artist, song, duration, difficulty;
        int totalNotes = 0;
        bool hasArtwork = false;  // the chart's artwork decodes as an image
    };
    Stats StatsWindow() const;
    std::string TimeText() const { return TrackTimeline::TimeDisplay(isPlaying ? _currentPlayTime : _currentTime); }
    std::string OffsetText() const { return TrackTimeline::OffsetDisplay(startOffset); }

    // The note objects by id under the notes holder.
    engine::GameObject* NoteObject(const std::string& id) const;
    int NoteObjectCount() const { return static_cast<int>(m_allNoteObjects.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleKeys();
    void NudgeBPM(float delta);
    void NudgeVolume(float delta);
    void ShowDisplays();
    void SetInterfaceInteractive(bool interactive);
    // Asks for the state alert the work in hand needs: shown a frame later
    // (so it comes up anew), hidden at once when the work ends.
    void UpdateStateAlert();
    engine::Routine ShowStateAlertNextFrame(std::string text);
    std::string m_stateAlertAsked;
    engine::RoutineHandle m_stateAlertRoutine;
    void PlayStepSound();
    void ShowPanel(engine::GameObject* window, bool in);
    void CloseWork();
    void ShowInfo(const std::string& text);
    void ShowAlert(const std::string& text);
    void Show(const NotePlacement::Outcome& outcome);
    void MoveCamera(float ms);
    void LoadChartNotes();
    void DestroyNoteObjects();
    void MakeNoteObject(const Note& note);
    // After a re-timing that kept every time apart: each object to its note's new place and id.
    void MoveNoteObjects(const std::vector<engine::GameObject*>& shown);
    // A long note's rail through its points under the note object's "LineArea".
    void MakeRail(engine::GameObject* noteObject, const Note& note);
    engine::GameObject* MakeSegmentMarker(engine::Transform* lineArea, const std::string& noteId,
                                          const Note::Point& at);
    void ShowLongNoteWork(const NotePlacement::Outcome& outcome);
    void ClearNotePositions();
    void PasteChartNotes();
    engine::Routine StartAudioAfter(float seconds);

    // The head of the long note being drawn, with its segment markers under it.
    engine::GameObject* m_longNoteHead = nullptr;
    std::map<std::string, engine::GameObject*> m_noteObjects;
    // Every note object, also those of a chart whose ids repeat.
    std::vector<engine::GameObject*> m_allNoteObjects;
    std::vector<engine::Handle<engine::GameObject>> m_disabledNotes;
    int m_currentCamera = 0;
    std::vector<engine::GameObject*> m_beatLines;
    std::vector<engine::GameObject*> m_subBeatLines;
    engine::GameObject* m_leftLine = nullptr;
    engine::GameObject* m_rightLine = nullptr;
    float currentXSLinesSection = -1;
    int currentXSMPBM = 0;
    engine::GameObject* MakeLine(const std::string& name, const engine::Vector3& from, const engine::Vector3& to,
                                 float width);
    float m_playStartTime = 0;
    bool gridWasOn = false;
};

}  // namespace orvex::NaVu
