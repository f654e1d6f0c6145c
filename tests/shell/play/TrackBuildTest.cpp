/*
 * Builds tracks from small charts and checks what the build leaves on the driver and its track
 * controller: the pool of notes, the queues, the hit-sound records, the chosen difficulty and the
 * end marker. A test fills the fixture's inputs first, then builds the track, then reads the
 * results, since the inputs are taken in during the build. At and Rail make notes whose depth
 * agrees with their time, and Built turns the pool into a list that can be indexed. Tests that
 * build one stage per case call SetUp and TearDown themselves, so each case starts from fresh
 * inputs.
 */
#include <cmath>
#include <limits>

#include "StageFixture.h"
#include "chartdata/Chart.h"
#include "engine/core/Log.h"
#include "notes/Game_LineWaveCustom.h"
#include "notes/Game_Note.h"
#include "notes/Game_NoteEndPoint.h"
#include "rig/Util_HitSFXSource.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

// A note at `ms` whose chart z matches its time (20 units a second).
Note At(float ms, NT type = NT::RightHanded, float x = 0, float y = 0)
{
    // At(4000) lies at z 80. The z matters wherever a test checks a built position, while the key
    // in the note map has to be set separately.
    return Note(x, y, ms / 1000 * 20, "n", -1, type);
}

// A rail from `ms` to `endMs`.
Note Rail(float ms, float endMs, NT type = NT::RightHanded)
{
    Note note = At(ms, type);
    // The end time is carried only by the z of the second point: Rail(1000, 3000) runs from z 20
    // to z 60.
    note.Segments = std::vector<Note::Point>{{0, 0, ms / 1000 * 20}, {0, 0, endMs / 1000 * 20}};
    return note;
}

// Copies the pointers in pool order, which is time order whatever order the chart was filled in,
// so index 0 is the earliest note.
std::vector<Game_Note*> Built(GameControlManager* driver)
{
    return {driver->notesPool.begin(), driver->notesPool.end()};
}

using TrackBuildTest = StageTest;

TEST_F(TrackBuildTest, DifficultyFallsBackToTheLastDifficultyWithNotes)
{
    struct Case {
        std::vector<TrackDifficulty> withNotes;
        TrackDifficulty chosen;
        TrackDifficulty settled;
        const char* line;
    };
    // With notes in Easy and Master, a choice of Expert moves to Master, the last one that has
    // any, while a choice of Easy stays. With no candidates at all the result is NONE, whatever
    // was chosen.
    const Case cases[] = {
        {{TrackDifficulty::Easy, TrackDifficulty::Master},
         TrackDifficulty::Expert,
         TrackDifficulty::Master,
         "Track doesn't have Expert updating it to Master"},
        {{TrackDifficulty::Easy, TrackDifficulty::Master},
         TrackDifficulty::Easy,
         TrackDifficulty::Easy,
         "Selected Easy and the track have it"},
        {{}, TrackDifficulty::NONE, TrackDifficulty::NONE, "Selected NONE and the track have it"},
        {{}, TrackDifficulty::Hard, TrackDifficulty::NONE, "Track doesn't have Hard updating it to NONE"},
    };
    for (const Case& c : cases) {
        // The controller sits on a bare object without a stage, so only the choice of difficulty
        // runs.
        auto* object = engine::GameObject::Create("T");
        auto* track = object->AddComponent<TrackController>();
        track->TrackBeats = Beats{};
        track->TrackBeats->Normal = NoteMap{};  // present but empty: not a candidate
        for (auto d : c.withNotes) *track->TrackBeats->member(d) = NoteMap{{100.0f, {At(100)}}};
        track->TrackDifficulty = c.chosen;
        // The capture has to exist before the call, or the line it logs would be lost.
        engine::LogCapture log;
        track->GetAvalaibleDifficulty();
        EXPECT_EQ(track->TrackDifficulty, c.settled) << c.line;
        // Plain messages and errors are searched together, so a case states the text it expects
        // but not the level it is logged at.
        auto all = log.messages(engine::LogType::Log);
        auto errors = log.messages(engine::LogType::Error);
        all.insert(all.end(), errors.begin(), errors.end());
        EXPECT_NE(std::find(all.begin(), all.end(), c.line), all.end()) << c.line;
        // Removes this case's controller at once, before the next case creates its own.
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(TrackBuildTest, DriverCopiesTheSettledDifficultyBackWhenTheSongWasNotLoaded)
{
    // With the song data not loaded, the driver fetches the audio itself. The two cache functions
    // below stand in for that: the key is returned unchanged and every key leads to the same 30 s
    // clip, whose length must become the track's duration.
    inputs().SongDataIntilialized = false;
    inputs().name = "Song";
    inputs().author = "Band";
    inputs().NameCacheKey = [](const std::string& key) { return std::optional<std::string>(key); };
    auto clip = SilentClip(30);
    inputs().GetAudioFromCache = [clip](const std::string&) { return clip; };
    inputs().beats = Beats{};
    // Master is the only difficulty with notes, so the choice of Expert below has to give way to
    // it. The note's chart z is 10, which is 0.5 s, so at Master's speed it has to stand at 15 and
    // not at 10.
    inputs().beats->Master = NoteMap{{500.0f, {At(500)}}};
    inputs().playDifficulty = TrackDifficulty::Expert;
    GameControlManager* driver = BuildTrack();
    EXPECT_EQ(driver->trackController->TrackDifficulty, TrackDifficulty::Master);
    EXPECT_EQ(inputs().playDifficulty, TrackDifficulty::Master);
    EXPECT_EQ(inputs().CurrentDifficulty, TrackDifficulty::Master);
    EXPECT_EQ(inputs().songDifficulty, "MASTER");
    EXPECT_EQ(driver->trackController->TrackDuration, clip->length());
    // Master moves at 30 units a second.
    EXPECT_FLOAT_EQ(Built(driver).at(0)->transform()->localPosition().z, 30 * 10.0f / 20);
}

TEST_F(TrackBuildTest, BeatMeasureKeysBecomeMillisecondsAndTwinNotesAreBothBuilt)
{
    inputs().UsingBeatMeasure = true;
    inputs().SongBPMFloat = 133;
    // The notes have z 0, so their times can come only from the map keys. A key counts 64ths of a
    // beat: at 133 beats a minute, key 64 is about 451 ms and key 100 about 705 ms. The later key
    // is inserted first to show that the order of insertion does not matter.
    normalNotes()[100] = {At(0, NT::RightHanded, 0.3f, 0.1f), At(0, NT::LeftHanded, -0.3f, 0.1f)};
    normalNotes()[64] = {At(0)};
    GameControlManager* driver = BuildTrack();
    auto notes = Built(driver);
    ASSERT_EQ(notes.size(), 3u);
    // The expected times come from the chart's own conversion, so this checks that the build
    // applies it to the keys and not the conversion itself.
    float key64 = Chart::TimeKeyToMs(64, 133, true);
    float key100 = Chart::TimeKeyToMs(100, 133, true);
    EXPECT_FLOAT_EQ(notes[0]->NoteTimeOnMS, key64);
    EXPECT_FLOAT_EQ(notes[1]->NoteTimeOnMS, key100);
    EXPECT_FLOAT_EQ(notes[2]->NoteTimeOnMS, key100);
    // The twins lie at x 0.3 and -0.3 with the same y, so they are 0.6 apart, and each of them
    // holds that distance. A note alone at its time holds 0.
    EXPECT_NEAR(notes[1]->TwinNoteDistance, 0.6f, 1e-5f);
    EXPECT_NEAR(notes[2]->TwinNoteDistance, 0.6f, 1e-5f);
    EXPECT_EQ(notes[0]->TwinNoteDistance, 0);
    // One hit-sound moment holds both twins.
    const auto& sounds = driver->trackController->BeatSoundsList();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[1].hasMultipleNotes);
    EXPECT_EQ(sounds[1].notes.size(), 2u);
    EXPECT_EQ(notes[0]->gameObject()->name(), "[GameNote][0]");
    // Due within the first 2 s: released at once, onto the moving holder.
    EXPECT_EQ(notes[0]->transform()->parent(), driver->trackController->noteHolder.get());
}

// Each case builds the same six notes. The one with a NaN position is dropped in all cases, which
// leaves two right, two left and one special. A duration of 10 s cuts the right note at 10001 ms,
// just 1 ms past it, unless the tutorial is on. One-hand mode keeps only the notes of the
// pointer's hand, so the special goes too.
TEST_F(TrackBuildTest, FiltersSkipLateOneHandAndNaNNotesAndCountTheRest)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        int duration;
        bool oneHand;
        int pointer;
        bool tutorial;
        int expected, right, left, specials;
    };
    const Case cases[] = {
        {"all kept", 0, false, 0, false, 5, 2, 2, 1},
        {"past the duration skipped", 10, false, 0, false, 4, 1, 2, 1},
        {"tutorial keeps late notes", 10, false, 0, true, 5, 2, 2, 1},
        {"one hand right", 0, true, 0, false, 2, 2, 0, 0},
        {"one hand left", 0, true, 1, false, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once for this test and runs TearDown once more after
        // it, so both have to stand being called twice in a row.
        SetUp();
        inputs().DurationOnSeconds = c.duration;
        inputs().modifiers.OneHandMode = c.oneHand;
        inputs().PointerController = c.pointer;
        inputs().TutorialMode = c.tutorial;
        inputs().tutorialClip = SilentClip(60);
        normalNotes()[1000] = {At(1000), At(1000, NT::LeftHanded, 0.5f)};
        normalNotes()[2000] = {At(2000, NT::LeftHanded), At(2000, NT::BothHandsSpecial)};
        normalNotes()[3000] = {Note(nan, 0, 60, "bad", -1, NT::RightHanded)};
        normalNotes()[10001] = {At(10001)};
        GameControlManager* driver = LoadStage();
        // The tutorial flag on the driver has to be set after the stage loads but before the chart
        // is built. That is why this test loads the stage and waits for the chart itself instead
        // of calling BuildTrack.
        driver->tutorialMode = c.tutorial;
        ASSERT_TRUE(StepUntil([&] { return driver->trackController->IsChartLoaded(); })) << c.what;
        TrackController* track = driver->trackController;
        EXPECT_EQ(track->TotalNotes(), c.expected) << c.what;
        EXPECT_EQ(track->totalNotesRight, c.right) << c.what;
        EXPECT_EQ(track->totalNotesLeft, c.left) << c.what;
        EXPECT_EQ(track->totalNotesSpecials, c.specials) << c.what;
        EXPECT_EQ(driver->notesPool.size(), static_cast<std::size_t>(c.expected)) << c.what;
        TearDown();
    }
}

TEST_F(TrackBuildTest, SeatedGridAndMirrorMapTheChartPosition)
{
    // The point the grid scales around, slightly off zero. Scale 1.2 takes x 0.5 to (0.5 - 0.002)
    // * 1.2 + 0.002, about 0.5996.
    constexpr float cx = 0.001999974f, cy = 0.00120002f;
    struct Case {
        const char* what;
        bool seated, mirror;
        int grid;
        float x, y;
    };
    // The offset from the centre, which the seated mode cubes. For x it is about 0.498, so the
    // pull inward is 0.498 cubed times 0.8, about 0.0988, and x 0.5 becomes about 0.4012. With the
    // vertical scale of 1.1, y 0.4 becomes about 0.3302.
    const float ax = 0.5f - cx, ay = 0.4f - cy;
    const float sx = 0.5f - ax * (ax * ax * 0.8f), sy = 0.4f - ay * (ay * ay * 1.1f);
    // The last case fixes the order of the steps: seated first, then the grid, then the mirror. It
    // gives x of about -0.6008 and y of about 0.4947. The mirror negates x around zero and not
    // around the grid's centre, so plain mirroring gives exactly -0.5.
    const Case cases[] = {
        {"plain", false, false, 0, 0.5f, 0.4f},
        {"grid 1.2", false, false, 2, (0.5f - cx) * 1.2f + cx, (0.4f - cy) * 1.2f + cy},
        {"mirror", false, true, 0, -0.5f, 0.4f},
        {"seated", true, false, 0, sx, sy},
        {"seated in grid 1.5, mirrored", true, true, 5, -((sx - cx) * 1.5f + cx), (sy - cy) * 1.5f + cy},
    };
    for (const Case& c : cases) {
        SetUp();
        inputs().SeatedModeEnabled = c.seated;
        inputs().SeatedModeHorizontalScale = 0.8f;
        inputs().SeatedModeVerticalScale = 1.1f;
        inputs().modifiers.MirrorMode = c.mirror;
        inputs().modifiers.GridScale = c.grid;
        normalNotes()[2000] = {At(2000, NT::RightHanded, 0.5f, 0.4f)};
        GameControlManager* driver = BuildTrack();
        engine::Vector3 p = Built(driver).at(0)->transform()->localPosition();
        EXPECT_NEAR(p.x, c.x, 1e-6f) << c.what;
        EXPECT_NEAR(p.y, c.y, 1e-6f) << c.what;
        // The depth follows from time alone: chart z 40 is 2 s, which at 20 units a second is 40
        // again, whatever mapping x and y went through.
        EXPECT_FLOAT_EQ(p.z, 20 * 40.0f / 20) << c.what;
        TearDown();
    }
}

TEST_F(TrackBuildTest, EffectsLightsAndWallsGoSortedIntoTheQueuesWithPracticeCopies)
{
    // Both passes must fill the working queues alike. Only the practice pass also keeps full
    // copies; otherwise these stay empty.
    for (bool practice : {false, true}) {
        SetUp();
        inputs().PracticeMode = practice;
        normalNotes()[64] = {At(500)};  // without notes the build falls back to Easy
        inputs().UsingBeatMeasure = true;
        inputs().SongBPMFloat = 120;  // 1/64 beat = 7.8125 ms
        inputs().effects = Effects{};
        // The times are given in descending order, so the queue can only match if the build sorts
        // it: 64 becomes 500 ms and 128 becomes 1000 ms.
        inputs().effects->Normal = std::vector<float>{128, 64};
        inputs().lights = Lights{};
        inputs().lights->Normal = std::vector<float>{256};
        inputs().crouchs = Crouchs{};
        // Key 640 is 5000 ms and comes first here but second in the queue. Its position is checked
        // as well, so sorting must move the whole entry and not just its time.
        inputs().crouchs->Normal = std::vector<Crouch>{{640, Point3{1, 2, 3}}, {64, {}}};
        inputs().squares = Squares{};
        inputs().squares->Normal = std::vector<Square>{{128, {}}};
        inputs().triangles = Triangles{};
        inputs().triangles->Easy = std::vector<Triangle>{{128, {}}};  // another difficulty
        GameControlManager* driver = BuildTrack();
        EXPECT_EQ(driver->effectsStack, (std::deque<float>{500, 1000}));
        EXPECT_EQ(driver->lightsStack, (std::deque<float>{2000}));
        ASSERT_EQ(driver->crouchQueue.size(), 2u);
        EXPECT_EQ(driver->crouchQueue[0].time, 500);
        EXPECT_EQ(driver->crouchQueue[1].time, 5000);
        EXPECT_EQ(driver->crouchQueue[1].position, (Point3{1, 2, 3}));
        EXPECT_EQ(driver->squareQueue.size(), 1u);
        EXPECT_TRUE(driver->triangleQueue.empty());
        // Two crouches and one square. The triangle belongs to Easy, so it is neither queued nor
        // counted.
        EXPECT_EQ(driver->totalMovementSections, 3);
        EXPECT_EQ(driver->effectsStackFull.size(), practice ? 2u : 0u);
        EXPECT_EQ(driver->crouchQueueFull.size(), practice ? 2u : 0u);
        TearDown();
    }
    // No TearDown is needed at the end of this part, because the framework's own call follows it.
    SetUp();
    inputs().modifiers.Obstacles = false;
    inputs().crouchs = Crouchs{};
    inputs().crouchs->Normal = std::vector<Crouch>{{640, {}}};
    GameControlManager* driver = BuildTrack();
    EXPECT_TRUE(driver->crouchQueue.empty());
    EXPECT_EQ(driver->totalMovementSections, 0);
}

// Six notes give four records. A rail adds one record at its start and one at its end, notes at
// the same time share one, and a note that falls on a rail's end adds none.
TEST_F(TrackBuildTest, HitSoundRecordsFollowTheCornerRules)
{
    normalNotes()[0] = {At(0)};                                        // at 0: no record
    normalNotes()[1000] = {Rail(1000, 3000)};                          // start 1000, end 3000
    normalNotes()[3000] = {At(3000, NT::LeftHanded)};                  // on the rail end: dropped
    normalNotes()[4000] = {Rail(4000, 15000)};                         // 11 s: no end record
    normalNotes()[5000] = {At(5000), At(5000, NT::LeftHanded, 0.4f)};  // merged
    GameControlManager* driver = BuildTrack();
    std::vector<float> times;
    for (const auto& r : driver->trackController->BeatSoundsList()) times.push_back(r.time);
    EXPECT_EQ(times, (std::vector<float>{1000, 3000, 4000, 5000}));
    const auto& list = driver->trackController->BeatSoundsList();
    EXPECT_TRUE(list[0].isStartPoint);
    EXPECT_TRUE(list[1].isEndPoint);
    // Only the rail itself is held here: the left note at 3000 ms was not merged into the rail's
    // end record.
    EXPECT_EQ(list[1].notes.size(), 1u);
    EXPECT_FALSE(list[1].hasMultipleNotes);
    EXPECT_TRUE(list[3].hasMultipleNotes);
    EXPECT_EQ(Util_HitSFXSource::SoundToBeatStack().size(), 4u);
    // All six notes are still built, so dropping a sound record must not drop its note.
    EXPECT_EQ(driver->notesPool.size(), 6u);
}

TEST_F(TrackBuildTest, PracticeHitSoundQueueHoldsOnlyRecordsBeforeTheLoopEnd)
{
    inputs().PracticeMode = true;
    inputs().PracticeLoopEnabled = true;
    // The loop ends at 3 s, which is 3000 ms. The end itself is excluded: 2999 stays in the queue
    // and 3000 does not.
    inputs().PracticeTimeToLoop = 3;
    for (float ms : {1000.0f, 2999.0f, 3000.0f, 4000.0f}) normalNotes()[ms] = {At(ms)};
    BuildTrack();
    std::vector<float> times;
    for (const auto& r : Util_HitSFXSource::SoundToBeatStack()) times.push_back(r.time);
    EXPECT_EQ(times, (std::vector<float>{1000, 2999}));
}

TEST_F(TrackBuildTest, EndMarkerStandsOneSecondAfterTheLatestEndOfAnyRailOrNote)
{
    struct Case {
        const char* what;
        std::vector<Note> notes;
        float seconds;
    };
    // With no notes the latest end counts as 0, which puts the marker at 1 s. In the last case the
    // first rail ends at 20 s, after the note at 8 s, so the marker stands at 21 s although that
    // rail starts first.
    const Case cases[] = {
        {"no notes", {}, 1},
        {"last single note", {At(1000), At(4000)}, 5},
        // The long early rail outlasts the later short one.
        {"long early rail", {Rail(500, 20000), Rail(6000, 7000), At(8000)}, 21},
    };
    for (const Case& c : cases) {
        SetUp();
        // The key is worked out from the note's z: 80 / 20 * 1000 is 4000 ms. For a rail this z is
        // its start, so the rail is filed under its start time and the build has to find the end
        // in its segments.
        for (const Note& n : c.notes) normalNotes()[n.Position[2] / 20 * 1000].push_back(n);
        GameControlManager* driver = BuildTrack();
        TrackController* track = driver->trackController;
        EXPECT_FLOAT_EQ(track->EndMarkerSeconds(), c.seconds) << c.what;
        ASSERT_NE(driver->trackEndMarker, nullptr) << c.what;
        EXPECT_EQ(driver->trackEndMarker->gameObject()->name(), "[AutoGenerated][EndMarker]");
        EXPECT_EQ(driver->trackEndMarker->gameObject()->tag(), "EndMarker");
        EXPECT_FLOAT_EQ(driver->trackEndMarker->localPosition().z, c.seconds * 20) << c.what;
        TearDown();
    }
}

}  // namespace
// Only rails carry a rail part (the line, its colliders, the end point); a
// single note is built without one rather than with one torn down again.
TEST_F(TrackBuildTest, OnlyRailsAreBuiltWithARailPart)
{
    // Singles and rails are mixed with hands and specials, so the rail part is shown to depend on
    // the segments and not on the note type.
    normalNotes()[3000] = {At(3000, NT::RightHanded)};
    normalNotes()[4000] = {Rail(4000, 5000, NT::LeftHanded)};
    normalNotes()[6000] = {At(6000, NT::OneHandSpecial)};
    normalNotes()[7000] = {Rail(7000, 7500, NT::BothHandsSpecial)};
    GameControlManager* driver = BuildTrack();
    auto notes = Built(driver);
    ASSERT_EQ(notes.size(), 4u);
    for (Game_Note* note : notes) {
        SCOPED_TRACE(note->gameObject()->name());
        const auto lines = note->gameObject()->GetComponentsInChildren<Game_LineWaveCustom>(true);
        const auto ends = note->gameObject()->GetComponentsInChildren<Game_NoteEndPoint>(true);
        if (note->IsRail()) {
            // The count is asserted before the first element is used, since indexing an empty list
            // would be undefined.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(note->GetLine(), lines[0]);
            EXPECT_EQ(lines[0]->gameObject()->name(), "Rail");
            EXPECT_EQ(lines[0]->transform()->parent(), note->transform());
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_EQ(note->noteEndPoint(), ends[0]);
            EXPECT_EQ(ends[0]->parentNote, note);
            // A rail's count is only bounded from below, so the test does not tie it to the rail's
            // length. A single note has exactly one.
            EXPECT_GE(note->totalColliders, 3);
        } else {
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(ends.empty());
            EXPECT_EQ(note->GetLine(), nullptr);
            EXPECT_EQ(note->totalColliders, 1);
        }
    }
}

}  // namespace orvex::testing
