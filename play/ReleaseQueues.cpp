// The driver's per-frame advance: the holders move towards the player and the
// time-ordered queues release notes, walls, effects and lights; practice
// jumps and loops refill the queues from their full copies. Also the power-up
// switches, the clean-up stack and the small driver queries.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteContactPoint.h"
#include "notes/Game_NoteEndPoint.h"
#include "notes/Game_ObstacleEmiter.h"
#include "notes/Game_ScoreManager.h"
#include "notes/NoteEnabler.h"
#include "notes/SpinObstacle.h"
#include "play/GameControlManager.h"
#include "play/HitsAndFails.h"
#include "play/ModifierReport.h"
#include "play/OrbLooks.h"
#include "play/PauseControls.h"
#include "play/PowerupPlay.h"
#include "play/ReleaseQueues.h"
#include "play/SongEndChain.h"
#include "play/SpiralPlay.h"
#include "play/StageSetUp.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "play/ZWarp.h"
#include "powerups/PowerupManager.h"
#include "rig/Util_HitSFXSource.h"
#include "stages/Util_StageInteractions.h"
#include "state/Game_InfoProvider.h"
#include "state/PlayInputs.h"
#include "state/SceneFade.h"

namespace orvex {

namespace {

using Kind = Game_ObstacleEmiter::ObstacleType;

// An item without a position is placed from the origin, so the seated and time adjustments in
// ReleaseWalls still have a vector to work on.
engine::Vector3 ItemPosition(const std::optional<Point3>& position)
{
    return position ? engine::Vector3((*position)[0], (*position)[1], (*position)[2]) : engine::Vector3::zero;
}

template <class T>
void Refill(const std::deque<T>& full, std::deque<T>& live, float from, float to)
{
    // Both ends count: from 5000 to 20000 takes items timed exactly 5000 and 20000. Items are
    // appended in the order of the full copy, so the live queue has to be empty beforehand, and
    // the full copy stays whole for the next refill.
    for (const T& item : full)
        if (item.time >= from && item.time <= to) live.push_back(item);
}

// Overload for the queues that hold bare times, which have no time member to read. As a
// non-template it wins over the one above for these queues.
void Refill(const std::deque<float>& full, std::deque<float>& live, float from, float to)
{
    for (float time : full)
        if (time >= from && time <= to) live.push_back(time);
}

}  // namespace

// ---------------------------------------------------------------- the frame

void ReleaseQueues::Advance()
{
    const float dt = engine::Time::deltaTime();
    if (g.isPlaying && g.m_cameraAutoStep && g.stageInitializationComplete && g.trackController) {
        // loopPlayTime keeps the track's own time; in the tutorial playTime is then replaced by
        // the tutorial's clock, and the rest of the frame follows that.
        g.loopPlayTime = g.trackController->GetPlayTime();
        g.playTime = g.loopPlayTime;
        if (g.tutorialMode && g.tutorialManager) g.playTime = g.m_modifierReport->TutorialPlayTime();
        const PlayInputs& in = g.inputs();
        // The fadingForLoop test lets the fade start once. On the following frames the condition
        // is false, so the other branch runs and the track keeps moving while the music fades,
        // until DoLoop restarts the stage.
        if (!g.fadingForLoop && g.hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled &&
            g.playTime >= static_cast<float>(in.PracticeTimeToLoop)) {
            // The loop end: the music fades out over 2 s, then the stage restarts.
            g.fadingForLoop = true;
            g.canUsePaseButton = false;
            g.trackController->FadeMusicForLoop();
        } else {
            // The holders move before the queues are checked, so whatever comes out in this frame
            // joins a track that is already in its place for this frame.
            g.DoMovePlayArea(g.playTime);
            // playTime is in seconds and the queues are in milliseconds: 12.5 s is checked as
            // 12500.
            const float m = g.playTime * 1000;
            if (g.hasStateObject() && g.AllowFlashLights()) {
                g.CheckEffectsQueue(m);
                g.CheckLightsQueue(m);
            }
            g.CheckNotesQueue(m);
            g.CheckCrouchQueue(m);
            g.CheckSlideQueue(m);
            g.CheckSpinQueue(m);
            g.CheckSquareQueue(m);
            g.CheckTriangleQueue(m);
            if (!g.isOnGameOver) Util_HitSFXSource::CheckSFXBeatQueue(m);
        }
        g.FollowSpin();
    }
    // The looks, the pointer timer and the song-end and room counters below all wait for the state
    // object; the track movement above does not.
    if (!g.hasStateObject()) return;
    g.m_orbLooks->UpdateTwoHandLook();
    g.m_pauseControls->UpdatePointerTimer(dt);
    if (g.isPlaying) {
        // The song's end has to hold for SONG_OVER_WAIT seconds of frame time before it counts.
        // This block does not reset the counter, so the call comes again on later frames for as
        // long as the conditions hold.
        if (g.trackController && g.trackController->SongProgressOnSeconds() <= 0 && !g.onGameOver && !g.tutorialMode) {
            g.lastSongOverTimeCheck += dt;
            if (g.lastSongOverTimeCheck >= GameControlManager::SONG_OVER_WAIT) {
                g.m_hitsAndFails->SongEndReached();
            }
        }
        g.lastWallHitCheck += dt;
        if (!g.tutorialMode) {
            // The send is tested before this frame's time is added, so after a send the counter
            // restarts at dt rather than at zero.
            if (g.lastRemainTimeCheck >= GameControlManager::REMAIN_TIME_COOLDOWN) {
                g.SetRemainTimeRoomProperty();
                g.lastRemainTimeCheck = 0;
            }
            g.lastRemainTimeCheck += dt;
        }
    }
}

void ReleaseQueues::DoMovePlayArea(float seconds)
{
    // The position is worked out from the absolute time, not added up frame by frame, so a jump is
    // the same call with another time and no drift builds up. At speed 10, 3 s puts the holders at
    // z -30; with a warp of 0.5 they stand at -15.
    const float d = g.SpeedLevel() * seconds;
    // An empty value means no warp: the scale falls back to 1 and the objects already out are not
    // warped one by one.
    const std::optional<float> warp = g.ActiveZWarpScale();
    g.moveVector = engine::Vector3(0, 0, -d * warp.value_or(1));
    g.moveWallsVector = engine::Vector3(0, 0, -d * warp.value_or(1));
    if (g.m_trackNotesObject) g.m_trackNotesObject->transform()->SetLocalPosition(g.moveVector);
    if (g.m_trackWallsObject) g.m_trackWallsObject->transform()->SetLocalPosition(g.moveWallsVector);
    if (warp) g.m_zWarp->WarpActiveObjects(*warp);
    if (g.spin.spinModeEnabled) g.m_spiralPlay->UpdateSpiralPositions(warp);
    if (g.spin.spinModeEnabled) g.spin.PlaceSpinObjects(g.playTime * 1000);
}

// ---------------------------------------------------------------- notes

void ReleaseQueues::CheckNotesQueue(float ms)
{
    // At most one entry leaves the pool per call, so notes due together come out on successive
    // frames. Only the front is looked at, which requires the pool to be sorted by NoteTimeOnMS.
    if (g.notesPool.empty()) return;
    Game_Note* note = g.notesPool.front();
    // An empty entry is thrown away and uses up this call; the next note waits for the following
    // one.
    if (!note) {
        g.notesPool.pop_front();
        return;
    }
    // Notes come out ahead of their time. If the threshold were 2000, a note timed 12000 would be
    // released from 10000 on.
    if (ms < note->NoteTimeOnMS - GameControlManager::SHOW_NOTES_THRESHOLD) return;
    g.notesPool.pop_front();
    note->gameObject()->SetActive(true);
    if (!g.m_powerupPlay->ReleasePowerupHost(note)) g.m_zWarp->ApplyPowerupLooks(note);
    // DoMovePlayArea has already warped the active objects in this frame, before this note was
    // switched on, so the note needs a warp of its own here. Notes on the other rail are left out
    // of both the warp and the turn below.
    if (const auto warp = g.ActiveZWarpScale(); warp && !note->isOnOtherRail) g.m_zWarp->WarpReleasedNote(note, *warp);
    note->OnEnablerCollision(true);
    // Released at the turn it keeps from now on.
    if (g.spin.spinModeEnabled && g.spin.spinOverrideEnabled && !note->isOnOtherRail)
        g.spin.Turn(note->transform(), note->unspunVector, note->spin, note->spinVertical);
}

void ReleaseQueues::RemoveOldNoteObjects()
{
    if (!g.m_trackNotesObject) return;
    engine::Transform* holder = g.m_trackNotesObject->transform();
    // The children are gathered first and destroyed at the very end, because the queues have to be
    // purged in between.
    std::vector<engine::GameObject*> gone;
    for (int i = holder->childCount() - 1; i >= 0; --i) gone.push_back(holder->GetChild(i)->gameObject());
    // The queues hold the notes by pointer: none may keep a note that is going away.
    auto removed = [&](Game_Note* note) {
        // Null entries match too, so the purge also drops empty places from the three lists.
        return !note || std::find(gone.begin(), gone.end(), note->gameObject()) != gone.end();
    };
    std::erase_if(g.notesPool, removed);
    std::erase_if(g.notesPoolFull, removed);
    std::erase_if(g.activeListNotes, removed);
    // The end marker may hang under the same holder; its pointer is dropped before the object
    // goes.
    if (g.trackEndMarker && std::find(gone.begin(), gone.end(), g.trackEndMarker->gameObject()) != gone.end())
        g.trackEndMarker = nullptr;
    // This has to come last: the predicate above calls gameObject() on the queued notes, which
    // needs them still alive.
    for (engine::GameObject* object : gone) engine::Object::Destroy(object);
}

// ---------------------------------------------------------------- effects and lights

void ReleaseQueues::CheckEffectsQueue(float ms)
{
    // One entry per call, taken from the front, so the stack must be in time order. A backlog
    // drains at one entry per call.
    if (g.effectsStack.empty() || ms < g.effectsStack.front()) return;
    const float time = g.effectsStack.front();
    g.effectsStack.pop_front();
    // An entry that is too late, or that falls in a special section, has already been removed and
    // passes without a flash.
    if (ms - time <= GameControlManager::LATE_RELEASE_LIMIT && !g.isOnSpecialMode && g.infoProvider)
        g.infoProvider->DoOhGlowFlash = true;
}

void ReleaseQueues::CheckLightsQueue(float ms)
{
    // Same pace as the effects: one entry per call, and a late one is used up without being
    // played. Unlike the glow, the lights do play during a special section.
    if (g.lightsStack.empty() || ms < g.lightsStack.front()) return;
    const float time = g.lightsStack.front();
    g.lightsStack.pop_front();
    // Black gives every light a hand colour of its own; a special section
    // lights them all in its colour.
    if (ms - time <= GameControlManager::LATE_RELEASE_LIMIT)
        Util_StageInteractions::PlayAllInteractions(!g.isOnSpecialMode ? engine::Color::black
                                                    : g.isType2Special ? g.m_TwoHandSpecialIndicatorColor
                                                                       : g.m_OneHandSpecialIndicatorColor);
}

// ---------------------------------------------------------------- walls

int GameControlManager::GetWallType(int slideType)
{
    // Types 3 and 5, like any other value not listed, become a centre wall.
    switch (slideType) {
    case 0: return static_cast<int>(Kind::WALL_RIGHT);
    case 1: return static_cast<int>(Kind::WALL_LEFT);
    case 2: return static_cast<int>(Kind::WALL_DIAG_RIGHT);
    case 4: return static_cast<int>(Kind::WALL_DIAG_LEFT);
    case 6: return static_cast<int>(Kind::SQUARE);
    case 7: return static_cast<int>(Kind::TRIANGLE);
    default: return static_cast<int>(Kind::WALL_CENTER);
    }
}

int ReleaseQueues::SlideSlot(int slideType)
{
    // The result indexes lastSlideTime, so that array needs at least seven places. The cases must
    // stay in step with GetWallType: each wall kind has its own slot, and values not listed share
    // slot 4 with the centre wall.
    switch (slideType) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 4: return 2;
    case 6: return 5;
    case 7: return 6;
    default: return 4;
    }
}

float ReleaseQueues::WallSpacing() const
{
    // A filter of zero or more wins over the player's setting, and zero means no spacing at all. A
    // negative filter stands for unset.
    if (g.MinObsclesDistFilter >= 0) return g.MinObsclesDistFilter;
    // Without a state object the player's choice cannot be read, so intensity level 2 is used.
    if (!g.hasStateObject()) return static_cast<float>(Game_InfoProvider::GetWallsIntensityValue(2));
    return static_cast<float>(Game_InfoProvider::GetWallsIntensityValue(Game_InfoProvider::WallsIntesity()));
}

namespace {

// One release stage and one check stage of a wall queue. `kindOf` gives the
// wall kind of an item, `last` its kind's last release time, `offset` the
// height added to y, `rotation` the item's z turn.
template <class T, class KindOf, class Last, class Rotation>
void ReleaseWalls(GameControlManager& d, float m, std::deque<T>& live, std::deque<T>& check, KindOf kindOf, Last last,
                  float offset, Rotation rotation)
{
    // Release stage, one wall per call: a wall is taken SECONDS_FOR_OBSTACLE_INSTANCE before its
    // time. That value is subtracted from milliseconds directly, so it has to be in milliseconds
    // itself.
    if (!live.empty() && m >= live.front().time - d.SECONDS_FOR_OBSTACLE_INSTANCE) {
        T item = live.front();
        // The item leaves the queue before any test, so a wall that is turned down below is gone
        // and cannot block those behind it. The two early returns also end the call before the
        // check stage, which then waits for the next call.
        live.pop_front();
        // A turning pipe leaves the walls that come due meanwhile off.
        if (d.SpiralHidesWalls()) return;
        // Walls that miss the body are left off when the player hides them.
        if (d.wallHelper && item.position && d.wallHelper->IsCosmetic(item)) return;
        // A reference into the driver's state, written only when a wall passes. With a spacing of
        // 500 and a last release at 10000, a wall taken at 10300 is dropped and leaves the mark
        // alone, so one taken at 10600 passes, since 600 is enough.
        float& lastRelease = last(item);
        // The spacing is measured from the last release, which starts at 0:
        // walls taken before the song has run that long are dropped.
        if (m - item.time <= GameControlManager::LATE_RELEASE_LIMIT && m - lastRelease >= d.WallSpacing()) {
            lastRelease = m;
            // Queued for the check stage before the pool is asked, so the entry is there even if
            // no wall could be placed. wallsPlaced counts just those the pool delivered.
            check.push_back(item);
            const int kind = kindOf(item);
            // The seated shift works on the item's own position, CalcObstPosition then takes the
            // wall's time into account, and the height is added last, so neither step sees the
            // height offset.
            engine::Vector3 position = d.AdjustObstaclePositionForSeatedMode(kind, ItemPosition(item.position));
            engine::Vector3 placement = d.CalcObstPosition(item.time, position);
            placement.y += offset;
            if (Game_ObstacleEmiter::GetNext(static_cast<Kind>(kind), placement, item.time, rotation(item)))
                ++d.wallsPlaced;
        }
    }
    // Check stage: OBSTACLE_OFFSET_CHECK after its time, the wall counts as passed and goes back
    // to the pool. The queue fills in release order, so looking at the front is enough.
    if (!check.empty() && m >= check.front().time + d.OBSTACLE_OFFSET_CHECK) {
        T item = check.front();
        check.pop_front();
        // An entry older than the window is dropped without recycling anything and without
        // counting as passed.
        if (m - item.time <= GameControlManager::RECYCLE_WINDOW) {
            // Only Slide has a slideType, so the branch must be settled at compile time; a plain
            // if would not compile for the other wall types.
            if constexpr (std::is_same_v<T, Slide>) d.currentSlideType = static_cast<int>(item.slideType);
            Game_ObstacleEmiter::DoRecicle(static_cast<Kind>(kindOf(item)), false);
            ++d.wallsPassed;
        }
    }
}

}  // namespace

// Crouch walls sit 0.2 above the saved height and are not turned. At a saved height of 1.7 the
// offset is 1.9.
void ReleaseQueues::CheckCrouchQueue(float ms)
{
    ReleaseWalls(
        g, ms, g.crouchQueue, g.crouchQueueCheck, [](const Crouch&) { return static_cast<int>(Kind::CROUCH); },
        [this](const Crouch&) -> float& { return g.lastCrouchTime; }, g.savedHeight + 0.2f,
        [](const Crouch&) { return 0.0f; });
}

// The spacing is kept per slot, so a right wall does not hold back a left one that follows
// closely. Slide types 6 and 7 use the square and triangle kinds, but with the slide's slots and
// the plain saved height, not the lowered one of the two queues below.
void ReleaseQueues::CheckSlideQueue(float ms)
{
    ReleaseWalls(
        g, ms, g.slideQueue, g.slideQueueCheck,
        [](const Slide& s) { return GameControlManager::GetWallType(static_cast<int>(s.slideType)); },
        [this](const Slide& s) -> float& { return g.lastSlideTime[SlideSlot(static_cast<int>(s.slideType))]; },
        g.savedHeight, [](const Slide& s) { return s.zRotation; });
}

// The offset is the saved height less shadownCenterOffset: 1.7 and 0.2 would give 1.5.
void ReleaseQueues::CheckSquareQueue(float ms)
{
    ReleaseWalls(
        g, ms, g.squareQueue, g.squareQueueCheck, [](const Square&) { return static_cast<int>(Kind::SQUARE); },
        [this](const Square&) -> float& { return g.lastSquareTime; }, g.savedHeight - g.shadownCenterOffset,
        [](const Square& s) { return s.zRotation; });
}

// Same height as the squares but a release time of its own, so squares and triangles do not count
// towards each other's spacing.
void ReleaseQueues::CheckTriangleQueue(float ms)
{
    ReleaseWalls(
        g, ms, g.triangleQueue, g.triangleQueueCheck, [](const Triangle&) { return static_cast<int>(Kind::TRIANGLE); },
        [this](const Triangle&) -> float& { return g.lastTriangleTime; }, g.savedHeight - g.shadownCenterOffset,
        [](const Triangle& t) { return t.zRotation; });
}

// The same two stages as ReleaseWalls, written out because the entries are bare times with no
// position or turn. No spacing applies here, and neither the spiral nor the cosmetic test drops an
// entry.
void ReleaseQueues::CheckJumpQueue(float ms)
{
    if (!g.jumpQueue.empty() && ms >= g.jumpQueue.front() - g.SECONDS_FOR_OBSTACLE_INSTANCE) {
        const float time = g.jumpQueue.front();
        g.jumpQueue.pop_front();
        if (ms - time <= GameControlManager::LATE_RELEASE_LIMIT) {
            // The entry moves on to the check stage even when there is no pool to place a wall
            // from.
            g.jumpQueueCheck.push_back(time);
            if (auto* pool = Game_ObstacleEmiter::s_instance)
                pool->GetNext(Kind::JUMP, g.CalcObstPosition(time, engine::Vector3::zero), time, 0);
        }
    }
    if (!g.jumpQueueCheck.empty() && ms >= g.jumpQueueCheck.front() + g.OBSTACLE_OFFSET_CHECK) {
        const float time = g.jumpQueueCheck.front();
        g.jumpQueueCheck.pop_front();
        if (ms - time <= GameControlManager::RECYCLE_WINDOW) {
            if (auto* pool = Game_ObstacleEmiter::s_instance) pool->DoRecicle(Kind::JUMP, false);
        }
    }
}

// ---------------------------------------------------------------- practice

void ReleaseQueues::ClearAllQueues()
{
    // Empties the live queues together with their check queues. The full copies are left alone,
    // since RefreshQueues fills the live ones from them.
    g.notesPool.clear();
    g.effectsStack.clear();
    g.lightsStack.clear();
    g.jumpQueue.clear(), g.jumpQueueCheck.clear();
    g.crouchQueue.clear(), g.crouchQueueCheck.clear();
    g.slideQueue.clear(), g.slideQueueCheck.clear();
    g.squareQueue.clear(), g.squareQueueCheck.clear();
    g.triangleQueue.clear(), g.triangleQueueCheck.clear();
    g.spin.spinQueue.clear();
}

// Both times are in milliseconds. Outside practice nothing is touched. The queues are emptied
// first because the refills append.
void ReleaseQueues::RefreshQueues(float targetTime, float loopTime)
{
    if (!g.hasStateObject() || !g.inputs().PracticeMode) return;
    g.ClearAllQueues();
    // Walls already placed belong to the time before the jump, and their check entries have just
    // been cleared, so the pool has to be cleared as well.
    if (auto* pool = Game_ObstacleEmiter::s_instance) pool->ClearAll();
    // In spiral mode notes start 4 s after the target, unless the target lies within the first 2
    // s: 10000 gives 14000, while 1500 stays 1500. This bound is for notes alone; walls, effects
    // and lights start at the target itself.
    const float lower = g.spiralMode && targetTime > 2000 ? targetTime + 4000 : targetTime;
    g.refilledNotes = 0;
    // The pool holds pointers, so the same note objects are used again: those within the range are
    // reset and queued, the others are disabled so that none stays visible from before the jump.
    for (Game_Note* note : g.notesPoolFull) {
        if (!note) continue;
        if (note->NoteTimeOnMS >= lower && note->NoteTimeOnMS <= loopTime) {
            note->ResetNoteOnTimeJump();
            g.notesPool.push_back(note);
            ++g.refilledNotes;
        } else {
            note->DoDisableNote();
        }
    }
    // These queues hold values, so copying the entries within the range is all they need.
    Refill(g.effectsStackFull, g.effectsStack, targetTime, loopTime);
    Refill(g.jumpQueueFull, g.jumpQueue, targetTime, loopTime);
    Refill(g.crouchQueueFull, g.crouchQueue, targetTime, loopTime);
    Refill(g.slideQueueFull, g.slideQueue, targetTime, loopTime);
    Refill(g.squareQueueFull, g.squareQueue, targetTime, loopTime);
    Refill(g.triangleQueueFull, g.triangleQueue, targetTime, loopTime);
    Refill(g.lightsStackFull, g.lightsStack, targetTime, loopTime);
    // The track takes the turn the earlier events would have given it.
    if (g.spin.spinModeEnabled) g.spin.RefillQueue(targetTime, loopTime, g.MirrorMode());
}

void ReleaseQueues::JumpToTime(int seconds)
{
    const int whole = g.trackController ? static_cast<int>(g.trackController->EndMarkerSeconds()) : 0;
    // A target at or past the end marker falls back to the start: with the marker at 180, 90 stays
    // 90 and 200 becomes 0.
    const int target = seconds < whole ? seconds : 0;
    g.enablerCache.clear();
    g.endPointCache.clear();
    g.contacPointCache.clear();
    g.totalEventsCompleted = 0;
    g.totalEventsToFilter = 0;
    // Moving the music is for practice, and it costs the play its score upload. The holders below
    // move in either case.
    if (g.hasStateObject() && g.inputs().PracticeMode && g.trackController) {
        g.trackController->JumpToTime(target);
        g.DisableScoreUpload();
    }
    g.DoMovePlayArea(static_cast<float>(target));
    const float m = g.playTime * 1000;
    // The queues are checked once right away, so the new place does not wait for the next frame.
    // Each check takes at most one due entry; Advance hands out the rest.
    if (g.hasStateObject() && g.AllowFlashLights()) {
        g.CheckEffectsQueue(m);
        g.CheckLightsQueue(m);
    }
    g.CheckNotesQueue(m);
    g.CheckCrouchQueue(m);
    g.CheckSlideQueue(m);
    g.CheckSquareQueue(m);
    g.CheckTriangleQueue(m);
    // A handler, when one is set, takes over the whole reset; the lines below run in its absence.
    if (g.outcomes.ResetFailsAndScore) {
        g.outcomes.ResetFailsAndScore();
    } else {
        g.TotalFailNotes = 0;
        g.TotalFailWalls = 0;
        if (auto* score = Game_ScoreManager::s_instance) score->Init();
    }
    if (g.hasStateObject()) {
        PlayInputs& in = PlayInputs::Current();
        // The request has now been served. Clearing and storing the flags keeps the next stage
        // load from finding the jump set by GameRestartForLoop again.
        in.PracticeFlagForJump = in.PracticeFlagForLoop = in.PracticeFlagLoopDisabled = false;
        g.m_stageSetUp->StoreInputs();
    }
}

// The argument is the end of the loop in seconds; its start comes from the practice settings. With
// an offset of 2, a start of 30 and an argument of 60, the queues are refilled from 32000 to
// 60000.
void ReleaseQueues::SetLoopTime(int seconds)
{
    g.loopTimeSeconds = static_cast<float>(seconds);
    // The angles go back before the refill, which hands the track the turn of the earlier events;
    // events already due are applied last, once the spin queue is filled.
    if (g.spin.spinModeEnabled) g.spin.ResetAngles();
    g.DisableScoreUpload();
    if (g.hasStateObject() && g.inputs().PracticeMode)
        g.RefreshQueues((g.practiceStartOffset + static_cast<float>(g.inputs().PracticeTimeToStart)) * 1000,
                        static_cast<float>(seconds) * 1000);
    if (g.spin.spinModeEnabled) g.spin.ApplyDueEvents(g.playTime * 1000, g.MirrorMode());
}

void ReleaseQueues::GameRestartForLoop()
{
    if (g.hasStateObject() && g.inputs().PracticeMode) {
        // The reloaded stage serves the jump back to the loop start.
        PlayInputs& in = PlayInputs::Current();
        // The flag is set and stored before the restart, because the reload replaces the running
        // stage. JumpToTime clears it again.
        in.PracticeFlagForJump = true;
        g.m_stageSetUp->StoreInputs();
    }
    g.RestartGame();
}

void ReleaseQueues::DoLoop()
{
    // With isPlaying still true, clearing the fade flag would let Advance start the fade anew, as
    // the time is still past the loop end.
    g.isPlaying = false;
    g.fadingForLoop = false;
    g.GameRestartForLoop();
}

void ReleaseQueues::RestartGame()
{
    // A load already under way swallows further restarts.
    if (g.onLoadOperation) return;
    if (PowerupManager::s_instance) PowerupManager::s_instance->ResetRandomColors();
    // The reloaded stage starts the tutorial again.
    if (g.tutorialMode && g.tutorialManager) g.tutorialManager->restartingGame = true;
    // When the chain is present it carries out the whole restart, and neither the load flag nor
    // the target scene is set here.
    if (auto* chain = g.gameObject()->GetComponent<SongEndChain>()) {
        chain->RestartStage();
        return;
    }
    // A stage without the chain still restarts, once.
    g.onLoadOperation = true;
    // Reloading the active scene by its name is the restart.
    g.theTargetSceneToLoad = engine::SceneManager::GetActiveScene().name();
    engine::SceneManager::LoadScene(g.theTargetSceneToLoad);
}

// ---------------------------------------------------------------- power-ups and queries

void ReleaseQueues::ActivateVanishPowerup()
{
    // The play's own mode and the power-up are kept apart. The upload is given up here just when
    // the play already had a vanish mode; otherwise this switch leaves it as it is.
    g.vanishPowerupActive = true;
    if (g.baseVanishMode != 0) g.DisableScoreUpload();
}

// The same rule as for vanish, with the play's own rainbow mode as the condition.
void ReleaseQueues::ActivatePrismaticPowerup()
{
    g.prismaticPowerupActive = true;
    if (g.baseRainbowMode) g.DisableScoreUpload();
}

void ReleaseQueues::ActivateSmolPowerup()
{
    // Smol and enbiggen give up the score upload without looking at the play's own settings,
    // unlike the two above.
    g.smolPowerupActive = true;
    g.DisableScoreUpload();
}

void ReleaseQueues::ActivateEnbiggenPowerup()
{
    g.enbiggenPowerupActive = true;
    g.DisableScoreUpload();
}

bool ReleaseQueues::AllowFlashLights() const
{
    return Game_InfoProvider::s_instance && Game_InfoProvider::AllowFlashLights();
}

bool ReleaseQueues::SongIsPlaying() const
{
    return g.trackController && g.trackController->Song() && g.trackController->Song()->isPlaying();
}

engine::GameObject* ReleaseQueues::ZorbitsParent()
{
    // Made on first use and kept in the handle, so later calls return the same object for as long
    // as the handle holds it.
    if (!g.m_zorbitsParent.get())
        g.m_zorbitsParent = engine::Handle<engine::GameObject>(engine::GameObject::Create("Zorbits Parent"));
    return g.m_zorbitsParent.get();
}

// Works like ZorbitsParent. InitPowerupManager asks for it on every start, which is why it must
// not create a second object.
engine::GameObject* ReleaseQueues::PowerupAttackParent()
{
    if (!g.m_powerupAttackParent.get())
        g.m_powerupAttackParent =
            engine::Handle<engine::GameObject>(engine::GameObject::Create("Powerup Attack Parent"));
    return g.m_powerupAttackParent.get();
}

void ReleaseQueues::UpdateTrackVolume()
{
    if (!g.trackController) return;
    // The controller's target and the song's present volume are set together; changing just one
    // would leave the two apart.
    g.trackController->SetTargetVolume(g.musicVolume);
    if (auto* song = g.trackController->Song()) song->setVolume(g.musicVolume);
}

// An alias that matches neither hand is ignored. A null indicator is stored as it is, which
// empties that hand's slot.
void ReleaseQueues::SetControllerIndicator(const std::string& alias, Game_ControllIndicator* indicator)
{
    if (alias == Game_Note::leftControllerAlias)
        g.leftControllerIndicator = indicator;
    else if (alias == Game_Note::rightControllerAlias)
        g.rightControllerIndicator = indicator;
}

void ReleaseQueues::SetPitch(float pitch)
{
    if (g.hasStateObject() && g.inputs().PracticeMode) pitch *= g.inputs().PracticePlaySpeed;
    // Clamped after the practice speed is applied, so the product is what stays between 0.5 and
    // 2.5: a pitch of 0.8 at practice speed 0.5 gives 0.4 and is raised to 0.5.
    pitch = std::clamp(pitch, 0.5f, 2.5f);
    if (g.trackController && g.trackController->Song()) g.trackController->Song()->setPitch(pitch);
    // The spin takes the same clamped pitch as the music, so the turns keep pace with the song.
    g.spin.SetSpinTweenSpeed(pitch);
}

void ReleaseQueues::ActivateScoreMultiplierReward()
{
    g.DisableScoreUpload();
    // Keeps the x6 reward from firing again until the multiplier drops.
    g.wasRewardPlayed = true;
    g.PlaySpecialClip(Util_HitSFXSource::RewardClip(), Game_InfoProvider::x6NotifVol());
}

void ReleaseQueues::AddToGCStack(engine::GameObject* object)
{
    // Null and objects already waiting are skipped, so an object is switched off once per stay on
    // the stack.
    if (object && std::find(g.gcStack.begin(), g.gcStack.end(), object) == g.gcStack.end()) g.gcStack.push_back(object);
}

void ReleaseQueues::CheckGCStack()
{
    if (g.gcStack.empty()) {
        // The timer is held at zero while the stack is empty, so the first object added waits a
        // full interval.
        gcCheckTime = 0;
        return;
    }
    gcCheckTime += engine::Time::deltaTime();
    if (gcCheckTime < g.intervalGCCheck) return;
    gcCheckTime = 0;
    // Up to ten objects go per interval, the latest added first, which spreads the work: 25
    // objects take three rounds of 10, 10 and 5.
    for (int i = 0; i < 10 && !g.gcStack.empty(); ++i) {
        engine::GameObject* object = g.gcStack.back();
        g.gcStack.pop_back();
        // Objects are switched off, not destroyed. The stack holds plain pointers, so an object
        // has to stay alive until its turn comes.
        object->SetActive(false);
    }
}

void ReleaseQueues::MoveTrackToEyeLevel()
{
    if (!g.headset || !g.m_platformObject) return;
    engine::Transform* platform = g.m_platformObject->transform();
    const engine::Vector3 p = platform->position();
    // The headset's height is remembered in lastYPost and becomes the platform's y; x and z stay,
    // so the track moves straight up or down.
    g.lastYPost = g.headset->position().y;
    platform->SetPosition(engine::Vector3(p.x, g.lastYPost, p.z));
}

// ---------------------------------------------------------------- the driver's names

void GameControlManager::LateUpdate() { m_releaseQueues->Advance(); }
// ReleaseQueues calls many of these forwarders itself through g, so a change made in one also
// reaches Advance, JumpToTime and SetLoopTime.
void GameControlManager::DoMovePlayArea(float seconds) { m_releaseQueues->DoMovePlayArea(seconds); }
void GameControlManager::CheckNotesQueue(float ms) { m_releaseQueues->CheckNotesQueue(ms); }
void GameControlManager::RemoveOldNoteObjects() { m_releaseQueues->RemoveOldNoteObjects(); }
void GameControlManager::CheckEffectsQueue(float ms) { m_releaseQueues->CheckEffectsQueue(ms); }
void GameControlManager::CheckLightsQueue(float ms) { m_releaseQueues->CheckLightsQueue(ms); }
// ReleaseWalls is a free function that is given just the driver, so it gets the spacing through
// this name.
float GameControlManager::WallSpacing() const { return m_releaseQueues->WallSpacing(); }
void GameControlManager::CheckCrouchQueue(float ms) { m_releaseQueues->CheckCrouchQueue(ms); }
void GameControlManager::CheckSlideQueue(float ms) { m_releaseQueues->CheckSlideQueue(ms); }
void GameControlManager::CheckSquareQueue(float ms) { m_releaseQueues->CheckSquareQueue(ms); }
void GameControlManager::CheckTriangleQueue(float ms) { m_releaseQueues->CheckTriangleQueue(ms); }
void GameControlManager::CheckJumpQueue(float ms) { m_releaseQueues->CheckJumpQueue(ms); }
void GameControlManager::ClearAllQueues() { m_releaseQueues->ClearAllQueues(); }
void GameControlManager::RefreshQueues(float targetTime, float loopTime)
{
    m_releaseQueues->RefreshQueues(targetTime, loopTime);
}
void GameControlManager::JumpToTime(int seconds) { m_releaseQueues->JumpToTime(seconds); }
void GameControlManager::SetLoopTime(int seconds) { m_releaseQueues->SetLoopTime(seconds); }
void GameControlManager::GameRestartForLoop() { m_releaseQueues->GameRestartForLoop(); }
void GameControlManager::DoLoop() { m_releaseQueues->DoLoop(); }
void GameControlManager::RestartGame() { m_releaseQueues->RestartGame(); }
void GameControlManager::ActivateVanishPowerup() { m_releaseQueues->ActivateVanishPowerup(); }
void GameControlManager::ActivatePrismaticPowerup() { m_releaseQueues->ActivatePrismaticPowerup(); }
void GameControlManager::ActivateSmolPowerup() { m_releaseQueues->ActivateSmolPowerup(); }
void GameControlManager::ActivateEnbiggenPowerup() { m_releaseQueues->ActivateEnbiggenPowerup(); }
bool GameControlManager::AllowFlashLights() const { return m_releaseQueues->AllowFlashLights(); }
bool GameControlManager::SongIsPlaying() const { return m_releaseQueues->SongIsPlaying(); }
engine::GameObject* GameControlManager::ZorbitsParent() { return m_releaseQueues->ZorbitsParent(); }
engine::GameObject* GameControlManager::PowerupAttackParent() { return m_releaseQueues->PowerupAttackParent(); }
void GameControlManager::UpdateTrackVolume() { m_releaseQueues->UpdateTrackVolume(); }
void GameControlManager::SetControllerIndicator(const std::string& alias, Game_ControllIndicator* indicator)
{
    m_releaseQueues->SetControllerIndicator(alias, indicator);
}
void GameControlManager::SetPitch(float pitch) { m_releaseQueues->SetPitch(pitch); }
void GameControlManager::ActivateScoreMultiplierReward() { m_releaseQueues->ActivateScoreMultiplierReward(); }
void GameControlManager::AddToGCStack(engine::GameObject* object) { m_releaseQueues->AddToGCStack(object); }
void GameControlManager::CheckGCStack() { m_releaseQueues->CheckGCStack(); }
void GameControlManager::MoveTrackToEyeLevel() { m_releaseQueues->MoveTrackToEyeLevel(); }

}  // namespace orvex
