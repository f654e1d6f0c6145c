#include <string>

#include "StageFixture.h"
#include "notes/Game_Note.h"

namespace orvex::testing {
namespace {

using NT = Note::NoteType;

class TrackMarkerTest : public StageTest {};

// The track moves once a frame and contacts are tested once a physics step,
// so between two steps it can cross more than a thin marker is deep. Every
// note nobody touches must still pass the marker behind the player and count
// one miss, whatever frame rate and track speed the play runs at.
TEST_F(TrackMarkerTest, EveryUntouchedNoteCountsOneMissAtAnyFrameRateAndSpeed)
{
    struct Case {
        double hz;
        int speedChoice;  // 0: 20 units a second, 1: 35
    };
    const Case cases[] = {{72, 0}, {72, 1}, {90, 0}, {120, 1}, {60, 1}, {30, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hz << " Hz, speed choice " << c.speedChoice);
        TearDown();
        SetUp();
        inputs().modifiers.SpeedLevel = c.speedChoice;
        const int singles = 30;
        for (int i = 0; i < singles; ++i) {
            const float ms = 3000 + 110.0f * i;
            normalNotes()[ms] = {Note(0, 0, ms / 1000 * 20, std::to_string(i), -1, NT::RightHanded)};
        }
        // Two rails, settled by their end points passing the marker.
        for (float ms : {7000.0f, 8000.0f}) {
            Note rail(0, 0, ms / 1000 * 20, "r", -1, NT::LeftHanded);
            rail.Segments = std::vector<Note::Point>{{0, 0, ms / 1000 * 20}, {0.2f, 0.1f, (ms + 400) / 1000 * 20}};
            normalNotes()[ms] = {rail};
        }
        GameControlManager* driver = BuildTrack();
        int misses = 0;
        driver->outcomes.OnComboBreak = [&](const HitMiss&) { ++misses; };
        driver->outcomes.GameOver = [] {};
        const double frame = 1.0 / c.hz;
        ASSERT_TRUE(StepUntil([&] { return driver->isPlaying; }));
        for (int i = 0; i < static_cast<int>(c.hz * 12) && driver->PlayTimeMS() < 11000; ++i)
            engine::Runtime::Step(frame);
        EXPECT_GE(driver->PlayTimeMS(), 11000);
        EXPECT_EQ(misses, singles + 2);
        EXPECT_TRUE(driver->activeListNotes.empty()) << driver->activeListNotes.size() << " notes still ride the track";
    }
}

}  // namespace
}  // namespace orvex::testing
