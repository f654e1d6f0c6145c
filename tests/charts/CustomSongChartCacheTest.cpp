/*
 * Exercises a small chart cache that ages its entries. A new entry starts with lifetime 5, each
 * new path takes 1 from the others, and a sixth entry pushes out the one with the lowest lifetime.
 * Get renews an entry. Charts that are dropped get their notes emptied, so the tests keep their
 * own references to see which charts were cleaned.
 */
#include "charts/CustomSongChartCache.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using orvex::Chart;
using orvex::CustomSongChartCache;

std::shared_ptr<Chart> FullChart(const std::string& name)
{
    auto chart = std::make_shared<Chart>();
    chart->Name = name;
    chart->Track = orvex::Beats{};
    chart->Track->Easy = orvex::NoteMap{{1000.0f, {orvex::Note(0, 1, 0, "1")}}};
    return chart;
}

bool HasNotes(const Chart& chart) { return chart.Track && chart.Track->Easy && !chart.Track->Easy->empty(); }

// Holds a second reference to each chart added through Add, so a chart can still be inspected
// after the cache has dropped it.
struct Fixture {
    CustomSongChartCache cache;
    std::map<std::string, std::shared_ptr<Chart>> charts;

    void Add(const std::string& path)
    {
        charts[path] = FullChart(path);
        cache.Add(path, charts[path]);
    }
    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& [path, item] : cache.items()) paths.push_back(path);
        return paths;
    }
};

// After five adds the lifetimes are a 1, b 2, c 3, d 4, e 5. Adding f ages them all by one, which
// leaves a lowest.
TEST(CustomSongChartCache, SixthChartEvictsTheOldestAndCleansIt)
{
    Fixture f;
    for (const char* path : {"a", "b", "c", "d", "e", "f"}) f.Add(path);
    EXPECT_EQ(f.Paths(), (std::vector<std::string>{"b", "c", "d", "e", "f"}));
    EXPECT_FALSE(HasNotes(*f.charts["a"])) << "a dropped chart is emptied";
    EXPECT_TRUE(HasNotes(*f.charts["b"]));
    EXPECT_FALSE(f.cache.Contains("a"));
    EXPECT_EQ(f.cache.Get("a"), nullptr);
}

TEST(CustomSongChartCache, GetRenewsSoARereadChartOutlivesTheOthers)
{
    Fixture f;
    for (const char* path : {"a", "b", "c", "d", "e"}) f.Add(path);
    // Get puts a back to 5, so adding f leaves a 4, b 1, c 2, d 3, e 4, and b goes in its place.
    EXPECT_EQ(f.cache.Get("a"), f.charts["a"]);
    f.Add("f");
    EXPECT_TRUE(f.cache.Contains("a"));
    EXPECT_FALSE(f.cache.Contains("b")) << "the lowest lifetime goes";
    EXPECT_FALSE(HasNotes(*f.charts["b"]));

    // a 4, c 2, d 3, e 4, f 5; renewing c and d leaves a and e tied lowest
    // after the next add: the first met goes.
    f.cache.Get("c");
    f.cache.Get("d");
    // With g added: a 3, c 4, d 4, e 3, f 4, g 5.
    f.Add("g");
    EXPECT_EQ(f.Paths(), (std::vector<std::string>{"c", "d", "e", "f", "g"}));
}

TEST(CustomSongChartCache, ReaddingAStoredPathNeitherAgesNorKeepsTheNewChart)
{
    Fixture f;
    for (const char* path : {"a", "b", "c"}) f.Add(path);
    std::vector<int> before;
    for (const auto& [path, item] : f.cache.items()) before.push_back(item.lifeTime);
    EXPECT_EQ(before, (std::vector<int>{3, 4, 5}));

    auto offered = FullChart("a again");
    f.cache.Add("a", offered);
    std::vector<int> after;
    for (const auto& [path, item] : f.cache.items()) after.push_back(item.lifeTime);
    EXPECT_EQ(after, (std::vector<int>{5, 4, 5})) << "only the stored item is renewed";
    EXPECT_EQ(f.cache.Get("a"), f.charts["a"]) << "the stored chart stays";
    // A count of 1 is the local variable itself, so the cache kept no copy.
    EXPECT_EQ(offered.use_count(), 1) << "the offered chart stays the caller's alone";
    EXPECT_TRUE(HasNotes(*offered)) << "and is not cleaned";
}

TEST(CustomSongChartCache, CleanKeepsTheCurrentChartAndEmptiesTheRest)
{
    Fixture f;
    for (const char* path : {"a", "b", "c"}) f.Add(path);
    // Cleaning has to spare the chart under both paths. If it spared just the entry named "b", the
    // alias entry would empty the chart that is about to be played.
    f.cache.Add("b-alias", f.charts["b"]);  // the same chart under a second path
    f.cache.Clean("b");
    EXPECT_EQ(f.cache.size(), 0u);
    EXPECT_TRUE(HasNotes(*f.charts["b"])) << "the current chart goes on to its new owner intact";
    // The one reference left is the fixture's map.
    EXPECT_EQ(f.charts["b"].use_count(), 1) << "the cache holds no reference any more";
    EXPECT_FALSE(HasNotes(*f.charts["a"]));
    EXPECT_FALSE(HasNotes(*f.charts["c"]));
}

}  // namespace
