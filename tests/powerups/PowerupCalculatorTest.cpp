/*
 * Checks which notes may host a power-up and how hosts are spread over a song. A Chart collects
 * notes, walls and timing, and Calculate() turns it into a calculator with a seeded random
 * generator, so that results repeat. The first tests look at the filter alone: the quiet start,
 * walls close before a note, and rails of the same type. The later ones look at the final choice,
 * where each of seven evenly spaced slots is moved by a random amount and takes a valid note near
 * it.
 */
#include "powerups/PowerupCalculator.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

using orvex::Crouch;
using orvex::Note;
using orvex::NoteMap;
using orvex::Point3;
using orvex::PowerupCalculator;
using orvex::Square;
using T = Note::NoteType;

// Depth follows time at 20 units a second, so a note at 10000 ms lies at z = 200.
Note Plain(T type, float ms) { return Note(0, 1.2f, ms / 1000 * 20, std::string("n"), -1, type); }

// The second segment carries the rail's end as a depth: an end of 24000 ms lies at z = 480.
Note Rail(T type, float ms, float endMs)
{
    Note n = Plain(type, ms);
    n.Segments = std::vector<Note::Point>{{0, 1.2f, ms / 1000 * 20}, {0, 1.2f, endMs / 1000 * 20}};
    return n;
}

struct Chart {
    NoteMap notes;
    std::vector<Crouch> crouchs;
    std::vector<Square> squares;
    bool beats = false;
    float bpm = 120;

    // Keys are read from the map and are therefore in ascending order. The walls are passed by
    // address, so the Chart has to stay alive while the calculator is used.
    PowerupCalculator Calculate(float songSeconds = 300, int seed = 7) const
    {
        std::vector<float> keys;
        for (const auto& [key, list] : notes) keys.push_back(key);
        return PowerupCalculator(songSeconds, beats, bpm, notes, keys, {&crouchs, nullptr, &squares, nullptr},
                                 engine::RandomGenerator(seed));
    }
};

// "key:type" of every note that may host.
std::set<std::string> Valid(const Chart& chart)
{
    PowerupCalculator calc = chart.Calculate();
    std::set<std::string> out;
    for (const auto& [key, list] : calc.GetAllValidPotentialHostNotesPublic())
        for (const Note& n : list)
            out.insert(std::to_string(static_cast<int>(key)) + ":" + std::to_string(static_cast<int>(n.Type)));
    return out;
}

TEST(PowerupCalculatorTest, TheStartWallsAndRailsKeepNotesFromHosting)
{
    struct Case {
        const char* what;
        std::vector<std::pair<float, Note>> notes;
        std::vector<float> crouchMs;    // walls in the play square
        std::vector<float> cosmeticMs;  // walls outside it
        std::set<std::string> valid;
    };
    // Each limit is tested on both sides, one millisecond apart. A wall blocks notes from its own
    // time up to and including 1000 ms later: 19000 blocks 20000, but 28999 leaves 30000 free. In
    // the rail case the rail's own note at 20000 is not a valid host either.
    const Case cases[] = {
        {"9999 ms is too early, 10000 ms is not",
         {{9999, Plain(T::RightHanded, 9999)}, {10000, Plain(T::RightHanded, 10000)}},
         {},
         {},
         {"10000:0"}},
        {"a wall 1000 ms before the note excludes it, 1001 ms does not",
         {{20000, Plain(T::LeftHanded, 20000)}, {30000, Plain(T::LeftHanded, 30000)}},
         {19000, 28999},
         {},
         {"30000:1"}},
        {"a wall at the note excludes it, one after it does not",
         {{20000, Plain(T::RightHanded, 20000)}, {30000, Plain(T::RightHanded, 30000)}},
         {20000, 30001},
         {},
         {"30000:0"}},
        {"a cosmetic wall excludes nothing", {{20000, Plain(T::RightHanded, 20000)}}, {}, {19500}, {"20000:0"}},
        {"a right rail keeps right notes out up to 1 s past its end, left notes stay",
         {{20000, Rail(T::RightHanded, 20000, 24000)},
          {22000, Plain(T::RightHanded, 22000)},
          {22000, Plain(T::LeftHanded, 22000)},
          {25000, Plain(T::RightHanded, 25000)},
          {25001, Plain(T::RightHanded, 25001)}},
         {},
         {},
         {"22000:1", "25001:0"}},
    };
    for (const Case& c : cases) {
        Chart chart;
        for (const auto& [ms, note] : c.notes) chart.notes[ms].push_back(note);
        // The x of 0 puts these walls in the play square, while 1.6 puts the cosmetic ones outside
        // it.
        for (float ms : c.crouchMs) chart.crouchs.push_back(Crouch{ms, Point3{0, 0, 0}});
        for (float ms : c.cosmeticMs) chart.squares.push_back(Square{ms, Point3{1.6f, 0, 0}});
        EXPECT_EQ(Valid(chart), c.valid) << c.what;
    }
}

TEST(PowerupCalculatorTest, EveryHandedTypeIsHeldOnlyByItsOwnRail)
{
    // All notes at 21000 lie within the rail's time, so only the type can decide. The rail removes
    // its own type and nothing else; a right rail does not hold back special notes, and NoHand
    // notes stay in all four rounds.
    for (T type : {T::RightHanded, T::LeftHanded, T::OneHandSpecial, T::BothHandsSpecial}) {
        Chart chart;
        chart.notes[20000].push_back(Rail(type, 20000, 22000));
        for (T other : {T::RightHanded, T::LeftHanded, T::OneHandSpecial, T::BothHandsSpecial, T::NoHand})
            chart.notes[21000].push_back(Plain(other, 21000));
        std::set<std::string> expected;
        // These are the type numbers of the five notes placed above; 4 is not used by this chart.
        for (int t : {0, 1, 2, 3, 5})
            if (t != static_cast<int>(type)) expected.insert("21000:" + std::to_string(t));
        EXPECT_EQ(Valid(chart), expected) << static_cast<int>(type);
    }
}

TEST(PowerupCalculatorTest, ABeatMeasureChartIsJudgedInMillisecondsLikeAMillisecondOne)
{
    // At 60 bpm a 1/64 beat is 15.625 ms: key 640 is 10000 ms.
    Chart ms, beats;
    beats.beats = true;
    beats.bpm = 60;
    const auto beat = [](float t) { return t / 15.625f; };
    // The first time is exactly one 1/64 beat before the limit, key 639, and must be refused. The
    // wall at 19000 removes 20000, the one at 29999 is 1001 ms before 31000 and leaves it, and the
    // rail ending at 39000 removes 40000. That leaves 10000 and 31000.
    for (float t : {9984.375f, 10000.f, 20000.f, 31000.f, 40000.f}) {
        ms.notes[t].push_back(Plain(T::RightHanded, t));
        beats.notes[beat(t)].push_back(Plain(T::RightHanded, t));
    }
    ms.notes[35000].push_back(Rail(T::RightHanded, 35000, 39000));
    beats.notes[beat(35000)].push_back(Rail(T::RightHanded, 35000, 39000));  // rail depth is always in ms
    ms.crouchs = {Crouch{19000, Point3{0, 0, 0}}, Crouch{29999, Point3{0, 0, 0}}};
    beats.crouchs = {Crouch{beat(19000), Point3{0, 0, 0}}, Crouch{beat(29999), Point3{0, 0, 0}}};

    PowerupCalculator a = ms.Calculate(), b = beats.Calculate();
    std::vector<float> aTimes, bTimes;
    for (const auto& [key, list] : a.GetAllValidPotentialHostNotesPublic()) aTimes.push_back(key);
    // Keys are turned back into milliseconds before the comparison, as the second chart's keys
    // count beats.
    for (const auto& [key, list] : b.GetAllValidPotentialHostNotesPublic()) bTimes.push_back(b.GetTimeByMeasure(key));
    EXPECT_EQ(aTimes, (std::vector<float>{10000, 31000}));
    EXPECT_EQ(bTimes, aTimes);
    EXPECT_FLOAT_EQ(b.GetBeatMeasureByTime(10000), 640);
}

TEST(PowerupCalculatorTest, TheFlatChoiceSpreadsSevenHostsAndPicksTheNoteByTheKeysParity)
{
    // A note every second with a right and a left note at each key.
    Chart chart;
    for (int s = 1; s < 300; ++s) {
        chart.notes[s * 1000.f].push_back(Plain(T::RightHanded, s * 1000.f));
        chart.notes[s * 1000.f].push_back(Plain(T::LeftHanded, s * 1000.f));
    }
    // Whole-second keys are all even and would only ever give the right note. This odd key sits
    // next to the fourth slot at 150 s, where a draw may land on it and must then give the left
    // one.
    chart.notes[150001].push_back(Plain(T::RightHanded, 150001));
    chart.notes[150001].push_back(Plain(T::LeftHanded, 150001));
    for (int seed : {1, 2, 3}) {
        PowerupCalculator calc = chart.Calculate(300, seed);
        NoteMap hosts = calc.GetPowerupHostsFlatCount();
        ASSERT_EQ(hosts.size(), 7u) << seed;
        int i = 1;
        // The map runs in time order, so the i-th host belongs to the i-th slot. Slots are 300 / 8
        // = 37.5 s apart, more than twice the tolerance, so neighbours cannot be mistaken for each
        // other.
        for (const auto& [key, list] : hosts) {
            ASSERT_EQ(list.size(), 1u);
            // Within the jitter (at most 10 s) and half a note gap of its share of the song.
            EXPECT_NEAR(key, i * 300000.0 / 8, 10501) << seed;
            const bool odd = static_cast<long long>(key) % 2 == 1;
            EXPECT_EQ(list[0].Type, odd ? T::LeftHanded : T::RightHanded) << key;
            ++i;
        }
    }
    // The same seed gives the same hosts.
    EXPECT_EQ(chart.Calculate(300, 5).GetPowerupHostsFlatCount(), chart.Calculate(300, 5).GetPowerupHostsFlatCount());
}

TEST(PowerupCalculatorTest, FewValidNotesGiveFewerHostsAndNoneGiveNoPowerups)
{
    Chart few;
    // Seven slots have only two notes to share. Repeats are dropped, so the count falls to two
    // instead of hosting twice on one note.
    for (float t : {20000.f, 200000.f}) few.notes[t].push_back(Plain(T::RightHanded, t));
    EXPECT_EQ(few.Calculate().GetPowerupHostsFlatCount().size(), 2u);

    Chart none;
    none.notes[5000].push_back(Plain(T::RightHanded, 5000));
    EXPECT_TRUE(none.Calculate(8).GetPowerupHostsFlatCount().empty());
}

// A short song's first slots aim before the 10 s no-host start: in a 32 s
// song the slots at 4 s and 8 s (each at most 1.3 s off) both land on the
// first note after 10 s, and the second is dropped, so the song has six
// hosts whatever the draw. This is the duplicate a power-up play of the
// built-in songs reports, not a note counted twice.
TEST(PowerupCalculatorTest, AShortSongsSlotsBeforeTheStartShareItsFirstHostAndItHasOneHostFewer)
{
    Chart chart;
    for (int s = 1; s < 32; ++s) chart.notes[s * 1000.f].push_back(Plain(T::RightHanded, s * 1000.f));
    // Many seeds are tried because the claim must hold for whatever jitter is drawn, not for one
    // lucky value.
    for (int seed = 1; seed <= 20; ++seed) {
        const NoteMap hosts = chart.Calculate(32, seed).GetPowerupHostsFlatCount();
        ASSERT_EQ(hosts.size(), 6u) << seed;
        EXPECT_EQ(hosts.begin()->first, 10000.f) << seed;
        // The third slot aims at 12 s and is at most 1.3 s off, so at 10.7 s or later, where the
        // closest note is the one at 11 s.
        EXPECT_GE(std::next(hosts.begin())->first, 11000.f) << seed;
    }
}

}  // namespace
