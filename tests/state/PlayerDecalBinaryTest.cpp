// The badge's 314-byte form on the room's wire, and the room's statistics of
// a finished song.
#include "state/PlayerDecalData.h"
#include "state/SessionStatsRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using orvex::PlayerDecalData;
using orvex::PlayerDecalElement;

// Builds a badge from values that a lossy conversion would change: negative and largest integers,
// a negative zero, the smallest denormal and fractions with no exact decimal form.
PlayerDecalData Odd()
{
    PlayerDecalData d = PlayerDecalData::Preset(3);
    d.enabled = false;  // still travels whole
    d.backIcon.flipY = true;
    // In two's complement -7 is 0xFFFFFFF9, the four bytes looked for in the layout check.
    d.frontIcon.type = -7;
    d.frontIcon.season = 2147483647;
    d.rim.colorPosition = engine::Vector3(0.1f, -2.5e-8f, 123456.78f);
    d.background.color = engine::Color(1.0f / 3.0f, 0.0f, std::numeric_limits<float>::denorm_min(), 0.5f);
    d.backIcon.rotation = engine::Vector3(-0.0f, 359.99f, 1e30f);
    return d;
}

// Compares representations because == would call -0.0 and 0.0 equal and so hide a lost sign.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(const PlayerDecalElement& a, const PlayerDecalElement& b, const char* layer)
{
    SCOPED_TRACE(layer);
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.season, b.season);
    EXPECT_EQ(a.flipX, b.flipX);
    EXPECT_EQ(a.flipY, b.flipY);
    // Both arrays must list the fields in the same order, since a failure names only the index.
    // The 16 floats are four vectors of three and one colour of four; index 9, for instance, is
    // color.r.
    const float fa[] = {a.position.x, a.position.y,      a.position.z,      a.scale.x,        a.scale.y, a.scale.z,
                        a.rotation.x, a.rotation.y,      a.rotation.z,      a.color.r,        a.color.g, a.color.b,
                        a.color.a,    a.colorPosition.x, a.colorPosition.y, a.colorPosition.z};
    const float fb[] = {b.position.x, b.position.y,      b.position.z,      b.scale.x,        b.scale.y, b.scale.z,
                        b.rotation.x, b.rotation.y,      b.rotation.z,      b.color.r,        b.color.g, b.color.b,
                        b.color.a,    b.colorPosition.x, b.colorPosition.y, b.colorPosition.z};
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(SameBits(fa[i], fb[i])) << "float " << i << ": " << fa[i] << " vs " << fb[i];
}

// The size is 2 bytes for the record's flag plus four layers of 78. A layer has three flags of 2
// bytes, two integers of 4 and 16 floats of 4: 6 + 8 + 64 = 78, and 2 + 4 x 78 = 314.
TEST(PlayerDecalBinaryTest, EveryFieldComesBackBitForBitFromThe314BigEndianBytes)
{
    const PlayerDecalData sent = Odd();
    std::vector<std::uint8_t> bytes{0xAA};  // the writer appends
    EXPECT_EQ(PlayerDecalData::SerializeToStream(bytes, sent), 314);
    ASSERT_EQ(bytes.size(), 315u);
    // Drops the byte that was there beforehand, so the offsets below count from the start of the
    // record.
    bytes.erase(bytes.begin());

    // The layout, big-endian: record flag, then the background's flag and type.
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[1], 0) << "the record's enabled false";
    EXPECT_EQ(bytes[2], 0);
    EXPECT_EQ(bytes[3], 1) << "the background is enabled";
    // The background's type is 9 in Preset(3), and Odd leaves it as it is.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 4, bytes.begin() + 8)),
              (std::vector<std::uint8_t>{0, 0, 0, 9}));
    // The front icon's type (-7) at 158 + 2.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 160, bytes.begin() + 164)),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xF9}));

    auto got = PlayerDecalData::DeserializeFromStream(bytes.data(), bytes.size());
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->enabled, sent.enabled);
    ExpectSame(got->background, sent.background, "background");
    ExpectSame(got->backIcon, sent.backIcon, "backIcon");
    ExpectSame(got->frontIcon, sent.frontIcon, "frontIcon");
    ExpectSame(got->rim, sent.rim, "rim");
}

// A flag takes two bytes, and either of them may carry the set bit. Comparing with 1, or looking
// at the low byte alone, would misread the values used here.
TEST(PlayerDecalBinaryTest, AnyNonZeroFlagReadsTrueAndABodyOfAnotherLengthIsRefused)
{
    std::vector<std::uint8_t> bytes;
    PlayerDecalData::SerializeToStream(bytes, PlayerDecalData{});
    bytes[0] = 0x80;            // the record's flag as 0x8000
    // Skips the record's flag (2) and the background (78). Within the back icon, enabled, type and
    // season take 10 bytes, so flipX is at 10 and 11, and this is its low byte.
    bytes[2 + 78 + 11] = 0x02;  // the back icon's flipX as 0x0002
    auto got = PlayerDecalData::DeserializeFromStream(bytes.data(), bytes.size());
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->enabled);
    EXPECT_TRUE(got->backIcon.flipX);
    EXPECT_FALSE(got->backIcon.flipY);

    // The buffer is as long as the largest length tried, so the length passed in is what gets each
    // call refused; 313 and 315 lie on either side of the valid 314.
    std::vector<std::uint8_t> longer(400, 0x01);
    for (std::size_t length : {0u, 1u, 313u, 315u, 400u}) {
        EXPECT_FALSE(PlayerDecalData::DeserializeFromStream(longer.data(), length).has_value()) << length;
    }
    // The length is right here, so the null pointer alone causes the refusal.
    EXPECT_FALSE(PlayerDecalData::DeserializeFromStream(nullptr, 314).has_value());
}

TEST(PlayerDecalBinaryTest, TheRoomValueCarriesTheJsonFormUnderTypeZero)
{
    const PlayerDecalData sent = PlayerDecalData::Preset(1);
    const nlohmann::json value = sent.ToRoomValue();
    EXPECT_EQ(value["$type"], 0);
    auto back = PlayerDecalData::FromRoomValue(value);
    ASSERT_TRUE(back.has_value());
    // Equal JSON text stands for equal badges, as it covers the written members of all layers.
    EXPECT_EQ(back->SerializeToJSON(), sent.SerializeToJSON());
    EXPECT_FALSE(PlayerDecalData::FromRoomValue(nlohmann::json("not a badge")).has_value());
}

TEST(SessionStatsTest, AFinishedSongStreamsAtLeastOnePointAndNoNegativeOrUndefinedFigures)
{
    orvex::SongFinishFigures f;
    f.currentScore = 0;
    f.specialGroups = 2;
    // 2 - 5 would be -3; the total stops at 0.
    f.specialsToFilter = 5;
    f.punchNotes = 4;
    f.rightAverageVelocity = 3.0f;
    f.leftAverageVelocity = 1.0f;
    // The force average is divided by the threshold, so 0 needs its own answer.
    f.punchIntensityThreshold = 0.0f;
    auto s = orvex::FinishStats(f, true);
    EXPECT_EQ(s.score, 1) << "so the player takes part in the winner tally";
    EXPECT_EQ(s.totalSpecials, 0);
    EXPECT_EQ(s.puchForceAverage, 0.0f) << "no threshold";
    EXPECT_TRUE(s.wasGameOver);

    f.currentScore = 4200;
    f.punchIntensityThreshold = 2.0f;
    f.specialGroups = 6;
    f.specialsToFilter = 1;
    s = orvex::FinishStats(f, false);
    EXPECT_EQ(s.score, 4200);
    EXPECT_EQ(s.totalSpecials, 5);
    EXPECT_FLOAT_EQ(s.puchForceAverage, 50.0f) << "(3 + 1) / 4 punches / 2 x 100";
    // The threshold is still 2 and the velocities are unchanged, so the zero comes from the punch
    // count alone. Without that case, 4 / 0 would give infinity.
    f.punchNotes = 0;
    EXPECT_EQ(orvex::FinishStats(f, false).puchForceAverage, 0.0f) << "no punch notes";
}

}  // namespace

namespace {

TEST(PlayerDecalReportTest, ALayerReportsItsTenFieldsInOrder)
{
    engine::ResetEngine();
    engine::Log::SetConsoleEnabled(false);
    std::vector<std::string> lines;
    // The callback holds a reference to lines, so it is removed before the vector goes out of
    // scope. It receives entries even with the console switched off.
    auto token = engine::Log::AddCallback(
        [&](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
    orvex::PlayerDecalData::Preset(0).frontIcon.Report();
    engine::Log::RemoveCallback(token);
    const char* prefixes[] = {"Enabled: ",  "Type: ",  "Season: ", "Position: ", "Scale: ",
                              "Rotation: ", "FlipX: ", "FlipY: ",  "Color: ",    "ColorPosition: "};
    // Stops the test on a wrong count, because the loop and the checks after it index into the
    // vector.
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(lines[i].rfind(prefixes[i], 0), 0u) << lines[i];
    EXPECT_EQ(lines[1], "Type: 0");
    EXPECT_EQ(lines[2], "Season: 4");
}

}  // namespace
