/*
 * Fills one leaderboard row and lays out its badges. The long Initialize turns the modifier
 * counters into an ordered list of badge names, writes the texts, picks the platform icon and
 * looks up the user's special badge. It then hands over to RefreshBadgePos, which works only from
 * what the row has stored, so OnEnable can repeat the layout without arguments. Call UserID before
 * Initialize, because the badge lookup reads the id, and call IsStreamer, IsPerfectGold and
 * SetChallengeWins after it, because they adjust what it has set.
 */
#include "online/views/Util_RankItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/util/Unicode.h"
#include "state/InfoProviderSettings.h"
#include "state/LocalisedText.h"
#include "state/Strings.h"

#include <unicode/numfmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace orvex {

namespace {

// Accepts null, so callers can pass scene objects that were left out, or a badge lookup that found
// nothing, without checking first.
void Show(engine::GameObject* object, bool on)
{
    if (object) object->SetActive(on);
}

// Replaces the whole local position: y and z become 0, so any vertical offset has to sit on a
// parent object.
void Place(engine::GameObject* object, float x)
{
    if (object) object->transform()->SetLocalPosition({x, 0.0f, 0.0f});
}

std::string S(const std::string& id) { return LocalisedText::GetString(id); }

}  // namespace

std::string Util_RankItem::ScoreText(long long score)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(Strings::GetCultureLocale(), status));
    // If ICU cannot build a formatter for the locale, the row still shows its score as plain
    // digits, 1234567 without separators.
    if (U_FAILURE(status) || !format) return std::to_string(score);
    format->setMaximumFractionDigits(0);
    format->setGroupingUsed(true);
    icu::UnicodeString text;
    // The cast picks the 64-bit overload. Where int64_t is long, a long long argument would match
    // several overloads of format equally well and not compile.
    format->format(static_cast<std::int64_t>(score), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Slots are fixed positions in a list the scene fills. A list that is too short, or an empty slot,
// drops the text, and the badge itself still shows.
void Util_RankItem::Tooltip(std::size_t slot, const std::string& text)
{
    if (slot < TooltipsLabel.size() && TooltipsLabel[slot]) TooltipsLabel[slot]->setText(text);
}

void Util_RankItem::SetColors(const engine::Color& color)
{
    for (engine::Text* field : {m_rankField, m_userField, m_scoreField})
        if (field) field->setColor(color);
}

// The order in which names are pushed is the order of the badges on screen. Parameters whose names
// are commented out do not affect the row.
void Util_RankItem::Initialize(int rank, const std::string& user, long long score, bool isLoggedUser, int platform,
                               int perfect, int /*usingAccuracy*/, int usingBoxing, int usingHalo, int /*usingMirror*/,
                               int usingNoFail, int usingJump, int usingNoteSize, int usingObstacles, int usingEnergy,
                               int usingRainbow, int /*streamerWinner*/, int /*mapperWinner*/, int /*usingCollSize*/,
                               int usingVanish, int usingSpin, int usingSpinIntensity, int usingSeated,
                               int usingSpiralIntensity)
{
    scoreBadgesList.clear();
    // Three cases: a positive value gives the boxing badge, exactly 0 the rhythm badge, and a
    // negative value neither.
    if (usingBoxing > 0)
        scoreBadgesList.push_back("usingBoxing");
    else if (usingBoxing == 0)
        scoreBadgesList.push_back("usingRhythm");
    if (usingSeated > 0) scoreBadgesList.push_back("usingSeated");
    if (usingSpin > 0) {
        scoreBadgesList.push_back("usingSpin");
        static const char* const angles[] = {"90", "180", "360", "360+"};
        // Codes 1 to 4 map to indices 0 to 3, so 3 reads "360". The bound keeps a larger code from
        // reading past the table.
        if (usingSpin <= 4) Tooltip(0, angles[usingSpin - 1]);
    }
    if (usingNoFail > 0) scoreBadgesList.push_back("usingNoFail");
    if (usingObstacles > 0) scoreBadgesList.push_back("usingObstacles");
    if (usingHalo > 0) scoreBadgesList.push_back("usingHalo");
    if (usingJump > 0) {
        scoreBadgesList.push_back("usingJump");
        Tooltip(4, usingJump == 2 ? "3x" : "2x");
    }
    if (usingRainbow > 0) scoreBadgesList.push_back("usingRainbow");
    if (usingEnergy > 0) scoreBadgesList.push_back("usingEnergy");
    if (usingNoteSize > 0) {
        scoreBadgesList.push_back("usingNoteSize");
        Tooltip(7, S(usingNoteSize == 2 ? "labelBig" : "labelSmall"));
    }
    if (usingVanish > 0) scoreBadgesList.push_back("usingVanish");
    // Unlike the tests above, 0 counts as a level here: 0 and 1 both add the badge, and a caller
    // must pass 2 to keep it off.
    if (usingSpinIntensity != 2) {
        scoreBadgesList.push_back("usingSpinIntensity");
        Tooltip(9, S(usingSpinIntensity == 1 ? "modeSpinIntensityWild" : "modeSpinIntensityStyled"));
    }
    if (usingSpiralIntensity > 0) {
        scoreBadgesList.push_back("usingSpiralIntensity");
        static const char* const levels[] = {"modeSpinIntensityMild", "modeSpinIntensityStyled",
                                             "modeSpinIntensityWild"};
        // Code 2 gives the word for "Spiral", a space and the styled name. A code above 3 writes
        // an empty text, so no label from an earlier use of the row stays behind.
        Tooltip(10, usingSpiralIntensity <= 3 ? S("Spiral") + " " + S(levels[usingSpiralIntensity - 1]) : "");
    }
    // RefreshBadgePos only switches modifier badges on, so those of the row's previous user have
    // to go off before it runs.
    ClearBadgeds();

    if (m_rankField) m_rankField->setText(std::to_string(rank));
    // Must be set before RefreshBadgePos, which measures the rendered width of this text to place
    // the badges beside it.
    if (m_userField) m_userField->setText(user);
    if (m_scoreField) m_scoreField->setText(ScoreText(score));
    SetColors(isLoggedUser ? m_loggedUserRankColor : engine::Color::white);

    engine::GameObject* const icons[] = {oculusIcon,    steamIcon,          viveportInfinityIcon, springBoardIcon,
                                         partyModeIcon, viveportNormalIcon, playStationIcon,      picoIcon};
    for (engine::GameObject* icon : icons) Show(icon, false);
    // With all icons off, one case switches a single icon on. Code 4 and codes not listed, such as
    // 9, fall to the party icon.
    switch (platform) {
    case 0: Show(oculusIcon, true); break;
    case 1: Show(steamIcon, true); break;
    case 2: Show(viveportInfinityIcon, true); break;
    case 3: Show(springBoardIcon, true); break;
    case 5: Show(viveportNormalIcon, true); break;
    case 6: Show(playStationIcon, true); break;
    case 7: Show(picoIcon, true); break;
    default: Show(partyModeIcon, true); break;
    }

    // A reused row must not keep the special badge of the user it showed before when the new user
    // has none.
    lookUP.reset();
    std::string name = engine::unicode::toLowerInvariant(user);
    const auto first = name.find_first_not_of(" \t\r\n");
    // Trims the lowered name: " Ana " has its first letter at 1 and its last at 3, so three
    // characters, "ana", remain. A blank name takes the other branch, since substr would throw on
    // npos. Only this side is normalised here, so table names match only in lower case and without
    // outer spaces.
    name = first == std::string::npos ? "" : name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
    for (const DefaultUsersBadges& badge : InfoProviderSettings::DefaultUsersBadges()) {
        // Either the name or the id may match, but the platform must match as well. The first such
        // entry wins, so table order decides between duplicates.
        if ((badge.userName == name || badge.userID == userID) && badge.platform == platform) {
            lookUP = badge;
            break;
        }
    }
    // Kept for RefreshBadgePos, both for the call below and for later ones from OnEnable.
    wasPerfect = perfect;
    RefreshBadgePos();
}

// Blanks the three texts only; icons, badges and the stored state stay as they are.
void Util_RankItem::Initialize(const std::string& /*emptyMsg*/)
{
    for (engine::Text* field : {m_rankField, m_userField, m_scoreField})
        if (field) field->setText("");
}

// Enabling the row hides the challenge wins, so SetChallengeWins has to be called once the row is
// active.
void Util_RankItem::OnEnable()
{
    Show(ChallengeWinsWrap, false);
    RefreshBadgePos();
}

// Can be repeated freely: positions are computed from the name's current width and the stored
// state, never from earlier positions.
void Util_RankItem::RefreshBadgePos()
{
    const float width = m_userField ? m_userField->renderedWidth() : 0.0f;
    // With a name 2.0 wide and the default offset of 1.0, the special badge sits at 3.0, or at 3.3
    // when perfect marks stand between it and the name.
    float x = width + BadgeOffset + (wasPerfect >= 1 ? 0.3f : 0.0f);
    for (engine::GameObject* badge : {devBadge, mapperBadge, botBadge, type5Badge, modderBadge}) Show(badge, false);
    if (lookUP) {
        engine::GameObject* chosen = nullptr;
        // Types without a case, such as 2, leave chosen null, and Show and Place then do nothing.
        switch (lookUP->userType) {
        case 0: chosen = devBadge; break;
        case 1: chosen = mapperBadge; break;
        case 4: chosen = botBadge; break;
        case 5: chosen = type5Badge; break;
        case 6: chosen = modderBadge; break;
        default: break;
        }
        Show(chosen, true);
        Place(chosen, x);
    }
    Place(ChallengeWinsWrap, x);

    x = width + 0.55f;
    // The gold wrap is only ever hidden in this method; IsPerfectGold is what switches it on.
    if (!ShowPerfectGold) Show(PerfectGoldWrap, false);
    if (wasPerfect < 1) {
        Show(perfectWrapper, false);
        Show(PerfectGoldWrap, false);
    } else {
        // The plain and gold marks exclude each other, so the plain one shows only while gold is
        // off.
        Show(perfectWrapper, !ShowPerfectGold);
        Place(perfectRight, x);
        Place(perfectGoldRight, x);
    }
    for (std::size_t k = 0; k < scoreBadgesList.size(); ++k) {
        engine::GameObject* badge = GetScoreBadge(scoreBadgesList[k]);
        Show(badge, true);
        // The position follows the list index: the third badge sits at 0.8 * 2 = 1.6. A name
        // without an object still uses up its place and leaves a gap.
        if (badge) badge->transform()->SetLocalPosition({ScoreBadgeOffset * static_cast<float>(k), 0.0f, 0.0f});
    }
}

// Returns null both for an unknown name and for a badge the scene left out. The keys must equal
// the strings Initialize pushes, letter for letter.
engine::GameObject* Util_RankItem::GetScoreBadge(const std::string& name) const
{
    const std::pair<const char*, engine::GameObject*> badges[] = {{"usingAccuracy", accuracyBadge},
                                                                  {"usingBoxing", boxingBadge},
                                                                  {"usingHalo", haloBadge},
                                                                  {"usingMirror", mirrorBadge},
                                                                  {"usingNoFail", noFailBadge},
                                                                  {"usingJump", jumpSpeedBadge},
                                                                  {"usingNoteSize", NoteSizeBadge},
                                                                  {"usingObstacles", ObstaclesBadge},
                                                                  {"usingEnergy", EnergyBadge},
                                                                  {"usingRainbow", RainbowBadge},
                                                                  {"usingCollSize", ColliderSize},
                                                                  {"usingSpin", spinModeBadge},
                                                                  {"usingSpinIntensity", spinIntensityBadge},
                                                                  {"usingSpiral", spiralBadge},
                                                                  {"usingSpiralIntensity", spiralIntensityBadge},
                                                                  {"usingVanish", vanishBadge},
                                                                  {"usingSeated", seatedModeBadge},
                                                                  {"usingRhythm", rhytmhtBadge}};
    for (const auto& [key, badge] : badges)
        if (name == key) return badge;
    return nullptr;
}

// Must list the same objects as GetScoreBadge: a badge found there but absent here would stay lit
// when the row is reused.
void Util_RankItem::ClearBadgeds()
{
    for (engine::GameObject* badge :
         {accuracyBadge, boxingBadge, haloBadge, mirrorBadge, noFailBadge, jumpSpeedBadge, NoteSizeBadge,
          ObstaclesBadge, EnergyBadge, RainbowBadge, ColliderSize, vanishBadge, spinModeBadge, spinIntensityBadge,
          spiralBadge, spiralIntensityBadge, seatedModeBadge, rhytmhtBadge})
        Show(badge, false);
}

// Passing false hides the background but leaves the text colours to Initialize, which sets them
// anew for each user.
void Util_RankItem::IsStreamer(bool streamer)
{
    Show(streamerUserBgItem, streamer);
    if (streamer) SetColors(m_streamerUserRankColor);
}

// The flag is stored so that later layouts keep the plain mark hidden while gold is on.
void Util_RankItem::IsPerfectGold(bool show)
{
    ShowPerfectGold = show;
    if (show) {
        Show(perfectWrapper, false);
        Show(PerfectGoldWrap, true);
    } else {
        Show(PerfectGoldWrap, false);
    }
}

// Zero or fewer wins hide the wrap, while 3 shows "x3".
void Util_RankItem::SetChallengeWins(int totalWins)
{
    Show(ChallengeWinsWrap, totalWins > 0);
    if (ChallengeWinsText) ChallengeWinsText->setText("x" + std::to_string(totalWins));
}

void Util_RankItem::OnDestroy()
{
    // The texts go with the scene; the row keeps no reference to them.
    m_rankField = m_userField = m_scoreField = ChallengeWinsText = nullptr;
    // With the list empty, the size check in Tooltip turns later calls into no-ops.
    TooltipsLabel.clear();
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::Util_RankItem);
