/*
 * Drives a record-player room by hand input alone, as a state machine stepped one frame at a time
 * over a single file-wide job. Each frame first lets go of the last frame's input, then takes at
 * most one step: find the song, open the sliders, flick towards it, wait for its audio, press. The
 * job ends through either its played or its failed callback, and from then on the driver leaves
 * the hand alone.
 */
#include "app/RecordRoomPlayer.h"

#include "chartdata/Chart.h"
#include "charts/Game_Track.h"
#include "engine/util/Unicode.h"
#include "engine/vr/ControllerState.h"
#include "shell/Room_SceneManager.h"
#include "state/InfoProviderRecords.h"
#include "ui/recordroom/Room_SleeveArranger.h"
#include "ui/recordroom/Util_DifficultySelector.h"
#include "ui/recordroom/Util_SongFinder.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace orvex {

namespace {

// Frames a press or a flick is held; the room reads edges.
constexpr int HOLD_FRAMES = 1;
// Frames the preview's audio may take to load before the job gives up.
constexpr int AUDIO_WAIT_FRAMES = 72 * 30;

struct JobState {
    RecordRoomJob job;
    // Index of the song in the room's list, compared directly with the arranger's currentVinyl; -1
    // until found.
    int target = -1;
    int holdFrames = 0;
    int waitFrames = 0;
    bool pressed = false;
    bool done = false;
};

std::optional<JobState> s_job;

void Fail(const std::string& why)
{
    if (!s_job) return;
    // Set before the callback runs, so the job already counts as inactive there.
    s_job->done = true;
    if (s_job->job.failed) s_job->job.failed(why);
}

int FindSong(const std::string& title)
{
    const auto* list = Util_SongFinder::TrackList();
    if (!list) return -1;
    // Null entries are skipped but still counted, so the result stays a valid slider index. The
    // first of several equal titles wins.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] && engine::unicode::compareOrdinalIgnoreCase((*list)[i]->Name, title) == 0)
            return static_cast<int>(i);
    return -1;
}

// The difficulty asked for, else the nearest one the shown song has.
void ChooseDifficulty(TrackDifficulty wanted)
{
    Util_DifficultySelector* selector = Util_DifficultySelector::s_instance;
    if (!selector) return;
    int best = -1;
    for (int d = 0; d <= 5; ++d) {
        if (selector->TotalNotesOfDifficulty(static_cast<TrackDifficulty>(d)) < 1) continue;
        // The strict comparison lets the lower difficulty win a tie: with 3 wanted and only 2 and
        // 4 charted, 2 is taken.
        if (best < 0 || std::abs(d - static_cast<int>(wanted)) < std::abs(best - static_cast<int>(wanted))) best = d;
    }
    if (best >= 0) selector->SetTrackDifficulty(best);
}

}  // namespace

void StartRecordRoomJob(RecordRoomJob job)
{
    // Replaces an earlier job without calling its callbacks, and starts all counters afresh.
    s_job.emplace();
    s_job->job = std::move(job);
}

void ClearRecordRoomJob() { s_job.reset(); }

bool RecordRoomJobActive() { return s_job && !s_job->done; }

bool DriveRecordRoomJob(engine::ControllerInput& rightHand)
{
    Room_SceneManager* room = Room_SceneManager::s_instance;
    if (!s_job || s_job->done || !room || !room->m_sleeveArranger) return false;
    JobState& state = *s_job;
    Room_SleeveArranger& arranger = *room->m_sleeveArranger;
    rightHand.touchpad = {0.0f, 0.0f};
    rightHand.Release(engine::ControllerButton::ButtonOne);
    if (state.holdFrames > 0) {
        --state.holdFrames;
        return true;
    }
    // Must come before the loading check below: after the press a load under way means success,
    // while before it a load only means waiting.
    if (state.pressed) {
        if (!room->RoomOnLoadOperation()) {
            Fail("the record-player room did not start '" + state.job.song + "'");
            return true;
        }
        state.done = true;
        if (state.job.played) state.job.played();
        return true;
    }
    if (!Util_SongFinder::LoadComplete() || room->RoomOnLoadOperation()) return true;
    if (state.target < 0) {
        state.target = FindSong(state.job.song);
        if (state.target < 0) {
            Fail("no song named '" + state.job.song + "' in the record-player room's list");
            return true;
        }
    }
    if (!arranger.IsActive()) {
        // The room menu's play mode key: it sets the mode and opens the sliders.
        InfoProviderRecords* info = InfoProviderRecords::Current();
        if (info && info->orvexSettings && info->orvexSettings->SelModsMode == OrvexSettings::ModifiersMode::None)
            info->orvexSettings->SelModsMode = OrvexSettings::ModifiersMode::Normal;
        room->PlayFromRoomMenu();
        if (!arranger.IsActive()) Fail("the record-player room did not open its sliders");
        return true;
    }
    const int total = arranger.totalVinyls;
    if (arranger.currentVinyl != state.target) {
        // Adding total keeps the remainder from going negative: from 8 to 1 of 10 gives 3 steps
        // forward against 7 back, so it flicks right.
        const int forward = (state.target - arranger.currentVinyl + total) % total;
        rightHand.touchpad = {forward <= total - forward ? 1.0f : -1.0f, 0.0f};
        state.holdFrames = HOLD_FRAMES;
        return true;
    }
    ChooseDifficulty(state.job.difficulty);
    Game_Track* track = arranger.CurrentTrack();
    if (!track || !track->SongDataIntilialized) {
        // Counts only frames spent on the target song, since flicking returns earlier.
        if (++state.waitFrames > AUDIO_WAIT_FRAMES) Fail("the song's audio did not load in the record-player room");
        return true;
    }
    rightHand.Press(engine::ControllerButton::ButtonOne);
    state.holdFrames = HOLD_FRAMES;
    state.pressed = true;
    return true;
}

}  // namespace orvex
