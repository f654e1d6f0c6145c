/*
 * Fills one challenge cell from the client's finished or filtered list and passes its clicks to
 * the board panel. Init looks the challenge up by index, writes its texts, turns its modifiers
 * into labels and icons, and leaves the row's own parts to FillRowParts, which a subclass can
 * replace. The cell keeps the index and the finished flag rather than a pointer into the list, so
 * a click hands the panel plain values.
 */
#include "online/views/ChallengeItem.h"

#include "charts/OSTMiddleware.h"
#include "charts/OrvexsFinder.h"
#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "online/server/GameServerClient.h"
#include "online/views/LeaderboardManagementController.h"
#include "state/ErrorLogWriter.h"
#include "state/LeaderboardModifier.h"
#include "state/LocalisedText.h"
#include "state/Strings.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace orvex {

namespace {

void Show(engine::GameObject* go, bool on)
{
    if (go) go->SetActive(on);
}

void Put(engine::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

// An empty label stands for a modifier the challenge lacks: the icon is hidden and the label's old
// text is left alone.
void ShowLabelled(const ChallengeItem::ModifierIcon& icon, const std::string& label)
{
    Show(icon.icon, !label.empty());
    if (!label.empty()) Put(icon.label, label);
}

std::string S(const char* id) { return LocalisedText::GetString(id); }

}  // namespace

std::string ChallengeItem::EndDateText(const std::string& date)
{
    const auto seconds = OrvexChallenges::ParseDate(date);
    if (!seconds) return "";
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString("EEE, MMM dd"), Strings::GetCultureLocale(), status);
    if (U_FAILURE(status)) return "";
    // Server dates are UTC; the day shown is the server's.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    icu::UnicodeString text;
    // ICU counts dates in milliseconds, so the parsed seconds are multiplied by 1000: 86400
    // becomes 86400000, which prints as "Fri, Jan 02" under an English locale.
    format.format(static_cast<UDate>(*seconds) * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

void ChallengeItem::Init(int itemIndex)
{
    index = itemIndex;
    const auto* client = GameServerClient::s_instance;
    const bool finishedView = LeaderboardManagementController::OnFinishedChallengeView();
    const std::vector<OrvexChallenge>* list = nullptr;
    if (client)
        list = finishedView ? &client->InGameChallenges.finishedChallengesList
                            : &client->InGameChallenges.filteredChallengeList;
    // The negative test comes before the cast, since -1 as an unsigned size would be a huge value.
    // A missing client ends here too, because the list is then still null.
    if (!list || itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= list->size()) {
        gameObject()->SetActive(false);
        return;
    }
    const OrvexChallenge& c = (*list)[static_cast<std::size_t>(itemIndex)];
    isFinished = c.IsFinished;
    Put(nameField, c.Name);
    Put(participantsField, std::to_string(c.Participants));
    Put(endDateField, EndDateText(c.EndDate));

    // SongId is a position in the finder's song list. An id outside it, a null entry or a missing
    // finder leaves song null, and the names sent with the challenge are shown instead.
    const OSTMiddleware* song = nullptr;
    if (auto* finder = OrvexsFinder::s_instance;
        finder && c.SongId >= 0 && static_cast<std::size_t>(c.SongId) < finder->ostOrvexFiles.size())
        song = finder->ostOrvexFiles[static_cast<std::size_t>(c.SongId)];
    Put(songNameField, song ? song->Name : c.SongName);
    Put(songAuthorField, song ? song->Author : c.SongAuthorName);
    Put(difficultyField, LocalisedText::GetLocalizedDiff(c.Difficulty));
    Show(rhythmIcon, c.Mode == 0);
    Show(forceIcon, c.Mode != 0);
    Put(modeLabelField, S(c.Mode == 0 ? "labelEnduranceMode" : "labelForceMode"));

    using M = LeaderboardModifier;
    // Cells are reused, so labels and flags start blank on each call and the icons below are set
    // on or off from them; otherwise a former challenge's icons would stay lit. Each text holds
    // one value, so a later modifier of the same group wins: Spin90 followed by Spin360 shows
    // "360".
    std::string spin, speed, size, intensity, spiral;
    bool noFail = false, noObstacles = false, holo = false, rainbow = false, sudden = false, vanish = false;
    for (M m : DeserializeModifiers(c.Modifiers)) {
        switch (m) {
        case M::Spin90: spin = "90"; break;
        case M::Spin180: spin = "180"; break;
        case M::Spin360: spin = "360"; break;
        case M::Spin360Plus: spin = "360+"; break;
        case M::NJS2x: speed = "2x"; break;
        case M::NJS3x: speed = "3x"; break;
        case M::SmallNotes: size = S("labelSmall"); break;
        case M::BigNotes: size = S("labelBig"); break;
        case M::SpinStyled: intensity = S("modeSpinIntensityStyled"); break;
        case M::SpinWild: intensity = S("modeSpinIntensityWild"); break;
        case M::SpiralMild: spiral = S("Spiral") + " " + S("modeSpinIntensityMild"); break;
        case M::SpiralStyled: spiral = S("Spiral") + " " + S("modeSpinIntensityStyled"); break;
        case M::SpiralWild: spiral = S("Spiral") + " " + S("modeSpinIntensityWild"); break;
        case M::NoFail: noFail = true; break;
        case M::NoObstacles: noObstacles = true; break;
        case M::HaloNotes: holo = true; break;
        case M::PrismaticNotes: rainbow = true; break;
        case M::SuddenDeath: sudden = true; break;
        case M::VanishNotes: vanish = true; break;
        // Seated mode has no icon in the cell.
        case M::SeatedMode: break;
        }
    }
    ShowLabelled(spinIcon, spin);
    ShowLabelled(speedIcon, speed);
    ShowLabelled(sizeIcon, size);
    ShowLabelled(spinIntensityIcon, intensity);
    ShowLabelled(spiralIcon, spiral);
    Show(noFailIcon, noFail);
    Show(noObstaclesIcon, noObstacles);
    Show(holoIcon, holo);
    Show(rainbowIcon, rainbow);
    Show(suddenDeathIcon, sudden);
    Show(vanishIcon, vanish);

    // The key joins the challenge's own author and song names, not those of the song found above:
    // author "A" and song "B" ask for "A-B". A standard exception is logged and the rest of the
    // cell is still filled.
    if (cover) {
        try {
            cover->setSprite(OrvexsFinder::GetSpriteFromCache(c.SongAuthorName + "-" + c.SongName));
        } catch (const std::exception& e) {
            ErrorLogWriter::WriteToLogFile(std::string("Sprite instance error ") + e.what());
        }
    }
    // A finished challenge can no longer be played.
    Show(playButton, !c.IsFinished);
    FillRowParts(c);
    // Activated last, which also brings back a cell that an earlier index outside the list had
    // hidden.
    gameObject()->SetActive(true);
}

void ChallengeItem::FillRowParts(const OrvexChallenge& c)
{
    Put(endDateLabelField, S(c.IsFinished ? "endDateLabelPast" : "endDateLabel"));
    const bool storeOnly = !c.OculusLeaderboard.empty();
    Show(storeOnlyIcon, storeOnly);
    // The x is written in both cases because a reused cell may still have its title at the other
    // place.
    if (titleTransform) {
        auto p = titleTransform->localPosition();
        p.x = storeOnly ? storeOnlyTitleX : titleX;
        titleTransform->SetLocalPosition(p);
    }
    Show(featuredMarquee, !c.IsFinished && c.Featured > 0);
}

void ChallengeItem::OnDetailClick()
{
    // The finished flag goes along because the same index means a different challenge in the
    // finished list than in the filtered one.
    LeaderboardManagementController::TryChallengeDetailClickAction(index, isFinished);
}

void ChallengeItem::OnPlayClick()
{
    // Init hides the play button of a finished challenge; this check covers a call that arrives
    // some other way.
    if (isFinished) return;
    LeaderboardManagementController::TryChallengePlayAction(index);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ChallengeItem);
ENGINE_COMPONENT(orvex::ChallengeItemDetail);
