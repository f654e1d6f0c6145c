#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "notes/HitResult.h"
#include "notes/SpinObstacle.h"
#include "state/PlayInputs.h"

namespace engine {
class PlayableDirector;
class Renderer;
class Transform;
}  // namespace engine

namespace orvex {

class Game_ControllIndicator;
class Game_InfoProvider;
class Game_Note;
class Game_NoteContactPoint;
class Game_NoteEndPoint;
class NoteEnabler;
class OrbPowerups;
struct SpinObstacle;

// The song's track as the notes and the score manager read it; the track
// controller is the one kind.
class PlayTrackView {
public:
    virtual ~PlayTrackView() = default;
    virtual float TotalNotes() const = 0;
    virtual float SongProgressOnSeconds() const = 0;
    // The song's length in seconds.
    virtual float SongDurationSeconds() const = 0;
    // Where a released note rides, and where a settled one waits.
    virtual engine::Transform* ReleasedNotesHolder() const = 0;
    virtual engine::Transform* DisabledTrackNotesHolder() const = 0;
};

// Parts by the instance id of their scene object, the first one saved for
// an id kept. A track saves its notes' parts by the ten thousand, in the
// order their objects were made, so the ids mostly come rising: a sorted list
// then grows at its end and holds an entry in a third of what a hash map's
// node and bucket take.
template <class T>
class PartCache {
public:
    void Save(int key, T* part)
    {
        if (m_entries.empty()) m_entries.reserve(4096);
        if (m_entries.empty() || m_entries.back().first < key) {
            m_entries.emplace_back(key, part);
            return;
        }
        auto at = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                   [](const std::pair<int, T*>& entry, int k) { return entry.first < k; });
        if (at == m_entries.end() || at->first != key) m_entries.emplace(at, key, part);
    }
    T* Find(int key) const
    {
        auto at = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                   [](const std::pair<int, T*>& entry, int k) { return entry.first < k; });
        return at != m_entries.end() && at->first == key ? at->second : nullptr;
    }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

private:
    std::vector<std::pair<int, T*>> m_entries;
};

// The part of the gameplay driver that the notes, the orbs and the score
// manager read and call: the flags and set-up values of the song, the orbs,
// the caches of note components met in trigger events and the lists of
// released notes and walls. The driver (GameControlManager) derives from it,
// so these are the driver's own fields, and it is the HitSink the notes report
// to. While a driver lives it is found through engine::SceneSingletons
// (Current).
class PlayDriverView : public HitSink {
public:
    enum class AllowedControl { Left = 0, Right = 1, Both = 2 };

    // The running driver, or null.
    static PlayDriverView* Current();

    // --- flags ---
    bool isPlaying = false;
    bool isOnGameOver = false;
    bool tutorialMode = false;
    bool spiralMode = false;
    bool switchControlsCollors = false;
    bool notLoseMode = true;
    bool bailedOut = false;
    bool isOnSpecialMode = false;
    bool isType2Special = false;
    // The player's rail colour fill: rails dim and brighten back with their contacts.
    bool m_lineColorFill = true;
    // Combo ids of failed special sections; their notes score the plain value.
    std::optional<std::vector<int>> FailedEventsList = std::vector<int>{};

    // --- set-up values ---
    AllowedControl allowedControl = AllowedControl::Both;
    int accuracityLevel = 0;
    int notePunchThreshold = 0;
    std::array<float, 4> m_puchThreshold{0, 2.2f, 2.2f, 2.2f};
    // Force notes of the play's chart, each counted once when it is set up;
    // the punch-force average of the results divides by it.
    int totalPuchNotes = 0;
    // 0 normal, 1 small, 2 big: what the song was set up with; the score reads it.
    int noteSize = 0;
    int speedSelected = 0;
    std::vector<float> linesQuality{0.8f, 1.2f, 1.5f};
    int lineQualitySelected = 0;
    float savedHeight = 0;
    // Spiral play: the pipe's axis (world) and the least distance across the
    // track a rail point keeps from it; the track controller's spiral pass sets them.
    engine::Vector3 spiralPipeCentre{0, -10, 0};
    float spiralLeastRadius = 0;
    float shadownCenterOffset = 0.3f;
    float eyeCenterOffset = 0;

    // --- colours ---
    engine::Color m_defaultIndicatorColorLeft = engine::Color::white;
    engine::Color m_defaultIndicatorColorRight = engine::Color::white;
    engine::Color m_OneHandSpecialIndicatorColor = engine::Color::black;
    engine::Color m_TwoHandSpecialIndicatorColor = engine::Color::black;
    // The colours of the hit prompts by quality; the rail score labels take them too.
    engine::Color PerfectPromtColor = engine::Color(0.9843137f, 0.6156863f, 0.06666667f, 1);
    engine::Color GoodPromtColor = engine::Color::white, BadPromtColor = engine::Color::white;
    // The walls' body and rim colours (the pool recolours its walls from them).
    engine::Color m_obstaclesColor = engine::Color::black;
    engine::Color m_obstaclesRimColor = engine::Color::black;

    // The two controller orbs (scene values) and the headset.
    Game_ControllIndicator* rightControllerIndicator = nullptr;
    Game_ControllIndicator* leftControllerIndicator = nullptr;
    engine::Transform* headset = nullptr;
    Game_InfoProvider* infoProvider = nullptr;
    // Where the orbs hand power-up hits and platform touches: set by the
    // driver's power-up start (PowerupPlay::InitPowerupManager), null in a
    // play without power-ups.
    OrbPowerups* orbPowerups = nullptr;

    // --- queries ---
    bool hasStateObject() const { return infoProvider != nullptr; }
    const PlayInputs& inputs() const;
    float SpeedLevel() const;
    int SpeedSelected() const;
    bool MirrorMode() const;
    bool NoteNeedBePunched() const { return notePunchThreshold > 0; }
    // A custom stage's timeline makes the stage an experience stage; the
    // driver starts and pauses it with the song.
    engine::PlayableDirector* timelineDirector = nullptr;
    void SetCustomStageTimeline(engine::PlayableDirector* director)
    {
        if (director) timelineDirector = director;
    }
    bool IsExperienceStage() const { return timelineDirector != nullptr; }
    bool OverrideNotLose() const { return notLoseMode && !bailedOut; }
    // What a hit is worth under the play's modifiers, now.
    ModifierScoreInput ScoreInput() const;
    int SuddenDeath() const;
    bool DirectionalNotes() const;
    float LinesQuality() const;
    virtual PlayTrackView* Track() const = 0;
    // The pause menu is open.
    virtual bool IsPaused() const = 0;
    // Pauses the running song and opens the pause menu.
    virtual void PauseWithMenu() {}
    // The head touched a wall (`wallTransform` may be null); `wasFailed` says
    // whether the contact counts as a wall fail.
    virtual void OnMovementCheck(engine::Transform* wallTransform, bool wasFailed) = 0;

    // --- released notes and walls ---
    std::vector<Game_Note*> activeListNotes;
    // One record per wall the pool placed (a wall lent again gets another).
    std::vector<SpinObstacle> activeListWalls;
    void AddNoteToActiveList(Game_Note* note);
    void RemoveNoteFromActiveList(Game_Note* note);
    // The pool placed `wall` for the song time `wallTime` (ms).
    void AddWallToActiveList(engine::Transform* wall, float wallTime);
    void RemoveWallFromActiveList(engine::Transform* wall);
    // The track's stretch while the z-warp power-up acts on this player; none otherwise.
    virtual std::optional<float> ActiveZWarpScale() const { return std::nullopt; }
    // Spin play: released notes and walls keep the turn of their release
    // (the driver turns them; nothing happens outside spin play).
    virtual void AddNoteToSpinList(Game_Note*) {}
    virtual void RemoveNoteFromSpinList(Game_Note*) {}
    virtual void AddWallToSpinList(engine::Transform*, float /*wallTime*/) {}

    // Caches of the components met in trigger events, by the instance id of
    // their scene object; the first entry for a key stays.
    PartCache<NoteEnabler> enablerCache;
    PartCache<Game_NoteEndPoint> endPointCache;
    PartCache<Game_NoteContactPoint> contacPointCache;
    void SaveToCache(int key, NoteEnabler* enabler);
    void SaveToCache(int key, Game_NoteEndPoint* endPoint);
    void SaveToCache(int key, Game_NoteContactPoint* contactPoint);
    NoteEnabler* GetEnablerFromCache(int key) const;
    Game_NoteEndPoint* GetEndPointFromCache(int key) const;
    Game_NoteContactPoint* GetContactPointFromCache(int key) const;

    // --- special sections: the driver numbers, opens and ends them ---
    // The next special note starts a new section (a plain note came between).
    bool updateEventID = false;
    virtual void AddNoteToEventList(Game_Note* note) { (void)note; }
    virtual void OnSpecialNoteHit(const std::string& alias, bool type2, int eventID)
    {
        (void)alias, (void)type2, (void)eventID;
    }
    virtual void OnSpecialEnd(bool wasFailed, int eventID, bool forceSuccess)
    {
        (void)wasFailed, (void)eventID, (void)forceSuccess;
    }
    virtual void NormaliceSpecialVars() {}
    virtual void StopCosumeEffect(const std::string& alias) { (void)alias; }
    // Counts the hand-special markers the track passes (nothing reads it).
    int currentLabelIndex = 0;
    // The note-colour hook of the hand-special markers (empty).
    virtual void ChangeNoteColor(Game_Note* note) { (void)note; }

    // The renderers whose shared materials carry the colour of a note kind
    // (0 right, 1 left, 2 one-hand special, 3 two-hand special), taken from
    // the first note of the kind; a kind's colour changes through them.
    std::array<engine::Renderer*, 4> noteRenderers{}, noteRenderersHolo{}, railRenderers{};
};

}  // namespace orvex
