/*
 * Checks the tutorial course as data: which notes, walls, texts, voices and praise each phase
 * yields, and when. A PhaseBuilder is made for a tempo and a set of timings, and Build turns a
 * course type, phase number, start beat and repeat flag into a Phase, with no engine or scene
 * involved. Track keys count 64ths of a beat, while ends are in milliseconds and places in chart
 * units, so many checks convert between the three. The builder carries its counters from one Build
 * to the next, which is why tests about numbering keep a single builder.
 */
#include "modes/TutorialPhases.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace orvex::tutorial;
using orvex::Note;

// Lists the notes by key and then in list order. The pointers lead into the phase's own track, so
// the phase must outlive the result and must not be a temporary.
std::vector<const Note*> AllNotes(const Phase& p)
{
    std::vector<const Note*> all;
    for (const auto& [key, list] : p.track)
        for (const Note& n : list) all.push_back(&n);
    return all;
}

TEST(TutorialPhases, StartBeatRoundsUpToTheNextBarAndAddsTheDelay)
{
    // 10.2 s at 120 BPM is beat 20.4: the next multiple of four is 24.
    const PhaseBuilder builder(120, Timing{});
    EXPECT_FLOAT_EQ(builder.StartBeat(10200, 0), 24);
    EXPECT_FLOAT_EQ(builder.StartBeat(10200, 4), 28);
    // A play time on a bar line stays on it.
    EXPECT_FLOAT_EQ(builder.StartBeat(8000, 0), 16);
}

TEST(TutorialPhases, ObjectsLieOnTheStartBeatPlusWholeObjectLengths)
{
    Timing timing;
    timing.beatsPerObject = 2;
    PhaseBuilder builder(120, timing);
    // With two beats per object the four notes fall on beats 24, 26, 28 and 30. The phase ends one
    // object length after the last, at 32.
    const Phase p = builder.Build(TType::Basic, 2, 24, false);
    ASSERT_EQ(p.track.size(), 4u);
    float k = 0;
    for (const auto& [key, list] : p.track) {
        // Beat 24 is key 1536, and each object adds 128.
        EXPECT_FLOAT_EQ(key, (24 + k * 2) * 64);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].Type, Note::NoteType::LeftHanded);
        EXPECT_EQ(list[0].ComboId, -1);
        ++k;
    }
    EXPECT_FLOAT_EQ(p.endMs, builder.GetTimeByMeasure(24 + 4 * 2));
}

// The key's time and the place along the track agree at any tempo, so each
// note reaches the player (20 chart units a second) when its key is due.
TEST(TutorialPhases, NotesReachThePlayerAtTheirKeysAtAnyTempo)
{
    for (float bpm : {90.0f, 120.0f, 180.0f}) {
        PhaseBuilder builder(bpm, Timing{});
        const Phase p = builder.Build(TType::Basic, 15, 40, false);
        for (const auto& [key, list] : p.track) {
            // The first note of each list is the one its key times (the
            // finale's second rail begins later under the same key).
            const float keyMs = key * 60 / bpm / 64 * 1000;
            EXPECT_NEAR(list.front().Position[2] / 20 * 1000, keyMs, 0.5f) << bpm;
        }
    }
    // At 180 BPM that is the course's own beat x 20/3.
    PhaseBuilder fast(180, Timing{});
    // Both sides come to 60: nine beats at 180 BPM take 3 s, and 3 * 20 = 60.
    EXPECT_FLOAT_EQ(fast.GetZ(9), 9 * 6 + (9 + 9) / 3.0f);
}

TEST(TutorialPhases, IdsAndSectionsKeepCountingWhenAPhaseRepeats)
{
    PhaseBuilder builder(90, Timing{});
    const Phase first = builder.Build(TType::Basic, 11, 20, false);
    const Phase again = builder.Build(TType::Basic, 11, 40, true);
    std::set<std::string> ids;
    for (const Phase* p : {&first, &again})
        for (const Note* n : AllNotes(*p)) EXPECT_TRUE(ids.insert(n->Id()).second) << n->Id();
    // Two builds of five notes each.
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(*ids.begin(), "Note_TutorialNote1");
    EXPECT_EQ(AllNotes(first).front()->ComboId, 1);
    // The repeat opens section 2 because the same builder goes on counting.
    EXPECT_EQ(AllNotes(again).front()->ComboId, 2);
}

TEST(TutorialPhases, PushedPhasesPraiseAndWaitUnlessTheyRepeat)
{
    Timing timing;
    timing.beatsForIncentive = 2;
    timing.secondsForIncentive = 1.5f;
    PhaseBuilder builder(90, timing);
    const Phase praised = builder.Build(TType::Basic, 8, 20, false);
    // The phase asked for beat 20 is pushed back by the two incentive beats to leave room for the
    // praise.
    EXPECT_FLOAT_EQ(praised.startBeat, 22);
    ASSERT_TRUE(praised.incentive);
    EXPECT_EQ(*praised.incentive, IncentiveType::Great);
    EXPECT_FLOAT_EQ(praised.voiceDelay, 1.5f);
    EXPECT_FLOAT_EQ(praised.textDelay, 1.5f);
    EXPECT_EQ(praised.textId, "tutorialRightHandSingleRail");
    EXPECT_TRUE(praised.rails);

    const Phase repeat = builder.Build(TType::Basic, 8, 20, true);
    // A repeat keeps the push of two beats but drops the praise and the wait before the voice.
    EXPECT_FLOAT_EQ(repeat.startBeat, 22);
    EXPECT_FALSE(repeat.incentive);
    EXPECT_FLOAT_EQ(repeat.voiceDelay, 0);

    const Phase plain = builder.Build(TType::Basic, 7, 20, false);
    // Phase 7 is not a pushed phase, so it starts on the beat it was given and the incentive
    // settings don't touch it.
    EXPECT_FLOAT_EQ(plain.startBeat, 20);
    EXPECT_FALSE(plain.incentive);
    EXPECT_FLOAT_EQ(plain.voiceDelay, 0);
}

TEST(TutorialPhases, TheCourseOpensWelcomesAndClosesAsLaidDown)
{
    PhaseBuilder builder(90, Timing{});
    const Phase welcome = builder.Build(TType::Basic, 0, 8, false);
    EXPECT_EQ(welcome.voice, Voice::Welcome);
    EXPECT_FLOAT_EQ(welcome.voiceDelay, 1);
    EXPECT_EQ(welcome.voiceVolume, 0.8f);
    EXPECT_TRUE(welcome.track.empty());
    // With no notes to play, the welcome ends on its own start beat.
    EXPECT_FLOAT_EQ(welcome.endMs, builder.GetTimeByMeasure(8));

    const Phase last = builder.Build(TType::Basic, 16, 100, false);
    EXPECT_EQ(last.incentive, IncentiveType::Awesome);
    EXPECT_EQ(last.textId, "tutorialComplete");
    // Measured from the phase's own startBeat, not from the 100 passed in, so the check holds even
    // if the phase is pushed.
    EXPECT_FLOAT_EQ(last.endMs, builder.GetTimeByMeasure(last.startBeat + 1));

    const Phase walls = builder.Build(TType::Basic, 13, 40, false);
    EXPECT_TRUE(walls.track.empty());
    EXPECT_EQ(walls.slides.size(), 5u);
    ASSERT_EQ(walls.crouchs.size(), 1u);
    // Obstacle times use the same 64ths of a beat as the track keys; the crouch comes two beats
    // into the phase.
    EXPECT_FLOAT_EQ(walls.crouchs[0].time, (walls.startBeat + 2) * 64);
}

TEST(TutorialPhases, TheFinaleListsTwoRailsUnderOneKey)
{
    PhaseBuilder builder(90, Timing{});
    const Phase p = builder.Build(TType::Basic, 15, 40, false);
    // Beat 50 gives key 3200, which a float holds exactly, so the lookup can rely on equality. If
    // the key were absent, at would throw and fail the test.
    const auto& pair = p.track.at((40 + 10) * 64.0f);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(pair[0].Type, Note::NoteType::LeftHanded);
    EXPECT_EQ(pair[1].Type, Note::NoteType::RightHanded);
    ASSERT_TRUE(pair[1].Segments);
    // The second rail begins two objects later than its key.
    EXPECT_FLOAT_EQ(pair[1].Position[2], builder.GetZ(52));
    // The last segment is placed by beat as well: the rail runs from 52 to 53.5, one and a half
    // beats.
    EXPECT_FLOAT_EQ(pair[1].Segments->back()[2], builder.GetZ(53.5f));
    EXPECT_EQ(p.slides.size(), 3u);
    EXPECT_EQ(p.crouchs.size(), 1u);
    EXPECT_FLOAT_EQ(p.endMs, builder.GetTimeByMeasure(60));
}

TEST(TutorialPhases, DrillsMirrorTheirTwoHandNotesAndRemindOfTheExit)
{
    PhaseBuilder builder(90, Timing{});
    const Phase rhythm = builder.Build(TType::Rhythm, 2, 20, false);
    const Phase force = builder.Build(TType::Force, 2, 20, false);
    EXPECT_EQ(rhythm.track.size(), 10u);
    EXPECT_FALSE(rhythm.voice);
    const Note& r6 = rhythm.track.at((20 + 6) * 64.0f).front();
    const Note& f6 = force.track.at((20 + 6) * 64.0f).front();
    EXPECT_EQ(r6.Type, Note::NoteType::BothHandsSpecial);
    EXPECT_FLOAT_EQ(r6.Position[0], PhaseBuilder::GetX(-2));
    // Same beat and same kind of note, but Force puts it at column 2 where Rhythm has -2.
    EXPECT_FLOAT_EQ(f6.Position[0], PhaseBuilder::GetX(2));

    for (int phase : {3, 4, 7, 11}) {
        const Phase p = builder.Build(TType::Rhythm, phase, 20, false);
        // Phases 3, 7 and 11 leave a remainder of 3 and carry the spoken reminder; phase 4 checks
        // that one in between stays silent.
        EXPECT_EQ(p.voice.has_value(), phase % 4 == 3) << phase;
        EXPECT_TRUE(p.textId.empty());
        EXPECT_FLOAT_EQ(p.startBeat, 20 + Timing{}.beatsForIncentive);
    }
    const Phase intro = builder.Build(TType::Force, 1, 20, false);
    EXPECT_EQ(intro.voice, Voice::ForceModeIntro);
    EXPECT_EQ(intro.textId, "tutorialForceIntro");
}

TEST(TutorialPhases, FailMessagesFollowThePhasesFamily)
{
    struct Case {
        FailType type;
        bool doubles, rails;
        const char* id;
        Voice voice;
    };
    // The wrong-hand rows cover all four combinations of doubles and rails, each with its own
    // message. The one-hand special row sets both flags and still expects its single message.
    const Case cases[] = {
        {FailType::NormalMiss, false, false, "tutorialErrorNormalMiss", Voice::AimCenterNoteError},
        {FailType::NormalMiss, true, true, "tutorialErrorDoubleNormalMiss", Voice::AimCentersNoteError},
        {FailType::WrongHand, false, false, "tutorialErrorWrongHand", Voice::MatchNoteColorError},
        {FailType::WrongHand, true, false, "tutorialErrorDoubleWrongHand", Voice::MatchEachNoteColorError},
        {FailType::WrongHand, false, true, "tutorialErrorRailWrongHand", Voice::MatchRailColorError},
        {FailType::WrongHand, true, true, "tutorialErrorRailDoubleWrongHand", Voice::MatchEachRailColorError},
        {FailType::OneHandSpecial, true, true, "tutorialErrorOneHandSpecial", Voice::DontChangeHandsError},
        {FailType::TwoHandSpecial, false, false, "tutorialErrorTwoHandSpecial", Voice::KeepHandsCloseError},
        {FailType::Wall, false, false, "tutorialErrorWall", Voice::AvoidWallsError},
        {FailType::Rail, false, false, "tutorialErrorRail", Voice::OffTheRailsError},
    };
    for (const Case& c : cases) {
        const auto m = FailMessageFor(c.type, c.doubles, c.rails);
        // An assertion rather than an expectation, because the result is dereferenced right after.
        ASSERT_TRUE(m) << c.id;
        EXPECT_EQ(m->textId, c.id);
        EXPECT_EQ(m->voice, c.voice) << c.id;
    }
    // A value outside the named failures gives an empty result, not a default message, so callers
    // have to test it first.
    EXPECT_FALSE(FailMessageFor(static_cast<FailType>(9), false, false));
}

}  // namespace
