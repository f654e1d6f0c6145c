/*
 * Fills one results row from a player's session state. Init decides first whether the player
 * counts as disconnected and, if so, stops after the name, mute icon and marker. Otherwise it
 * writes the figures and stores both hits and points per quality, so that SetShowPoints can switch
 * those columns later without the player state.
 */
#include "notes/MultiplayerRankItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/util/Format.h"
#include "engine/util/NumberText.h"
#include "state/SessionPlayerState.h"

namespace orvex {

namespace {

void SetText(engine::Text* field, const std::string& text)
{
    if (field) field->setText(text);
}

void SetShown(engine::GameObject* go, bool on)
{
    if (go && go->activeSelf() != on) go->SetActive(on);
}

void SetShown(engine::Text* field, bool on)
{
    if (field) SetShown(field->gameObject(), on);
}

}  // namespace

std::string MultiplayerRankItem::MultiplierText(int maxMultiplier)
{
    return engine::text::format("{0}X", maxMultiplier < 1 ? 1 : maxMultiplier);
}

std::string MultiplayerRankItem::TotalScoreText(int score)
{
    // A score of 1 therefore shows as 0, while 2 and up show as they are.
    return score < 2 ? "0" : engine::text::formatNumber(static_cast<std::int64_t>(score));
}

void MultiplayerRankItem::Init(const SessionPlayerState* baseClient, int userRank)
{
    // Taken once, before the first recolouring. Read later, it could pick up playingUserColor from
    // a row that had held the local player and give it to someone else.
    if (nameField && !m_nameColor) m_nameColor = nameField->color();
    const bool disconnected = !baseClient || userRank < 1;
    SetShown(disconnectedMarker, disconnected);
    SetShown(rankField, !disconnected);
    if (nameField) {
        nameField->setText(baseClient ? baseClient->Nickname() : std::string());
        // Rows are reused as places change: the local colour goes with the player.
        nameField->setColor(baseClient && baseClient->IsLocal() ? playingUserColor
                                                                : m_nameColor.value_or(engine::Color::white));
    }
    if (muteIcon && baseClient) muteIcon->setSprite(baseClient->Muted() ? mutedSprite : unmutedSprite);
    if (disconnected) {
        SetShown(perfectIcon, false);
        return;
    }

    // A player with no stats gets a default record, so the code below needs no null checks.
    const SessionStatsRecord stats = baseClient->SessionStats() ? *baseClient->SessionStats() : SessionStatsRecord{};
    SetText(rankField, std::to_string(userRank));
    SetText(longestStreakField, std::to_string(stats.longestStreaak));
    SetText(specialsField, engine::text::format("{0}/{1}", stats.specialsComplete, stats.totalSpecials));
    SetText(maxMultiplierField, MultiplierText(stats.maxMultiplier));
    const int hits = stats.perfectHits + stats.goodHits + stats.poorHits;
    SetText(notesHitField, engine::text::format("{0}/{1}", hits, stats.totalNotes));
    SetText(totalScoreField, TotalScoreText(stats.score));
    // Index 0 holds hits and index 1 points, matching the index ShowQualities picks.
    m_perfect[0] = stats.perfectHits, m_perfect[1] = stats.perfectPoints;
    m_good[0] = stats.goodHits, m_good[1] = stats.goodPoints;
    m_poor[0] = stats.poorHits, m_poor[1] = stats.poorPoints;
    ShowQualities();

    // The check on totalNotes keeps the icon off when no notes were counted, where 0 >= 0 would
    // pass.
    const bool allHit = stats.totalNotes > 0 && hits >= stats.totalNotes;
    SetShown(perfectIcon, allHit);
    if (perfectIcon && nameField) {
        engine::Transform* icon = perfectIcon->transform();
        const engine::Vector3 at = icon->localPosition();
        // The icon's position is relative to its parent. Under the name itself the offset starts
        // at 0; otherwise the name's own x is added. A name at x = 2 that is 3 wide puts the icon
        // at 5.8, or at 3.8 as its child. The width is read after the new name was set.
        const float nameX = perfectIcon->transform()->parent() == nameField->transform()
                                ? 0.0f
                                : nameField->transform()->localPosition().x;
        icon->SetLocalPosition(engine::Vector3(nameX + nameField->renderedWidth() + PERFECT_ICON_GAP, at.y, at.z));
    }
}

void MultiplayerRankItem::SetShowPoints(bool points)
{
    m_showPoints = points;
    ShowQualities();
}

void MultiplayerRankItem::ShowQualities()
{
    const int which = m_showPoints ? 1 : 0;
    SetText(perfectField, std::to_string(m_perfect[which]));
    SetText(goodField, std::to_string(m_good[which]));
    SetText(poorField, std::to_string(m_poor[which]));
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::MultiplayerRankItem);
