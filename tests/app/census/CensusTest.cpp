// The census end to end: every registered scene built as the game builds
// it, the runner's own runs, and the records the runs of the other tests left
// (the game's runs and the room play, which CTest runs before this test).
// Every component type the game has must be placed, added at run time or
// dormant, and every hook set or dormant, but for the known gaps listed
// beside this test; a listed gap that the game now covers must leave the
// list, and a dormant reason that the game belies fails too.
#include "engine/core/Census.h"
#include "app/GameCensus.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using orvex::ComponentStanding;
using orvex::HookStanding;

const std::filesystem::path KNOWN_GAPS = std::filesystem::path(ORVEX_SOURCE_DIR) / "tests/app/census/known-gaps.txt";

// Name -> area, from the list: a name, then the area that will place it.
std::map<std::string, std::string> KnownGaps()
{
    std::map<std::string, std::string> gaps;
    std::ifstream in(KNOWN_GAPS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, area;
        fields >> name;
        std::getline(fields >> std::ws, area);
        EXPECT_FALSE(area.empty()) << "the known gap " << name << " names no area that will place it";
        EXPECT_TRUE(gaps.emplace(name, area).second) << name << " is listed twice";
    }
    return gaps;
}

std::string List(const std::set<std::string>& names)
{
    std::string out;
    for (const auto& name : names) out += "\n  " + name;
    return out;
}

class CensusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const char* dir = std::getenv("ORVEX_CENSUS_DIR");
        s_recordDir = dir ? dir : "";
        orvex::RunOptions base;
        base.contentDir = ORVEX_CONTENT_DIR;
        s_record =
            orvex::MeasureCensus(base, s_recordDir.empty() ? std::vector<std::string>{} : std::vector{s_recordDir});
    }

    static inline std::string s_recordDir;
    static inline engine::Census::Record s_record;
};

TEST_F(CensusTest, TheOtherTestsRunsLeftTheirRecords)
{
    ASSERT_FALSE(s_recordDir.empty()) << "ORVEX_CENSUS_DIR names no folder of run records";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(s_recordDir))
        if (entry.path().extension() == ".census") ++files;
    EXPECT_GT(files, 0u) << "no run left a record in " << s_recordDir;
}

TEST_F(CensusTest, EveryGameComponentIsRegistered)
{
    EXPECT_TRUE(s_record.unregistered.empty()) << "made but not registered:" << List(s_record.unregistered);
}

TEST_F(CensusTest, EveryTypeIsPlacedAddedOrDormantButTheKnownGaps)
{
    const auto gaps = KnownGaps();
    std::set<std::string> missing, stale, belied;
    std::set<std::string> known;
    for (const auto& line : orvex::ComponentCensus(s_record)) {
        known.insert(line.name);
        const bool listed = gaps.count(line.name) > 0;
        const bool used =
            line.standing == ComponentStanding::Placed || line.standing == ComponentStanding::AddedAtRunTime;
        if (line.standing == ComponentStanding::Unplaced && !listed) missing.insert(line.library + " " + line.name);
        if (line.standing != ComponentStanding::Unplaced && listed) stale.insert(line.name);
        if (used && !line.dormant.empty()) belied.insert(line.name + " (" + line.dormant + ")");
    }
    for (const auto& line : orvex::HookCensus(s_record)) known.insert(line.name);
    std::set<std::string> unknown;
    for (const auto& [name, area] : gaps)
        if (!known.count(name)) unknown.insert(name);
    EXPECT_TRUE(missing.empty()) << "unplaced and not a known gap:" << List(missing);
    EXPECT_TRUE(stale.empty()) << "no longer gaps, to leave " << KNOWN_GAPS.filename() << ":" << List(stale);
    EXPECT_TRUE(belied.empty()) << "marked dormant, yet the game uses them:" << List(belied);
    EXPECT_TRUE(unknown.empty()) << "listed gaps that are no registered type or hook:" << List(unknown);
}

TEST_F(CensusTest, EveryHookIsSetOrDormantButTheKnownGaps)
{
    const auto gaps = KnownGaps();
    std::set<std::string> missing, stale, belied;
    for (const auto& line : orvex::HookCensus(s_record)) {
        const bool listed = gaps.count(line.name) > 0;
        if (line.standing == HookStanding::Unset && !listed) missing.insert(line.library + " " + line.name);
        if (line.standing != HookStanding::Unset && listed) stale.insert(line.name);
        if (line.standing == HookStanding::Set && !line.dormant.empty())
            belied.insert(line.name + " (" + line.dormant + ")");
    }
    EXPECT_TRUE(missing.empty()) << "unset and not a known gap:" << List(missing);
    EXPECT_TRUE(stale.empty()) << "no longer gaps, to leave " << KNOWN_GAPS.filename() << ":" << List(stale);
    EXPECT_TRUE(belied.empty()) << "marked dormant, yet the game sets them:" << List(belied);
}

}  // namespace
