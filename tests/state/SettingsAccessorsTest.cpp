/*
 * Checks what the static getters and setters of Game_InfoProvider do before the object exists,
 * while it holds its settings record, and after that record is dropped. The getters are compared
 * as text, so one table can hold answers of different types next to a refusal, which arrives as a
 * thrown MissingReferenceError. CreateProvider picks up the files in the data folder, so stored
 * values have to be written before it is called. The later tests set fields of the record or the
 * object directly, or go through a setter, and check the other side.
 */
#include "support/StateTestFixture.h"

#include "state/Game_InfoProvider.h"
#include "state/PlatformStatus.h"

#include <functional>
#include <sstream>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using G = Game_InfoProvider;

class SettingsAccessorsTest : public StateTest {};

std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(int v) { return std::to_string(v); }
// A stream drops trailing zeros, so 0.5f reads "0.5" and 1.76f reads "1.76", where std::to_string
// would give "0.500000" and "1.760000".
std::string Text(float v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}
// The quotes make an empty answer visible as '' in the table and in a failure message.
std::string Text(const std::string& v) { return "'" + v + "'"; }
std::string Text(orvex::PowerupMode m) { return m == orvex::PowerupMode::Flat ? "flat" : "none"; }
std::string Text(orvex::TrackDifficulty d) { return "difficulty " + std::to_string(static_cast<int>(d)); }

// What a getter answers, or "needs the object" when it refuses.
template <class F>
std::string Read(F getter)
{
    try {
        // The getter's return type selects the Text overload. Only MissingReferenceError turns
        // into text; any other exception leaves Read and fails the test.
        return Text(getter());
    } catch (const engine::MissingReferenceError&) {
        return "needs the object";
    }
}

TEST_F(SettingsAccessorsTest, WhatEachAccessorAnswersWithAndWithoutTheObjectAndItsRecord)
{
    const std::string needs = "needs the object";
    struct Row {
        const char* name;
        std::function<std::string()> read;
        // The columns are checked in the order noObject, withRecord, noRecord: the first needs a
        // state before creation, and the last drops the record the second depends on.
        std::string noObject, noRecord, withRecord;
    };
    const std::vector<Row> rows = {
        {"MenuScene", [] { return Read(G::MenuScene); }, "0", "0", "1"},
        {"VoiceChat", [] { return Read(G::VoiceChat); }, needs, "0", "1"},
        {"VoiceChatVolume", [] { return Read(G::VoiceChatVolume); }, needs, "1", "0.5"},
        {"ActivatePowerupButton", [] { return Read(G::ActivatePowerupButton); }, needs, "4", "2"},
        {"PushToTalk", [] { return Read(G::PushToTalk); }, needs, "0", "3"},
        {"VoiceIngame", [] { return Read(G::VoiceIngame); }, needs, "false", "true"},
        {"AnnouncerVoice", [] { return Read(G::AnnouncerVoice); }, needs, "0", "1"},
        {"ProtectPersonalSpace", [] { return Read(G::ProtectPersonalSpace); }, needs, "true", "false"},
        {"MusicFadeForVoiceChatEnabled", [] { return Read(G::MusicFadeForVoiceChatEnabled); }, needs, "0", "2"},
        {"DisplayYURWatch", [] { return Read(G::DisplayYURWatch); }, needs, "0", "1"},
        {"ChromaControlls", [] { return Read(G::ChromaControlls); }, needs, needs, "true"},
        {"CurrentLangString", [] { return Read(G::CurrentLangString); }, needs, needs, "'fr'"},
        {"CurrentVinyl", [] { return Read(G::CurrentVinyl); }, needs, needs, "4"},
        {"NotesWidhtAutoAdjust", [] { return Read(G::NotesWidhtAutoAdjust); }, needs, needs, "true"},
        {"SafetyShow", [] { return Read(G::SafetyShow); }, needs, needs, "true"},
        {"PauseButtonDelayValue", [] { return Read(G::PauseButtonDelayValue); }, needs, needs, "3"},
        {"HitParticles",
         [] {
             // HitParticles is called on the object, not statically, so the row tests s_instance
             // itself and throws the error that the static getters throw. With an object but no
             // record, the refusal comes from HitParticles.
             return Read([] {
                 return G::s_instance ? G::s_instance->HitParticles() : throw engine::MissingReferenceError("");
             });
         },
         needs, needs, "2"},
        {"CurrentDifficultyS", [] { return Read(G::CurrentDifficultyS); }, "difficulty 1", "difficulty 1",
         "difficulty 1"},
        {"IsCustomSongS", [] { return Read(G::IsCustomSongS); }, "false", "false", "false"},
        {"ShowOtherOculusAvatars", [] { return Read(G::ShowOtherOculusAvatars); }, "true", "false", "false"},
        {"ShowAvatarMenu", [] { return Read(G::ShowAvatarMenu); }, "true", "false", "false"},
        {"ShowSpiralTutorialPanel", [] { return Read(G::ShowSpiralTutorialPanel); }, "true", "true", "true"},
        {"ArcadeGiftOpened", [] { return Read(G::ArcadeGiftOpened); }, "true", "false", "false"},
        {"ShowTimeRemainingStage", [] { return Read(G::ShowTimeRemainingStage); }, "false", "true", "true"},
        {"PracticeMode", [] { return Read(G::PracticeMode); }, "false", "false", "false"},
        {"PowerupModeEnabled", [] { return Read(G::PowerupModeEnabled); }, "none", "none", "none"},
        {"SavedSongListSortFilterSettings",
         [] { return Read([] { return G::SavedSongListSortFilterSettings().SavedThisSession; }); }, "false", "false",
         "false"},
        {"SeatedModeHorizontal", [] { return Read(G::SeatedModeHorizontal); }, needs, "1.76", "1.76"},
        {"ShowSinglePlayerDecal", [] { return Read(G::ShowSinglePlayerDecal); }, needs, "1", "1"},
        {"TwitchChannel", [] { return Read(G::TwitchChannel); }, needs, "''", "''"},
    };

    // This pass has to run before CreateProvider. Not every getter refuses here: MenuScene answers
    // 0 and ShowAvatarMenu answers true.
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.noObject) << r.name << " without the object";

    // Each value here gives an answer that differs from the noRecord column, so a getter that
    // ignored the record would be caught. Keys and accessors do not share all their names:
    // CurrentVinyl reads CurrentSong, and CurrentLangString reads CurrentLan. The stored delay of
    // 7 comes back as 3.
    writeFile(data() / "settings.bin",
              R"({"MenuScene": 1, "VoiceChatType": 1, "VoiceChatVolume": 0.5, "ActivatePowerupButton": 2,
                  "PushToTalkType": 3, "VoiceIngame": true, "AnnouncerVoice": 1, "ProtectPersonalSpace": false,
                  "MusicFadeForVoiceChatEnabled": 2, "DisplayYURWatch": 1, "ChromaControlls": true,
                  "CurrentLan": "fr", "CurrentSong": 4, "NotesHeightWidhtAdjust": true,
                  "SafetyShowAndHealth": true, "PauseButtonDelay": 7, "HitParticlesType": 2})");
    writeFile(data() / "Avatars/avatars.settings.bin", R"({"ShowOtherOculusAvatars": false})");
    Game_InfoProvider* p = CreateProvider();
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.withRecord) << r.name << " with the record";

    // Only the settings record goes; the object and its other records stay. That is why
    // ShowOtherOculusAvatars still answers false and SeatedModeHorizontal still answers 1.76,
    // while CurrentVinyl now refuses.
    p->orvexSettings.reset();
    for (const Row& r : rows) EXPECT_EQ(r.read(), r.noRecord) << r.name << " without the settings record";
}

TEST_F(SettingsAccessorsTest, SettersStoreInTheRecordAndNeedTheObject)
{
    // Setters refuse without the object, even SetPracticeMode, whose getter answers false in that
    // state.
    EXPECT_THROW(G::SetChromaControlls(true), engine::MissingReferenceError);
    EXPECT_THROW(G::SetPracticeMode(true), engine::MissingReferenceError);
    Game_InfoProvider* p = CreateProvider();
    G::SetChromaControlls(true);
    G::SetCurrentVinyl(12);
    G::SetVoiceChat(1);
    G::SetPracticeMode(true);
    G::SetLeftColorPickerPos({1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(p->orvexSettings->ChromaControlls);
    EXPECT_EQ(p->orvexSettings->CurrentSong, 12);
    EXPECT_EQ(p->orvexSettings->VoiceChatType, 1);
    // Practice mode is kept on the object itself, not in the settings record.
    EXPECT_TRUE(p->practiceMode);
    EXPECT_EQ(p->orvexSettings->LeftColorPickerPos, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    // For a setter that writes to the record, the object alone is not enough.
    p->orvexSettings.reset();
    EXPECT_THROW(G::SetVoiceChat(0), engine::MissingReferenceError);
}

TEST_F(SettingsAccessorsTest, PauseDelayIsTheSettingUpToThreeSeconds)
{
    Game_InfoProvider* p = CreateProvider();
    // Settings from 0 to 3 pass through unchanged. Both 4 and 7 are cut to 3, and a negative
    // setting also gives 3, not 0.
    const std::pair<int, float> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {7, 3}, {-1, 3}};
    for (auto [setting, seconds] : cases) {
        p->orvexSettings->PauseButtonDelay = setting;
        EXPECT_FLOAT_EQ(G::PauseButtonDelayValue(), seconds) << setting;
    }
}

TEST_F(SettingsAccessorsTest, ComputedValues)
{
    Game_InfoProvider* p = CreateProvider();
    // The difference is rounded with halves going to the even number: 10 - 7.5 = 2.5 gives 2,
    // which rules out rounding halves up, and 10 - 6.5 = 3.5 gives 4, which rules out cutting the
    // fraction off.
    const std::tuple<float, float, int> fails[] = {{10, 7, 3}, {10, 7.5f, 2}, {10, 6.5f, 4}, {0, 0, 0}};
    for (auto [total, complete, expected] : fails) {
        p->NotesTotal = total;
        p->NotesComplete = complete;
        EXPECT_EQ(p->TotalFailNotes(), expected) << total << " - " << complete;
    }

    using P = orvex::PlatformStatus::LeaderboardPlatform;
    const std::pair<P, bool> boards[] = {
        {P::OCULUS, true}, {P::STEAM, true}, {P::VIVEPORT, false}, {P::SPRINGBOARD, false}, {P::PLAYSTATION, false}};
    for (auto [platform, allowed] : boards) {
        orvex::PlatformStatus::SetCurrentBoardPlatform(platform);
        EXPECT_EQ(G::AllowFriendsLeaderboards(), allowed) << static_cast<int>(platform);
    }
    // The platform is set through a static call and does not belong to p, so the loop would
    // otherwise leave PLAYSTATION, its last case, in force.
    orvex::PlatformStatus::SetCurrentBoardPlatform(P::OCULUS);

    p->SetPowerupModeActivated(true);
    EXPECT_EQ(G::PowerupModeEnabled(), orvex::PowerupMode::Flat);
}

}  // namespace
}  // namespace statetest
