#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace orvex {

class SessionPlayerState;

// One row of the room's results: a player's place and its figures of the
// song as the room streamed them. A place below 1 means the player dropped
// out, and the row shows the disconnected mark instead.
class MultiplayerRankItem : public engine::Behaviour {
public:
    engine::Text* rankField = nullptr;
    engine::Text* nameField = nullptr;
    engine::Text* longestStreakField = nullptr;
    engine::Text* specialsField = nullptr;
    engine::Text* maxMultiplierField = nullptr;
    engine::Text* notesHitField = nullptr;
    engine::Text* perfectField = nullptr;
    engine::Text* goodField = nullptr;
    engine::Text* poorField = nullptr;
    engine::Text* totalScoreField = nullptr;
    engine::GameObject* disconnectedMarker = nullptr;
    // Shown when every note was hit, just after the name.
    engine::GameObject* perfectIcon = nullptr;
    engine::Image* muteIcon = nullptr;
    std::shared_ptr<engine::Sprite> mutedSprite;
    std::shared_ptr<engine::Sprite> unmutedSprite;
    engine::Color playingUserColor{1, 0.92156863f, 0.015686275f, 1};
    // The gap between the end of the name and the perfect icon.
    static constexpr float PERFECT_ICON_GAP = 0.8f;

    void Init(const SessionPlayerState* baseClient, int userRank);
    // The quality columns show hit counts, or the points they earned.
    void ShowHits() { SetShowPoints(false); }
    void ShowPoints() { SetShowPoints(true); }
    bool showsPoints() const { return m_showPoints; }

    // "{0}X" of the highest multiplier; a play that never raised it shows 1X.
    static std::string MultiplierText(int maxMultiplier);
    // The streamed score with group separators; below 2 it shows "0", since a
    // finished play streams at least 1 to take part in the tally.
    static std::string TotalScoreText(int score);

private:
    void SetShowPoints(bool points);
    void ShowQualities();

    int m_perfect[2] = {0, 0};  // hits, points
    int m_good[2] = {0, 0};
    int m_poor[2] = {0, 0};
    bool m_showPoints = false;
    std::optional<engine::Color> m_nameColor;
};

}  // namespace orvex
