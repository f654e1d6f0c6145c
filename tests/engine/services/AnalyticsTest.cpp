/*
 * Sends events to the analytics singleton and checks what it keeps in memory and what it writes as
 * JSON lines. An event goes to the in-memory list and, once an output file is set, also to that
 * file as one line. WriteJsonLines writes the whole list to another file on request. As the
 * instance is shared by all tests here, the fixture resets it on both sides of each one.
 */
#include "engine/services/Analytics.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace {

using namespace engine;
using orvex::testing::readFile;
using orvex::testing::TempDir;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Reset(); }
    void TearDown() override { Analytics::Reset(); }
    // Bound when the fixture is constructed, before SetUp() calls Reset(). It therefore relies on
    // Reset() clearing the instance in place and not replacing it.
    Analytics& analytics = Analytics::Instance();
};

// The newline that ends the last line adds no empty entry, so the size equals the number of events
// written.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(AnalyticsTest, KeepsEventsAndValuesInTheOrderSent)
{
    EXPECT_TRUE(analytics.SendCustomEvent(
        "song_selected",
        {{"song_name", "Drift by Kelvo"}, {"IsCustomSong", false}, {"difficulty", "HARD"}, {"is_nonstop", true}}));
    EXPECT_TRUE(analytics.SendCustomEvent("onboarding_status", {{"completed", "3"}}));
    EXPECT_TRUE(analytics.SendCustomEvent("song_selected", {{"song_name", "B"}, {"song_name", "C"}, {"x", 1}}));

    ASSERT_EQ(analytics.events().size(), 3u);
    const auto& first = analytics.events()[0];
    EXPECT_EQ(first.name, "song_selected");
    ASSERT_EQ(first.values.size(), 4u);
    EXPECT_EQ(first.values[0].first, "song_name");
    // Compares typed values: false has to be kept as a bool, not as text or a number.
    EXPECT_EQ(first.values[1].second, AnalyticsValue(false));
    EXPECT_EQ(first.values[3].first, "is_nonstop");
    EXPECT_EQ(analytics.events()[1].name, "onboarding_status");

    // A repeated name acts as a dictionary key: last value, first place.
    const auto& third = analytics.events()[2];
    // Three pairs went in. The second song_name overwrote the value of the first and kept its
    // place, leaving song_name = C and x = 1.
    ASSERT_EQ(third.values.size(), 2u);
    EXPECT_EQ(third.values[0].second, AnalyticsValue("C"));
    EXPECT_EQ(analytics.EventsNamed("song_selected").size(), 2u);
}

TEST_F(AnalyticsTest, DisabledOrNamelessEventsAreNotKept)
{
    analytics.SetEnabled(false);
    EXPECT_FALSE(analytics.SendCustomEvent("song_play_result", {{"play_result", "retry"}}));
    analytics.SetEnabled(true);
    // Sending is enabled again by now, so it is the empty name alone that gets this event refused.
    EXPECT_FALSE(analytics.SendCustomEvent(""));
    EXPECT_TRUE(analytics.events().empty());
}

TEST_F(AnalyticsTest, WritesJsonLinesWithTypedValuesInOrder)
{
    TempDir dir;
    analytics.SetOutputFile(dir / "live.jsonl");
    analytics.SendCustomEvent("selected_game_scene", {{"name", "Eclipse"}, {"SpinMode", true}, {"SpiralMode", false}});
    analytics.SendCustomEvent("song_play_result", {{"score", 12345}, {"accuracy", 0.5f}});

    // Read while the service is still running, so each event must have reached the file by the
    // time SendCustomEvent returned.
    auto live = Lines(readFile(dir / "live.jsonl"));
    ASSERT_EQ(live.size(), 2u);
    // Compared as raw text because nlohmann::json sorts object keys by default: a parsed copy
    // could not show that the values kept the order they were sent in.
    EXPECT_EQ(live[0],
              R"({"event":"selected_game_scene","values":{"name":"Eclipse","SpinMode":true,"SpiralMode":false}})");
    auto second = nlohmann::json::parse(live[1]);
    EXPECT_EQ(second["values"]["score"], 12345);
    // 0.5 has an exact form in both float and double, so widening it brings no rounding error into
    // the comparison.
    EXPECT_DOUBLE_EQ(second["values"]["accuracy"].get<double>(), 0.5);

    ASSERT_TRUE(analytics.WriteJsonLines(dir / "all.jsonl"));
    ASSERT_TRUE(analytics.WriteJsonLines(dir / "all.jsonl"));  // replaces, does not append
    // The file written event by event and the one written in one go must match line for line.
    EXPECT_EQ(Lines(readFile(dir / "all.jsonl")), live);
    EXPECT_FALSE(analytics.WriteJsonLines(dir / "no-such-folder" / "x.jsonl"));

    Analytics::Reset();
    EXPECT_TRUE(Analytics::Instance().events().empty());
    Analytics::Instance().SendCustomEvent("after_reset");
    EXPECT_EQ(Lines(readFile(dir / "live.jsonl")).size(), 2u);  // the reset dropped the output file
}

}  // namespace
