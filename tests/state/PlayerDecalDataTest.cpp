/*
 * Checks the badge's JSON text and its built-in presets. SerializeToJSON produces the text, and
 * FromJSON reads it into an existing badge, returning success and filling an error string on
 * failure. Badges are mostly compared through their text, so a check on one covers all its written
 * members at once.
 */
#include "state/PlayerDecalData.h"

#include <gtest/gtest.h>

namespace {

using orvex::PlayerDecalData;

TEST(PlayerDecalDataJson, WritesTheBadgeWithItsArrayKeysOnly)
{
    PlayerDecalData badge;
    badge.background = orvex::PlayerDecalElement(true, 5, 4, {0.5f, 2.0f, -0.05f}, {0.6f, 0.6f, 1}, {0, 0, 15}, true,
                                                 false, engine::Color(0.2f, 0, 0.25f, 1), {1, 2, 3});
    badge.enabled = true;
    const std::string text = badge.SerializeToJSON();
    // Only the start is compared, which fixes the member order, the two-space indent and the array
    // form of vectors. Whole numbers keep a decimal, as in 2.0.
    EXPECT_EQ(text.rfind("{\n  \"Background\": {\n    \"Enabled\": true,\n    \"Type\": 5,\n    \"Season\": 4,\n"
                         "    \"FlipX\": true,\n    \"FlipY\": false,\n    \"PositionSer\": [\n      0.5,\n      2.0,\n"
                         "      -0.05\n    ],",
                         0),
              0u)
        << text;
    // Floats are written in their short form: 0.2f widened to double would come out as
    // 0.20000000298023224.
    EXPECT_NE(text.find("\"ColorSer\": [\n      0.2,\n      0.0,\n      0.25,\n      1.0\n    ]"), std::string::npos);
    EXPECT_NE(text.find("\"ColorPositionSer\""), std::string::npos);
    EXPECT_EQ(text.find("\"position\""), std::string::npos);
    // The badge's own flag follows the layers, and the text ends without a newline.
    const std::string tail = "},\n  \"Enabled\": true\n}";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);

    PlayerDecalData back;
    std::string error;
    ASSERT_TRUE(PlayerDecalData::FromJSON(text, back, error)) << error;
    EXPECT_EQ(back.SerializeToJSON(), text);
}

TEST(PlayerDecalDataJson, ReadingIsAllOrNothing)
{
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {R"({"Rim": {"Enabled": true, "ColorSer": [1, 0.5, 0, 1]}})", true},
        {R"({"Rim": {"ColorSer": [1, 0.5, 0]}})", false},     // a colour needs four numbers
        {R"({"Rim": {"PositionSer": [1, 2]}})", false},       // a vector needs three
        {R"({"Rim": {"PositionSer": [1, 2, 3, 4]}})", true},  // extra numbers are ignored
        {R"({"Rim": {"Type": "big"}})", false},
        {R"({"Rim": {"Enabled": 1}})", false},
        {R"({"Rim": 3})", false},
        {R"([1])", false},
        {R"({"Rim": )", false},
    };
    for (const Case& c : cases) {
        // Each case starts from a filled badge, so a read that failed after changing part of it
        // would show up as different text.
        PlayerDecalData badge = PlayerDecalData::Preset(1);
        const std::string before = badge.SerializeToJSON();
        std::string error;
        // Types are not converted: the number 1 is refused for a flag and a string for a type.
        EXPECT_EQ(PlayerDecalData::FromJSON(c.text, badge, error), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(badge.SerializeToJSON(), before) << c.text;
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
}

TEST(PlayerDecalDataJson, MissingMembersKeepTheirZeroValues)
{
    PlayerDecalData badge;
    std::string error;
    // The text gives one layer with three members. The same layer's colorPosition, the whole rim
    // and the badge's own flag are absent and stay at their defaults.
    ASSERT_TRUE(PlayerDecalData::FromJSON(
        R"({"Background": {"Enabled": true, "PositionSer": [1, 2, 3], "ColorSer": [0.1, 0.2, 0.3, 1]}})", badge,
        error));
    EXPECT_TRUE(badge.background.enabled);
    EXPECT_EQ(badge.background.position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(badge.background.colorPosition, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(badge.rim.enabled);
    EXPECT_FALSE(badge.enabled);
}

TEST(PlayerDecalDataPresets, EveryPresetIsAShownBadgeWithOpaqueColours)
{
    for (int n = 0; n < 4; ++n) {
        const PlayerDecalData p = PlayerDecalData::Preset(n);
        EXPECT_TRUE(p.enabled) << n;
        // Pointers let one loop check the four layers without copying them.
        for (const auto* layer : {&p.background, &p.backIcon, &p.frontIcon, &p.rim}) {
            EXPECT_TRUE(layer->enabled) << n;
            EXPECT_FLOAT_EQ(layer->color.a, 1.0f) << n;
            EXPECT_FALSE(layer->flipX || layer->flipY) << n;
        }
        // In every preset the rim is enabled but has type 0 and no size.
        EXPECT_EQ(p.rim.type, 0);
        EXPECT_EQ(p.rim.scale, engine::Vector3(0, 0, 0));
    }
    EXPECT_FLOAT_EQ(PlayerDecalData::Preset(0).backIcon.color.r, 1.0f);
    // Colour channels run from 0 to 1, so the byte value 52 becomes about 0.204.
    EXPECT_FLOAT_EQ(PlayerDecalData::Preset(0).background.color.r, 52 / 255.0f);
    EXPECT_FLOAT_EQ(PlayerDecalData::Preset(2).frontIcon.rotation.z, 345.0f);
}

}  // namespace
