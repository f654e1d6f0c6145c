/*
 * Sounds queued hits on the song clock, plays miss and wall sounds, and flashes the stage for
 * them. The queue, the call record and the entry points are static, so they work without a player;
 * only the sound and the clips need an instance. CheckSFXBeatQueue tests just the front record, so
 * the queue must be sorted after it is filled. A due record goes to PlaySFX, which reads the sound
 * set and the volume settings and has GetTargetClip choose the clip for hits and rail ends.
 */
#include "rig/Util_HitSFXSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/web/WebRequest.h"
#include "notes/PlayDriverView.h"
#include "stages/StageTileLightInteractions.h"
#include "stages/Util_StageInteractions.h"
#include "state/DisplayAndAudioOptions.h"
#include "state/ErrorLogWriter.h"
#include "state/InfoProviderSettings.h"
#include "state/InfoProviderStatics.h"
#include "state/PauseMenuView.h"

namespace orvex {

namespace {

// The static entry points can run before any player awakes, so several of them call this; the flag
// keeps the handler from being added twice.
void RegisterReset()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::Runtime::AddResetHandler([] {
        Util_HitSFXSource::SoundToBeatStack().clear();
        Util_HitSFXSource::calls = {};
    });
}

// The driver's sound set (which the pause menu changes during the song); 0, off, without one.
int SoundSet()
{
    PausedSong* song = PausedSong::Current();
    return song ? song->Copies().sfxType : 0;
}

// Flashes the stage lights and the lit tiles for a sound; nothing when flashes are off.
void Flash(const engine::Color& colour, bool isLine, int forceFloor, float lineDuration)
{
    // The setting is read only once ImAlive succeeds, so without a live provider there is no
    // flash.
    if (!InfoProviderStatics::ImAlive() || !InfoProviderSettings::AllowFlashLights()) return;
    Util_StageInteractions::DoRandomInteraction(colour, isLine, forceFloor);
    if (auto* tiles = Util::Effects::StageTileLightInteractions::s_instance) tiles->DoLightColor(colour, lineDuration);
}

}  // namespace

void Util_HitSFXSource::Awake()
{
    RegisterReset();
    // One stage's sounds at a time: the record would otherwise grow with every song.
    calls.played.clear();
    s_instance = this;
    engine::SceneSingletons::Register<Util_HitSFXSource, MissSoundPlayer>(&s_instance);
}

void Util_HitSFXSource::LateUpdate() { coolTime += engine::Time::deltaTime(); }

void Util_HitSFXSource::OnDestroy()
{
    SoundToBeatStack().clear();
    // A newer player may already have taken the pointer, so only its current holder clears it.
    if (s_instance == this) s_instance = nullptr;
}

std::deque<SoundBeatHelper>& Util_HitSFXSource::SoundToBeatStack()
{
    static std::deque<SoundBeatHelper> queue;
    RegisterReset();
    return queue;
}

void Util_HitSFXSource::SortQueue()
{
    auto& queue = SoundToBeatStack();
    // Stable, so records with equal times keep the order in which they were queued.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const SoundBeatHelper& a, const SoundBeatHelper& b) { return a.time < b.time; });
}

void Util_HitSFXSource::CheckSFXBeatQueue(float currentPlayTime)
{
    auto& queue = SoundToBeatStack();
    if (queue.empty()) return;
    const float latency = InfoProviderStatics::ImAlive() ? InfoProviderSettings::LatencyOffset() : 0.0f;
    // A record at 1000 ms with an offset of 30 is due from 970 ms. Taken at 1050 it still sounds;
    // at 1051 it is silent but can still flash.
    if (currentPlayTime < queue.front().time - latency) return;
    // Moved out before the pop, which destroys the queue's element.
    const SoundBeatHelper record = std::move(queue.front());
    queue.pop_front();

    // Lateness against the note's own time: the offset only moves the sound earlier.
    if (currentPlayTime - record.time <= LATE_SOUND_LIMIT && s_instance)
        s_instance->PlaySFX(record.isEndPoint ? LINE_END : HIT);

    const PlayDriverView* driver = PlayDriverView::Current();
    const Game_Note* first = record.notes.empty() ? nullptr : record.notes.front().get();
    // By now the sound has been dealt with, so a missing driver, an empty list or a note that is
    // gone costs only the flash.
    if (!driver || !first) return;
    engine::Color colour;
    int forceFloor = 0;
    if (driver->isOnSpecialMode) {
        colour =
            driver->isType2Special ? driver->m_TwoHandSpecialIndicatorColor : driver->m_OneHandSpecialIndicatorColor;
        // Special mode ignores the note's hand: the colour depends on whether the section is the
        // two-hand kind.
        forceFloor = 1;
    } else {
        // Every type other than RightHanded takes the left colour.
        colour = first->NoteRef.Type != Note::NoteType::RightHanded ? driver->m_defaultIndicatorColorLeft
                                                                    : driver->m_defaultIndicatorColorRight;
    }
    Flash(colour, first->hasLongSegment, forceFloor, record.isEndPoint ? 0.0f : first->_durationOnSeconds);
}

void Util_HitSFXSource::PlaySFX(int clipType)
{
    const int set = SoundSet();
    const PlayDriverView* driver = PlayDriverView::Current();
    // Leaves before the clock and the record are touched, so a muted set or an experience stage
    // neither logs a sound nor affects the next one's volume.
    if (set == 0 || (driver && driver->IsExperienceStage())) return;
    float setting = 0;
    switch (clipType) {
    case LINE_END: setting = DisplayAndAudioOptions::RailHitVol(); break;
    case FAIL: setting = DisplayAndAudioOptions::NoteFailVol(); break;
    case FAIL_WALL: setting = DisplayAndAudioOptions::WallHitVol(); break;
    // Kinds without a case of their own, the start and body of a rail among them, use the note-hit
    // volume.
    default: setting = DisplayAndAudioOptions::NoteHitVol(); break;
    }
    float volume = setting * DisplayAndAudioOptions::SFXMasterVol();
    // A silent kind starts nothing, so it does not open the half-volume window either.
    if (volume == 0) return;
    // A setting of 0.8 with a master of 0.5 gives 0.4, or 0.2 within the window. Halved sounds
    // restart the clock as well, so in a run of hits 0.1 s apart each one after the first stays at
    // half volume.
    if (coolTime <= COOL_MAXTIME) volume = volume > 0 ? volume * 0.5f : 0;
    coolTime = 0;
    if (LeftSFXSource) LeftSFXSource->setVolume(volume);
    // Logged before the sources are tested, so a player without sources still records what was
    // asked of it.
    calls.played.push_back(clipType);
    if (clipType == FAIL_WALL || clipType == FAIL || clipType == LINE_END) {
        if (!RightSFXSource) return;
        RightSFXSource->setVolume(volume);
        RightSFXSource->setClip(clipType == FAIL_WALL ? m_failClipWall
                                : clipType == FAIL    ? m_failClip
                                                      : GetTargetClip(LINE_END));
        RightSFXSource->Play();
        return;
    }
    if (!LeftSFXSource) return;
    LeftSFXSource->setClip(GetTargetClip(clipType));
    LeftSFXSource->Play();
}

// Set 3 of a five-clip array picks index 2. Set 6, or an empty array, falls back to the first
// normal-hit clip, and if there is none the result is null.
Util_HitSFXSource::ClipPtr Util_HitSFXSource::GetTargetClip(int clipType) const
{
    const std::vector<ClipPtr>* clips = &m_hitClip;
    switch (clipType) {
    case LINE_START: clips = &m_lineStartClip; break;
    case LINE: clips = &m_lineClip; break;
    case LINE_END: clips = &m_lineEndClip; break;
    case HIT_BAD: clips = &m_hitBadClip; break;
    case HIT_PERFECT: clips = &m_hitPerfectClip; break;
    default: break;
    }
    const int set = SoundSet();
    if (!clips->empty() && set >= 1 && set <= static_cast<int>(clips->size()))
        return (*clips)[static_cast<std::size_t>(set - 1)];
    return m_hitClip.empty() ? nullptr : m_hitClip.front();
}

// The log, the sound and the flash are independent: a miss is logged without a player, and it can
// flash even when PlaySFX stays silent.
void Util_HitSFXSource::PlayFailSFX(int handType)
{
    RegisterReset();
    calls.failSFX.push_back(handType);
    if (s_instance) s_instance->PlaySFX(FAIL);
    const PlayDriverView* driver = PlayDriverView::Current();
    if (!driver) return;
    // Every hand type other than LeftHanded takes the right colour here, the reverse of the
    // default in the queue's flash.
    const bool left = handType == static_cast<int>(Note::NoteType::LeftHanded);
    Flash(left ? driver->m_defaultIndicatorColorLeft : driver->m_defaultIndicatorColorRight, false, 0, 0);
}

void Util_HitSFXSource::PlayFailWallSFX()
{
    RegisterReset();
    ++calls.failWallSFX;
    if (s_instance) s_instance->PlaySFX(FAIL_WALL);
    if (const PlayDriverView* driver = PlayDriverView::Current())
        Flash(driver->m_defaultIndicatorColorLeft, false, 0, 0);
}

Util_HitSFXSource::ClipPtr Util_HitSFXSource::RewardClip()
{
    RegisterReset();
    // Counted even when there is no player and the result is null; the other clip getters count
    // nothing.
    ++calls.rewardClip;
    return s_instance ? s_instance->m_rewardClip : nullptr;
}

Util_HitSFXSource::ClipPtr Util_HitSFXSource::ComboClip() { return s_instance ? s_instance->m_comboClip : nullptr; }
Util_HitSFXSource::ClipPtr Util_HitSFXSource::ComboEndClip()
{
    return s_instance ? s_instance->m_comboEndClip : nullptr;
}
Util_HitSFXSource::ClipPtr Util_HitSFXSource::ComboFailClip()
{
    return s_instance ? s_instance->m_comboFailClip : nullptr;
}
Util_HitSFXSource::ClipPtr Util_HitSFXSource::NoteFailClip() { return s_instance ? s_instance->m_failClip : nullptr; }

// The url is taken by value because the routine outlives the call. The array is held by plain
// pointer, so it must still exist when the request ends.
engine::Routine Util_HitSFXSource::GetAudioClip(std::string url, std::vector<ClipPtr>* targetArray, int savIndex)
{
    // Held by the routine: it goes, and the request with it, however the routine ends.
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetAudioClip("file://" + url, true);
    request->SendWebRequest();
    co_await request;
    // A request that succeeds but yields no clip is treated as a failure, leaving the slot as it
    // was.
    if (request->result() != engine::WebResult::Success || !request->audioClip()) {
        ErrorLogWriter::WriteToLogFile("GetAudioClip Error " + request->error());
        co_return;
    }
    // The array is never grown, so it must be sized beforehand: index 2 in an array of two drops
    // the clip without a log entry.
    if (targetArray && savIndex >= 0 && savIndex < static_cast<int>(targetArray->size()))
        (*targetArray)[static_cast<std::size_t>(savIndex)] = request->audioClip();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_HitSFXSource);
