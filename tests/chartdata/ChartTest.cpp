/*
 * Pins how charts and their notes are read from JSON, written back and emptied, using small
 * in-memory texts and no files. The reading tests go through mapped, which reports a failed read
 * with the reader's own message. One richly filled chart from fullChart serves both the
 * write-and-read-back test and the Clean test, so a field added there is covered by the first at
 * once. Much of what is checked is the difference between a collection that is unset, one that is
 * present but empty, and one that holds data.
 */
#include "chartdata/Chart.h"

#include <gtest/gtest.h>

namespace {

using orvex::Chart;
using orvex::Note;
using orvex::TrackDifficulty;

// A failed read is reported but does not stop the test, so the caller goes on with whatever
// FromJson left in the chart. Callers therefore assert on an optional or a pointer before they use
// it.
Chart mapped(const std::string& text)
{
    Chart chart;
    std::string error;
    EXPECT_TRUE(Chart::FromJson(text, chart, &error)) << error;
    return chart;
}

// The prefix is dropped wherever it stands, not just at the front, and then put on once. Text that
// closes up around a dropped prefix must not yield a second one: NoNote_te_1 without its inner
// Note_ reads Note_1, and that is also the final id. Matching is case-sensitive, so note_3 keeps
// its own start and becomes Note_note_3.
TEST(Note, IdStartsWithThePrefixExactlyOnce)
{
    struct Case {
        const char* given;
        const char* id;
    } cases[] = {
        {"12", "Note_12"},    {"Note_12", "Note_12"},    {"Note_Note_5", "Note_5"}, {"", "Note_"},
        {"5Note_", "Note_5"}, {"NoNote_te_1", "Note_1"}, {"note_3", "Note_note_3"},
    };
    for (const auto& c : cases) {
        Note note;
        note.SetId(c.given);
        EXPECT_EQ(note.Id(), c.id) << c.given;
    }
}

// Leaving the root out and passing nullopt are different: the first gives the bare prefix as id,
// the second skips the id rule and leaves the id empty.
TEST(Note, ConstructorAppliesTheIdRuleOnlyToAGivenRoot)
{
    Note plain(1, 2, 3);
    EXPECT_EQ(plain.Id(), "Note_");
    EXPECT_EQ(plain.ComboId, -1);
    EXPECT_EQ(plain.Type, Note::NoteType::OneHandSpecial);
    EXPECT_EQ(plain.Direction, Note::NoteDirection::None);
    EXPECT_EQ(plain.Position, (Note::Point{1, 2, 3}));
    EXPECT_FALSE(plain.Segments.has_value());

    Note unnamed(0, 0, 0, std::nullopt, 4, Note::NoteType::LeftHanded, Note::NoteDirection::Top);
    EXPECT_EQ(unnamed.Id(), "");
    EXPECT_EQ(unnamed.ComboId, 4);
    EXPECT_EQ(unnamed.Direction, Note::NoteDirection::Top);
}

// In beat measure a key counts 64ths of a beat. Key 64 is one beat, which at 120 BPM lasts 60 /
// 120 s = 500 ms; without beat measure the same key is already 64 ms.
TEST(Chart, TimeKeysConvertToMillisecondsOnlyInBeatMeasure)
{
    Chart chart;
    chart.BPM = 120;
    EXPECT_FLOAT_EQ(chart.TimeKeyToMs(64), 64.0f);
    chart.UsingBeatMeasure = true;
    EXPECT_FLOAT_EQ(chart.TimeKeyToMs(64), 500.0f);
    EXPECT_FLOAT_EQ(chart.TimeKeyToMs(0), 0.0f);
    // Single precision, step by step: 1/64 beat at 97 BPM.
    float expected = 1.0f * 60.0f;
    // Each assignment rounds to float, and the comparison below is exact, so the order of these
    // steps is part of what is tested. Folding the factors together could end on a neighbouring
    // float.
    expected /= 97.0f;
    expected *= 0.015625f;
    expected *= 1000.0f;
    EXPECT_EQ(Chart::TimeKeyToMs(1, 97, true), expected);
}

TEST(ChartJson, ReadsTheFileFormatKeyByKey)
{
    // Written by hand as another tool would: keys in any order and case,
    // an unknown key, no "Bookmarks", two notes under one key.
    Chart chart = mapped(R"({
        "name": "Lantern Run",
        "Author": "Mirela Voss",
        "BPM": 120, "bpm": 90,
        "UsingBeatMeasure": true,
        "SomethingElse": {"nested": [1, 2]},
        "Track": {
            "Easy": {
                "64": [
                    {"Id": "7", "ComboId": 1, "Position": [0.5, 1.0, 0], "Segments": null, "Type": 0, "Direction": 3},
                    {"Id": "Note_8", "ComboId": 1, "Position": [-0.5, 1.0, 0], "Type": 1, "Direction": 5}
                ],
                "128.5": [
                    {"Id": "9", "ComboId": 2, "Position": [0, 1, 0], "Segments": [[0, 1, 0], [0.25, 1.5, 0.75]], "Type": 2, "Direction": 0}
                ]
            },
            "Hard": null
        },
        "Crouchs": {"Easy": [{"time": 1000, "position": [0, 1, 0], "initialized": true}], "Normal": []},
        "Slides": {"Expert": [{"time": 5, "slideType": 3, "position": null, "zRotation": 45, "initialized": false}]},
        "Effects": {"Master": [1, 2.5]},
        "Tags": ["pack-one", "experience-night"],
        "ModifiedTime": 1700000000123
    })");

    EXPECT_EQ(chart.Name, "Lantern Run");
    EXPECT_EQ(chart.BPM, 120.0f) << "an exact key wins over one that differs only in case";
    EXPECT_FALSE(chart.Bookmarks.has_value());
    EXPECT_FALSE(chart.Jumps.has_value());
    // The value needs more than 32 bits, so a narrower integer on the way would show here.
    EXPECT_EQ(chart.ModifiedTime, 1700000000123);
    ASSERT_TRUE(chart.Tags.has_value());
    EXPECT_EQ(chart.Tags->at(1), "experience-night");

    ASSERT_TRUE(chart.Track.has_value());
    const auto* easy = chart.Track->get(TrackDifficulty::Easy);
    ASSERT_NE(easy, nullptr);
    // A difficulty written as null and one that is not written at all both come back as a null
    // pointer.
    EXPECT_EQ(chart.Track->get(TrackDifficulty::Hard), nullptr);
    EXPECT_EQ(chart.Track->get(TrackDifficulty::Normal), nullptr);
    ASSERT_EQ(easy->size(), 2u);
    // Keys stay as stored (1/64 beats here), not converted.
    const auto& first = easy->at(64.0f);
    ASSERT_EQ(first.size(), 2u);
    // Ids go through the prefix rule while reading: "7" gains the prefix and "Note_8" keeps its
    // single one.
    EXPECT_EQ(first[0].Id(), "Note_7");
    EXPECT_EQ(first[1].Id(), "Note_8");
    EXPECT_EQ(first[1].Type, Note::NoteType::LeftHanded);
    EXPECT_EQ(first[1].Direction, Note::NoteDirection::Left);
    EXPECT_FALSE(first[0].Segments.has_value());
    // 128.5 has an exact float form, which is what lets a lookup by literal key find the entry.
    const auto& rail = easy->at(128.5f).at(0);
    ASSERT_TRUE(rail.Segments.has_value());
    ASSERT_EQ(rail.Segments->size(), 2u);
    EXPECT_EQ(rail.Segments->at(1), (Note::Point{0.25f, 1.5f, 0.75f}));

    const auto* crouchs = chart.Crouchs->get(TrackDifficulty::Easy);
    ASSERT_NE(crouchs, nullptr);
    EXPECT_EQ(crouchs->at(0).time, 1000.0f);
    EXPECT_TRUE(crouchs->at(0).initialized);
    // An empty list stays a present, empty list. Were it folded into null, this dereference would
    // fail.
    EXPECT_TRUE(chart.Crouchs->get(TrackDifficulty::Normal)->empty());
    const auto& slide = chart.Slides->get(TrackDifficulty::Expert)->at(0);
    EXPECT_EQ(slide.slideType, Note::NoteType::BothHandsSpecial);
    EXPECT_FALSE(slide.position.has_value());
    EXPECT_EQ(*chart.Effects->get(TrackDifficulty::Master), (std::vector<float>{1, 2.5f}));
}

// Each text breaks at a different depth, from the root down to a note's id, a track key and a list
// element. A wrong type anywhere makes FromJson return false with a message rather than skip the
// value or throw.
TEST(ChartJson, TextThatDoesNotMapIsRefused)
{
    const char* texts[] = {
        "not json",
        "[1, 2]",
        R"({"BPM": "fast"})",
        R"({"Track": 5})",
        R"({"Track": {"Easy": {"soon": []}}})",
        R"({"Track": {"Easy": {"10": [{"Id": 12}]}}})",
        R"({"Crouchs": {"Easy": [1000, 2000]}})",
        R"({"Tags": "one"})",
    };
    for (const char* text : texts) {
        // The chart and the message start fresh for each text, so a message left by an earlier one
        // can't satisfy the check.
        Chart chart;
        std::string error;
        EXPECT_FALSE(Chart::FromJson(text, chart, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Sets nearly every kind of field, and on purpose mixes filled, empty and unset collections.
// AudioData stays unset because the writing test looks for its null.
Chart fullChart()
{
    Chart chart;
    chart.Name = "Lantern Run";
    chart.Author = "Mirela Voss";
    chart.ArtworkBytes = "iVBORw0KGgo=";
    chart.AudioName = "lantern.ogg";
    chart.AudioFrecuency = 44100;
    chart.AudioChannels = 2;
    chart.BPM = 128.5f;
    chart.Offset = 0.125f;
    chart.Track.emplace();
    chart.Track->Expert.emplace();
    Note rail(0.1f, 1.2f, 0, std::string_view("3"), 2, Note::NoteType::RightHanded, Note::NoteDirection::RightTop);
    rail.Segments = std::vector<Note::Point>{{0.1f, 1.2f, 0}, {0.3f, 1.1f, 2}};
    (*chart.Track->Expert)[1000.25f] = {Note(0, 1, 0, std::string_view("1")), Note(1, 1, 0, std::string_view("2"))};
    (*chart.Track->Expert)[2000] = {rail};
    // An emplaced but empty difficulty must survive the round trip as present, which differs from
    // the difficulties left unset.
    chart.Track->Easy.emplace();
    chart.Effects.emplace();
    chart.Effects->Hard = std::vector<float>{10, 20};
    chart.Bookmarks.emplace();
    // A new Bookmarks already holds a list, so pushing needs no emplace first. After Clean that no
    // longer holds.
    chart.Bookmarks->BookmarksList->push_back({1500, "drop"});
    chart.Jumps.emplace();
    chart.Crouchs.emplace();
    chart.Crouchs->Expert = std::vector<orvex::Crouch>{{3000, orvex::Point3{0, 1.5f, 0}, true}};
    chart.Slides.emplace();
    chart.Slides->Expert =
        std::vector<orvex::Slide>{{4000, Note::NoteType::LeftHanded, orvex::Point3{1, 0, 0}, 90, true}};
    chart.Lights.emplace();
    chart.Lights->Normal = std::vector<float>{};
    chart.Squares.emplace();
    chart.Squares->Master = std::vector<orvex::Square>{{5000, orvex::Point3{0, 0, 0}, 15, false}};
    chart.Triangles.emplace();
    chart.Triangles->Custom = std::vector<orvex::Triangle>{{6000, std::nullopt, 0, false}};
    chart.DrumSamples.emplace();
    chart.DrumSamples->Easy = std::vector<orvex::Drum>{{7000, 2, "kick"}};
    chart.IsAdminOnly = true;
    chart.EditorVersion = "2.1";
    chart.Beatmapper = "Tomas Orrin";
    chart.CustomDifficultyName = "Wild";
    chart.CustomDifficultySpeed = 1.5f;
    chart.Tags = std::vector<std::string>{"pack-one"};
    chart.ModifiedTime = 1700000000123;
    chart.OrvexFileName = "LanternRun.orvex";
    chart.SortOrder = 3;
    chart.LeaderboardSuffix = "v2";
    chart.TotalExpertNotes = 2;
    chart.Explicit = true;
    return chart;
}

TEST(ChartJson, WrittenTextReadsBackEqualWithEveryKeyPresent)
{
    Chart chart = fullChart();
    std::string text = chart.ToJson();
    // Reading back equal can't prove that a key was written, since a missing key and a null both
    // read as unset. The text itself is searched for that reason, also for whole-number keys being
    // written without a fraction.
    for (const char* key :
         {"\"UpdatedWithMovementPositions\": false", "\"ProductionMode\": false", "\"AudioData\": null", "\"Jumps\": {",
          "\"Segments\": null", "\"1000.25\": [", "\"2000\": ["}) {
        EXPECT_NE(text.find(key), std::string::npos) << key;
    }
    Chart back = mapped(text);
    EXPECT_EQ(back, chart);
}

TEST(ChartJson, ANoteWithoutAnIdReadsAsItsSavedFormReadsBack)
{
    // Missing, null and empty ids are one id, before a save and after it.
    const Chart chart = mapped(R"({"Track": {"Easy": {"1000": [
        {"Position": [0, 1, 20]}, {"Id": null, "Position": [0, 1, 20]}, {"Id": "", "Position": [0, 1, 20]}]}}})");
    const auto& notes = chart.Track->get(TrackDifficulty::Easy)->at(1000.0f);
    ASSERT_EQ(notes.size(), 3u);
    for (const Note& note : notes) EXPECT_EQ(note.Id(), "Note_");
    // An id kept empty in memory would come back as Note_ after one save, and the chart would then
    // differ from its own copy.
    EXPECT_EQ(mapped(chart.ToJson()), chart);
}

TEST(Chart, CleanEmptiesEveryCollectionButDrumSamples)
{
    // Cleaning must not create collections: what was unset stays unset.
    Chart empty;
    empty.Clean();
    EXPECT_EQ(empty, Chart{});

    Chart chart = fullChart();
    // The shared chart has no audio samples, so without this line the check on AudioData would
    // pass even if Clean ignored them.
    chart.AudioData = std::vector<float>{0.5f};
    chart.Clean();
    EXPECT_FALSE(chart.AudioData.has_value());
    EXPECT_FALSE(chart.Tags.has_value());
    // Two outcomes are told apart here: AudioData and Tags become unset, while the per-difficulty
    // collections stay present and go back to their default value.
    ASSERT_TRUE(chart.Track.has_value());
    EXPECT_EQ(*chart.Track, orvex::Beats{});
    EXPECT_EQ(*chart.Effects, orvex::Effects{});
    ASSERT_TRUE(chart.Bookmarks.has_value());
    // Bookmarks stays present but loses its inner list, so code that adds a bookmark after Clean
    // has to create the list first.
    EXPECT_FALSE(chart.Bookmarks->BookmarksList.has_value());
    EXPECT_EQ(*chart.Crouchs, orvex::Crouchs{});
    EXPECT_EQ(*chart.Slides, orvex::Slides{});
    EXPECT_EQ(*chart.Lights, orvex::Lights{});
    EXPECT_EQ(*chart.Squares, orvex::Squares{});
    EXPECT_EQ(*chart.Triangles, orvex::Triangles{});
    ASSERT_NE(chart.DrumSamples->get(TrackDifficulty::Easy), nullptr);
    EXPECT_EQ(chart.Name, "Lantern Run");
}

}  // namespace
