/*
 * Checks the editing rules on plain note maps, without a running editor, then the clipboard and
 * the grid arithmetic. A NotePlacement edits the NoteMap it was given through SetNotes, keyed by
 * time in milliseconds, and a click returns an outcome with an action, a message and the note
 * concerned. State carries over between calls: an open special section or long note changes what
 * the next click means, so the order of clicks within a test matters.
 */
#include "editor/NotePlacement.h"
#include "editor/GridRules.h"
#include "editor/Navu_Clipboard.h"
#include "editor/TrackTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>

namespace {

using orvex::Note;
using orvex::NoteMap;
using orvex::NaVu::NotePlacement;
using Action = NotePlacement::Outcome::Action;
using Type = Note::NoteType;

constexpr float T = 1500;
const Note::Point LEFT{-0.3f, 0.0f, orvex::NaVu::TrackTimeline::Depth(T)};
const Note::Point RIGHT{0.3f, 0.0f, orvex::NaVu::TrackTimeline::Depth(T)};

class NotePlacementTest : public ::testing::Test {
protected:
    void SetUp() override { rules.SetNotes(&notes); }
    NoteMap notes;
    NotePlacement rules;
};

TEST_F(NotePlacementTest, AClickNearANoteRemovesItAndTheRulesRefuseCrowdedTimes)
{
    EXPECT_EQ(rules.Click(T, LEFT, Type::LeftHanded).action, Action::Added);
    // The id joins the time, the type and a number, here 1 for the first note placed.
    EXPECT_EQ(notes.at(T)[0].Id(), "Note_1500LeftHanded1");
    EXPECT_EQ(rules.Click(T, RIGHT, Type::RightHanded).action, Action::Added);
    EXPECT_EQ(rules.TotalNotes, 2);

    // 0.2 away from both with two there: full.
    auto full = rules.Click(T, {0.0f, 0.0f, LEFT[2]}, Type::RightHanded);
    // x = 0 lies 0.3 from each of the notes at -0.3 and 0.3, too far to pick either, so the click
    // counts as an attempt to add, and two notes already fill this time.
    EXPECT_EQ(full.action, Action::None);
    EXPECT_EQ(full.message, "Max number of notes reached");
    EXPECT_TRUE(full.alert);

    // 0.1 from the left note: it goes.
    auto removed = rules.Click(T, {-0.2f, 0.0f, LEFT[2]}, Type::RightHanded);
    EXPECT_EQ(removed.action, Action::Removed);
    EXPECT_EQ(removed.note.Type, Type::LeftHanded);
    EXPECT_EQ(rules.TotalNotes, 1);

    struct Case {
        Type type;
        const char* message;
    };
    // Only the right-hand note is left now, and the click lies far from it. A second note of the
    // same hand is refused, and so is a special, which can't join another note.
    for (auto c : {Case{Type::RightHanded, "Max number of RightHanded notes reached"},
                   Case{Type::OneHandSpecial, "Max number of special notes reached"},
                   Case{Type::BothHandsSpecial, "Max number of special notes reached"}}) {
        auto refused = rules.Click(T, {-0.5f, 0.5f, LEFT[2]}, c.type);
        EXPECT_EQ(refused.action, Action::None);
        EXPECT_EQ(refused.message, c.message);
    }
    rules.Click(T, RIGHT, Type::RightHanded);  // removes the last one: the key goes
    EXPECT_TRUE(notes.empty());

    // A special alone at a time refuses any other note.
    rules.Click(2000, LEFT, Type::OneHandSpecial);
    EXPECT_EQ(rules.Click(2000, RIGHT, Type::LeftHanded).message, "Max number of special notes reached");
}

// Specials placed while a section is open share its ComboId. Closing returns a message once and
// then nullopt, and the next special starts section 1 without touching the notes of section 0. A
// note that isn't a special carries -1.
TEST_F(NotePlacementTest, SpecialsAreNumberedBySectionUntilItCloses)
{
    auto first = rules.Click(500, LEFT, Type::OneHandSpecial);
    EXPECT_EQ(first.message, "Starting new Special section");
    EXPECT_EQ(first.note.ComboId, 0);
    EXPECT_TRUE(rules.Click(1000, LEFT, Type::BothHandsSpecial).message.empty());
    EXPECT_EQ(notes.at(1000)[0].ComboId, 0);
    EXPECT_EQ(rules.CloseSpecialSection(), "Special section finalized");
    EXPECT_EQ(rules.CloseSpecialSection(), std::nullopt);
    rules.Click(1500, LEFT, Type::OneHandSpecial);
    EXPECT_EQ(notes.at(1500)[0].ComboId, 1);
    EXPECT_EQ(notes.at(500)[0].ComboId, 0);
    EXPECT_EQ(rules.Click(2000, LEFT, Type::LeftHanded).note.ComboId, -1);
}

TEST_F(NotePlacementTest, LongNotesKeepOnlyRailsOfOneToTenSecondsWithSegmentsInOrder)
{
    EXPECT_EQ(rules.ToggleLineMode(Type::OneHandSpecial).message,
              "A long note only can be of type LeftHanded or RightHanded");
    struct Case {
        float length;
        bool kept;
    };
    float start = 0;
    for (auto c : {Case{999, false}, Case{1000, true}, Case{10000, true}, Case{10001, false}}) {
        start += 20000;
        EXPECT_EQ(rules.ToggleLineMode(Type::RightHanded).message, "LongNote mode enabled");
        EXPECT_EQ(rules.Click(start, RIGHT, Type::RightHanded).action, Action::LongNoteHead);
        EXPECT_EQ(rules.Click(start, RIGHT, Type::RightHanded).message,
                  "Please finish or abort LongNote mode before adding a new note");
        EXPECT_EQ(rules.Click(start + c.length / 2, {0.1f, 0.1f, 0}, Type::RightHanded).action, Action::Segment);
        // A quarter of the length falls before the segment already placed at half of it: for 1000
        // ms, 250 comes before 500. The refused click adds nothing, as the count of two segments
        // below shows.
        EXPECT_EQ(rules.Click(start + c.length / 4, RIGHT, Type::RightHanded).message,
                  "A line segments must be after the previous segments");
        EXPECT_EQ(rules.Click(start + c.length, {0.2f, 0.2f, 0}, Type::RightHanded).action, Action::Segment);
        auto done = rules.ToggleLineMode(Type::RightHanded);
        // The length runs from the head to the last segment, and both limits are inclusive: 1000
        // and 10000 ms are kept, 999 and 10001 are dropped.
        EXPECT_EQ(done.action, c.kept ? Action::Added : Action::Dropped) << c.length;
        EXPECT_EQ(done.message,
                  c.kept ? "LongNote mode finalized" : "The long note duration must be between 1s and 10s");
        EXPECT_EQ(notes.count(start), c.kept ? 1u : 0u);
        if (c.kept) {
            ASSERT_TRUE(notes.at(start)[0].Segments);
            EXPECT_EQ(notes.at(start)[0].Segments->size(), 2u);
            EXPECT_FLOAT_EQ((*notes.at(start)[0].Segments)[1][0], 0.2f);
        }
    }
    EXPECT_EQ(rules.TotalNotes, 2);
    // A head alone (no segment) is dropped quietly.
    rules.ToggleLineMode(Type::LeftHanded);
    rules.Click(90000, LEFT, Type::LeftHanded);
    EXPECT_EQ(rules.Click(89000, LEFT, Type::LeftHanded).message, "A line segments must be after the line start time");
    EXPECT_EQ(rules.FinalizeLongNoteMode().message, "LongNote mode disabled");
}

TEST_F(NotePlacementTest, OldChartsAreClampedIntoTheGridAndTheirSpecialsRenumbered)
{
    auto special = [](float x, int combo) {
        Note n(x, 0.9f, 0, "s", combo, Type::OneHandSpecial);
        return n;
    };
    NoteMap stored;
    stored[100].push_back(special(-2.0f, 7));
    stored[200].push_back(special(0.0f, 7));
    stored[300].push_back(Note(2.0f, -2.0f, 0, "n", -1, Type::LeftHanded));
    stored[400].push_back(special(0.0f, 3));

    NoteMap old = stored;
    EXPECT_EQ(rules.LoadChartNotes(old, ""), 4);
    EXPECT_FLOAT_EQ(old.at(100)[0].Position[0], NotePlacement::LEFT_GRID_BOUNDARY);
    EXPECT_FLOAT_EQ(old.at(100)[0].Position[1], NotePlacement::TOP_GRID_BOUNDARY);
    EXPECT_FLOAT_EQ(old.at(300)[0].Position[0], NotePlacement::RIGHT_GRID_BOUNDARY);
    EXPECT_FLOAT_EQ(old.at(300)[0].Position[1], NotePlacement::BOTTOM_GRID_BOUNDARY);
    // The stored numbers 7, 7 and 3 become 0, 0 and 1: the specials at 100 and 200 stay one
    // section, and the one at 400, past a left-hand note and with another stored number, begins
    // the next.
    EXPECT_EQ(old.at(100)[0].ComboId, 0);
    EXPECT_EQ(old.at(200)[0].ComboId, 0);
    EXPECT_EQ(old.at(400)[0].ComboId, 1);

    NotePlacement current;
    NoteMap same = stored;
    current.LoadChartNotes(same, NotePlacement::EDITOR_VERSION);
    // With EDITOR_VERSION the positions stay as stored, even at x = -2, while the special's stored
    // 3 comes back as -1.
    EXPECT_FLOAT_EQ(same.at(100)[0].Position[0], -2.0f);
    EXPECT_EQ(same.at(400)[0].ComboId, -1);
}

class ClipboardTest : public orvex::testing::GameTest {};

TEST_F(ClipboardTest, CopiesADifficultyWithFreshIdsAndOnlyOneClipboardLives)
{
    auto* clipboard = engine::GameObject::Create("[Clipboard]")->AddComponent<orvex::Navu_Clipboard>();
    engine::Runtime::Step(0.1);
    ASSERT_TRUE(orvex::Navu_Clipboard::Initialized());
    // Adding a second clipboard removes its object at once and leaves the first as the instance,
    // with no frame in between.
    engine::GameObject::Create("[Clipboard 2]")->AddComponent<orvex::Navu_Clipboard>();
    EXPECT_EQ(orvex::Navu_Clipboard::instance(), clipboard);
    EXPECT_EQ(engine::GameObject::Find("[Clipboard 2]"), nullptr);

    orvex::Navu_Clipboard::CopyTrackToClipboard(nullptr, 120);
    EXPECT_FALSE(orvex::Navu_Clipboard::HasNotes());

    NoteMap easy;
    Note rail(0.1f, 0.2f, 30, "old id", 4, Type::RightHanded);
    rail.Segments = std::vector<Note::Point>{{0.1f, 0.1f, 40}};
    easy[1500].push_back(Note(0, 0, 30, "a", -1, Type::LeftHanded));
    easy[1500].push_back(rail);
    orvex::Navu_Clipboard::CopyTrackToClipboard(&easy, 96);
    EXPECT_EQ(clipboard->clipboardBPM, 96);
    ASSERT_TRUE(orvex::Navu_Clipboard::HasNotes());
    const auto& copied = clipboard->clipboardDict.at(1500);
    // Ids are built anew from the time, the type and the index within that time, so the second
    // note at 1500 ends in 1; the combo and the segments are carried over unchanged.
    EXPECT_EQ(copied[1].Id(), "Note_1500RightHanded1");
    EXPECT_EQ(copied[1].ComboId, 4);
    EXPECT_EQ(copied[1].Segments, rail.Segments);

    // Pasting into another difficulty replaces its notes with fresh copies.
    NoteMap hard;
    hard[9000].push_back(Note(0, 0, 0, "x", -1, Type::LeftHanded));
    hard = orvex::NaVu::CopyNotes(clipboard->clipboardDict);
    EXPECT_EQ(hard.size(), 1u);
    EXPECT_EQ(hard.at(1500).size(), 2u);
}

TEST(GridRules, CellsCoverThePlaySquareAndPointsSnapToTheirCell)
{
    using orvex::GridRules;
    struct Case {
        float separation;
        int x, y;
    };
    // Separation 0.2 gives the same 16 by 12 cells as 0.1365 because it is clamped first;
    // unclamped it would give about half the 22 columns of 0.1.
    for (auto c : {Case{0.1365f, 16, 12}, Case{0.05f, 44, 33}, Case{0.1f, 22, 17}, Case{0.2f, 16, 12}}) {
        const float s = GridRules::ClampSeparation(c.separation);
        EXPECT_EQ(GridRules::CellsFor(GridRules::MAX_SIZE_X, s), c.x) << c.separation;
        EXPECT_EQ(GridRules::CellsFor(GridRules::MAX_SIZE_Y, s), c.y) << c.separation;
    }
    // Points go to the nearest multiple of the separation from the centre: 0.26 / 0.1 = 2.6 rounds
    // to 3, giving 0.3, and -1.4 rounds to -1, giving -0.1.
    auto p = GridRules::Snap({0.26f, -0.14f, 10.0f}, {0.0f, 0.0f, 10.0f}, 0.1f);
    EXPECT_NEAR(p.x, 0.3f, 1e-5f);
    EXPECT_NEAR(p.y, -0.1f, 1e-5f);
    EXPECT_NEAR(p.z, 10.0f, 1e-5f);
    // The upper limits belong to the nearer zone: 0.35 is still comfortable and 0.36 still
    // moderate.
    EXPECT_EQ(GridRules::ZoneOf(0.35f), GridRules::Zone::Comfortable);
    EXPECT_EQ(GridRules::ZoneOf(0.355f), GridRules::Zone::Moderate);
    EXPECT_EQ(GridRules::ZoneOf(0.36f), GridRules::Zone::Moderate);
    EXPECT_EQ(GridRules::ZoneOf(0.361f), GridRules::Zone::Intense);
}

}  // namespace
