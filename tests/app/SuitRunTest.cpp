// A whole run with the haptic-suit setting on: the stage places the suit's
// effects and what the player hits, misses and walks into reaches the suit
// service as the effects' patterns.
#include "RunnerTestFixture.h"
#include "app/PlayReport.h"
#include "app/Runner.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/vr/HapticSuit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using orvex::PlayOutcome;

class SuitRunTest : public orvex::testing::RunnerTest {
protected:
    // "Lantern Run" on Normal by a player who lets some notes pass and walks
    // into every wall, with the suit setting as given.
    PlayOutcome Play(bool suit)
    {
        const std::filesystem::path data = m_tmp / (suit ? "suit" : "plain") / "data";
        std::filesystem::create_directories(data);
        std::ofstream(data / "settings.bin")
            << (suit ? R"({"BHapticsEnabled": true})" : R"({"BHapticsEnabled": false})");
        orvex::RunOptions run = orvex::testing::RunInFolder(data.parent_path());
        run.launch.song = "Lantern Run";
        run.launch.difficulty = "Normal";
        run.launch.modifiers = {"no-fail"};
        run.player.missChance = 0.1;
        run.player.seed = 11;
        run.player.dodge = false;
        run.frameGuard = static_cast<std::int64_t>(72 * 60 * 5);
        std::string error;
        EXPECT_EQ(orvex::RunGame(run, error), 0);
        EXPECT_EQ(error, "");
        plays = engine::HapticSuit::Plays();
        return orvex::LastPlayOutcome();
    }

    std::vector<engine::HapticSuitPlay> plays;
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

TEST_F(SuitRunTest, HitsMissesAndWallsReachTheSuitAsTheStagesPatternsOnlyWithTheSettingOn)
{
    const PlayOutcome plain = Play(false);
    ASSERT_TRUE(plain.reachedResults);
    EXPECT_TRUE(plays.empty()) << plays.size() << " plays with the suit setting off, the first " << plays[0].clip;

    Reset();
    const PlayOutcome play = Play(true);
    ASSERT_TRUE(play.reachedResults);
    // The suit changes nothing of the play itself.
    EXPECT_EQ(play.score, plain.score);
    EXPECT_EQ(play.notesHit, plain.notesHit);
    ASSERT_GT(play.wallsHit, 0);
    ASSERT_LT(play.notesHit, play.notesTotal);

    // A hit plays the hand, arm and vest patterns of its side (both sides for
    // a two-hand hit) under one key of its own, the keys counting up from 1
    // and round after 25; a miss plays the vest's miss pattern; a wall the
    // head's and the vest's radial pattern above or below, under one key; a
    // completed section the vest's clear pattern.
    struct Group {
        std::multiset<std::string> clips;
        int frame;
    };
    std::vector<Group> hits;
    int misses = 0, walls = 0, clears = 0;
    std::map<std::string, std::string> wallKeys;  // head key -> vest clip
    for (const engine::HapticSuitPlay& p : plays) {
        if (StartsWith(p.clip, "NoteHit_")) {
            const bool sameHit = !hits.empty() && hits.back().frame == p.frame &&
                                 std::to_string((hits.size() - 1) % 25 + 1) == p.identifier;
            if (!sameHit) {
                hits.push_back({{}, p.frame});
                EXPECT_EQ(p.identifier, std::to_string((hits.size() - 1) % 25 + 1));
            }
            hits.back().clips.insert(p.clip);
        } else if (p.clip == "SpecialClear_Vest") {
            ++clears;
        } else if (p.clip == "NoteMiss_Vest") {
            ++misses;
            EXPECT_GE(p.angleX, -112.5f);
            EXPECT_LE(p.angleX, 112.5f);
        } else if (p.clip == "WallHit_Head") {
            ++walls;
        } else if (p.clip == "WallHit_Vest_Top" || p.clip == "WallHit_Vest_Bottom") {
            EXPECT_TRUE(wallKeys.emplace(p.identifier, p.clip).second || walls > 25);
        } else {
            ADD_FAILURE() << "unexpected pattern " << p.clip;
        }
    }
    const std::multiset<std::string> left{"NoteHit_Arm_L", "NoteHit_Hand_L", "NoteHit_Vest_L"};
    const std::multiset<std::string> right{"NoteHit_Arm_R", "NoteHit_Hand_R", "NoteHit_Vest_R"};
    std::multiset<std::string> both = left;
    both.insert(right.begin(), right.end());
    int twoHanded = 0;
    for (const Group& g : hits) {
        EXPECT_TRUE(g.clips == left || g.clips == right || g.clips == both) << "a hit played only part of its set";
        twoHanded += g.clips == both;
    }
    // Every note hit is felt, a rail all along as the orb rides it.
    EXPECT_GE(static_cast<float>(hits.size()), play.notesHit);
    EXPECT_EQ(twoHanded, 1) << "the chart's one two-hand note, hit with the hands together";
    // Every passed note but a rail is felt; the chart has one rail.
    EXPECT_GE(misses, static_cast<int>(play.notesTotal - play.notesHit) - 1);
    EXPECT_LE(misses, static_cast<int>(play.notesTotal - play.notesHit));
    EXPECT_EQ(walls, play.wallsHit);
    // A section of too few notes ends without its effects.
    EXPECT_GE(clears, 1);
    EXPECT_LE(clears, play.specialsCompleted);

    EXPECT_EQ(static_cast<int>(wallKeys.size()), std::min(walls, 25));
}

}  // namespace
