/*
 * Runs the Track component of the editor as a user would, largely through key presses, and reads
 * back its state, its scene objects and the chart. The fixture puts a small chart in the
 * Serializer, wakes a Track over it and steps frames by hand at 1/64 s. Times are in milliseconds
 * and notes lie on beats, so many expected values follow from the beat length, 60000 / BPM, which
 * is 500 at 120. Copying, pasting, saving, jumping and deleting everything open a prompt first and
 * act on Return.
 */
#include "tests/editor/charts/SerializerFixture.h"

#include "editor/ChartFiles.h"
#include "editor/Navu_Clipboard.h"
#include "editor/Navu_JumpToTime.h"
#include "editor/Track.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "engine/vr/Input.h"
#include "notes/Game_LineWaveCustom.h"

namespace charttest {
namespace {

using engine::Input;
using engine::KeyCode;
using orvex::Note;
using orvex::TrackDifficulty;
using orvex::NaVu::ChartFiles;
using orvex::NaVu::Track;
using orvex::NaVu::TrackTimeline;

// The editor over a chart handed in as the start form hands it.
class TrackTest : public SerializerTest {
protected:
    // The chart has to be in the Serializer before the Track wakes, as that is where the Track
    // takes it from. The closing Step runs a first frame, so the caller gets an editor that is
    // ready.
    Track* StartEditor(std::shared_ptr<Chart> chart)
    {
        Serializer::SetChartData(std::move(chart));
        engine::GameObject::Create("[Clipboard]")->AddComponent<orvex::Navu_Clipboard>();
        auto* go = engine::GameObject::Create("[Track]");
        go->AddComponent<engine::AudioSource>();
        m_camera = engine::GameObject::Create("[Camera Holder]")->transform();
        // Scene values are set before the component wakes.
        go->SetActive(false);
        auto* track = go->AddComponent<Track>();
        track->m_cameraHolder = m_camera;
        go->SetActive(true);
        Step();
        return track;
    }

    static void Step(double dt = 1.0 / 64) { engine::Runtime::Step(dt); }
    // One frame sees the key down and a second sees it up, so a following Tap of the same key
    // counts as a new press. Ctrl goes down first and up last, so the key isn't seen without it. A
    // Tap therefore takes 2/64 s, which counts towards play time.
    static void Tap(KeyCode key, bool ctrl = false)
    {
        if (ctrl) Input::PressKey(KeyCode::LeftControl);
        Input::PressKey(key);
        Step();
        Input::ReleaseKey(key);
        if (ctrl) Input::ReleaseKey(KeyCode::LeftControl);
        Step();
    }

    // At 120 BPM the Easy note at 1000 lies on beat 2; the Expert rail runs from beat 4 at 2000 to
    // beat 6 at 3000. Tests that change the tempo rely on these beat numbers.
    static std::shared_ptr<Chart> ChartAt120()
    {
        auto chart = ChartFiles::NewChart("Song", "Me", "a.ogg");
        (*chart->Track->Easy)[1000].push_back(
            Note(0, 0, TrackTimeline::Depth(1000), "a", -1, Note::NoteType::LeftHanded));
        Note rail(0, 0, TrackTimeline::Depth(2000), "b", -1, Note::NoteType::RightHanded);
        rail.Segments = std::vector<Note::Point>{{0.1f, 0.1f, TrackTimeline::Depth(3000)}};
        (*chart->Track->Expert)[2000].push_back(rail);
        return chart;
    }

    engine::Transform* m_camera = nullptr;
};

TEST_F(TrackTest, CtrlRightRaisesTheTempoAndEveryDifficultyFollowsAtTheSharedRepeatRate)
{
    auto* track = StartEditor(ChartAt120());
    ASSERT_TRUE(track->isInitilazed);
    EXPECT_EQ(track->K(), 500);
    // Only the notes of the chosen difficulty have objects: Easy has one, and the Expert rail
    // isn't drawn.
    EXPECT_EQ(track->NoteObjectCount(), 1);

    Input::PressKey(KeyCode::LeftControl);
    Input::PressKey(KeyCode::RightArrow);
    // Frames of 1/64 s: the first act past 0.5 s from start, then every ~0.16 s.
    for (int i = 0; i < 64; ++i) Step();
    Input::ReleaseKey(KeyCode::RightArrow);
    Input::ReleaseKey(KeyCode::LeftControl);
    Step();
    const float bpm = track->_BPM;
    EXPECT_GE(bpm, 123);
    EXPECT_LE(bpm, 125);
    EXPECT_EQ(track->currentChart->BPM, bpm);

    // Each step moves the notes from one whole-millisecond beat to the next:
    // after several steps they still lie exactly on their beats.
    const float k = TrackTimeline::BeatLength(bpm);
    EXPECT_EQ(track->lastK, TrackTimeline::BeatLength(bpm - 1));
    const auto& [easyKey, easy] = *track->currentChart->Track->Easy->begin();
    EXPECT_EQ(easyKey, 2 * k);  // still on beat 2
    EXPECT_EQ(easy[0].Position[2], TrackTimeline::Depth(2 * k));
    const auto& [expertKey, expert] = *track->currentChart->Track->Expert->begin();
    EXPECT_EQ(expertKey, 4 * k);
    EXPECT_FLOAT_EQ(TrackTimeline::DepthToMs((*expert[0].Segments)[0][2]), 6 * k);
}

TEST_F(TrackTest, StepsPlayAndStopOnTheGrid)
{
    auto* track = StartEditor(ChartAt120());
    for (int i = 0; i < 40; ++i) Step();  // past the first repeat wait
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(track->_currentTime, 500);
    EXPECT_FLOAT_EQ(m_camera->localPosition().z, TrackTimeline::Depth(500));

    // Space plays; 0.15 s later (30 % of a beat) a stop rounds back down.
    Tap(KeyCode::Space);
    ASSERT_TRUE(track->isPlaying);
    for (int i = 0; i < 8; ++i) Step();
    Tap(KeyCode::Space);
    EXPECT_FALSE(track->isPlaying);
    EXPECT_EQ(track->_currentTime, 500);

    // Up while playing moves the editing time, the camera follows the play.
    Tap(KeyCode::Space);
    for (int i = 0; i < 12; ++i) Step();
    Tap(KeyCode::UpArrow);
    EXPECT_EQ(track->_currentTime, 1000);
    // At most 16 frames, a quarter of a second, have played since 500, so the play is at 750 at
    // the latest while the editing time already reads 1000.
    EXPECT_NEAR(m_camera->localPosition().z, TrackTimeline::Depth(track->_currentPlayTime), 1e-4f);
    // Ctrl+Space goes back to where the play began.
    Tap(KeyCode::Space, true);
    EXPECT_EQ(track->_currentTime, 500);

    // An offset: 100 ms a press, 1 ms with Ctrl, never below 0.
    track->ChangeStartOffset(true);
    track->isCTRLDown = true;
    track->ChangeStartOffset(false);
    EXPECT_EQ(track->startOffset, 99);
    track->isCTRLDown = false;
    track->ChangeStartOffset(false);
    EXPECT_EQ(track->startOffset, 0);
}

TEST_F(TrackTest, ClicksPlaceNotesAndTheClipboardCarriesThemToAnotherDifficulty)
{
    auto* track = StartEditor(ChartAt120());
    track->_currentTime = 1500;
    // The z given is 0, yet the note lands at 1500: its time comes from _currentTime. The id ends
    // in 2 because it is the second note of this difficulty.
    track->AddNoteToChart({0.3f, 0.2f, 0});
    EXPECT_EQ(track->TotalNotes(), 2);
    ASSERT_NE(track->NoteObject("Note_1500LeftHanded2"), nullptr);
    Tap(KeyCode::Alpha2);
    EXPECT_EQ(track->selectedNoteType, Note::NoteType::RightHanded);

    Tap(KeyCode::C, true);
    EXPECT_EQ(track->currentPromt, Track::PromtType::CopyAllNotes);
    Tap(KeyCode::Return);
    EXPECT_EQ(m_dialogs->messageText(), "Notes copied succesfully");
    // The clipboard outlives the change of difficulty. Pasting fills Hard with the keys 1000 and
    // 1500 and leaves Easy as it was.
    track->SetCurrentTrackDifficulty(TrackDifficulty::Hard);
    EXPECT_EQ(track->TotalNotes(), 0);
    Tap(KeyCode::V, true);
    Tap(KeyCode::Return);
    EXPECT_EQ(track->TotalNotes(), 2);
    EXPECT_EQ(track->currentChart->Track->Hard->size(), 2u);
    EXPECT_EQ(m_dialogs->messageText(), "Notes pasted succesfully");
    EXPECT_EQ(track->currentChart->Track->Easy->size(), 2u);
}

// A tempo of 0 gives no beat length, so the track falls back to 120 and logs a warning. The
// capture starts before the editor, because the warning is logged while the Track starts up.
TEST_F(TrackTest, AChartWithAnUnusableTempoOpensAt120)
{
    engine::LogCapture log;
    auto chart = ChartAt120();
    chart->BPM = 0;
    auto* track = StartEditor(chart);
    EXPECT_EQ(track->_BPM, 120);
    EXPECT_EQ(track->K(), 500);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "is not usable"));
    // A new chart without artwork shows none; the rest of the stats window.
    const auto stats = track->StatsWindow();
    EXPECT_FALSE(stats.hasArtwork);
    EXPECT_EQ(stats.song, "Song");
    EXPECT_EQ(stats.artist, "Me");
    EXPECT_EQ(stats.duration, "00:05");
    EXPECT_EQ(stats.totalNotes, 1);
    EXPECT_EQ(stats.difficulty, "Easy");
    EXPECT_EQ(track->TimeText(), "00m:00s.000ms");
}

TEST_F(TrackTest, CtrlSSavesANewChartWithItsAudio)
{
    const auto ogg = fs::path(ORVEX_SOURCE_DIR) / "content/songs/Mirela Voss-Lantern Run/audio.ogg";
    auto chart = ChartAt120();
    ASSERT_TRUE(ChartFiles::DecodeAudioInto(ogg.string(), *chart).ok());
    Track::s_newChartAudioFile = ogg.string();
    // Bytes that don't decode as an image must not stop the chart from opening or being saved;
    // they only leave the stats without artwork.
    chart->ArtworkBytes = "not an image";
    auto* track = StartEditor(chart);
    EXPECT_GT(track->trackDuration, 5);
    EXPECT_FALSE(track->StatsWindow().hasArtwork);
    Tap(KeyCode::S, true);
    EXPECT_EQ(track->currentPromt, Track::PromtType::SaveAction);
    Tap(KeyCode::Return);
    EXPECT_EQ(m_dialogs->messageText(), "Chart Saved!");
    EXPECT_TRUE(fs::exists(track->lastSavedPath));
    EXPECT_TRUE(Track::s_newChartAudioFile.empty());
}

}  // namespace
}  // namespace charttest

namespace charttest {
namespace {

// The jump window opens on the current time, 61500 ms as 1 min 1 s, with the half second dropped.
// Choosing 30 s gives 90000, which is 180 whole beats of 500 and so needs no rounding.
TEST_F(TrackTest, CtrlFJumpsToTheChosenTimeRoundedDownToAStep)
{
    auto* jump = engine::GameObject::Create("[Jump]")->AddComponent<orvex::Navu_JumpToTime>();
    jump->m_minutePicker = engine::GameObject::Create("[Minutes]")->AddComponent<orvex::Picker>();
    jump->m_secondPicker = engine::GameObject::Create("[Seconds]")->AddComponent<orvex::Picker>();
    auto* track = StartEditor(ChartAt120());
    track->trackDuration = 150;  // two and a half minutes: the minute picker holds 0..3 (2.5 rounds to even)
    track->_currentTime = 61500;
    Tap(KeyCode::F, true);
    ASSERT_EQ(track->currentPromt, Track::PromtType::JumpAction);
    // 150 s are 2.5 minutes; rounding to even gives 2, and one more makes 3. In the same way 60 s
    // give 1 + 1 = 2.
    EXPECT_EQ(jump->m_minutePicker->GetLength(), 3);
    EXPECT_EQ(jump->minutes(), 1);
    EXPECT_EQ(jump->seconds(), 1);
    jump->m_secondPicker->SetPickerValue(30);
    track->MBPMIncreaseFactor = 1;
    Tap(KeyCode::Return);
    EXPECT_EQ(track->_currentTime, 90000);
    EXPECT_FALSE(track->promtWindowOpen);
    EXPECT_EQ(orvex::Navu_JumpToTime::MinuteLength(60), 2);
}

}  // namespace
}  // namespace charttest

namespace charttest {
namespace {

TEST_F(TrackTest, BeatLinesCoverTheTrackAndSubBeatLinesTheBeatBeingEdited)
{
    auto* track = StartEditor(ChartAt120());  // no samples: the 5 s after the song alone
    EXPECT_EQ(track->beatLineCount(), track->TM());
    // 5 s at 500 ms a beat are 10 beats, and the line at the start makes 11.
    EXPECT_EQ(track->TM(), 11);
    EXPECT_EQ(track->subBeatLineCount(), 0);
    for (int i = 0; i < 40; ++i) Step();
    Tap(KeyCode::RightArrow);  // 1/2
    EXPECT_EQ(track->MBPMIncreaseFactor, 2);
    // A step of half a beat draws 2 lines within the beat, 128 draws 128, and a whole beat needs
    // none.
    EXPECT_EQ(track->subBeatLineCount(), 2);
    track->MBPMIncreaseFactor = 128;
    track->DrawTrackXSLines(true);
    EXPECT_EQ(track->subBeatLineCount(), 128);
    track->MBPMIncreaseFactor = 1;
    track->DrawTrackXSLines(false);
    EXPECT_EQ(track->subBeatLineCount(), 0);
    // A step above 0 plays the step sound.
    const int before = track->stepSounds;
    track->StepForward();
    EXPECT_EQ(track->stepSounds, before + 1);
    track->_currentTime = 500;
    track->StepBackward();
    // The step back lands on 0, where no sound is played, so the count stays.
    EXPECT_EQ(track->_currentTime, 0);
    EXPECT_EQ(track->stepSounds, before + 1);
}

}  // namespace
}  // namespace charttest

namespace charttest {
namespace {

// With a prompt open Escape closes it; with none open it asks whether to go back to the menu.
TEST_F(TrackTest, PromptsSlideInAndOutAndEscapeClosesThemBeforeAskingToLeave)
{
    auto* window = engine::GameObject::Create("[Promt Window]");
    auto* animator = window->AddComponent<engine::Animator>();
    animator->stateMachine().AddState("Panel In");
    animator->stateMachine().AddState("Panel Out");
    Serializer::SetChartData(ChartAt120());
    auto* go = engine::GameObject::Create("[Track]");
    go->SetActive(false);
    auto* track = go->AddComponent<Track>();
    track->m_promtWindow = window;
    go->SetActive(true);
    Step();

    Tap(KeyCode::X, true);
    EXPECT_EQ(track->currentPromt, Track::PromtType::DeleteAll);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Panel In");
    Tap(KeyCode::Escape);
    EXPECT_FALSE(track->promtWindowOpen);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Panel Out");
    Tap(KeyCode::Escape);
    EXPECT_EQ(track->currentPromt, Track::PromtType::BackToMenu);
    Tap(KeyCode::Escape);
    // Ctrl+X, then Return: the difficulty is emptied.
    Tap(KeyCode::X, true);
    Tap(KeyCode::Return);
    EXPECT_TRUE(track->currentChart->Track->Easy->empty());
    EXPECT_EQ(track->TotalNotes(), 0);
}

}  // namespace
}  // namespace charttest

namespace charttest {
namespace {

// The world points of a rail as its line renderer holds them.
std::vector<engine::Vector3> RailPoints(engine::GameObject* note)
{
    std::vector<engine::Vector3> points;
    auto* area = note ? note->transform()->Find("LineArea") : nullptr;
    auto* rail = area ? area->gameObject()->GetComponent<orvex::Game_LineWaveCustom>() : nullptr;
    // A missing note, line area, rail component or line renderer gives an empty list, so callers
    // check the size before reading the ends.
    if (!rail || !rail->lrComp()) return points;
    for (const auto& p : rail->lrComp()->GetPositions()) points.push_back(area->TransformPoint(p));
    return points;
}

// Counts children by the ending of their name. A null note or one without a line area also gives
// 0, so a check for 0 proves something only once the note is known to exist.
int SegmentMarkers(engine::GameObject* note)
{
    auto* area = note ? note->transform()->Find("LineArea") : nullptr;
    int count = 0;
    for (std::size_t i = 0; area && i < area->childCount(); ++i)
        count += area->GetChild(i)->gameObject()->name().ends_with("_Segment") ? 1 : 0;
    return count;
}

TEST_F(TrackTest, ALongNoteIsDrawnThroughItsRailFromTheHeadToItsLastPoint)
{
    auto* track = StartEditor(ChartAt120());
    track->SetCurrentTrackDifficulty(TrackDifficulty::Expert);
    auto points = RailPoints(track->NoteObject("Note_b"));
    ASSERT_GE(points.size(), 2u);
    EXPECT_NEAR(points.front().z, TrackTimeline::Depth(2000), 1e-4f);
    EXPECT_NEAR(points.back().x, 0.1f, 1e-4f);
    EXPECT_NEAR(points.back().y, 0.1f, 1e-4f);
    EXPECT_NEAR(points.back().z, TrackTimeline::Depth(3000), 1e-4f);
    EXPECT_EQ(SegmentMarkers(track->NoteObject("Note_b")), 0);

    // Drawn by clicks: a head, two segment markers while the rail is open, then the rail.
    track->SetNoteType(1);
    track->ToggleLineMode();
    track->_currentTime = 4000;
    track->AddNoteToChart({-0.3f, 0, 0});
    track->_currentTime = 4500;
    track->AddNoteToChart({0, 0.2f, 0});
    track->_currentTime = 5500;
    track->AddNoteToChart({0.3f, 0, 0});
    const std::string id = TrackTimeline::NoteId(4000, Note::NoteType::RightHanded, 2);
    auto* head = engine::GameObject::Find(id);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(SegmentMarkers(head), 2);
    track->ToggleLineMode();
    Step();
    ASSERT_NE(track->NoteObject(id), nullptr);
    EXPECT_EQ(SegmentMarkers(track->NoteObject(id)), 0);
    points = RailPoints(track->NoteObject(id));
    ASSERT_GE(points.size(), 3u);
    EXPECT_NEAR(points.front().x, -0.3f, 1e-4f);
    EXPECT_NEAR(points.back().x, 0.3f, 1e-4f);
    EXPECT_NEAR(points.back().z, TrackTimeline::Depth(5500), 1e-4f);
    EXPECT_EQ(m_dialogs->messageText(), "LongNote mode finalized");

    // A tempo change draws the rail on its new beats.
    track->ChangeChartBPM(60);
    points = RailPoints(track->NoteObject(TrackTimeline::NoteId(8000, Note::NoteType::RightHanded, 0)));
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points.back().z, TrackTimeline::Depth(11000), 1e-3f);
}

TEST_F(TrackTest, DebugModeKeepsARailsSegmentMarkers)
{
    auto* track = StartEditor(ChartAt120());
    // The flag is set before the change of difficulty, because that is when the notes are drawn.
    track->debugMode = true;
    track->SetCurrentTrackDifficulty(TrackDifficulty::Expert);
    auto* note = track->NoteObject("Note_b");
    EXPECT_EQ(SegmentMarkers(note), 1);
    auto* marker = note->transform()->Find("LineArea")->GetChild(0);
    EXPECT_NEAR(marker->position().z, TrackTimeline::Depth(3000), 1e-4f);
    EXPECT_FLOAT_EQ(marker->localScale().x, 0.5f);
}

}  // namespace
}  // namespace charttest

namespace charttest {
namespace {

// The alert is shown by a later frame but hidden at once by the call that ends the work, so ending
// it has to cancel a showing still due.
TEST_F(TrackTest, TheStateAlertComesUpAFrameAfterWorkBeginsAndGoesWhenItEnds)
{
    auto* track = StartEditor(ChartAt120());
    auto* alert = engine::GameObject::Create("[State Alert]");
    track->m_stateAlert = alert;
    track->m_stateAlertText = alert->AddComponent<engine::Text>();
    alert->SetActive(false);

    track->ToggleLineMode();  // a left-hand note is selected
    EXPECT_FALSE(alert->activeSelf());
    Step();
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_EQ(track->m_stateAlertText->text(), "Working on Long Note Section");
    track->ToggleLineMode();
    EXPECT_FALSE(alert->activeSelf());

    // A special opens a section; choosing another type closes it.
    track->SetNoteType(2);
    track->_currentTime = 1500;
    track->AddNoteToChart({0, 0, 0});
    Step();
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_EQ(track->m_stateAlertText->text(), "Working on Special Section");
    track->SetNoteType(0);
    EXPECT_FALSE(alert->activeSelf());
    // Work that ends within its frame never shows the alert.
    track->ToggleLineMode();
    track->ToggleLineMode();
    Step();
    EXPECT_FALSE(alert->activeSelf());
}

}  // namespace
}  // namespace charttest

namespace charttest {
namespace {

TEST_F(TrackTest, ASpecialLeftFirstAtATimeTakesItsNewIdAndCanStillBeRemoved)
{
    // An older chart may hold a special beside another note at one time.
    auto chart = ChartFiles::NewChart("Song", "Me", "a.ogg");
    // Written straight into the chart, because a click would refuse this pair.
    auto& at = (*chart->Track->Easy)[1000];
    at.push_back(Note(-0.5f, 0, TrackTimeline::Depth(1000), "r", -1, Note::NoteType::RightHanded));
    at.push_back(Note(0.5f, 0, TrackTimeline::Depth(1000), "s", -1, Note::NoteType::OneHandSpecial));
    auto* track = StartEditor(chart);
    ASSERT_EQ(track->NoteObjectCount(), 2);
    track->_currentTime = 1000;
    // The click removes the right-hand note at index 0, so the special moves from index 1 to 0 and
    // its id changes with it. The scene object and the lookup have to follow, or the next click
    // would remove the note but leave its object behind.
    track->AddNoteToChart({-0.5f, 0, 0});
    const std::string renamed = TrackTimeline::NoteId(1000, Note::NoteType::OneHandSpecial, 0);
    auto* special = track->NoteObject(renamed);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->name(), renamed);
    track->AddNoteToChart({0.5f, 0, 0});
    Step();
    EXPECT_EQ(track->NoteObjectCount(), 0);
    EXPECT_TRUE(track->currentChart->Track->Easy->empty());
}

}  // namespace
}  // namespace charttest
