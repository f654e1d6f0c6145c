/*
 * Turns a chart into note objects, wall, effect and light queues and a list of hit sounds, then
 * runs the song's clock and playback. Init does the full build through SpawnNotes, which calls
 * SpawnTemplate note by note; SpawnNotesDynamic sends later additions down the same path. Outside
 * the tutorial the first build ends in SpwanEndMarker, and OnTrackLoaded then tells listeners that
 * the track is ready. During play GetPlayTime advances the clock, Play and Pause also handle the
 * delay before the song, and JumpToTime refills the queues for a new position. m_beatSounds and
 * m_beatSoundIndex describe the same records and have to change together.
 */
#include "play/TrackController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chartdata/Chart.h"
#include "engine/audio/AudioReverbFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "notes/Game_Note.h"
#include "play/GameControlManager.h"
#include "play/SpinCalculatorComponent.h"
#include "powerups/PowerupCalculator.h"
#include "powerups/PowerupManager.h"
#include "powerups/PowerupRandom.h"
#include "rig/Util_HitSFXSource.h"
#include "state/InfoProviderSettings.h"
#include "state/PlayInputs.h"
#include "state/PlaySpeed.h"

namespace orvex {

namespace {

// The grid centre of chart coordinates.
constexpr float GRID_CX = 0.001999974f;
constexpr float GRID_CY = 0.00120002f;

// How a note count reads in an object name: "3", "2.5".
std::string CountText(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Stands in for the driver's inputs while gameController is null, so callers can hold a reference
// either way. The static is built on the first call and outlives them.
const PlayInputs& DefaultInputs()
{
    static const PlayInputs defaults;
    return defaults;
}

// Folds two kinds of absence into one null: the chart has no such set at all, or the set holds
// nothing for this difficulty.
template <class T>
const T* Collection(const std::optional<DifficultySet<T>>& set, TrackDifficulty difficulty)
{
    return set ? set->get(difficulty) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- set-up

void TrackController::Awake()
{
    if (m_song) {
        m_song->setLoop(false);
        m_song->setPlayOnAwake(false);
        // The filter starts switched off; FadeMusicForLoop turns it on for the fade before a loop
        // restarts.
        reverbEffect = m_song->gameObject()->AddComponent<engine::AudioReverbFilter>();
        reverbEffect->SetEnabled(false);
    }
    songProgressOnSeconds = 0;
    // A working copy: GetAvalaibleDifficulty may later replace TrackDifficulty with one the chart
    // has, and leaves m_difficulty as it was.
    TrackDifficulty = m_difficulty;
    UseSongTime = useSongTime;
    m_beatSounds.clear();
    m_beatSoundIndex.clear();
}

// Falls back to noteHolder while the handle is empty, as it is until Init has made the separate
// holder.
engine::Transform* TrackController::DisabledTrackNotesHolder() const
{
    if (auto* holder = m_disabledTrackNotes.get()) return holder;
    return noteHolder.get();
}

void TrackController::Init()
{
    _totalNotes = 0;
    // The holder has to exist before SpawnNotes runs, because SpawnTemplate instantiates the notes
    // under it.
    auto* holder = engine::GameObject::Create("Disabled Track Notes Holder");
    if (auto* notes = noteHolder.get()) {
        // Goes two levels up, so the new holder sits beside noteHolder's parent and doesn't move
        // with it. World position and rotation are set after the parenting, so the notes still
        // start from the same pose.
        engine::Transform* parent = notes->parent() ? notes->parent()->parent() : nullptr;
        holder->transform()->SetParent(parent, false);
        holder->transform()->SetPositionAndRotation(notes->position(), notes->rotation());
        holder->transform()->SetLocalScale(notes->localScale());
    }
    m_disabledTrackNotes = engine::Handle<engine::Transform>(holder->transform());
    SpawnNotes(false, nullptr, nullptr, nullptr);
}

// Walks the difficulties in list order, remembering the latest one that has notes, and stops when
// that is the wanted one. If the wanted one has no notes, the last filled one in the list wins:
// with only the second and fourth filled and the third wanted, the result is the fourth. A chart
// without notes yields NONE, which SpawnNotes then reads as Easy.
void TrackController::GetAvalaibleDifficulty()
{
    orvex::TrackDifficulty candidate = orvex::TrackDifficulty::NONE;
    bool matched = false;
    for (auto difficulty : ALL_TRACK_DIFFICULTIES) {
        const NoteMap* notes = Collection(TrackBeats, difficulty);
        if (notes && !notes->empty()) candidate = difficulty;
        if (candidate == TrackDifficulty) {
            matched = true;
            break;
        }
    }
    if (matched) {
        engine::Log::Info("Selected " + std::string(TrackDifficultyName(TrackDifficulty)) + " and the track have it");
        return;
    }
    engine::Log::Error("Track doesn't have " + std::string(TrackDifficultyName(TrackDifficulty)) + " updating it to " +
                       std::string(TrackDifficultyName(candidate)));
    TrackDifficulty = candidate;
}

// Notes, walls, effects, lights and the bookmark time all convert through here, which is what
// makes their ms values comparable with one another and with the hit sounds.
float TrackController::MsFromKey(float key) const { return Chart::TimeKeyToMs(key, TrackBPM, UsingBeatMeasure); }

// ---------------------------------------------------------------- positions

float TrackController::GetSeatedModePositionX(float u) const
{
    const PlayInputs& in = gameController ? gameController->inputs() : DefaultInputs();
    if (!in.SeatedModeEnabled) return u;
    float a = u - GRID_CX;
    // Pulls the point towards the grid centre by the cube of its distance, so outer notes move
    // much more than inner ones. With a scale of 0.1, a point 2 from the centre moves in by 0.8,
    // and one 0.5 away by only 0.0125.
    return u - a * (a * a * in.SeatedModeHorizontalScale);
}

// The same cubic pull as for X, around the vertical centre and with its own scale, so height and
// width can be narrowed separately.
float TrackController::GetSeatedModePositionY(float u) const
{
    const PlayInputs& in = gameController ? gameController->inputs() : DefaultInputs();
    if (!in.SeatedModeEnabled) return u;
    float a = u - GRID_CY;
    return u - a * (a * a * in.SeatedModeVerticalScale);
}

// Stretches linearly around the grid centre: with a factor of 1.2, a point 0.5 from the centre
// ends 0.6 from it. Callers apply the seated pull first; the other order would give different
// positions, since that pull isn't linear.
float TrackController::GetGridScaledPositionX(float u) const
{
    const PlayInputs& in = gameController ? gameController->inputs() : DefaultInputs();
    return (u - GRID_CX) * in.GridScaleFactor() + GRID_CX;
}

float TrackController::GetGridScaledPositionY(float u) const
{
    const PlayInputs& in = gameController ? gameController->inputs() : DefaultInputs();
    return (u - GRID_CY) * in.GridScaleFactor() + GRID_CY;
}

// The colour swap exchanges the left and right templates only; the two special types keep theirs.
// The result is null when a template isn't assigned, and SpawnTemplate checks for that.
engine::GameObject* TrackController::GetTemplateByType(Note::NoteType type) const
{
    bool swap = gameController && gameController->switchControlsCollors;
    switch (type) {
    case Note::NoteType::BothHandsSpecial: return m_BothHandsNote;
    case Note::NoteType::OneHandSpecial: return m_OneHandSpecialNote;
    case Note::NoteType::RightHanded: return swap ? m_leftHandNote : m_rightHandNote;
    default: return swap ? m_rightHandNote : m_leftHandNote;
    }
}

// Applies the same left and right swap as GetTemplateByType, so a note's colour and its model
// agree. Specials have one colour, whatever getDisabledColor says; without a driver the answer is
// white.
engine::Color TrackController::GetColorsByType(Note::NoteType type, bool getDisabledColor) const
{
    if (!gameController) return engine::Color::white;
    const GameControlManager& d = *gameController;
    if (type == Note::NoteType::BothHandsSpecial) return d.m_TwoHandSpecialIndicatorColor;
    if (type == Note::NoteType::OneHandSpecial) return d.m_OneHandSpecialIndicatorColor;
    bool right = type == Note::NoteType::RightHanded;
    if (d.switchControlsCollors) right = !right;
    if (right) return getDisabledColor ? d.m_disabledColorRight : d.m_defaultIndicatorColorRight;
    return getDisabledColor ? d.m_disabledColorLeft : d.m_defaultIndicatorColorLeft;
}

// ---------------------------------------------------------------- building

void TrackController::AddNoteCounts(Note::NoteType type)
{
    // A rail counts as one note, like any other. SpawnNotes calls this after SpawnTemplate, so the
    // number in an object's name is the count before it: the first note of a full build is named
    // 0.
    _totalNotes += 1;
    if (type == Note::NoteType::RightHanded)
        ++totalNotesRight;
    else if (type == Note::NoteType::LeftHanded)
        ++totalNotesLeft;
    else
        ++totalNotesSpecials;
}

// Adds notes, crouches and slides to the track. The holder stands at z 0 during the build and goes
// back afterwards, with x and y unchanged throughout. Effects, lights, squares and triangles
// aren't part of such a pass.
void TrackController::SpawnNotesDynamic(const NoteMap& workingTrack, const std::vector<Crouch>& workingCrouchs,
                                        const std::vector<Slide>& workingSlides)
{
    engine::Transform* holder = noteHolder.get();
    const engine::Vector3 kept = holder ? holder->position() : engine::Vector3::zero;
    if (holder) holder->SetPosition(engine::Vector3(kept.x, kept.y, 0));
    SpawnNotes(true, &workingTrack, &workingCrouchs, &workingSlides);
    if (holder) holder->SetPosition(kept);
}

// Builds in a fixed order: pick the sources, spawn the notes, fill the effect, light and wall
// queues, queue the spin events, choose power-up hosts, then finish the track. The sound records
// are cleared first, so they describe this pass alone, while the driver's queues are appended to.
void TrackController::SpawnNotes(bool dynamic, const NoteMap* workingTrack, const std::vector<Crouch>* workingCrouchs,
                                 const std::vector<Slide>* workingSlides)
{
    m_beatSounds.clear();
    m_beatSoundIndex.clear();
    GameControlManager* driver = gameController;
    const PlayInputs& in = driver ? driver->inputs() : DefaultInputs();
    const bool practice = driver && driver->hasStateObject() && in.PracticeMode;

    const NoteMap* notes = nullptr;
    std::vector<float>* effects = nullptr;
    std::vector<float>* lights = nullptr;
    std::vector<Crouch>* crouchs = nullptr;
    std::vector<Slide>* slides = nullptr;
    std::vector<Square>* squares = nullptr;
    std::vector<Triangle>* triangles = nullptr;
    std::vector<Crouch> dynamicCrouchs;
    std::vector<Slide> dynamicSlides;
    if (dynamic) {
        notes = workingTrack;
        // loadWalls sorts its list in place and the caller's vectors are const, so a dynamic pass
        // works on copies. They are declared at function level because the pointers are used down
        // to the power-up step.
        if (workingCrouchs) crouchs = &(dynamicCrouchs = *workingCrouchs);
        if (workingSlides) slides = &(dynamicSlides = *workingSlides);
    } else {
        GetAvalaibleDifficulty();
        // Anything outside Normal … Custom (Easy and NONE included) plays Easy.
        orvex::TrackDifficulty d = TrackDifficulty;
        if (d == orvex::TrackDifficulty::NONE) d = orvex::TrackDifficulty::Easy;
        notes = Collection(TrackBeats, d);
        if (TrackEffects) effects = TrackEffects->get(d);
        if (TrackCrouchs) crouchs = TrackCrouchs->get(d);
        if (TrackSlides) slides = TrackSlides->get(d);
        if (TrackLights) lights = TrackLights->get(d);
        if (TrackSquares) squares = TrackSquares->get(d);
        if (TrackTriangles) triangles = TrackTriangles->get(d);
    }

    const bool tutorial = driver && driver->tutorialMode;
    const bool spiral = driver && driver->spiralMode;
    const bool experience = driver && driver->IsExperienceStage();
    if (experience && Bookmarks && Bookmarks->BookmarksList) {
        for (const auto& mark : *Bookmarks->BookmarksList) {
            if (mark.name != "ENABLE-NOTES") continue;
            // Only the first bookmark of this name is looked at. If its time is zero or less,
            // enableNotesTime keeps its value.
            if (!mark.name.empty() && mark.time > 0) enableNotesTime = MsFromKey(mark.time);
            break;
        }
    }

    // A std::map already keeps its keys ascending: that is the sorted key list.
    const float speed = driver ? driver->SpeedLevel() : PlaySpeed::BASE_SPEED;
    // In spiral play this loop is skipped, and SpawnSpiralPass below takes the notes instead.
    if (!spiral && notes && !notes->empty()) {
        const bool oneHand = driver && driver->OneHandMode();
        const int pointer = driver ? driver->PointerController() : 0;
        for (const auto& [key, list] : *notes) {
            float ms = MsFromKey(key);
            // TrackDuration is in seconds and StartOffset in ms: with 180 and 2000, notes later
            // than 182000 ms are dropped. A duration of zero or less sets no limit, and the
            // tutorial keeps late notes too.
            if (TrackDuration > 0 && ms > TrackDuration * 1000 + StartOffset && !tutorial) continue;
            if (experience && enableNotesTime > 0 && ms < enableNotesTime) continue;
            for (const Note& note : list) {
                // With pointer 0 the left-hand notes go, with pointer 1 the right-hand ones.
                // Two-hand specials can't be played with one hand and always go; one-hand specials
                // stay.
                if (oneHand) {
                    if (note.Type == Note::NoteType::LeftHanded && pointer == 0) continue;
                    if (note.Type == Note::NoteType::RightHanded && pointer == 1) continue;
                    if (note.Type == Note::NoteType::BothHandsSpecial) continue;
                }
                // NaN would pass through the scaling below into the object's transform, so such a
                // note is neither spawned nor counted.
                if (std::isnan(note.Position[0]) || std::isnan(note.Position[1]) || std::isnan(note.Position[2]))
                    continue;
                float x = GetGridScaledPositionX(GetSeatedModePositionX(note.Position[0]));
                float y = GetGridScaledPositionY(GetSeatedModePositionY(note.Position[1]));
                // Chart z is a distance laid out for BASE_SPEED. Scaling it by the speed keeps the
                // arrival time: at 1.5 times the base speed a note at z 30 is placed at 45. The
                // rail end in SpawnTemplate divides by BASE_SPEED for its time and so needs no
                // such scaling.
                float z = speed * note.Position[2] / PlaySpeed::BASE_SPEED;
                SpawnTemplate(x, y, z, note, ms, nullptr, 0);
                AddNoteCounts(note.Type);
            }
        }
    }

    // Sorts the chart's own list, then appends the times in ms. Practice mode also fills the
    // second queue with the same values.
    auto loadTimes = [&](std::vector<float>* times, std::deque<float>* live, std::deque<float>* full) {
        if (!times || times->empty() || !driver) return;
        std::sort(times->begin(), times->end());
        for (float t : *times) {
            float ms = MsFromKey(t);
            live->push_back(ms);
            if (practice) full->push_back(ms);
        }
    };
    if (driver) {
        loadTimes(effects, &driver->effectsStack, &driver->effectsStackFull);
        loadTimes(lights, &driver->lightsStack, &driver->lightsStackFull);
    }

    auto loadWalls = [&](auto* list, auto& live, auto& full) {
        if (!list || list->empty()) return;
        std::stable_sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.time < b.time; });
        // Each record is copied before its time is converted. The chart's list keeps its keys,
        // which QueueSpinEvents and the power-up step still receive, and another pass wouldn't
        // convert a time twice.
        for (auto record : *list) {
            record.time = MsFromKey(record.time);
            live.push_back(record);
            if (practice) full.push_back(record);
        }
        driver->totalMovementSections += static_cast<int>(list->size());
    };
    // With obstacles off, no wall is queued and totalMovementSections doesn't grow. The check for
    // the driver also covers loadWalls, which uses it unchecked.
    if (driver && driver->m_AllowObstacles) {
        loadWalls(crouchs, driver->crouchQueue, driver->crouchQueueFull);
        loadWalls(slides, driver->slideQueue, driver->slideQueueFull);
        loadWalls(squares, driver->squareQueue, driver->squareQueueFull);
        loadWalls(triangles, driver->triangleQueue, driver->triangleQueueFull);
    }

    if (driver) QueueSpinEvents(*this, *driver, notes, crouchs, slides, squares, triangles);
    if (spiral && !experience) SpawnSpiralPass(notes);
    if (driver && driver->PowerupModeActive()) FindPowerupHosts(notes, crouchs, slides, squares, triangles);

    if (tutorial) {
        // A full tutorial build starts with no hit sounds; those of a dynamic pass are kept and
        // queued just below.
        if (!dynamic) {
            m_beatSounds.clear();
            m_beatSoundIndex.clear();
        }
        // Both times are in ms: at a play time of 10 s with a TrackDuration of 30 the end is
        // 41000.
        ResetAndSetHitSndQueue(0, (_currentPlayTime + TrackDuration + 1) * 1000);
        if (!dynamic) OnTrackLoaded();
    } else if (isChartLoadedFirstTime) {
        isChartLoaded = true;
    } else {
        SpwanEndMarker(1);
    }
    isChartLoadedFirstTime = true;
}

void TrackController::FindPowerupHosts(const NoteMap* notes, const std::vector<Crouch>* crouchs,
                                       const std::vector<Slide>* slides, const std::vector<Square>* squares,
                                       const std::vector<Triangle>* triangles)
{
    PowerupManager* manager = PowerupManager::s_instance;
    if (!notes || !manager) return;
    // Taken from a std::map, the keys reach the calculator in ascending order. Dynamic passes hand
    // over null for squares and triangles.
    std::vector<float> keys;
    keys.reserve(notes->size());
    for (const auto& [key, list] : *notes) keys.push_back(key);
    PowerupCalculator calculator(TrackDuration, UsingBeatMeasure, TrackBPM, *notes, std::move(keys),
                                 {crouchs, slides, squares, triangles}, PowerupRandom::ForPlay());
    if (InfoProviderSettings::PowerupModeEnabled() == PowerupMode::Flat)
        manager->SetFlatPowerupNotes(calculator.GetPowerupHostsFlatCount());
}

// Makes one note object and enters it in the sound list, the driver's pools and the running
// last-note values. It compares the note with the one spawned before it, for rails and for twins,
// so notes should come in ascending time.
void TrackController::SpawnTemplate(float x, float y, float z, const Note& noteRef, float ms,
                                    const std::vector<Note::Point>* nodePositions, float railStartAngle)
{
    GameControlManager* driver = gameController;
    engine::GameObject* original = GetTemplateByType(noteRef.Type);
    if (!original) {
        engine::Log::Error("No note template for note type " + std::string(NoteTypeName(noteRef.Type)));
        return;
    }
    const bool mirror = driver && driver->MirrorMode();
    const bool rail = noteRef.Segments && !noteRef.Segments->empty();
    const PlayInputs& in = driver ? driver->inputs() : DefaultInputs();

    engine::GameObject* object = engine::Object::Instantiate(original, DisabledTrackNotesHolder());
    // Mirror mode flips only the sign of x; the rail's end point below is flipped the same way, so
    // head and tail stay on one side.
    object->transform()->SetLocalPosition(engine::Vector3(mirror ? -x : x, y, z));

    Game_Note* note = object->GetComponent<Game_Note>();
    if (!note) note = object->AddComponent<Game_Note>();
    note->NoteRef = noteRef;
    note->LineColor = note->NoteColor = GetColorsByType(noteRef.Type, false);
    note->LineDisableColor = GetColorsByType(noteRef.Type, true);
    // The force tutorial teaches punching on every note.
    note->IsBoxingNote = (driver && driver->NoteNeedBePunched()) || (in.TutorialMode && in.TutorialType == 2);
    if (nodePositions && driver && driver->spiralMode) {
        note->PredictedRailStartAngle = railStartAngle;
        note->SpiralNodePositions = *nodePositions;
    }

    std::string name = "[GameNote][" + CountText(_totalNotes) + "]";
    if (rail) name += "[LongNote]";
    if (note->IsEventNote()) {
        name += "[Combo " + std::string(NoteTypeName(noteRef.Type)) + "]";
        note->canSendEventSpecial = true;
    }
    object->SetName(name);

    float worldY = object->transform()->position().y;
    // Heights are compared in world space, so the holder's own position and scale are included.
    topMostHeight = std::max(topMostHeight, worldY);
    bottomMostHeight = std::min(bottomMostHeight, worldY);
    note->NoteTimeOnMS = ms;

    float end = ms;
    if (rail) {
        // The end time comes from the last point's depth, not from a time key. If its local z is 4
        // times BASE_SPEED, the rail ends at 4000 ms; with its head at 2500 ms it lasts 1.5 s.
        const Note::Point& last = noteRef.Segments->back();
        float ex = GetGridScaledPositionX(GetSpiralScaledPositionX(noteRef.Type, GetSeatedModePositionX(last[0])));
        float ey = GetGridScaledPositionY(GetSpiralScaledPositionY(GetSeatedModePositionY(last[1])));
        engine::Vector3 local = transform()->InverseTransformPoint(engine::Vector3(mirror ? -ex : ex, ey, last[2]));
        end = local.z / PlaySpeed::BASE_SPEED * 1000;
        // A rail is worth its value per second over its whole length.
        note->_durationOnSeconds = (end - ms) / 1000;
        lastSpinRail = engine::Handle<Game_Note>(note);
        lastLongNoteTime = end;
        // Rails of 10 s or more get no end sound.
        if ((end - ms) / 1000 < 10) AddToSoundBeatList(SoundBeatHelper(end, note, true, false, false));
    }
    // Kept as a maximum because the last note to start needn't be the last to end; SpwanEndMarker
    // relies on it.
    latestNoteEndTime = std::max(latestNoteEndTime, end);
    AddToSoundBeatList(SoundBeatHelper(ms, note, false, rail, false));

    lastNoteTime = ms;
    // Only left-handed notes go to the left value; both kinds of special count as right here.
    if (noteRef.Type == Note::NoteType::LeftHanded)
        lastNoteTimeLeft = ms;
    else
        lastNoteTimeRight = ms;

    note->Init(driver);

    // In spin play a note just past a rail's end rides on that rail.
    Game_Note* railNote = lastSpinRail.get();
    // Both depths are raw chart values, so play speed doesn't change the reach. With a rail ending
    // at z 50, a note at 51.5 is attached and one at 52.5 makes the code forget the rail. A new
    // rail has just been stored in lastSpinRail and finds itself here; the test on rail keeps it
    // from becoming its own parent.
    if (railNote && driver && (in.RotationModeEnabled != 0 || driver->PowerupModeActive()) && !driver->spiralMode) {
        float railEndZ = railNote->NoteRef.Segments->back()[2];
        if (noteRef.Position[2] <= railEndZ + 2) {
            if (!rail) {
                note->isOnOtherRail = true;
                note->railParent = lastSpinRail;
                // Keeps the world position while changing the parent, so the local position read
                // next is the note's offset from the rail.
                object->transform()->SetParent(railNote->transform(), true);
                note->unspunVector = object->transform()->localPosition();
                note->spin = 0;
            }
        } else {
            lastSpinRail = {};
        }
    }
    if (driver && driver->spiralMode) SnapToSpiralRail(note, engine::Vector3(mirror ? -x : x, y, z), ms, rail, end);

    if (driver) {
        driver->AddToNotesPool(note);
        if (driver->hasStateObject() && in.PracticeMode) driver->AddToFullNotesPool(note);
    }

    // Notes from one chart key get the identical ms value, so exact comparison is enough. The
    // distance ignores depth: offsets of 0.4 across and 0.3 up give 0.5. Only neighbours are
    // paired; with three notes at one time, the middle one ends with its distance to the third.
    if (Game_Note* previous = lastNoteCheck.get(); previous && previous->NoteTimeOnMS == note->NoteTimeOnMS) {
        engine::Vector3 a = previous->transform()->position();
        engine::Vector3 b = object->transform()->position();
        float distance = std::hypot(a.x - b.x, a.y - b.y);
        previous->TwinNoteDistance = distance;
        note->TwinNoteDistance = distance;
    }
    lastNoteCheck = engine::Handle<Game_Note>(note);
}

// m_beatSounds stays in order of arrival, while m_beatSoundIndex is sorted by time and holds
// positions in it. Adding 1000, 3000 and 2000 leaves the index as 1000 at 0, 2000 at 2 and 3000 at
// 1. Times of zero or less get no record.
void TrackController::AddToSoundBeatList(SoundBeatHelper record)
{
    auto found = std::lower_bound(m_beatSoundIndex.begin(), m_beatSoundIndex.end(), record.time,
                                  [](const BeatSoundPlace& place, float time) { return place.time < time; });
    if (found == m_beatSoundIndex.end() || found->time != record.time) {
        if (record.time > 0) {
            // The size is read before the push, so it is the position the new record is about to
            // take.
            m_beatSoundIndex.insert(found, {record.time, static_cast<std::uint32_t>(m_beatSounds.size())});
            m_beatSounds.push_back(std::move(record));
        }
        return;
    }
    // One record per time; a rail's end keeps its own record alone.
    SoundBeatHelper& existing = m_beatSounds[found->index];
    if (existing.isEndPoint) return;
    existing.notes.insert(existing.notes.end(), record.notes.begin(), record.notes.end());
    existing.hasMultipleNotes = true;
}

// Refills the shared hit-sound queue from m_beatSounds, which keeps its records for the next jump
// or loop. Times are in ms. Only practice mode applies the window, with its start included and its
// end not: from 12000 to 20000, a record at 12000 is queued and one at 20000 isn't.
void TrackController::ResetAndSetHitSndQueue(float time, float endTime)
{
    auto& queue = Util_HitSFXSource::SoundToBeatStack();
    queue.clear();
    std::stable_sort(m_beatSounds.begin(), m_beatSounds.end(),
                     [](const SoundBeatHelper& a, const SoundBeatHelper& b) { return a.time < b.time; });
    // The sort moved the records, so the positions in the old index no longer fit.
    m_beatSoundIndex.clear();
    // Sorted by time now, and one record per time, so the index is in order as made.
    for (std::size_t i = 0; i < m_beatSounds.size(); ++i)
        m_beatSoundIndex.push_back({m_beatSounds[i].time, static_cast<std::uint32_t>(i)});
    const bool practice = gameController && gameController->hasStateObject() && gameController->inputs().PracticeMode;
    for (const auto& record : m_beatSounds) {
        if (practice && !(time <= record.time && record.time < endTime)) continue;
        queue.push_back(record);
    }
}

// With the latest end at 61500 ms and a delay of 1, the marker belongs at 62.5 s; at a speed of 10
// its local z is 625. Both steps need the notes spawned first, since they supply the end time.
void TrackController::SpwanEndMarker(float delay)
{
    // One second after the latest end of any note or rail, so a long early
    // rail still running when the last short one ends keeps its points.
    endMarkerSeconds = std::max(latestNoteEndTime, lastNoteTime) / 1000 + delay;
    const float speed = gameController ? gameController->SpeedLevel() : PlaySpeed::BASE_SPEED;

    auto* marker = engine::GameObject::Create("[AutoGenerated][EndMarker]");
    marker->SetTag("EndMarker");
    if (auto* holder = noteHolder.get()) marker->transform()->SetParent(holder, false);
    marker->transform()->SetLocalRotation(engine::Quaternion::identity);
    marker->transform()->SetLocalPosition(engine::Vector3(0, 0, endMarkerSeconds * speed));
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    renderer->SetEnabled(false);
    // A trigger reports contact without blocking anything, and the kinematic body without gravity
    // stays where its parent carries it.
    marker->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* body = marker->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    m_endMarker = engine::Handle<engine::Transform>(marker->transform());

    isChartLoaded = true;
    // In seconds, one past the track's end, unless a practice loop sets an earlier or later stop.
    float loopEnd = TrackDuration + 1;
    if (gameController && gameController->hasStateObject() && gameController->inputs().PracticeLoopEnabled)
        loopEnd = static_cast<float>(gameController->inputs().PracticeTimeToLoop);
    ResetAndSetHitSndQueue(0, loopEnd * 1000);
    // The driver gets the marker before the event goes out, so listeners of TrackLoaded can
    // already rely on it.
    if (gameController) gameController->SetEndMarker(marker->transform());
    if (!(gameController && gameController->tutorialMode)) OnTrackLoaded();
}

void TrackController::OnTrackLoaded()
{
    // Set before the event, so a listener that checks the flag finds it true.
    isChartLoaded = true;
    TrackLoaded.Raise();
}

// ---------------------------------------------------------------- song clock

float TrackController::GetPlayTime()
{
    // Advances the clock on each call, so it is meant to run once a frame. Frame time moves it
    // smoothly, at the song's pitch, and also carries it through the delay before the song.
    if (!m_song) return _currentPlayTime;
    _currentPlayTime += engine::Time::smoothDeltaTime() * m_song->pitch();
    const auto& clip = m_song->clip();
    if (m_song->isPlaying() && clip && clip->frequency() > 0) {
        // The audio position is the reference: 441000 samples at 44100 Hz with a StartOffset of
        // 2000 give 12 s. The clock jumps to it only on the first sync or when it is off by
        // SYNC_DELTA or more, since small corrections would make the notes jitter.
        float s = static_cast<float>(m_song->timeSamples()) / clip->frequency() + StartOffset / 1000;
        _currentSongPlayTime = s;
        if (std::fabs(s - _currentPlayTime) >= SYNC_DELTA || !firstSync) {
            _currentPlayTime = s;
            firstSync = true;
        }
    }
    float left = TrackDuration - _currentPlayTime;
    songProgressOnSeconds = left > 0 ? left : 0;
    return _currentPlayTime;
}

void TrackController::StartOffsetWait()
{
    // Waits only for what is left of the offset: 3000 ms with 1.2 s already waited leaves 1.8 s.
    float seconds = std::max(0.0f, StartOffset / 1000 - realRemove);
    offsetRoutine = StartCoroutine(StartAudioSourceDelay(seconds));
}

engine::Routine TrackController::StartAudioSourceDelay(float seconds)
{
    co_await engine::WaitForSecondsRealtime{seconds};
    // Stop clears m_isPlaying but doesn't end this routine; the check keeps the song from starting
    // afterwards.
    if (m_isPlaying) DelayPlay();
    waitForRoutine = false;
    checkRoutinePause = false;
}

void TrackController::Play()
{
    // Three cases: the first start, which may have to wait for StartOffset; a return from a pause
    // during that wait; and a return from a pause in the song itself.
    if (!isInitialized) {
        isInitialized = true;
        if (m_song) m_song->setVolume(0);
        if (StartOffset != 0) {
            waitForRoutine = true;
            checkRoutinePause = true;
            StartOffsetWait();
        } else {
            DelayPlay();
        }
    } else if (waitForRoutine) {
        // Pause has already added the earlier stretch to realRemove. Without the reset, that
        // stretch would be counted again at the next pause.
        offsetRemove = 0;
        checkRoutinePause = true;
        StartOffsetWait();
    } else if (m_song && !m_song->isPlaying()) {
        m_song->Play();
    }
    // The song always starts at full volume: this also stops the fade that
    // DelayPlay began inside this call.
    if (m_song && m_song->volume() < targetVolumen) {
        m_song->setVolume(targetVolumen);
        engine::Tweens::Kill(m_song);
    }
    m_isPlaying = true;
}

void TrackController::DelayPlay()
{
    if (!m_song) return;
    m_song->Play();
    // Ends an older volume tween first, so that two of them don't write the volume at once.
    engine::Tweens::Kill(m_song);
    engine::Tweens::Volume(*m_song, targetVolumen, startDelay);
}

void TrackController::Pause()
{
    // During the delay the song isn't running yet, so the routine is stopped and the time waited
    // is saved. waitForRoutine stays true, which sends the next Play back into the wait.
    if (waitForRoutine) {
        checkRoutinePause = false;
        realRemove += offsetRemove;
        StopCoroutine(offsetRoutine);
    } else if (m_song) {
        m_song->Pause();
    }
    m_isPlaying = false;
}

void TrackController::Stop()
{
    if (!m_song) return;
    m_song->Stop();
    // A fade may have left the volume low. isInitialized stays set, so once the first delay is
    // over a later Play starts the song directly.
    m_song->setVolume(targetVolumen);
    m_isPlaying = false;
}

void TrackController::Update()
{
    // Measures the current stretch of the start delay, for Pause to add to realRemove.
    if (checkRoutinePause) offsetRemove += engine::Time::deltaTime();
}

void TrackController::JumpToTime(int seconds)
{
    if (m_song && m_song->clip()) m_song->setTimeSamples(seconds * m_song->clip()->frequency());
    totalNotesLeft = totalNotesRight = totalNotesSpecials = 0;
    _totalNotes = 0;
    // The play time itself isn't set here: GetPlayTime corrects it once the song is running and
    // the gap reaches SYNC_DELTA.
    firstSync = true;
    _currentSongPlayTime = static_cast<float>(seconds);
    songProgressOnSeconds = std::max(0.0f, TrackDuration - seconds);
    const float practiceStartOffset = gameController ? gameController->PracticeStartOffset() : 2.0f;
    // Leaves the player some time after landing: a jump to 30 with an offset of 2 refills from
    // 32000 ms.
    float from = (practiceStartOffset + seconds) * 1000;
    float loopEnd = TrackDuration + 1;
    if (gameController && gameController->hasStateObject() && gameController->inputs().PracticeLoopEnabled)
        loopEnd = static_cast<float>(gameController->inputs().PracticeTimeToLoop);
    if (gameController) {
        gameController->RefreshQueues(from, loopEnd * 1000);
        // The completion ratio of the score and of the end text divides by
        // this: after a jump it is the notes that can still be played.
        _totalNotes = static_cast<float>(gameController->refilledNotes);
    }
    ResetAndSetHitSndQueue(from, loopEnd * 1000);
    if (m_song) {
        m_song->setVolume(0);
        engine::Tweens::Volume(*m_song, targetVolumen, 1);
    }
}

void TrackController::SetPlaySpeed(float pitch)
{
    if (!m_song || m_song->pitch() == pitch) return;
    m_song->setPitch(pitch);
    // Any pitch other than 1 turns score upload off, and going back to 1 doesn't turn it on again
    // here.
    if (pitch != 1 && gameController) gameController->DisableScoreUpload();
}

// Fades the song out over two seconds with reverb, then pauses and asks the driver to restart the
// loop. If another volume change kills the fade, only the reverb is switched off and no restart
// follows. The callbacks hold a handle, since the component may be gone by the time they run.
void TrackController::FadeMusicForLoop()
{
    if (!m_song) return;
    if (reverbEffect) reverbEffect->SetEnabled(true);
    engine::Tweens::Kill(m_song);
    engine::Handle<TrackController> self(this);
    engine::Tweens::Volume(*m_song, 0, 2)
        .OnComplete([self] {
            if (auto* c = self.get()) {
                c->Pause();
                if (c->reverbEffect) c->reverbEffect->SetEnabled(false);
                if (c->gameController) c->gameController->GameRestartForLoop();
            }
        })
        .OnKill([self] {
            if (auto* c = self.get(); c && c->reverbEffect) c->reverbEffect->SetEnabled(false);
        });
}

// Scales from targetVolumen, not the current volume, so repeated calls don't add up: 0.8 with a
// factor of 0.3 gives 0.24, and a factor of 1 restores full level. Only its own earlier tween is
// killed.
void TrackController::FadeSongForVoiceChat(float volumeFactor)
{
    if (!gameController || gameController->inputs().MusicFadeForVoiceChatEnabled != 2 || !m_song) return;
    if (voiceChatFadeTween) voiceChatFadeTween.Kill();
    voiceChatFadeTween = engine::Tweens::Volume(*m_song, targetVolumen * volumeFactor, 0.25f);
}

void TrackController::SetAudioSource(engine::AudioClipPtr clip, float volume, float pitch)
{
    // The level that later fades and Stop return to, stored even when there is no source.
    targetVolumen = volume;
    if (m_song) {
        m_song->setClip(std::move(clip));
        m_song->setVolume(volume);
        m_song->setPitch(pitch);
    }
    // The whole song is still ahead, so TrackDuration has to be set before this call.
    songProgressOnSeconds = TrackDuration;
}

void TrackController::EnableSongLoop()
{
    if (m_song) m_song->setLoop(true);
}

void TrackController::OnDisable() { Stop(); }

void TrackController::OnDestroy()
{
    TrackBeats.reset();
    TrackEffects.reset();
    TrackJumps.reset();
    TrackCrouchs.reset();
    TrackSlides.reset();
    TrackSquares.reset();
    TrackTriangles.reset();
    Bookmarks.reset();
    TrackLights.reset();
    for (auto& record : m_beatSounds) record.Clean();
    m_beatSounds.clear();
    m_beatSoundIndex.clear();
    // The tween works on the audio source, and would otherwise go on changing its volume after
    // this component has gone.
    if (voiceChatFadeTween) voiceChatFadeTween.Kill();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::TrackController);
