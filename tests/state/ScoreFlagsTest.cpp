/*
 * Checks the translation between the player's modifier settings and the bit mask that goes with
 * scores. Setters change static settings on Game_InfoProvider, GetCurrentModifiersListSelected
 * turns these into flags, and GetModifiers adds the flags up to one number.
 * SetModifiersOfChallenge goes the other way, from a mask to settings. Because the settings are
 * static, they must be reset between the groups of checks. The last test maps headset names and
 * controllers to HMD values.
 */
#include "support/StateTestFixture.h"

#include "engine/vr/XR.h"
#include "state/Game_InfoProvider.h"
#include "state/HMD.h"
#include "state/LeaderboardModifier.h"

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::HMD;
using M = orvex::LeaderboardModifier;
using orvex::RotationMode;
using orvex::SpiralIntensity;
using orvex::TrackDifficulty;

class ScoreFlagsTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        info = CreateProvider();
        ASSERT_NE(info, nullptr);
        // The selection is static and outlives a test, so each one starts by clearing it.
        Game_InfoProvider::ResetAllSelectedModifiers();
    }
    // With upload false this is the mask for a leaderboard query, with true the one sent along
    // with a score.
    static std::int32_t Mask(bool upload)
    {
        return orvex::GetModifiers(Game_InfoProvider::GetCurrentModifiersListSelected(upload));
    }
    Game_InfoProvider* info = nullptr;
};

TEST_F(ScoreFlagsTest, MasksAndTheirFlagLists)
{
    EXPECT_EQ(orvex::GetModifiers({}), 0);
    // Each modifier is one bit, so the mask is the sum: 1 + 16 + 524288 = 524305.
    EXPECT_EQ(orvex::GetModifiers({M::Spin90, M::NoFail, M::SpiralWild}), 1 | 16 | 524288);
    EXPECT_TRUE(orvex::DeserializeModifiers(0).empty());
    // 384 is 128 + 256, the bits of double and triple speed.
    EXPECT_EQ(orvex::DeserializeModifiers(384), (std::vector<M>{M::NJS2x, M::NJS3x}));
    // 0xFFFFF has its lowest twenty bits set, one for each flag.
    EXPECT_EQ(orvex::DeserializeModifiers(0xFFFFF).size(), 20u) << "every flag, in value order";
    EXPECT_EQ(orvex::DeserializeModifiers(0xFFFFF).back(), M::SpiralWild);
}

TEST_F(ScoreFlagsTest, TheSelectionGivesItsFlagsAndTheUploadDiffersInNoFailAndSpeed)
{
    // The default selection: no modifier at all.
    EXPECT_EQ(Mask(false), 0);

    Game_InfoProvider::SetRotationModeEnabled(RotationMode::FULL);
    Game_InfoProvider::SetSpinChallengeModeEnabled(1);
    Game_InfoProvider::SetObstacles(false);
    Game_InfoProvider::SetHoloMode(true);
    Game_InfoProvider::SetRainbowMode(true);
    Game_InfoProvider::SetSuddenDeath(1);
    Game_InfoProvider::SetNoteSize(2);
    Game_InfoProvider::VanishMode = 1;
    Game_InfoProvider::SetSeatedModeEnabled(true);
    // The list has an order of its own, whatever the order of the calls: the spin challenge was
    // set second but SpinWild stands next to last. Spin level 1 gives SpinWild and note size 2
    // gives BigNotes.
    EXPECT_EQ(Game_InfoProvider::GetCurrentModifiersListSelected(false),
              (std::vector<M>{M::Spin360, M::NoObstacles, M::HaloNotes, M::PrismaticNotes, M::SuddenDeath, M::BigNotes,
                              M::VanishNotes, M::SpinWild, M::SeatedMode}));

    Game_InfoProvider::ResetAllSelectedModifiers();
    Game_InfoProvider::SetSeatedModeEnabled(false);  // not one of the menu's modifiers
    Game_InfoProvider::SetCurrentSpiralIntensity(SpiralIntensity::Mild);
    EXPECT_EQ(Mask(false), static_cast<int>(M::SpiralMild));

    // No-fail: a query always, an upload only when it saved the player.
    Game_InfoProvider::ResetAllSelectedModifiers();
    Game_InfoProvider::SetNotLoseMode(true);
    EXPECT_EQ(Mask(false), 16);
    EXPECT_EQ(Mask(true), 0);
    info->WasBailedOut = true;
    EXPECT_EQ(Mask(true), 16);

    // Double speed: level 1 only, but a Custom chart's own speed shifts it.
    Game_InfoProvider::ResetAllSelectedModifiers();
    struct Case {
        int level;
        TrackDifficulty difficulty;
        float customSpeed;
        bool query, upload;
    };
    // A query looks at the chosen level alone. For an upload, a Custom chart at 2.5 takes one
    // level off: level 2 counts as 1 and has the flag, level 1 no longer does. On a Hard chart
    // both agree, and a chart speed of 0.5 does not lift level 0 to 1.
    const Case cases[] = {
        {1, TrackDifficulty::Hard, 1.0f, true, true},     {2, TrackDifficulty::Hard, 1.0f, false, false},
        {2, TrackDifficulty::Custom, 2.5f, false, true},  {1, TrackDifficulty::Custom, 2.5f, true, false},
        {0, TrackDifficulty::Custom, 0.5f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Game_InfoProvider::SetSpeedLevel(c.level);
        info->PlayDifficulty = c.difficulty;
        info->CustomDiffSpeed = c.customSpeed;
        // Comparing the whole mask with 128 also proves that no other flag is set. WasBailedOut
        // was set to true above, so the reset before these cases is needed to keep no-fail's 16
        // out of the upload mask.
        EXPECT_EQ(Mask(false) == 128, c.query);
        EXPECT_EQ(Mask(true) == 128, c.upload);
    }
}

TEST_F(ScoreFlagsTest, AChallengesFlagsBecomeTheSelectionAndTheLastFlagOfAGroupWins)
{
    // The first argument picks the mode: 0 gives Challenge here and 1 gives Boxing below.
    Game_InfoProvider::SetModifiersOfChallenge(0, 384);
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 1) << "double and triple speed both give level 1";
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), orvex::OrvexSettings::ModifiersMode::Challenge);
    EXPECT_EQ(Game_InfoProvider::NotePunchThreshold(), 0);
    EXPECT_TRUE(Game_InfoProvider::Obstacles());
    // Without a spin flag the setting becomes 2; the value 1 stands for wild.
    EXPECT_EQ(Game_InfoProvider::SpinChallengeModeEnabled(), 2);

    // Every flag except 128, 256 and 65536. The two speed flags are left out on purpose of the
    // check on SpeedLevel: it has to fall back to 0 from the 1 that the first challenge set.
    const std::int32_t all =
        1 | 2 | 4 | 8 | 16 | 32 | 64 | 512 | 1024 | 2048 | 4096 | 8192 | 16384 | 32768 | 131072 | 262144 | 524288;
    Game_InfoProvider::SetModifiersOfChallenge(1, all);
    EXPECT_EQ(Game_InfoProvider::ModifiersMode(), orvex::OrvexSettings::ModifiersMode::Boxing);
    EXPECT_EQ(Game_InfoProvider::NotePunchThreshold(), 2);
    EXPECT_EQ(Game_InfoProvider::AccuracityRadius(), 0);
    EXPECT_TRUE(Game_InfoProvider::NotLoseMode());
    EXPECT_FALSE(Game_InfoProvider::Obstacles());
    EXPECT_TRUE(Game_InfoProvider::HoloMode());
    EXPECT_TRUE(Game_InfoProvider::RainbowMode());
    EXPECT_EQ(Game_InfoProvider::SuddenDeath(), 1);
    EXPECT_EQ(Game_InfoProvider::VanishMode, 1);
    EXPECT_EQ(Game_InfoProvider::NoteSize(), 2) << "big after small";
    // The mask holds several rotation flags at once. They are applied in turn, each replacing the
    // one before, so PLUS is what remains.
    EXPECT_EQ(Game_InfoProvider::RotationModeEnabled(), RotationMode::PLUS);
    EXPECT_EQ(Game_InfoProvider::SpinChallengeModeEnabled(), 1) << "wild after styled";
    EXPECT_EQ(Game_InfoProvider::SpeedLevel(), 0);

    Game_InfoProvider::SetModifiersOfChallenge(0, 131072 | 524288);
    Game_InfoProvider::SetSpiralUnlockLevel(3);
    Game_InfoProvider::SetModifiersOfChallenge(0, 131072 | 524288);
    // Checks the second of the two calls, made after the spiral unlock level was set to 3. Of its
    // two spiral flags, 524288 is SpiralWild and comes last, so it wins.
    EXPECT_EQ(Game_InfoProvider::CurrentSpiralIntensity(), SpiralIntensity::Wild);
}

TEST_F(ScoreFlagsTest, HeadsetsByModelNameAndControllers)
{
    struct Case {
        const char* model;
        engine::HeadsetType type;
        std::int32_t hmd;
    };
    // Most rows have the same GenericPC type, so there the model name alone decides. Letter case
    // varies between the names, and a Vive that is neither Pro nor Cosmos counts as a plain Vive.
    // A name that fits nothing gives Unknown.
    const Case cases[] = {
        {"Oculus Rift S", engine::HeadsetType::RiftS, HMD::Quest2},
        {"Oculus Quest", engine::HeadsetType::Quest, HMD::Quest},
        {"HTC Vive Pro", engine::HeadsetType::GenericPC, HMD::VivePro},
        {"VIVE Cosmos", engine::HeadsetType::GenericPC, HMD::Cosmos},
        {"Vive MV", engine::HeadsetType::GenericPC, HMD::Vive},
        {"Valve Index", engine::HeadsetType::GenericPC, HMD::Index},
        {"HP Reverb G2", engine::HeadsetType::GenericPC, HMD::Windows},
        {"Lenovo Explorer", engine::HeadsetType::GenericPC, HMD::Windows},
        {"Pimax 5K", engine::HeadsetType::GenericPC, HMD::Unknown},
    };
    for (const Case& c : cases) {
        // The headset is one shared object that HMD::Get reads at each call, so changing it in
        // place is enough for the next row.
        engine::XR::headset().modelName = c.model;
        engine::XR::headset().type = c.type;
        EXPECT_EQ(HMD::Get(), c.hmd) << c.model;
    }
    // By name and type alone this headset gave Quest2 in the first row, so the result below shows
    // that the controllers are weighed before the model.
    engine::XR::headset().modelName = "Oculus Rift S";
    engine::XR::headset().inputDeviceNames = {"Knuckles Left", "Knuckles Right"};
    EXPECT_EQ(HMD::Get(), HMD::Index) << "a knuckles controller means an Index";
}

}  // namespace
}  // namespace statetest
