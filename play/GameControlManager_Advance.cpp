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
#include "play/SongEndChain.h"
#include "play/TrackController.h"
#include "play/TutorialManager.h"
#include "powerups/PowerupManager.h"
#include "rig/Util_HitSFXSource.h"
#include "stages/Util_StageInteractions.h"
#include "state/Game_InfoProvider.h"
#include "state/PlayInputs.h"
#include "state/SceneFade.h"

namespace orvex {

namespace {

using Kind = Game_ObstacleEmiter::ObstacleType;

// An item without a position is taken as sitting at the origin, so the placement steps in
// ReleaseWalls receive a vector in either case.
engine::Vector3 ItemPosition(const std::optional<Point3>& position)
{
    return position ? engine::Vector3((*position)[0], (*position)[1], (*position)[2]) : engine::Vector3::zero;
}

// Appends to the live queue without emptying it, so the caller clears it first, as RefreshQueues
// does. Both ends count: with a range of 10000 to 20000, items at exactly 10000 and 20000 are both
// taken. The order of the full copy is kept, which matters because the release code looks only at
// the front of a queue.
template <class T>
void Refill(const std::deque<T>& full, std::deque<T>& live, float from, float to)
{
    for (const T& item : full)
        if (item.time >= from && item.time <= to) live.push_back(item);
}

// The same filter for queues that hold bare times and so have no `time` member. For a deque of
// floats, overload resolution prefers this function to the template above.
void Refill(const std::deque<float>& full, std::deque<float>& live, float from, float to)
{
    for (float time : full)
        if (time >= from && time <= to) live.push_back(time);
}

}  // namespace

// ---------------------------------------------------------------- the frame

void GameControlManager::LateUpdate()
{
    // The timers further down add up dt. The track position does not: it is read anew from the
    // track controller each frame.
    const float dt = engine::Time::deltaTime();
    if (isPlaying && m_cameraAutoStep && stageInitializationComplete && trackController) {
        loopPlayTime = trackController->GetPlayTime();
        playTime = loopPlayTime;
        // In the tutorial, playTime departs from the controller's time, which stays available in
        // loopPlayTime. The holders and queues below all follow playTime.
        if (tutorialMode && tutorialManager) playTime = TutorialPlayTime();
        const PlayInputs& in = inputs();
        // Once fadingForLoop is set this test fails, so the frames of the fade take the other
        // branch and the track keeps moving under the fading music. DoLoop clears the flag again.
        if (!fadingForLoop && hasStateObject() && in.PracticeMode && in.PracticeLoopEnabled &&
            playTime >= static_cast<float>(in.PracticeTimeToLoop)) {
            // The loop end: the music fades out over 2 s, then the stage restarts.
            fadingForLoop = true;
            canUsePaseButton = false;
            trackController->FadeMusicForLoop();
        } else {
            DoMovePlayArea(playTime);
            // Song times are in seconds and the queues in milliseconds: a playTime of 12.5 checks
            // the queues at 12500.
            const float m = playTime * 1000;
            if (hasStateObject() && AllowFlashLights()) {
                CheckEffectsQueue(m);
                CheckLightsQueue(m);
            }
            CheckNotesQueue(m);
            CheckCrouchQueue(m);
            CheckSlideQueue(m);
            CheckSpinQueue(m);
            CheckSquareQueue(m);
            CheckTriangleQueue(m);
            if (!isOnGameOver) Util_HitSFXSource::CheckSFXBeatQueue(m);
        }
        FollowSpin();
    }
    if (!hasStateObject()) return;
    // These two updates run while the song is stopped as well, since they sit outside the
    // isPlaying test.
    UpdateTwoHandLook();
    UpdatePointerTimer(dt);
    if (isPlaying) {
        // Frames with SongProgressOnSeconds at or below 0 add up until SONG_OVER_WAIT is reached.
        // The timer is not cleared here. What ends the repeated calls is the state that the
        // default handlers change: GameOver sets onGameOver, and LoopForSongEnd clears isPlaying.
        if (trackController && trackController->SongProgressOnSeconds() <= 0 && !onGameOver && !tutorialMode) {
            lastSongOverTimeCheck += dt;
            if (lastSongOverTimeCheck >= SONG_OVER_WAIT) {
                SongEndReached();
            }
        }
        // Seconds of play since the last wall contact. OnMovementCheck compares this with its
        // cooldown and sets it back to 0.
        lastWallHitCheck += dt;
        if (!tutorialMode) {
            if (lastRemainTimeCheck >= REMAIN_TIME_COOLDOWN) {
                SetRemainTimeRoomProperty();
                lastRemainTimeCheck = 0;
            }
            lastRemainTimeCheck += dt;
        }
    }
}

void GameControlManager::DoMovePlayArea(float seconds)
{
    // The offset is worked out from the whole play time, not added to the previous one, so the
    // same code serves a normal frame and a jump. At a speed level of 10, 3 seconds put the
    // holders at z = -30; a warp scale of 0.5 makes that -15.
    const float d = SpeedLevel() * seconds;
    // An empty value means no warp is running: the distance is then scaled by 1 and
    // WarpActiveObjects is skipped.
    const std::optional<float> warp = ActiveZWarpScale();
    moveVector = engine::Vector3(0, 0, -d * warp.value_or(1));
    moveWallsVector = engine::Vector3(0, 0, -d * warp.value_or(1));
    if (m_trackNotesObject) m_trackNotesObject->transform()->SetLocalPosition(moveVector);
    if (m_trackWallsObject) m_trackWallsObject->transform()->SetLocalPosition(moveWallsVector);
    if (warp) WarpActiveObjects(*warp);
    if (spin.spinModeEnabled) UpdateSpiralPositions(warp);
    if (spin.spinModeEnabled) spin.PlaceSpinObjects(playTime * 1000);
}

// ---------------------------------------------------------------- notes

void GameControlManager::CheckNotesQueue(float ms)
{
    // Releases at most one note per call, so two notes with the same time come out on successive
    // frames. With a threshold of 2000, a note timed at 10000 is released on the first call at
    // 8000 or later.
    if (notesPool.empty()) return;
    Game_Note* note = notesPool.front();
    // A null entry uses up this call's release, but it has to be removed or it would block the
    // notes behind it.
    if (!note) {
        notesPool.pop_front();
        return;
    }
    if (ms < note->NoteTimeOnMS - SHOW_NOTES_THRESHOLD) return;
    notesPool.pop_front();
    note->gameObject()->SetActive(true);
    // A note that ReleasePowerupHost accepts does not get the power-up looks.
    if (!ReleasePowerupHost(note)) ApplyPowerupLooks(note);
    // Notes are written in unwarped positions, so one released during a warp needs the current
    // scale applied on its own. Notes on the other rail are left out of both the warp and the turn
    // below.
    if (const auto warp = ActiveZWarpScale(); warp && !note->isOnOtherRail) WarpReleasedNote(note, *warp);
    note->OnEnablerCollision(true);
    // Released at the turn it keeps from now on.
    if (spin.spinModeEnabled && spin.spinOverrideEnabled && !note->isOnOtherRail)
        spin.Turn(note->transform(), note->unspunVector, note->spin, note->spinVertical);
}

void GameControlManager::RemoveOldNoteObjects()
{
    if (!m_trackNotesObject) return;
    engine::Transform* holder = m_trackNotesObject->transform();
    // The children are gathered before anything is destroyed, because the queue clean-up below
    // compares each note's game object with this list.
    std::vector<engine::GameObject*> gone;
    for (int i = holder->childCount() - 1; i >= 0; --i) gone.push_back(holder->GetChild(i)->gameObject());
    // The queues hold the notes by pointer: none may keep a note that is going away.
    auto removed = [&](Game_Note* note) {
        // Null entries count as removed too, so the three lists come out without them.
        return !note || std::find(gone.begin(), gone.end(), note->gameObject()) != gone.end();
    };
    std::erase_if(notesPool, removed);
    std::erase_if(notesPoolFull, removed);
    std::erase_if(activeListNotes, removed);
    if (trackEndMarker && std::find(gone.begin(), gone.end(), trackEndMarker->gameObject()) != gone.end())
        trackEndMarker = nullptr;
    // Destruction comes last: the `removed` test reads through the note pointers, so the objects
    // must still exist while the lists are being purged.
    for (engine::GameObject* object : gone) engine::Object::Destroy(object);
}

// ---------------------------------------------------------------- effects and lights

void GameControlManager::CheckEffectsQueue(float ms)
{
    // One event per call, judged by the front alone, so the queue must be in time order.
    if (effectsStack.empty() || ms < effectsStack.front()) return;
    const float time = effectsStack.front();
    effectsStack.pop_front();
    // An event reached too late is taken off without a flash. With a limit of 500, an event at
    // 10000 first seen at 10600 is dropped. Special sections also swallow the flash, and the event
    // does not return afterwards.
    if (ms - time <= LATE_RELEASE_LIMIT && !isOnSpecialMode && infoProvider) infoProvider->DoOhGlowFlash = true;
}

void GameControlManager::CheckLightsQueue(float ms)
{
    if (lightsStack.empty() || ms < lightsStack.front()) return;
    // The time is copied before the pop, because the lateness test still needs it once the entry
    // is gone.
    const float time = lightsStack.front();
    lightsStack.pop_front();
    // Black gives every light a hand colour of its own; a special section
    // lights them all in its colour.
    if (ms - time <= LATE_RELEASE_LIMIT)
        Util_StageInteractions::PlayAllInteractions(
            !isOnSpecialMode ? engine::Color::black
                             : isType2Special ? m_TwoHandSpecialIndicatorColor : m_OneHandSpecialIndicatorColor);
}

// ---------------------------------------------------------------- walls

int GameControlManager::GetWallType(int slideType)
{
    // Values without a case of their own, such as 3 or 5, become the centre wall. SlideSlot must
    // list the same values, or two wall kinds would share one spacing timer.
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

int GameControlManager::SlideSlot(int slideType)
{
    // Gives each wall kind its own index into lastSlideTime, from 0 to 6, so a left wall does not
    // hold back a right one. The slots do not follow the type numbers: type 0 uses slot 1 and type
    // 1 uses slot 0.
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

float GameControlManager::WallSpacing() const
{
    // A filter of 0 counts as set and asks for no spacing; only a negative one hands over to the
    // player's wall setting. Without a state object, intensity level 2 is used.
    if (MinObsclesDistFilter >= 0) return MinObsclesDistFilter;
    if (!hasStateObject()) return static_cast<float>(Game_InfoProvider::GetWallsIntensityValue(2));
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
    // Takes at most one wall per call, ahead of its time: with a lead of 4000, a wall at 10000
    // comes due at 8000 minus nothing less than 6000, that is, from 6000 on.
    if (!live.empty() && m >= live.front().time - d.SECONDS_FOR_OBSTACLE_INSTANCE) {
        // A copy, not a reference, since pop_front destroys the element and the item is used to
        // the end of the block.
        T item = live.front();
        live.pop_front();
        // A turning pipe leaves the walls that come due meanwhile off.
        if (d.SpiralHidesWalls()) return;
        // Walls that miss the body are left off when the player hides them.
        if (d.wallHelper && item.position && d.wallHelper->IsCosmetic(item)) return;
        // A reference to the driver's own field, so the assignment below is what the next wall of
        // this kind is measured against.
        float& lastRelease = last(item);
        // The spacing is measured from the last release, which starts at 0:
        // walls taken before the song has run that long are dropped.
        if (m - item.time <= GameControlManager::LATE_RELEASE_LIMIT && m - lastRelease >= d.WallSpacing()) {
            lastRelease = m;
            // Queued before the pool is asked for an object, so a released wall goes through the
            // check stage even when GetNext gives nothing. Only wallsPlaced depends on that
            // result.
            check.push_back(item);
            const int kind = kindOf(item);
            // The seated adjustment works on the item's own position, then CalcObstPosition places
            // it by time. The height offset is added last, so neither of those steps sees it.
            engine::Vector3 position = d.AdjustObstaclePositionForSeatedMode(kind, ItemPosition(item.position));
            engine::Vector3 placement = d.CalcObstPosition(item.time, position);
            placement.y += offset;
            if (Game_ObstacleEmiter::GetNext(static_cast<Kind>(kind), placement, item.time, rotation(item))) ++d.wallsPlaced;
        }
    }
    // The second stage runs once a wall's time has passed by OBSTACLE_OFFSET_CHECK. Entries older
    // than RECYCLE_WINDOW are dropped without recycling and without counting as passed.
    if (!check.empty() && m >= check.front().time + d.OBSTACLE_OFFSET_CHECK) {
        T item = check.front();
        check.pop_front();
        if (m - item.time <= GameControlManager::RECYCLE_WINDOW) {
            // Decided at compile time, because only Slide has a slideType and this template also
            // serves the other walls. The field is set before DoRecicle, so it already names the
            // wall being recycled.
            if constexpr (std::is_same_v<T, Slide>) d.currentSlideType = static_cast<int>(item.slideType);
            Game_ObstacleEmiter::DoRecicle(static_cast<Kind>(kindOf(item)), false);
            ++d.wallsPassed;
        }
    }
}

}  // namespace

void GameControlManager::CheckCrouchQueue(float ms)
{
    // Crouch walls share one spacing timer, stand 0.2 above the saved height and are not turned.
    ReleaseWalls(
        *this, ms, crouchQueue, crouchQueueCheck, [](const Crouch&) { return static_cast<int>(Kind::CROUCH); },
        [this](const Crouch&) -> float& { return lastCrouchTime; }, savedHeight + 0.2f,
        [](const Crouch&) { return 0.0f; });
}

void GameControlManager::CheckSlideQueue(float ms)
{
    // Slide types 6 and 7 produce the square and triangle kinds but stay slides otherwise: they
    // use slots 5 and 6 of lastSlideTime and the plain saved height, not the timers and lowered
    // height of the square and triangle queues.
    ReleaseWalls(
        *this, ms, slideQueue, slideQueueCheck,
        [](const Slide& s) { return GetWallType(static_cast<int>(s.slideType)); },
        [this](const Slide& s) -> float& { return lastSlideTime[SlideSlot(static_cast<int>(s.slideType))]; },
        savedHeight, [](const Slide& s) { return s.zRotation; });
}

void GameControlManager::CheckSquareQueue(float ms)
{
    // Squares keep a timer of their own and sit lower than slides by shadownCenterOffset.
    ReleaseWalls(
        *this, ms, squareQueue, squareQueueCheck, [](const Square&) { return static_cast<int>(Kind::SQUARE); },
        [this](const Square&) -> float& { return lastSquareTime; }, savedHeight - shadownCenterOffset,
        [](const Square& s) { return s.zRotation; });
}

void GameControlManager::CheckTriangleQueue(float ms)
{
    // Handled like the squares, with a separate timer, so a square and a triangle can come out
    // close together.
    ReleaseWalls(
        *this, ms, triangleQueue, triangleQueueCheck, [](const Triangle&) { return static_cast<int>(Kind::TRIANGLE); },
        [this](const Triangle&) -> float& { return lastTriangleTime; }, savedHeight - shadownCenterOffset,
        [](const Triangle& t) { return t.zRotation; });
}

void GameControlManager::CheckJumpQueue(float ms)
{
    if (!jumpQueue.empty() && ms >= jumpQueue.front() - SECONDS_FOR_OBSTACLE_INSTANCE) {
        const float time = jumpQueue.front();
        jumpQueue.pop_front();
        if (ms - time <= LATE_RELEASE_LIMIT) {
            jumpQueueCheck.push_back(time);
            if (auto* pool = Game_ObstacleEmiter::s_instance)
                pool->GetNext(Kind::JUMP, CalcObstPosition(time, engine::Vector3::zero), time, 0);
        }
    }
    if (!jumpQueueCheck.empty() && ms >= jumpQueueCheck.front() + OBSTACLE_OFFSET_CHECK) {
        const float time = jumpQueueCheck.front();
        jumpQueueCheck.pop_front();
        if (ms - time <= RECYCLE_WINDOW) {
            if (auto* pool = Game_ObstacleEmiter::s_instance) pool->DoRecicle(Kind::JUMP, false);
        }
    }
}

// ---------------------------------------------------------------- practice

void GameControlManager::ClearAllQueues()
{
    // Empties the live queues and the check queues but leaves the full copies alone, since
    // RefreshQueues rebuilds from them.
    notesPool.clear();
    effectsStack.clear();
    lightsStack.clear();
    jumpQueue.clear(), jumpQueueCheck.clear();
    crouchQueue.clear(), crouchQueueCheck.clear();
    slideQueue.clear(), slideQueueCheck.clear();
    squareQueue.clear(), squareQueueCheck.clear();
    triangleQueue.clear(), triangleQueueCheck.clear();
    spin.spinQueue.clear();
}

void GameControlManager::RefreshQueues(float targetTime, float loopTime)
{
    // Outside practice mode nothing is touched. Both times are in milliseconds; SetLoopTime
    // converts its seconds before calling.
    if (!hasStateObject() || !inputs().PracticeMode) return;
    ClearAllQueues();
    // Walls already standing belong to the old position. Their check entries went with the queues,
    // so the check stage would no longer recycle them.
    if (auto* pool = Game_ObstacleEmiter::s_instance) pool->ClearAll();
    // In spiral mode the notes start 4 s after the target, unless the target lies within the first
    // 2 s: 3000 gives 7000, while 2000 stays 2000. Walls, effects and lights still start at the
    // target itself.
    const float lower = spiralMode && targetTime > 2000 ? targetTime + 4000 : targetTime;
    refilledNotes = 0;
    for (Game_Note* note : notesPoolFull) {
        if (!note) continue;
        if (note->NoteTimeOnMS >= lower && note->NoteTimeOnMS <= loopTime) {
            // A note inside the range may have been played before, so it is reset before it is
            // queued again. Notes outside the range are disabled, which also covers those already
            // released.
            note->ResetNoteOnTimeJump();
            notesPool.push_back(note);
            ++refilledNotes;
        } else {
            note->DoDisableNote();
        }
    }
    Refill(effectsStackFull, effectsStack, targetTime, loopTime);
    Refill(jumpQueueFull, jumpQueue, targetTime, loopTime);
    Refill(crouchQueueFull, crouchQueue, targetTime, loopTime);
    Refill(slideQueueFull, slideQueue, targetTime, loopTime);
    Refill(squareQueueFull, squareQueue, targetTime, loopTime);
    Refill(triangleQueueFull, triangleQueue, targetTime, loopTime);
    Refill(lightsStackFull, lightsStack, targetTime, loopTime);
    // The track takes the turn the earlier events would have given it.
    if (spin.spinModeEnabled) spin.RefillQueue(targetTime, loopTime, MirrorMode());
}

void GameControlManager::JumpToTime(int seconds)
{
    const int whole = trackController ? static_cast<int>(trackController->EndMarkerSeconds()) : 0;
    // A jump to the end marker or beyond goes to the start. With the marker at 180.7 s, whole is
    // 180: a jump to 179 is kept, one to 180 becomes 0.
    const int target = seconds < whole ? seconds : 0;
    enablerCache.clear();
    endPointCache.clear();
    contacPointCache.clear();
    totalEventsCompleted = 0;
    totalEventsToFilter = 0;
    if (hasStateObject() && inputs().PracticeMode && trackController) {
        trackController->JumpToTime(target);
        DisableScoreUpload();
    }
    DoMovePlayArea(static_cast<float>(target));
    const float m = playTime * 1000;
    if (hasStateObject() && AllowFlashLights()) {
        CheckEffectsQueue(m);
        CheckLightsQueue(m);
    }
    CheckNotesQueue(m);
    CheckCrouchQueue(m);
    CheckSlideQueue(m);
    CheckSquareQueue(m);
    CheckTriangleQueue(m);
    // A hook that is set takes over the whole reset; the fail counts and the score are then left
    // to it.
    if (outcomes.ResetFailsAndScore) {
        outcomes.ResetFailsAndScore();
    } else {
        TotalFailNotes = 0;
        TotalFailWalls = 0;
        if (auto* score = Game_ScoreManager::s_instance) score->Init();
    }
    if (hasStateObject()) {
        PlayInputs& in = PlayInputs::Current();
        // The jump has been served, so the requests are cleared and stored. GameRestartForLoop
        // raises PracticeFlagForJump before the stage is reloaded.
        in.PracticeFlagForJump = in.PracticeFlagForLoop = in.PracticeFlagLoopDisabled = false;
        StoreInputs();
    }
}

void GameControlManager::SetLoopTime(int seconds)
{
    loopTimeSeconds = static_cast<float>(seconds);
    // The angles go back first, then RefreshQueues refills the spin queue, and the due events are
    // applied last, so they build on a reset track and a full queue.
    if (spin.spinModeEnabled) spin.ResetAngles();
    DisableScoreUpload();
    // With a start offset of 2, a practice start of 30 and a loop end of 60, the queues are filled
    // from 32000 to 60000.
    if (hasStateObject() && inputs().PracticeMode)
        RefreshQueues((practiceStartOffset + static_cast<float>(inputs().PracticeTimeToStart)) * 1000,
                      static_cast<float>(seconds) * 1000);
    if (spin.spinModeEnabled) spin.ApplyDueEvents(playTime * 1000, MirrorMode());
}

void GameControlManager::GameRestartForLoop()
{
    if (hasStateObject() && inputs().PracticeMode) {
        // The reloaded stage serves the jump back to the loop start.
        PlayInputs& in = PlayInputs::Current();
        in.PracticeFlagForJump = true;
        StoreInputs();
    }
    RestartGame();
}

void GameControlManager::DoLoop()
{
    // Clearing isPlaying keeps LateUpdate from moving the track or meeting the loop end again
    // while the restart is under way.
    isPlaying = false;
    fadingForLoop = false;
    GameRestartForLoop();
}

void GameControlManager::RestartGame()
{
    // A load that has already begun wins, so repeated restart requests do nothing.
    if (onLoadOperation) return;
    if (PowerupManager::s_instance) PowerupManager::s_instance->ResetRandomColors();
    // The reloaded stage starts the tutorial again.
    if (tutorialMode && tutorialManager) tutorialManager->restartingGame = true;
    // With a chain present the restart is handed over whole; onLoadOperation and the target scene
    // are set here only on the path without one.
    if (auto* chain = gameObject()->GetComponent<SongEndChain>()) {
        chain->RestartStage();
        return;
    }
    // A stage without the chain still restarts, once.
    onLoadOperation = true;
    theTargetSceneToLoad = engine::SceneManager::GetActiveScene().name();
    engine::SceneManager::LoadScene(theTargetSceneToLoad);
}

// ---------------------------------------------------------------- power-ups and queries

void GameControlManager::ActivateVanishPowerup()
{
    vanishPowerupActive = true;
    // Uploading stops only when the base vanish mode was already on. The prismatic power-up treats
    // the base rainbow mode the same way.
    if (baseVanishMode != 0) DisableScoreUpload();
}

void GameControlManager::ActivatePrismaticPowerup()
{
    prismaticPowerupActive = true;
    if (baseRainbowMode) DisableScoreUpload();
}

void GameControlManager::ActivateSmolPowerup()
{
    smolPowerupActive = true;
    // Unlike vanish and prismatic, the two size power-ups stop the score upload regardless of the
    // base modes.
    DisableScoreUpload();
}

void GameControlManager::ActivateEnbiggenPowerup()
{
    enbiggenPowerupActive = true;
    DisableScoreUpload();
}

bool GameControlManager::AllowFlashLights() const
{
    return Game_InfoProvider::s_instance && Game_InfoProvider::AllowFlashLights();
}

bool GameControlManager::SongIsPlaying() const
{
    return trackController && trackController->Song() && trackController->Song()->isPlaying();
}

engine::GameObject* GameControlManager::ZorbitsParent()
{
    // Created on first use, and again whenever the handle no longer yields an object, so callers
    // should ask here each time and not keep the pointer.
    if (!m_zorbitsParent.get()) m_zorbitsParent = engine::Handle<engine::GameObject>(engine::GameObject::Create("Zorbits Parent"));
    return m_zorbitsParent.get();
}

engine::GameObject* GameControlManager::PowerupAttackParent()
{
    if (!m_powerupAttackParent.get())
        m_powerupAttackParent = engine::Handle<engine::GameObject>(engine::GameObject::Create("Powerup Attack Parent"));
    return m_powerupAttackParent.get();
}

void GameControlManager::UpdateTrackVolume()
{
    if (!trackController) return;
    // The target volume is set even when no song is there; a song that exists also changes at
    // once.
    trackController->SetTargetVolume(musicVolume);
    if (auto* song = trackController->Song()) song->setVolume(musicVolume);
}

void GameControlManager::SetControllerIndicator(const std::string& alias, Game_ControllIndicator* indicator)
{
    // An alias that matches neither hand is ignored, and both indicators stay as they are.
    if (alias == Game_Note::leftControllerAlias) leftControllerIndicator = indicator;
    else if (alias == Game_Note::rightControllerAlias) rightControllerIndicator = indicator;
}

void GameControlManager::SetPitch(float pitch)
{
    if (hasStateObject() && inputs().PracticeMode) pitch *= inputs().PracticePlaySpeed;
    // The practice speed is multiplied in before the clamp, so the limits hold for the product:
    // 1.5 at double speed gives 3 and is cut to 2.5. The spin tweens get the same clamped value,
    // with or without a song.
    pitch = std::clamp(pitch, 0.5f, 2.5f);
    if (trackController && trackController->Song()) trackController->Song()->setPitch(pitch);
    spin.SetSpinTweenSpeed(pitch);
}

void GameControlManager::ActivateScoreMultiplierReward()
{
    DisableScoreUpload();
    // Keeps the x6 reward from firing again until the multiplier drops.
    wasRewardPlayed = true;
    PlaySpecialClip(Util_HitSFXSource::RewardClip(), Game_InfoProvider::x6NotifVol());
}

void GameControlManager::AddToGCStack(engine::GameObject* object)
{
    // Null and repeated objects are refused here, which is why CheckGCStack can use its entries
    // without testing them.
    if (object && std::find(gcStack.begin(), gcStack.end(), object) == gcStack.end()) gcStack.push_back(object);
}

void GameControlManager::CheckGCStack()
{
    // The timer stays at 0 while the stack is empty, so the first object added waits a full
    // interval.
    if (gcStack.empty()) {
        gcCheckTime = 0;
        return;
    }
    gcCheckTime += engine::Time::deltaTime();
    if (gcCheckTime < intervalGCCheck) return;
    gcCheckTime = 0;
    // At most 10 objects are handled per interval, newest first, which spreads the work: 25
    // objects take three passes of 10, 10 and 5. They are switched off, not destroyed.
    for (int i = 0; i < 10 && !gcStack.empty(); ++i) {
        engine::GameObject* object = gcStack.back();
        gcStack.pop_back();
        object->SetActive(false);
    }
}

void GameControlManager::MoveTrackToEyeLevel()
{
    if (!headset || !m_platformObject) return;
    engine::Transform* platform = m_platformObject->transform();
    // Only the height follows the headset; x and z keep their values. lastYPost records the height
    // used.
    const engine::Vector3 p = platform->position();
    lastYPost = headset->position().y;
    platform->SetPosition(engine::Vector3(p.x, lastYPost, p.z));
}

}  // namespace orvex
