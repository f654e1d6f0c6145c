/*
 * Runs the chart editor: it loads the held chart, draws its beat lines and notes, reads the keys,
 * and plays the song against a moving camera. InitChart prepares the chart and ends by choosing a
 * difficulty, which gives NotePlacement the note map to work on. Clicks and long-note commands go
 * to NotePlacement, and Show turns the outcome it returns into scene objects and messages. Times
 * are in milliseconds and become positions through TrackTimeline::Depth; _currentTime is the
 * editing time and _currentPlayTime the running one. isBusy holds back keys and clicks while notes
 * are rebuilt, and CloseWork ends an open section or long note before larger changes.
 */
#include "editor/Track.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "charts/Serializer.h"
#include "editor/ChartFiles.h"
#include "editor/EditorColliders.h"
#include "editor/Metronome.h"
#include "editor/Navu_Clipboard.h"
#include "editor/Navu_DialogManager.h"
#include "editor/Navu_JumpToTime.h"
#include "editor/Navu_LoaderHelper.h"
#include "editor/NotesArea.h"
#include "editor/StringVault.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Crypto.h"
#include "engine/vr/Input.h"
#include "notes/Game_LineWaveCustom.h"

namespace orvex::NaVu {

using engine::Input;
using engine::KeyCode;

Track* Track::s_instance = nullptr;

namespace {

bool Down(KeyCode a, KeyCode b = KeyCode::None)
{
    return Input::GetKeyDown(a) || (b != KeyCode::None && Input::GetKeyDown(b));
}

bool Held(KeyCode a, KeyCode b = KeyCode::None) { return Input::GetKey(a) || (b != KeyCode::None && Input::GetKey(b)); }

}  // namespace

void Track::Awake()
{
    static std::once_flag resettable;
    std::call_once(resettable, [] {
        // Both are static and outlive the track object, so a reset has to clear them by hand.
        engine::Runtime::AddResetHandler([] {
            s_instance = nullptr;
            s_newChartAudioFile.clear();
        });
    });
    s_instance = this;
    if (!m_audioSource) m_audioSource = GetComponent<engine::AudioSource>();
    if (m_audioSource) {
        m_audioSource->setLoop(false);
        m_audioSource->setPlayOnAwake(false);
    }
    // The sliders call back into the track from here on; changes that arrive before InitChart has
    // finished are dropped by the isInitilazed test.
    if (m_bpmSlider) m_bpmSlider->onValueChanged.AddListener([this](float value) { ChangeChartBPM(value); });
    if (m_volumeSlider) m_volumeSlider->onValueChanged.AddListener([this](float value) { ChangeSongVolume(value); });
}

void Track::OnDestroy()
{
    if (s_instance == this) s_instance = nullptr;
}

// Runs at each enabling, so the chart is set up again and the editor returns to Easy at time 0.
void Track::OnEnable()
{
    if (m_playCollider) m_playCollider->SetActive(false);
    if (!gridGuideOn) ToggleGridGuide();
    InitChart();
    SwitchRenderCamera(0);
    MoveCamera(0);
    // Forgetting the last wanted text makes the next UpdateStateAlert treat an open section or
    // long note as new.
    m_stateAlertAsked.clear();
    if (m_stateAlert) m_stateAlert->SetActive(false);
}

// Gives the map inside the chart itself, so edits through it change the chart. Null means no
// chart, no track or no collection for the difficulty, and callers have to test for it.
NoteMap* Track::CurrentNotes()
{
    if (!currentChart || !currentChart->Track) return nullptr;
    // The editor edits Easy to Expert; anything else edits Easy.
    auto difficulty = currentDifficulty;
    if (difficulty != TrackDifficulty::Normal && difficulty != TrackDifficulty::Hard &&
        difficulty != TrackDifficulty::Expert)
        difficulty = TrackDifficulty::Easy;
    return currentChart->Track->get(difficulty);
}

void Track::InitChart()
{
    auto held = Serializer::Initialized() ? Serializer::ChartData() : nullptr;
    if (held) {
        currentChart = held;
        if (!TrackTimeline::IsUsableBPM(currentChart->BPM)) {
            // Beat length and line count divide by the tempo.
            engine::Log::Warning("The chart's BPM " + std::to_string(currentChart->BPM) +
                                 " is not usable: editing at 120");
            currentChart->BPM = TrackTimeline::DEFAULT_BPM;
        }
        // The editor works in whole tempos: 128.7 becomes 128 here and in the chart, so the two
        // agree.
        _BPM = std::floor(currentChart->BPM);
        currentChart->BPM = _BPM;
        startOffset = std::max(0.0f, currentChart->Offset);
        if (m_audioSource && currentChart->AudioData && currentChart->AudioChannels > 0 &&
            currentChart->AudioFrecuency > 0 && !currentChart->AudioData->empty()) {
            // The data holds one value per channel and frame: 88200 values in 2 channels are 44100
            // frames.
            const int frames = static_cast<int>(currentChart->AudioData->size() / currentChart->AudioChannels);
            auto clip = engine::AudioClip::Create(currentChart->AudioName, frames, currentChart->AudioChannels,
                                                  currentChart->AudioFrecuency, false);
            if (clip) {
                clip->SetData(*currentChart->AudioData, 0);
                m_audioSource->setClip(clip);
            }
        }
        if (!currentChart->Track) currentChart->Track.emplace();
        for (auto d :
             {TrackDifficulty::Easy, TrackDifficulty::Normal, TrackDifficulty::Hard, TrackDifficulty::Expert}) {
            // An empty collection for each of the four difficulties lets CurrentNotes find a map
            // to put the first note in.
            if (!currentChart->Track->get(d)) currentChart->Track->member(d)->emplace();
        }
    } else {
        currentChart = ChartFiles::NewChart("", "", "");
        _BPM = TrackTimeline::DEFAULT_BPM;
    }
    UpdateTrackDuration();
    DrawTrackLines();
    placement.currentSpecialSectionID = -1;
    SetCurrentTrackDifficulty(TrackDifficulty::Easy);
    // Set without notifying, because on a second enabling isInitilazed is already true and the
    // listeners would act on these values as if the user had moved the sliders.
    if (m_bpmSlider) m_bpmSlider->SetValueWithoutNotify(_BPM);
    if (m_volumeSlider) m_volumeSlider->SetValueWithoutNotify(volume);
    ShowDisplays();
    // From here on ChangeChartBPM and ChangeSongVolume accept changes.
    isInitilazed = true;
}

void Track::ShowDisplays()
{
    if (m_bpmDisplay) m_bpmDisplay->setText(TrackTimeline::TimeText(_BPM));
    if (m_offsetDisplay) m_offsetDisplay->setText(OffsetText());
    if (m_timeDisplay) m_timeDisplay->setText(TimeText());
}

engine::GameObject* Track::MakeLine(const std::string& name, const engine::Vector3& from, const engine::Vector3& to,
                                    float width)
{
    auto* go = engine::GameObject::Create(name);
    if (m_trackRoot) go->transform()->SetParent(m_trackRoot, false);
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->SetPositions({from, to});
    line->widthMultiplier = width;
    return go;
}

// Called again after each tempo change, so the old lines go first.
void Track::DrawTrackLines()
{
    for (auto* go : m_beatLines) engine::Object::Destroy(go);
    m_beatLines.clear();
    if (m_leftLine) engine::Object::Destroy(m_leftLine);
    if (m_rightLine) engine::Object::Destroy(m_rightLine);
    const float k = K();
    const int lines = TM();
    // The side lines end at the last beat line: with k at 500 and 4 lines, beats lie at 0, 500,
    // 1000 and 1500, and the side lines stop at the depth of 1500.
    const float end = TrackTimeline::Depth(k * (lines - 1));
    m_leftLine = MakeLine("[Generated Left Line]", {-1.2f, 0, 0}, {-1.2f, 0, end}, 0.01f);
    m_rightLine = MakeLine("[Generated Right Line]", {1.2f, 0, 0}, {1.2f, 0, end}, 0.01f);
    // A negative count cast to size_t would ask for an enormous reserve.
    m_beatLines.reserve(static_cast<std::size_t>(std::max(lines, 0)));
    for (int i = 0; i < lines; ++i) {
        const float z = TrackTimeline::Depth(k * i);
        m_beatLines.push_back(
            MakeLine("[Generated Beat Line]", {-1.2f, 0, z}, {1.2f, 0, z}, i % 4 == 0 ? 0.02f : 0.005f));
    }
}

// Draws the finer lines of the one beat that holds the editing time, and keeps them until the beat
// or the factor changes. forceClear redraws regardless, which a tempo change needs because the
// same beat start can then carry other spacing.
void Track::DrawTrackXSLines(bool forceClear)
{
    const float k = K();
    if (MBPMIncreaseFactor <= 1) {
        for (auto* go : m_subBeatLines) engine::Object::Destroy(go);
        m_subBeatLines.clear();
        // -1 matches no beat start, so the lines are drawn again once the factor rises above 1.
        currentXSLinesSection = -1;
        return;
    }
    // Start of the current beat: at 1300 with k at 500 the remainder is 300, which gives 1000.
    const float beat = _currentTime - std::fmod(_currentTime, k);
    if (!forceClear && beat == currentXSLinesSection && MBPMIncreaseFactor == currentXSMPBM) return;
    for (auto* go : m_subBeatLines) engine::Object::Destroy(go);
    m_subBeatLines.clear();
    currentXSLinesSection = beat;
    currentXSMPBM = MBPMIncreaseFactor;
    // The last line falls on the next beat: from 1000 with k at 500 and factor 4 they lie at 1125,
    // 1250, 1375 and 1500.
    for (int i = 1; i <= MBPMIncreaseFactor; ++i) {
        const float z = TrackTimeline::Depth(beat + i * k / MBPMIncreaseFactor);
        m_subBeatLines.push_back(MakeLine("[Generated Beat Line XS]", {-1.2f, 0, z}, {1.2f, 0, z}, 0.0025f));
    }
}

// The length in seconds is offset, audio and a fixed tail. Without an initialised serializer the
// audio counts as 60 seconds; a chart with no audio data counts as 0.
void Track::UpdateTrackDuration()
{
    float audioSeconds = 60;
    if (Serializer::Initialized() && currentChart) {
        const auto& c = *currentChart;
        const long long perSecond = static_cast<long long>(c.AudioFrecuency) * c.AudioChannels;
        // The division is between integers, so part of a second is dropped: 200000 values at 88200
        // per second count as 2.
        audioSeconds = c.AudioData && perSecond > 0 ? static_cast<float>(c.AudioData->size() / perSecond) : 0.0f;
    }
    trackDuration = startOffset / 1000.0f + audioSeconds + TrackTimeline::END_OF_SONG_OFFSET;
}

// Changes the tempo and moves the notes of all difficulties to match. Existing objects are reused
// when each note can be paired with its object, otherwise they are rebuilt. Unusable tempos, and
// calls before InitChart has ended, are ignored.
void Track::ChangeChartBPM(float bpm)
{
    if (!isInitilazed || !TrackTimeline::IsUsableBPM(bpm)) return;
    const float whole = std::floor(bpm);
    // A slider moving from 128 to 128.6 still means 128, so nothing is re-timed.
    if (whole <= 0 || whole == _BPM) return;
    isBusy = true;
    lastBPM = _BPM;
    // Taken before _BPM changes: RetimeChart needs the value of the old tempo beside the new one.
    lastK = K();
    _BPM = whole;
    auto* notes = CurrentNotes();
    // The shown notes' objects in the order of the notes, to move them with
    // their notes (a slider drag re-times on every step).
    std::vector<engine::GameObject*> shown;
    // The sizes differ when two objects were made under one id, since the map keeps the later and
    // the list keeps both. Pairing by id would then be wrong, so the notes are redrawn.
    bool movable = notes && m_noteObjects.size() == m_allNoteObjects.size();
    for (auto it = notes ? notes->begin() : NoteMap::iterator{}; movable && it != notes->end(); ++it) {
        for (const auto& note : it->second) {
            // Looked up before re-timing, while the objects are still filed under the ids the
            // notes have now.
            auto found = m_noteObjects.find(note.Id());
            if (found == m_noteObjects.end())
                movable = false;
            else
                shown.push_back(found->second);
        }
    }
    // Compared after re-timing: fewer times than before means lists were joined, and the order
    // collected in shown may no longer fit.
    const std::size_t timesBefore = notes ? notes->size() : 0;
    // Shrunk notes grow back before they move away from the camera.
    if (m_cameraCollider) m_cameraCollider->RestoreAll();
    // Every difficulty moves with the tempo at once, rails included, so the
    // chart's BPM is always the one its times were made at.
    if (currentChart) {
        TrackTimeline::RetimeChart(*currentChart, K(), lastK);
        currentChart->BPM = _BPM;
    }
    ShowDisplays();
    DrawTrackLines();
    DrawTrackXSLines(true);
    // Two times that meet at the new tempo share a list: its notes are drawn anew.
    if (movable && notes->size() == timesBefore)
        MoveNoteObjects(shown);
    else {
        DestroyNoteObjects();
        if (notes) {
            for (const auto& [key, list] : *notes)
                for (const auto& note : list) MakeNoteObject(note);
        }
    }
    isBusy = false;
}

// Expects one object per note, in the order of the current map; ChangeChartBPM checks this before
// calling, and nothing here tests it. m_allNoteObjects needs no change, as the objects stay the
// same.
void Track::MoveNoteObjects(const std::vector<engine::GameObject*>& shown)
{
    // The keys are note ids from before the re-timing, so the map is filled afresh with the
    // present ones.
    m_noteObjects.clear();
    std::size_t i = 0;
    for (const auto& [key, list] : *CurrentNotes()) {
        for (const auto& note : list) {
            auto* go = shown[i++];
            go->SetName(note.Id());
            go->transform()->SetLocalPosition(engine::Vector3(note.Position[0], note.Position[1], note.Position[2]));
            m_noteObjects[note.Id()] = go;
            if (!note.Segments || note.Segments->empty()) continue;
            // A rail is built once: the moved one is drawn anew through its moved points.
            if (auto* old = go->transform()->Find("LineArea")) {
                // Renamed before it is destroyed, so a search for "LineArea" finds the new rail
                // even if the old object is still around for a while.
                old->gameObject()->SetName("[Replaced LineArea]");
                engine::Object::Destroy(old->gameObject());
            }
            MakeRail(go, note);
        }
    }
}

void Track::ChangeStartOffset(bool isIncrease)
{
    const float step = isCTRLDown ? 1.0f : 100.0f;
    // Steps are 1 ms with Ctrl and 100 ms without, and never go below zero: 50 less 100 gives 0.
    startOffset = std::max(0.0f, startOffset + (isIncrease ? step : -step));
    UpdateTrackDuration();
    ShowDisplays();
}

void Track::ChangeSongVolume(float value)
{
    if (!isInitilazed) return;
    volume = std::clamp(value, 0.0f, 1.0f);
    if (m_audioSource) m_audioSource->setVolume(volume);
}

// setValue notifies its listener, so the slider path also ends in ChangeChartBPM.
void Track::NudgeBPM(float delta)
{
    // Through the slider when there is one, so it shows the tempo it sets.
    if (m_bpmSlider)
        m_bpmSlider->setValue(m_bpmSlider->value() + delta);
    else
        ChangeChartBPM(_BPM + delta);
}

void Track::NudgeVolume(float delta)
{
    if (m_volumeSlider)
        m_volumeSlider->setValue(m_volumeSlider->value() + delta);
    else
        ChangeSongVolume(volume + delta);
}

void Track::SetInterfaceInteractive(bool interactive)
{
    if (m_interfaceGroup) m_interfaceGroup->interactable = interactive;
    // The side bar keeps still while the song plays.
    if (m_sideBar) m_sideBar->SetEnabled(interactive);
}

// Keeps the notice about unfinished work in step with the placement state. An open long note takes
// precedence over an open special section.
void Track::UpdateStateAlert()
{
    std::string wanted;
    if (placement.isOnLongNoteMode)
        wanted = m_UserOnLongNoteModeText;
    else if (placement.specialSectionStarted)
        wanted = m_UserOnSpecialSectionText;
    // Callers ask after each edit; without this test an unchanged notice would be hidden and shown
    // again every time.
    if (wanted == m_stateAlertAsked) return;
    m_stateAlertAsked = wanted;
    // A notice still waiting for its frame must not appear after the state has moved on.
    if (m_stateAlertRoutine) StopCoroutine(m_stateAlertRoutine);
    m_stateAlertRoutine = {};
    if (m_stateAlert) m_stateAlert->SetActive(false);
    if (!wanted.empty()) m_stateAlertRoutine = StartCoroutine(ShowStateAlertNextFrame(wanted));
}

// The text is taken by value because the routine resumes after the caller's local string is gone.
engine::Routine Track::ShowStateAlertNextFrame(std::string text)
{
    co_await engine::NextFrame{};
    if (m_stateAlertText) m_stateAlertText->setText(text);
    if (m_stateAlert) m_stateAlert->SetActive(true);
}

// At either end the clamped index is the present difficulty, which is still loaded again and put
// back to time 0.
void Track::ChangeDisplayDifficulty(bool isIncrease)
{
    int index = std::clamp(static_cast<int>(currentDifficulty) + (isIncrease ? 1 : -1), 0, 3);
    SetCurrentTrackDifficulty(static_cast<TrackDifficulty>(index));
}

// Switches the edited difficulty and starts it at time 0. Objects of the old one are removed
// before the new notes are drawn, as both use the same containers.
void Track::SetCurrentTrackDifficulty(TrackDifficulty difficulty)
{
    placement.currentSpecialSectionID = -1;
    // Has to come before the switch: placement still holds the old difficulty's map, and that is
    // where a finalised long note belongs.
    CloseWork();
    DestroyNoteObjects();
    if (m_cameraCollider) m_cameraCollider->Forget();
    currentDifficulty = difficulty;
    LoadChartNotes();
    _currentTime = 0;
    MoveCamera(0);
    UpdateStateAlert();
}

// Hands the current map to placement, lets it prepare the notes, then draws them. Preparation
// comes first because it may move points and renumber specials, and the objects take their name
// and place from the result.
void Track::LoadChartNotes()
{
    isBusy = true;
    placement.ResetForDifficulty();
    auto* notes = CurrentNotes();
    placement.SetNotes(notes);
    placement.TotalNotes = 0;
    if (notes) {
        placement.LoadChartNotes(*notes, currentChart ? currentChart->EditorVersion : std::string());
        for (const auto& [key, list] : *notes)
            for (const auto& note : list) MakeNoteObject(note);
    }
    if (debugMode) engine::Log::Info("Current Special ID: " + std::to_string(placement.currentSpecialSectionID));
    // Loading leaves no section open, whatever section id the notes led to.
    placement.specialSectionStarted = false;
    isBusy = false;
}

void Track::MakeNoteObject(const Note& note)
{
    auto* go = engine::GameObject::Create(note.Id());
    go->SetTag("SphereMarker");
    // What the camera and play colliders meet.
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
    if (m_notesHolder) go->transform()->SetParent(m_notesHolder, false);
    go->transform()->SetLocalPosition(engine::Vector3(note.Position[0], note.Position[1], note.Position[2]));
    // Filed twice: by id for lookups, and in a plain list so that an object whose id is taken over
    // by another can still be destroyed.
    m_noteObjects[note.Id()] = go;
    m_allNoteObjects.push_back(go);
    if (note.Segments && !note.Segments->empty()) MakeRail(go, note);
}

// Reads note.Segments without a test, so callers check first that it exists and is not empty.
void Track::MakeRail(engine::GameObject* noteObject, const Note& note)
{
    auto* lineArea = engine::GameObject::Create("LineArea");
    lineArea->transform()->SetParent(noteObject->transform(), false);
    if (debugMode) {
        for (const auto& row : *note.Segments) MakeSegmentMarker(lineArea->transform(), note.Id(), row);
    }
    // The rail in the chart's own units: the player's settings do not apply here.
    lineArea->SetActive(false);
    // Added while the object is inactive, so the rail has its points and view mode before it
    // becomes active.
    auto* rail = lineArea->AddComponent<Game_LineWaveCustom>();
    rail->chartView = true;
    rail->targetOptional = *note.Segments;
    lineArea->SetActive(true);
    rail->RenderLine();
}

engine::GameObject* Track::MakeSegmentMarker(engine::Transform* lineArea, const std::string& noteId,
                                             const Note::Point& at)
{
    auto* marker = engine::GameObject::Create(noteId + "_Segment");
    marker->transform()->SetParent(lineArea, false);
    // Set in world space, since segment points are not relative to the note that the marker hangs
    // under.
    marker->transform()->SetPosition(engine::Vector3(at[0], at[1], at[2]));
    marker->transform()->SetLocalScale(engine::Vector3::one * m_NoteSegmentMarkerRedution);
    return marker;
}

// Shows a long note while it is being made: a temporary head with a marker for each segment. The
// head is kept out of the note containers, so DestroyNoteObjects does not remove it; it goes here
// when placement no longer has a current long note.
void Track::ShowLongNoteWork(const NotePlacement::Outcome& outcome)
{
    using Action = NotePlacement::Outcome::Action;
    if (outcome.action == Action::LongNoteHead) {
        if (m_longNoteHead) engine::Object::Destroy(m_longNoteHead);
        m_longNoteHead = engine::GameObject::Create(outcome.note.Id());
        if (m_notesHolder) m_longNoteHead->transform()->SetParent(m_notesHolder, false);
        const auto& p = outcome.note.Position;
        m_longNoteHead->transform()->SetLocalPosition(engine::Vector3(p[0], p[1], p[2]));
        engine::GameObject::Create("LineArea")->transform()->SetParent(m_longNoteHead->transform(), false);
    } else if (outcome.action == Action::Segment && m_longNoteHead && placement.CurrentLongNote) {
        auto* lineArea = m_longNoteHead->transform()->Find("LineArea");
        MakeSegmentMarker(lineArea ? lineArea : m_longNoteHead->transform(), outcome.note.Id(),
                          placement.CurrentLongNote->segments.back());
    }
    // A finalised rail is drawn anew as a note; a dropped one leaves nothing.
    if (!placement.CurrentLongNote && m_longNoteHead) {
        engine::Object::Destroy(m_longNoteHead);
        m_longNoteHead = nullptr;
    }
}

void Track::DestroyNoteObjects()
{
    // Goes through the list rather than the map, which can miss an object whose id was taken over.
    for (auto* go : m_allNoteObjects) engine::Object::Destroy(go);
    m_allNoteObjects.clear();
    m_noteObjects.clear();
}

engine::GameObject* Track::NoteObject(const std::string& id) const
{
    auto it = m_noteObjects.find(id);
    return it == m_noteObjects.end() ? nullptr : it->second;
}

void Track::ChangeStepFactor(bool finer)
{
    // Doubles or halves within the limits, for instance 4 to 8 or to 2.
    MBPMIncreaseFactor = std::clamp(finer ? MBPMIncreaseFactor * 2 : MBPMIncreaseFactor / 2, TrackTimeline::MIN_FACTOR,
                                    TrackTimeline::MAX_FACTOR);
    DrawTrackXSLines(false);
}

void Track::StepForward()
{
    _currentTime = TrackTimeline::NextStep(_currentTime, K(), MBPMIncreaseFactor, TM());
    // During playback Update places the camera from the play time, so a step moves only the
    // editing time.
    if (!isPlaying) MoveCamera(_currentTime);
    if (_currentTime > 0) PlayStepSound();
    DrawTrackXSLines(false);
}

void Track::StepBackward()
{
    _currentTime = TrackTimeline::PreviousStep(_currentTime, K(), MBPMIncreaseFactor);
    if (!isPlaying) MoveCamera(_currentTime);
    if (_currentTime > 0) PlayStepSound();
    DrawTrackXSLines(false);
}

void Track::PlayStepSound()
{
    ++stepSounds;
    if (m_stepSound && m_stepSound->clip()) m_stepSound->PlayOneShot(m_stepSound->clip());
}

void Track::ToggleHelpWindow()
{
    helpWindowOpen = !helpWindowOpen;
    ShowPanel(m_helpWindow, helpWindowOpen);
}

void Track::ToggleStatsWindow()
{
    statsWindowOpen = !statsWindowOpen;
    if (m_statsWindow) m_statsWindow->SetActive(statsWindowOpen);
}

void Track::MoveCamera(float ms)
{
    if (!m_cameraHolder) return;
    auto p = m_cameraHolder->localPosition();
    p.z = TrackTimeline::Depth(ms);
    m_cameraHolder->SetLocalPosition(p);
}

void Track::TogglePlay(bool backToPreviousPoint)
{
    CloseWork();
    if (isPlaying)
        Stop(backToPreviousPoint);
    else
        Play();
}

// Starts playback at the editing time. The song lags behind the track by startOffset, so the audio
// position is the editing time less the offset, and a start before the offset has passed delays
// the audio instead.
void Track::Play()
{
    float audioTime = _currentTime / 1000.0f;
    // At 5000 with an offset of 2000 the song starts at 3 s. At 500 it starts at 0, after a wait
    // of 1.5 s.
    if (startOffset > 0) audioTime = std::max(0.0f, audioTime - startOffset / 1000.0f);
    _currentPlayTime = _currentTime;
    m_playStartTime = _currentTime;
    isPlaying = true;
    SetInterfaceInteractive(false);
    // Noted before the grid is turned off, so Stop can tell whether to bring it back.
    gridWasOn = gridGuideOn;
    if (turnOffGridOnPlay && gridGuideOn) ToggleGridGuide();
    if (m_sideBar) m_sideBar->setVerticalNormalizedPosition(1.0f);
    // Leaves no control selected, so keys pressed during the song do not also work a button or
    // slider.
    if (auto* events = engine::EventSystem::current()) events->SetSelectedGameObject(nullptr);
    if (m_dropArea) m_dropArea->SetActive(false);
    if (m_playCollider) m_playCollider->SetActive(true);
    if (m_audioSource && m_audioSource->clip()) {
        m_audioSource->setTime(audioTime);
        if (startOffset > 0)
            StartCoroutine(StartAudioAfter(std::max(0.0f, (startOffset - _currentTime) / 1000.0f)));
        else
            m_audioSource->Play();
    }
    if (m_metronome) {
        m_metronome->SetBpm(static_cast<int>(_BPM));
        // The metronome is given how far into the beat playback begins, so its clicks fall on the
        // beat lines.
        if (isMetronomeActive) m_metronome->Play(std::fmod(_currentPlayTime, K()) / 1000.0f);
    }
}

engine::Routine Track::StartAudioAfter(float seconds)
{
    co_await engine::WaitForSecondsRealtime{seconds};
    // Playback may have been stopped during the wait.
    if (isPlaying && m_audioSource) m_audioSource->Play();
}

// Ends playback and undoes what Play switched. The editing time returns to where playback began,
// or goes to the step nearest the point reached, so later notes stay on the step grid.
void Track::Stop(bool backToPreviousPoint)
{
    if (m_audioSource) {
        m_audioSource->setTime(0);
        m_audioSource->Stop();
    }
    if (m_metronome) m_metronome->Stop();
    isPlaying = false;
    SetInterfaceInteractive(true);
    if (turnOffGridOnPlay && gridWasOn && !gridGuideOn) ToggleGridGuide();
    if (m_dropArea) m_dropArea->SetActive(true);
    if (m_playCollider) m_playCollider->SetActive(false);
    // Has to be worked out before _currentPlayTime is cleared below.
    _currentTime =
        backToPreviousPoint ? m_playStartTime : TrackTimeline::NearestStep(_currentPlayTime, K(), MBPMIncreaseFactor);
    _currentPlayTime = 0;
    MoveCamera(_currentTime);
    for (auto& note : m_disabledNotes)
        if (auto* go = note.get()) go->SetActive(true);
    m_disabledNotes.clear();
    DrawTrackXSLines(false);
}

void Track::SetNoteType(int markerIndex)
{
    const auto type = NotePlacement::TypeOfMarker(markerIndex);
    // Choosing the type already in use leaves an open section or long note as it is.
    if (type != selectedNoteType) CloseWork();
    selectedNoteType = type;
    // Comes after the assignment, because the new marker is named from selectedNoteType.
    if (NotesArea::s_instance) NotesArea::s_instance->RefreshSelectedObjec();
}

// Ends whatever is unfinished, a special section or a long note, and reports it. Called before the
// type, difficulty or playback state changes, so no open work carries over.
void Track::CloseWork()
{
    if (auto message = placement.CloseSpecialSection()) ShowInfo(*message);
    if (placement.isOnLongNoteMode) Show(placement.FinalizeLongNoteMode());
    UpdateStateAlert();
}

void Track::ToggleLineMode()
{
    Show(placement.ToggleLineMode(selectedNoteType));
    UpdateStateAlert();
}

void Track::ToggleMetronome()
{
    isMetronomeActive = !isMetronomeActive;
    ShowInfo(StringVault::Info_Metronome() + (isMetronomeActive ? "On" : "Off"));
    // Outside playback the flag alone changes, and the next Play reads it.
    if (!isPlaying || !m_metronome) return;
    if (isMetronomeActive)
        m_metronome->Play(std::fmod(_currentPlayTime, K()) / 1000.0f);
    else
        m_metronome->Stop();
}

void Track::ReturnToStartTime()
{
    CloseWork();
    _currentTime = 0;
    MoveCamera(0);
    if (m_cameraCollider) m_cameraCollider->RestoreAll();
}

// The index picks centre, left, right or free camera, in that order. Empty slots are skipped, yet
// the chosen name is still announced.
void Track::SwitchRenderCamera(int index)
{
    index = std::clamp(index, 0, 3);
    m_currentCamera = index;
    for (std::size_t i = 0; i < m_cameras.size(); ++i) {
        if (!m_cameras[i]) continue;
        const bool shown = static_cast<int>(i) == index;
        m_cameras[i]->SetEnabled(shown);
        // Only the shown camera's view takes the mouse.
        if (auto* raycaster = m_cameras[i]->GetComponent<engine::PhysicsRaycaster>()) raycaster->SetEnabled(shown);
    }
    const std::string names[] = {StringVault::Info_CenterCameraLabel(), StringVault::Info_LeftCameraLabel(),
                                 StringVault::Info_RightCameraLabel(), StringVault::Info_FreeCameraLabel()};
    ShowInfo(names[index]);
}

// Hides a note until Stop turns it on again; the chart itself is not changed.
void Track::HideDuringPlay(engine::GameObject* note)
{
    note->SetActive(false);
    m_disabledNotes.emplace_back(note);
}

// Entry point for a release in the notes area. Ignored while a prompt is open, notes are being
// rebuilt or there is no map to edit.
void Track::AddNoteToChart(const Note::Point& point)
{
    if (promtWindowOpen || isBusy || !CurrentNotes()) return;
    Note::Point at = point;
    // The depth always follows the editing time, so position and time of the note cannot disagree
    // whatever z the caller sent.
    at[2] = TrackTimeline::Depth(_currentTime);
    Show(placement.Click(_currentTime, at, selectedNoteType));
    UpdateStateAlert();
}

// Carries out in the scene what placement has already done in the map, then shows its message. The
// long-note actions pass through the switch untouched and are handled by ShowLongNoteWork.
void Track::Show(const NotePlacement::Outcome& outcome)
{
    using Action = NotePlacement::Outcome::Action;
    switch (outcome.action) {
    case Action::Removed:
        if (auto* go = NoteObject(outcome.note.Id())) {
            engine::Object::Destroy(go);
            m_noteObjects.erase(outcome.note.Id());
            // Also taken off the list, or DestroyNoteObjects would later use a pointer to a
            // destroyed object.
            std::erase(m_allNoteObjects, go);
        }
        // The special left at the time is found by its new id from now on.
        if (outcome.renamedId) {
            // The object stays and only its name and key change, so a later click can find and
            // remove it.
            if (auto it = m_noteObjects.find(outcome.renamedFrom); it != m_noteObjects.end()) {
                auto* renamed = it->second;
                m_noteObjects.erase(it);
                renamed->SetName(*outcome.renamedId);
                m_noteObjects[*outcome.renamedId] = renamed;
            }
        }
        break;
    case Action::Added: MakeNoteObject(outcome.note); break;
    default: break;
    }
    ShowLongNoteWork(outcome);
    if (outcome.message.empty()) return;
    if (outcome.alert)
        ShowAlert(outcome.message);
    else
        ShowInfo(outcome.message);
}

void Track::JumpTo(int minutes, int seconds)
{
    // 1 minute 30 gives 90000 ms, cut to the track's length and then lowered to a step.
    float t = std::min(minutes * 60000.0f + seconds * 1000.0f, trackDuration * 1000.0f);
    _currentTime = TrackTimeline::FloorStep(t, K(), MBPMIncreaseFactor);
    MoveCamera(_currentTime);
    DrawTrackXSLines(false);
}

void Track::ShowPromtWindow(PromtType type)
{
    currentPromt = type;
    // While set, notes cannot be placed and Space does not start playback.
    promtWindowOpen = true;
    auto* window = type == PromtType::JumpAction ? m_jumpWindow : m_promtWindow;
    if (type == PromtType::JumpAction && Navu_JumpToTime::s_instance)
        Navu_JumpToTime::s_instance->Open(trackDuration, _currentTime);
    ShowPanel(window, true);
}

// Shows or hides a window. An animated one stays active after sliding out, so its active state
// does not tell whether it is open; the callers' own flags do.
void Track::ShowPanel(engine::GameObject* window, bool in)
{
    if (!window) return;
    // A window with its animation slides in and out; one without just shows.
    if (auto* animator = window->GetComponent<engine::Animator>()) {
        window->SetActive(true);
        animator->Play(in ? "Panel In" : "Panel Out");
    } else {
        window->SetActive(in);
    }
}

void Track::ClosePromtWindow()
{
    // currentPromt decides which window to close, so it is reset after this.
    ShowPanel(currentPromt == PromtType::JumpAction ? m_jumpWindow : m_promtWindow, false);
    promtWindowOpen = false;
    currentPromt = PromtType::NoAction;
}

// Carries out the waiting prompt and closes it, whether or not the action succeeded; a failed save
// leaves its reason in lastSaveError.
void Track::AcceptPromt()
{
    switch (currentPromt) {
    case PromtType::DeleteAll: ClearNotePositions(); break;
    case PromtType::BackToMenu: Navu_LoaderHelper::LoadNext(m_backSceneName); break;
    case PromtType::CopyAllNotes:
        Navu_Clipboard::CopyTrackToClipboard(CurrentNotes(), _BPM);
        ShowInfo(StringVault::Info_NotesCopied());
        break;
    case PromtType::PasteNotes: PasteChartNotes(); break;
    case PromtType::SaveAction: SaveChartAction(); break;
    case PromtType::JumpAction:
        if (auto* jump = Navu_JumpToTime::s_instance) JumpTo(jump->minutes(), jump->seconds());
        break;
    default: break;
    }
    ClosePromtWindow();
}

// Empties the current difficulty alone and returns to time 0.
void Track::ClearNotePositions()
{
    isBusy = true;
    DestroyNoteObjects();
    if (auto* notes = CurrentNotes()) notes->clear();
    _currentTime = 0;
    MoveCamera(0);
    placement.TotalNotes = 0;
    isBusy = false;
}

void Track::PasteChartNotes()
{
    if (!Navu_Clipboard::HasNotes()) return;
    ClearNotePositions();
    // ClearNotePositions ends by clearing the flag, so it is set again for the drawing.
    isBusy = true;
    if (auto* notes = CurrentNotes()) {
        // The clipboard's notes keep their times: its tempo is not applied.
        *notes = CopyNotes(Navu_Clipboard::instance()->clipboardDict);
        for (const auto& [key, list] : *notes) {
            for (const auto& note : list) {
                MakeNoteObject(note);
                ++placement.TotalNotes;
            }
        }
    }
    ShowInfo(StringVault::Info_NotePasteSuccess());
    isBusy = false;
}

void Track::SaveChartAction()
{
    if (!currentChart) return;
    // After a failure the new audio file is kept, so another save can still use it.
    const auto saved = ChartFiles::SaveChartAction(*currentChart, _BPM, startOffset, s_newChartAudioFile);
    if (!saved) {
        lastSaveError = saved.message();
        return;
    }
    lastSaveError.clear();
    lastSavedPath = currentChart->FilePath;
    s_newChartAudioFile.clear();
}

Track::Stats Track::StatsWindow() const
{
    Stats stats;
    if (currentChart) {
        stats.artist = currentChart->Author;
        stats.song = currentChart->Name;
        if (!currentChart->ArtworkBytes.empty()) {
            auto bytes = engine::crypto::base64Decode(currentChart->ArtworkBytes);
            engine::Texture2D texture(2, 2);
            // The image is read only if decoding worked, since value() is evaluated after ok().
            stats.hasArtwork = bytes.ok() && texture.LoadImage(bytes.value());
        }
    }
    stats.duration = TrackTimeline::DurationDisplay(trackDuration);
    stats.totalNotes = placement.TotalNotes;
    stats.difficulty = std::string(TrackDifficultyName(currentDifficulty));
    return stats;
}

void Track::ShowInfo(const std::string& text)
{
    Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Info, text);
}
void Track::ShowAlert(const std::string& text)
{
    Navu_DialogManager::ShowDialog(Navu_DialogManager::DialogType::Alert, text);
}

// Keys come first, so a press of Space takes effect in the same frame as the playback step below.
void Track::Update()
{
    keyRepeat.Tick(engine::Time::unscaledDeltaTime());
    if (!isBusy) HandleKeys();
    if (isPlaying) {
        if (m_audioSource && m_audioSource->isPlaying() && m_audioSource->clip()) {
            // The audio position drives the time, which keeps camera and sound together: 44100
            // samples at 44100 Hz with an offset of 200 give 1200 ms.
            _currentPlayTime = startOffset + static_cast<float>(m_audioSource->timeSamples()) /
                                                 m_audioSource->clip()->frequency() * 1000.0f;
        } else {
            // Covers the wait before delayed audio, a chart without a clip, and the tail after the
            // song ends.
            _currentPlayTime += engine::Time::unscaledDeltaTime() * 1000.0f;
        }
        MoveCamera(_currentPlayTime);
        if (_currentPlayTime >= trackDuration * 1000.0f) Stop(false);
    }
    // The editing time while editing, the play time while playing.
    if (m_timeDisplay) m_timeDisplay->setText(TimeText());
}

// Reads the keys of one frame. The tests are mostly independent, so one press can meet several;
// state set by an earlier test is seen by later ones.
void Track::HandleKeys()
{
    // Also kept as a member because ChangeStartOffset picks its step size from it.
    isCTRLDown = Held(KeyCode::LeftControl, KeyCode::RightControl);
    const bool ctrl = isCTRLDown;

    // keyRepeat is asked last, so it is consulted only while the key is held and the action
    // allowed. The arrow and volume keys share it.
    if (!isPlaying && Held(KeyCode::RightArrow) && keyRepeat.TryAct()) {
        if (ctrl)
            NudgeBPM(1);
        else
            ChangeStepFactor(true);
    }
    if (!isPlaying && Held(KeyCode::LeftArrow) && keyRepeat.TryAct()) {
        if (ctrl)
            NudgeBPM(-1);
        else
            ChangeStepFactor(false);
    }
    if (Held(KeyCode::UpArrow) && keyRepeat.TryAct()) StepForward();
    if (Held(KeyCode::DownArrow) && keyRepeat.TryAct()) StepBackward();
    // Equals is accepted too, as plus sits on that key in many layouts and would otherwise need
    // Shift.
    if ((Held(KeyCode::Plus, KeyCode::KeypadPlus) || Held(KeyCode::Equals)) && keyRepeat.TryAct()) NudgeVolume(0.1f);
    if (Held(KeyCode::Minus, KeyCode::KeypadMinus) && keyRepeat.TryAct()) NudgeVolume(-0.1f);

    if (!isPlaying && ctrl && Down(KeyCode::X)) {
        CloseWork();
        ShowPromtWindow(PromtType::DeleteAll);
    }
    if (!isPlaying && ctrl && Down(KeyCode::Z)) ReturnToStartTime();
    // With Ctrl, stopping returns to the point where playback began.
    if (Down(KeyCode::Space) && !promtWindowOpen) TogglePlay(ctrl);
    if (Down(KeyCode::Escape)) {
        // Closes one thing at a time: an open prompt first, then the help window, and only then
        // asks about leaving.
        if (promtWindowOpen)
            ClosePromtWindow();
        else if (helpWindowOpen)
            ToggleHelpWindow();
        else
            ShowPromtWindow(PromtType::BackToMenu);
    }
    if (!isPlaying && ctrl && Down(KeyCode::F)) {
        CloseWork();
        ShowPromtWindow(PromtType::JumpAction);
    }
    if (Down(KeyCode::G)) ToggleGridGuide();
    if (Down(KeyCode::F1)) ToggleHelpWindow();
    if (Down(KeyCode::Alpha0, KeyCode::Keypad0)) ToggleStatsWindow();
    if (Down(KeyCode::Return, KeyCode::KeypadEnter) && promtWindowOpen) AcceptPromt();
    if (!isPlaying && ctrl && Down(KeyCode::S)) ShowPromtWindow(PromtType::SaveAction);
    for (int i = 0; i < 4; ++i) {
        // Adding i to the key code relies on the digit codes following one another.
        if (Down(KeyCode::Alpha1 + i, KeyCode::Keypad1 + i)) SetNoteType(i);
    }
    if (Down(KeyCode::M)) ToggleMetronome();
    for (int i = 0; i < 3; ++i) {
        if (Down(KeyCode::Alpha5 + i, KeyCode::Keypad5 + i)) SwitchRenderCamera(i);
    }
    // Ctrl+8 is left to the free camera, which resets its pose on it.
    if (!ctrl && Down(KeyCode::Alpha8, KeyCode::Keypad8)) SwitchRenderCamera(3);
    if (!isPlaying && Down(KeyCode::L)) ToggleLineMode();
    if (!isPlaying && ctrl && Down(KeyCode::C)) {
        CloseWork();
        auto* notes = CurrentNotes();
        if (!notes || notes->empty())
            ShowInfo(StringVault::Info_NotNotesToCopy());
        else
            ShowPromtWindow(PromtType::CopyAllNotes);
    }
    if (!isPlaying && ctrl && Down(KeyCode::V)) {
        CloseWork();
        if (Navu_Clipboard::HasNotes())
            ShowPromtWindow(PromtType::PasteNotes);
        else
            ShowInfo(StringVault::Info_ClipBoardEmpty());
    }
    // With Ctrl the wheel zooms the free camera, so it must not step the time as well.
    if (!isPlaying && !ctrl) {
        const float wheel = Input::mouseScrollDelta().y;
        if (wheel > 0)
            StepForward();
        else if (wheel < 0)
            StepBackward();
    }
}

}  // namespace orvex::NaVu

ENGINE_COMPONENT(orvex::NaVu::Track);
