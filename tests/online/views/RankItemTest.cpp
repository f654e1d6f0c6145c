/*
 * Checks how one leaderboard row turns the raw numbers passed to Initialize into visible texts,
 * colours, icons and badges. The fixture hand-builds a row and fills the slots a scene would fill,
 * keeping its own lookup of the badges by key and of the icons by position. A test then fills the
 * row, usually through Fill, and reads back which objects are active, what they say and where they
 * stand. One row is filled again and again within a test, so each call must also undo what the
 * previous one showed.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "online/views/Util_RankItem.h"
#include "state/Game_InfoProvider.h"
#include "support/StateTestFixture.h"

#include <algorithm>
#include <map>

namespace statetest {
namespace {

using orvex::Game_InfoProvider;
using orvex::Util_RankItem;

// A row with every badge, icon and text the scene gives it.
class RankItemTest : public StateTest {
protected:
    // Everything hangs on the one row: the texts are its children, while badges and icons are
    // loose objects held by its fields. The provider is created first, since the row's strings and
    // the user badge records come from it.
    void SetUp() override
    {
        StateTest::SetUp();
        info = CreateProvider();
        row = engine::GameObject::Create("row")->AddComponent<Util_RankItem>();
        auto text = [&](const char* name) {
            auto* go = engine::GameObject::Create(name);
            go->transform()->SetParent(row->transform());
            return go->AddComponent<engine::Text>();
        };
        row->m_rankField = text("rank");
        row->m_userField = text("user");
        row->m_scoreField = text("score");
        // Eleven labels give the indices 0 to 10; the tests read 4 for jump speed, 7 for note size
        // and 9 for spin intensity.
        for (int i = 0; i < 11; ++i) row->TooltipsLabel.push_back(text("tip"));
        row->m_loggedUserRankColor = engine::Color::yellow;
        // Each pair ties a badge key to the address of the row's field for it, so one loop can
        // fill the field and the lookup with the same object. The keys must match those the row
        // puts into scoreBadgesList, because Shown looks them up with at(), which throws on an
        // unknown key.
        for (auto [key, slot] : std::initializer_list<std::pair<const char*, engine::GameObject**>>{
                 {"usingAccuracy", &row->accuracyBadge},
                 {"usingBoxing", &row->boxingBadge},
                 {"usingHalo", &row->haloBadge},
                 {"usingMirror", &row->mirrorBadge},
                 {"usingNoFail", &row->noFailBadge},
                 {"usingJump", &row->jumpSpeedBadge},
                 {"usingNoteSize", &row->NoteSizeBadge},
                 {"usingObstacles", &row->ObstaclesBadge},
                 {"usingEnergy", &row->EnergyBadge},
                 {"usingRainbow", &row->RainbowBadge},
                 {"usingCollSize", &row->ColliderSize},
                 {"usingSpin", &row->spinModeBadge},
                 {"usingSpinIntensity", &row->spinIntensityBadge},
                 {"usingSpiral", &row->spiralBadge},
                 {"usingSpiralIntensity", &row->spiralIntensityBadge},
                 {"usingVanish", &row->vanishBadge},
                 {"usingSeated", &row->seatedModeBadge},
                 {"usingRhythm", &row->rhytmhtBadge}}) {
            *slot = engine::GameObject::Create(key);
            badges[key] = *slot;
        }
        // The order matters: an icon's position in the list is the platform number that shows it,
        // so platform 1 belongs to steamIcon at index 1. Moving an entry would break the
        // comparison in the icon test.
        for (auto** icon : {&row->oculusIcon, &row->steamIcon, &row->viveportInfinityIcon, &row->springBoardIcon,
                            &row->partyModeIcon, &row->viveportNormalIcon, &row->playStationIcon, &row->picoIcon})
            icons.push_back(*icon = engine::GameObject::Create("icon"));
        row->devBadge = engine::GameObject::Create("dev");
        row->mapperBadge = engine::GameObject::Create("mapper");
        row->perfectWrapper = engine::GameObject::Create("perfect");
        row->PerfectGoldWrap = engine::GameObject::Create("gold");
    }
    // A row of the given boxing, spin-intensity, jump and note-size values; the rest off.
    void Fill(int boxing, int spinIntensity, int jump = 0, int noteSize = 0, int platform = 0,
              const std::string& user = "ana", long long score = 10)
    {
        // Off is not zero for every argument: several are passed as 1 here, and spin intensity is
        // off at 2, while 0 and 1 both show its badge.
        row->Initialize(1, user, score, false, platform, 0, 1, boxing, 0, 1, 0, jump, noteSize, 0, 0, 0, 1, 1, 1, 0, 0,
                        spinIntensity, 0, 0);
    }
    // Returns the keys of the active badges in the order the row lists them. A badge that is
    // active but missing from scoreBadgesList is added with a "stray " prefix, so a badge left
    // over from an earlier fill makes the comparison fail instead of passing unseen.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> keys;
        for (const auto& key : row->scoreBadgesList)
            if (badges.at(key)->activeSelf()) keys.push_back(key);
        for (const auto& [key, badge] : badges)
            if (badge->activeSelf() &&
                std::find(row->scoreBadgesList.begin(), row->scoreBadgesList.end(), key) == row->scoreBadgesList.end())
                keys.push_back("stray " + key);
        return keys;
    }

    Game_InfoProvider* info = nullptr;
    Util_RankItem* row = nullptr;
    // Keyed by the names used in scoreBadgesList; the row's fields point to the same objects.
    std::map<std::string, engine::GameObject*> badges;
    // Indexed by platform number, 0 to 7.
    std::vector<engine::GameObject*> icons;
};

TEST_F(RankItemTest, ModifierBadgesFollowTheirOrderAndTheirToolTips)
{
    // Boxing picks between two badges: 0 shows usingRhythm, 1 shows usingBoxing and -1 shows
    // neither. The last case turns on four badges at once to fix their order from left to right.
    const struct {
        int boxing, spinIntensity, jump, noteSize;
        std::vector<std::string> shown;
    } cases[] = {
        {0, 2, 0, 0, {"usingRhythm"}},
        {1, 2, 0, 0, {"usingBoxing"}},
        {-1, 2, 0, 0, {}},
        {-1, 0, 0, 0, {"usingSpinIntensity"}},
        {0, 1, 2, 2, {"usingRhythm", "usingJump", "usingNoteSize", "usingSpinIntensity"}},
    };
    for (const auto& c : cases) {
        Fill(c.boxing, c.spinIntensity, c.jump, c.noteSize);
        EXPECT_EQ(Shown(), c.shown) << c.boxing << " " << c.spinIntensity;
        // Badges stand 0.8 apart by their place in the list, not by their kind: in the last case
        // usingRhythm is at 0, usingJump at 0.8, usingNoteSize at 1.6 and usingSpinIntensity at
        // 2.4.
        for (std::size_t k = 0; k < row->scoreBadgesList.size(); ++k)
            EXPECT_FLOAT_EQ(badges[row->scoreBadgesList[k]]->transform()->localPosition().x, 0.8f * k);
    }
    // These read the row as the loop's last case left it, with jump 2, note size 2 and spin
    // intensity 1. Adding a case at the end of the table would change what they see.
    EXPECT_EQ(row->TooltipsLabel[4]->text(), "3x");
    EXPECT_EQ(row->TooltipsLabel[7]->text(), Game_InfoProvider::GetString("labelBig"));
    EXPECT_EQ(row->TooltipsLabel[9]->text(), Game_InfoProvider::GetString("modeSpinIntensityWild"));
    Fill(0, 0);
    EXPECT_EQ(row->TooltipsLabel[9]->text(), Game_InfoProvider::GetString("modeSpinIntensityStyled"));
}

TEST_F(RankItemTest, TextsIconsAndUserBadgesOfARow)
{
    Fill(0, 2, 0, 0, 0, "ana", 1234567);
    EXPECT_EQ(row->m_rankField->text(), "1");
    EXPECT_EQ(row->m_scoreField->text(), "1,234,567");
    EXPECT_EQ(row->m_userField->color(), engine::Color::white);
    // The fourth argument marks the row as the logged-in user's, which colours the score with the
    // yellow set in SetUp.
    row->Initialize(3, "me", 5, true, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0);
    EXPECT_EQ(row->m_scoreField->color(), engine::Color::yellow);
    // Platforms 0 to 7 light the icon of their own index. The number 9 has no icon of its own and
    // falls to index 4, partyModeIcon. All eight icons are checked each time, so the one from the
    // previous platform must have gone out.
    for (int platform : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        Fill(0, 2, 0, 0, platform);
        const std::size_t expected = platform == 9 ? 4 : static_cast<std::size_t>(platform);
        for (std::size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i]->activeSelf(), i == expected) << "platform " << platform << " icon " << i;
    }

    // The record's name is lower case without outer spaces, while the row gets "  Mapper One ", so
    // the match has to ignore both case and surrounding blanks.
    info->defaultUserBadges = {orvex::DefaultUsersBadges("mapper one", 1, 1)};
    Fill(0, 2, 0, 0, 0, "  Mapper One ");
    EXPECT_FALSE(row->lookUP) << "the record is for another platform";
    EXPECT_FALSE(row->mapperBadge->activeSelf());
    Fill(0, 2, 0, 0, 1, "  Mapper One ");
    ASSERT_TRUE(row->lookUP);
    EXPECT_TRUE(row->mapperBadge->activeSelf());
    // The badge follows the name as drawn, one unit past its rendered width, so its place shifts
    // with the length of the text.
    EXPECT_FLOAT_EQ(row->mapperBadge->transform()->localPosition().x, row->m_userField->renderedWidth() + 1.0f);
}

TEST_F(RankItemTest, PerfectGoldStreamerAndChallengeWins)
{
    row->ChallengeWinsWrap = engine::GameObject::Create("wins");
    row->ChallengeWinsText = row->TooltipsLabel[1];
    row->streamerUserBgItem = engine::GameObject::Create("streamer bg");
    row->m_streamerUserRankColor = engine::Color::cyan;
    // The sixth argument, 1 here and 0 in Fill, is what marks the play as perfect.
    row->Initialize(1, "ana", 10, false, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0);
    EXPECT_TRUE(row->perfectWrapper->activeSelf());
    EXPECT_FALSE(row->PerfectGoldWrap->activeSelf());
    // Gold takes the place of the plain perfect mark; the two are not shown together.
    // RefreshBadgePos below lays the badges out again and must not bring the plain one back.
    row->IsPerfectGold(true);
    EXPECT_FALSE(row->perfectWrapper->activeSelf());
    EXPECT_TRUE(row->PerfectGoldWrap->activeSelf());
    row->RefreshBadgePos();
    EXPECT_FALSE(row->perfectWrapper->activeSelf()) << "gold stays over the plain perfect";
    EXPECT_TRUE(row->PerfectGoldWrap->activeSelf());

    row->IsStreamer(true);
    EXPECT_TRUE(row->streamerUserBgItem->activeSelf());
    EXPECT_EQ(row->m_userField->color(), engine::Color::cyan);
    row->IsStreamer(false);
    EXPECT_FALSE(row->streamerUserBgItem->activeSelf());

    row->SetChallengeWins(3);
    EXPECT_TRUE(row->ChallengeWinsWrap->activeSelf());
    EXPECT_EQ(row->ChallengeWinsText->text(), "x3");
    // Zero wins hides the wrapper rather than showing "x0".
    row->SetChallengeWins(0);
    EXPECT_FALSE(row->ChallengeWinsWrap->activeSelf());

    // The overload taking a single string leaves the user name empty and does not print its
    // argument there. An unknown badge key gives a null pointer, so callers of GetScoreBadge have
    // to check the result.
    row->Initialize("nothing here");
    EXPECT_EQ(row->m_userField->text(), "");
    EXPECT_EQ(row->GetScoreBadge("usingSomethingElse"), nullptr);
}

}  // namespace
}  // namespace statetest
