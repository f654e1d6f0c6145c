/*
 * Feeds chart text to the reader and checks the tempo map, notes, star power and sections it
 * yields, with times as whole microseconds. The small helpers song, synch and track build the text
 * section by section, and parse runs a new reader on it. Order matters in that text, because a
 * note needs a tempo entry read before it. Most expected times rest on 192 ticks per beat at 120
 * BPM, which makes a beat 500000 µs. The later tests cover text that must be refused, times near
 * the 64-bit limit, and reading from a file.
 */
#include "charts/chartloader/ChartReader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "support/TempDir.h"

namespace {

using namespace orvex::ChartLoader;
using Framework::Chart;
using Framework::ChartReadError;
using Framework::Note;
using Utils::ChartReader;

// Extra lines go after the standard ones, so an extra Resolution line is a second one, not a
// replacement.
std::string song(const std::string& extra = "")
{
    return "[Song]\n{\n  Name = \"Riff\"\n  Resolution = 192\n" + extra + "}\n";
}

std::string synch(const std::string& lines) { return "[SyncTrack]\n{\n" + lines + "}\n"; }

std::string track(const std::string& name, const std::string& lines) { return "[" + name + "]\n{\n" + lines + "}\n"; }

// The reader is gone when this returns; the chart lives on through the shared pointer.
std::shared_ptr<Chart> parse(const std::string& text)
{
    ChartReader reader;
    return reader.ParseChartText(text);
}

// The reference is good for as long as the chart lives. An index past the end throws from at(), so
// a missing note fails the test instead of reading stray memory.
Note& note(const Chart& chart, std::size_t i, const std::string& t = "ExpertSingle")
{
    return static_cast<Note&>(*chart.GetNotes(t).at(i));
}

TEST(ChartReader, ReadsMetadataTempoAndTimesANoteAfterTheOffset)
{
    auto chart = parse(
        song("  Offset = 1.25\n  Artist = \"The Band\"\n  Difficulty = 3\n  MediaType = \"Vinyl\"\n  Mystery = 7\n") +
        synch("  0 = TS 4\n  0 = B 120000\n") + track("ExpertSingle", "  192 = N 1 0\n"));
    EXPECT_EQ(chart->ChartName(), "Riff");
    EXPECT_EQ(chart->ChartArtist(), "The Band");
    EXPECT_EQ(chart->ChartCharter(), "Unknown");
    EXPECT_EQ(chart->Difficulty(), 3);
    EXPECT_EQ(chart->MediaType(), "Vinyl");
    EXPECT_EQ(chart->Offset(), 1250000);

    ASSERT_EQ(chart->SynchTracks().size(), 1u);  // TS and B at one tick make one entry
    EXPECT_EQ(chart->SynchTracks()[0]->Measures(), 4);
    EXPECT_EQ(chart->SynchTracks()[0]->BeatsPerMinute(), 120000);

    ASSERT_EQ(chart->GetNotes("ExpertSingle").size(), 1u);
    // The offset of 1.25 s counts as 1250000 µs, and 192 ticks at 120 BPM add one beat of 500000
    // µs.
    EXPECT_EQ(note(*chart, 0).Microseconds(), 1250000 + 500000);
    EXPECT_FLOAT_EQ(note(*chart, 0).Seconds(), 1.75f);
    // A track the chart lacks gives an empty list, so callers need no check for its presence.
    EXPECT_TRUE(chart->GetNotes("HardSingle").empty());
    EXPECT_NE(chart->ToString().find("\n Expert Notes: 1\n Hard Notes: 0"), std::string::npos);
}

TEST(ChartReader, ChartWithoutSongSectionKeepsItsDefaults)
{
    auto chart = parse(synch("  0 = B 60000\n") + track("EasySingle", "  0 = N 0 0\n"));
    EXPECT_EQ(chart->Resolution(), 192);
    EXPECT_EQ(chart->MediaType(), "CD");
    EXPECT_EQ(chart->Difficulty(), -1);
    EXPECT_EQ(chart->ChartName(), "Unknown");
    EXPECT_EQ(chart->GetNotes("EasySingle").size(), 1u);
}

TEST(ChartReader, TempoMapUsesIntegerMicrosecondsPerBeat)
{
    // 60e9 / 140000 = 428571 µs per beat (truncated), then × ticks / resolution truncated.
    auto chart =
        parse(song() + synch("  0 = B 140000\n  100 = B 120000\n  100 = TS 3\n  292 = B 0\n  484 = B 120000\n") +
              track("ExpertSingle", "  100 = N 0 0\n  196 = N 0 0\n  388 = N 0 0\n  676 = N 0 0\n"));
    const auto& map = chart->SynchTracks();
    ASSERT_EQ(map.size(), 4u);
    // Worked out: 428571 * 100 = 42857100, and divided by 192 this truncates to 223214 µs.
    // Rounding at either step could shift later entries, since each builds on the time of the one
    // before.
    EXPECT_EQ(map[1]->TrueTime(), 428571LL * 100 / 192);
    EXPECT_EQ(map[1]->Measures(), 3);
    EXPECT_EQ(map[0]->Measures(), 4);  // read while 0: becomes 4
    EXPECT_EQ(map[2]->TrueTime(), map[1]->TrueTime() + 500000);
    EXPECT_EQ(map[3]->TrueTime(), map[2]->TrueTime());  // a tempo of 0 adds no time

    // A note at a change's tick is timed from the entry before it, to the same time.
    EXPECT_EQ(note(*chart, 0).GetEventLine().Tick(), 100);
    // The entry that times a note is the last one strictly before its tick, so the change at tick
    // 100 does not yet apply to the note at tick 100.
    EXPECT_EQ(note(*chart, 0)._synchTrack, map[0]);
    EXPECT_EQ(note(*chart, 0).Microseconds(), map[1]->TrueTime());
    EXPECT_EQ(note(*chart, 1).Microseconds(), map[1]->TrueTime() + 250000);
    EXPECT_EQ(note(*chart, 2).Microseconds(), map[2]->TrueTime());  // inside the tempo-0 stretch
    // Tick 676 is 192 ticks after the entry at 484, so one full beat at 120 BPM is added once the
    // tempo is no longer 0.
    EXPECT_EQ(note(*chart, 3).Microseconds(), map[3]->TrueTime() + 500000);
}

TEST(ChartReader, ResolutionZeroTimesEverythingAtTheStart)
{
    // Cuts the standard 19-character Resolution line out so that the zero is the sole one. The
    // position found in the plain song fits here too, because the extra line comes after it.
    auto chart = parse(song("  Resolution = 0\n").replace(song().find("  Resolution = 192\n"), 19, "") +
                       synch("  0 = B 120000\n  192 = B 60000\n") + track("ExpertSingle", "  384 = N 0 96\n"));
    EXPECT_EQ(chart->Resolution(), 0);
    EXPECT_EQ(chart->SynchTracks()[1]->TrueTime(), 0);
    // With no ticks per beat, a plain division would be by zero; the time and the sustain must
    // both come out as 0 instead.
    EXPECT_EQ(note(*chart, 0).Microseconds(), 0);
    EXPECT_EQ(note(*chart, 0).DurationMicroseconds(), 0);
}

// An anchor line shares its tick with the tempo line, and its large number must not be taken as a
// tempo. The note one beat in still lands at 500000 µs.
TEST(ChartReader, TempoAnchorsDoNotChangeTheTempo)
{
    auto chart = parse(song() + synch("  0 = B 120000\n  0 = A 2500000\n") + track("ExpertSingle", "  192 = N 0 0\n"));
    EXPECT_EQ(chart->SynchTracks()[0]->BeatsPerMinute(), 120000);
    EXPECT_EQ(note(*chart, 0).Microseconds(), 500000);
}

// Six N lines on three ticks make three notes. The numbers 5 and 6 are flags for the note at their
// tick, not frets, so they must neither add a note nor raise its highest fret.
TEST(ChartReader, NotesOfOneTickMergeAndFlagsApply)
{
    auto chart = parse(song() + synch("  0 = B 120000\n") +
                       track("ExpertSingle",
                             "  0 = N 0 0\n  0 = N 2 0\n"    // chord green + yellow
                             "  48 = N 1 0\n  48 = N 5 0\n"  // forced solid
                             "  96 = N 4 0\n  96 = N 6 0\n"  // forced HOPO flag
                             "  96 = S 2 384\n"));
    const auto& notes = chart->GetNotes("ExpertSingle");
    ASSERT_EQ(notes.size(), 3u);
    auto& chord = note(*chart, 0);
    EXPECT_TRUE(chord.IsChord());
    EXPECT_EQ(chord.HighestFret(), 2);
    EXPECT_EQ(chord.ButtonIndexes(), (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_TRUE(note(*chart, 1).ForcedSolid());
    EXPECT_FALSE(note(*chart, 1).IsHammerOn());  // close and a different fret, but forced
    EXPECT_TRUE(note(*chart, 2).IsHOPO());
    // The index counts merged notes, not the lines they came from.
    EXPECT_EQ(note(*chart, 2).Index(), 2);

    const auto& sp = chart->GetStarPower("ExpertSingle");
    ASSERT_EQ(sp.size(), 1u);
    EXPECT_EQ(sp[0]->Index(), 0);
    EXPECT_EQ(sp[0]->DurationMicroseconds(), 1000000);  // 384 ticks at 120 BPM
    // Compared by address: star power refers to the track's own list of notes, not to a copy.
    EXPECT_EQ(&sp[0]->Notes(), &notes);
}

// A note is a hammer-on when its distance, rounded to steps of 12 ticks, is below half a beat (96
// ticks) and it differs from the note before. For the last two cases, 90 / 12 = 7.5 rounds to 8
// steps, or 96, which is too far, while 89 / 12 is about 7.4 and gives 7 steps, or 84.
TEST(ChartReader, HammerOnRules)
{
    struct Case {
        const char* lines;
        std::vector<bool> hammerOns;
    } cases[] = {
        {"  0 = N 0 0\n  48 = N 1 0\n", {false, true}},               // close, different fret
        {"  0 = N 0 0\n  48 = N 0 0\n", {false, false}},              // same fret
        {"  0 = N 0 0\n  0 = N 1 0\n  48 = N 1 0\n", {false, true}},  // same highest fret after a chord
        {"  0 = N 0 0\n  96 = N 1 0\n", {false, false}},              // half a beat apart is not below it
        {"  0 = N 0 0\n  90 = N 1 0\n", {false, false}},              // 90 quantizes to 96
        {"  0 = N 0 0\n  89 = N 1 0\n", {false, true}},               // 89 quantizes to 84
    };
    for (const auto& c : cases) {
        auto chart = parse(song() + synch("  0 = B 120000\n") + track("ExpertSingle", c.lines));
        const auto& notes = chart->GetNotes("ExpertSingle");
        // Stops before the loop if the counts differ, as the loop indexes both lists with one
        // counter.
        ASSERT_EQ(notes.size(), c.hammerOns.size()) << c.lines;
        for (std::size_t i = 0; i < notes.size(); ++i)
            EXPECT_EQ(static_cast<Note&>(*notes[i]).IsHammerOn(), c.hammerOns[i]) << c.lines << " note " << i;
    }
}

// The grid is 12, and a value halfway between two steps goes to the even step: 18 is 1.5 steps and
// goes up to 24, while 30 is 2.5 steps and goes down to 24 as well. Negative values mirror this.
// The hammer-on limit depends on it.
TEST(ChartReader, QuantizeRoundsHalvesToEven)
{
    struct Case {
        std::int64_t in, out;
    } cases[] = {{0, 0}, {5, 0}, {6, 0}, {7, 12}, {18, 24}, {30, 24}, {42, 48}, {-6, 0}, {-18, -24}};
    for (const auto& c : cases) EXPECT_EQ(Chart::QuantizeLong(c.in, 999), c.out) << c.in;
}

TEST(ChartReader, EventsBecomeNamedSections)
{
    auto chart =
        parse(song() + synch("  0 = B 120000\n  768 = B 60000\n") +
              "[Events]\n{\n  0 = E \"section Intro\"\n  768 = E \"section Big Chorus\"\n  960 = E \"end\"\n}\n");
    const auto& sections = chart->Sections();
    ASSERT_EQ(sections.size(), 3u);
    // The leading word "section" is cut from the name, and text without it is kept whole, as "end"
    // shows.
    EXPECT_EQ(sections[0]->SectionName(), "Intro");
    EXPECT_EQ(sections[1]->SectionName(), "Big Chorus");
    EXPECT_EQ(sections[2]->SectionName(), "end");
    // The event sits exactly on the tempo change at tick 768 and, like a note there, belongs to
    // the entry before it.
    EXPECT_EQ(sections[1]->_synchTrack, chart->SynchTracks()[0]);
    EXPECT_EQ(sections[2]->_synchTrack, chart->SynchTracks()[1]);
}

TEST(ChartReader, WindowsLineEndingsAndTabsRead)
{
    std::string text = song() + synch("\t0 = B 120000\n") + track("HardSingle", "\t192 = N 3 96\n");
    std::string crlf;
    for (char c : text) {
        // Puts a carriage return before each line feed. One left on a line would spoil the section
        // header match or cling to a value.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    auto chart = parse(crlf);
    EXPECT_EQ(chart->ChartName(), "Riff");
    ASSERT_EQ(chart->GetNotes("HardSingle").size(), 1u);
    EXPECT_EQ(note(*chart, 0, "HardSingle").Microseconds(), 500000);
    EXPECT_EQ(note(*chart, 0, "HardSingle").DurationMicroseconds(), 250000);
}

// Apart from the named defect each text is meant to be readable, so the throw can be traced to it.
// In "note before any tempo" the tempo section does follow, but too late, as sections are handled
// in file order. The last offset is 9223372036854775808 µs, one more than a signed 64-bit integer
// holds.
TEST(ChartReader, FailuresFailTheWholeRead)
{
    const std::string tempo = synch("  0 = B 120000\n");
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"bad resolution", song("  Resolution = lots\n") + tempo},
        {"bad offset", song("  Offset = 1,5x\n") + tempo},
        {"bad tempo tick", song() + synch("  x = B 120000\n")},
        {"bad tempo value", song() + synch("  0 = B fast\n")},
        {"bad note index", song() + tempo + track("ExpertSingle", "  0 = N green 0\n")},
        {"bad sustain", song() + tempo + track("ExpertSingle", "  0 = N 0 long\n")},
        {"note before any tempo", song() + track("ExpertSingle", "  0 = N 0 0\n") + tempo},
        {"event before any tempo", song() + "[Events]\n{\n  0 = E \"section A\"\n}\n"},
        {"repeated track",
         song() + tempo + track("ExpertSingle", "  0 = N 0 0\n") + track("ExpertSingle", "  0 = N 1 0\n")},
        // Numbers that read, but whose times leave the 64-bit microseconds.
        {"tempo entry far out", song() + synch("  0 = B 120000\n  9223372036854775807 = B 120000\n")},
        {"note far out", song() + tempo + track("ExpertSingle", "  9223372036854775807 = N 0 0\n")},
        {"note far before the tempo",
         song() + synch("  1000 = B 120000\n") + track("ExpertSingle", "  -9223372036854775807 = N 0 0\n")},
        {"slowest tempo, late note",
         song() + synch("  0 = B 1\n") + track("ExpertSingle", "  1000000000000 = N 0 0\n")},
        {"huge sustain", song() + tempo + track("ExpertSingle", "  0 = N 0 9223372036854775807\n")},
        {"sustain past the last tick", song() + tempo + track("ExpertSingle", "  100 = N 0 9223372036854775807\n")},
        {"huge offset", song("  Offset = 1e300\n") + tempo + track("ExpertSingle", "  0 = N 0 0\n")},
        {"offset past the range by a little", song("  Offset = 9223372036854.775808\n") + tempo},
    };
    for (const auto& c : cases) {
        ChartReader reader;
        // The reader's chart must be the same object after the throw, so a partly read chart never
        // takes its place.
        auto before = reader.Chart();
        EXPECT_THROW(reader.ParseChartText(c.text), ChartReadError) << c.what;
        EXPECT_EQ(reader.Chart(), before) << c.what;
    }
}

TEST(ChartReader, TimesAtTheEdgeOfTheRangeStillRead)
{
    // A tick whose time is just inside the range reads exactly, without the
    // product of tick and tempo having to fit in 64 bits.
    auto chart = parse(song() + synch("  0 = B 120000\n") + track("ExpertSingle", "  3000000000000000 = N 0 192\n"));
    // The tick divides evenly into 15625000000000 beats, so dividing first loses nothing and gives
    // 7812500000000000000 µs, which still fits. Multiplying tick and beat length first would pass
    // the 64-bit limit.
    EXPECT_EQ(note(*chart, 0).Microseconds(), 3000000000000000LL / 192 * 500000);
    EXPECT_EQ(note(*chart, 0).DurationMicroseconds(), 500000);
}

TEST(ChartReader, ReadsAFileAndLogsItsLineCount)
{
    // There is no fixture in these tests, so this one clears the engine state itself, here and at
    // its end.
    engine::ResetEngine();
    orvex::testing::TempDir dir;
    // The three leading bytes are the UTF-8 byte order mark. Unless they are dropped, the first
    // header would not read as [Song] and the name would stay at its default.
    orvex::testing::writeFile(dir / "song.chart", "\xEF\xBB\xBF" + song() + synch("  0 = B 120000\n"));
    engine::LogCapture log;
    ChartReader reader;
    auto chart = reader.ReadChartFile((dir / "song.chart").string());
    EXPECT_EQ(chart->ChartName(), "Riff");
    EXPECT_EQ(reader.Path(), (dir / "song.chart").string());
    // Five lines come from the song section and four from the tempo section; the final line break
    // does not start a tenth.
    EXPECT_EQ(reader.FileData().size(), 9u);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Reading: " + (dir / "song.chart").string()));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Reading: 9 lines."));

    EXPECT_THROW(reader.ReadChartFile((dir / "missing.chart").string()), ChartReadError);
    // The line count is logged before the failure is thrown, so a missing file still leaves a line
    // saying 0.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Reading: 0 lines."));
    engine::ResetEngine();
}

}  // namespace
