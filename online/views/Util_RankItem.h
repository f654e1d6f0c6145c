#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "online/server/BoardRecords.h"
#include "state/DefaultUsersBadges.h"
#include "state/ScoreUser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvex {

// One leaderboard row: rank, name, score, platform icon, the user's special
// badge, perfect marks, challenge wins and the modifier badges with their
// tool-tips. Every board view draws its rows with it. Scene values the scene
// leaves out are skipped.
class Util_RankItem : public engine::Behaviour {
public:
    // --- scene values ---
    engine::Text* m_rankField = nullptr;
    engine::Text* m_userField = nullptr;
    engine::Text* m_scoreField = nullptr;
    engine::GameObject* m_Marker = nullptr;
    engine::GameObject* m_AlternatingBackground = nullptr;
    engine::Color m_loggedUserRankColor = engine::Color::white;
    engine::Color m_streamerUserRankColor = engine::Color::white;
    engine::GameObject* streamerUserBgItem = nullptr;
    // Platform icons, by platform code 0 1 2 3 (party: any other) 5 6 7.
    engine::GameObject *oculusIcon = nullptr, *steamIcon = nullptr, *viveportInfinityIcon = nullptr,
                       *springBoardIcon = nullptr, *partyModeIcon = nullptr, *viveportNormalIcon = nullptr,
                       *playStationIcon = nullptr, *picoIcon = nullptr;
    engine::GameObject *perfectWrapper = nullptr, *perfectRight = nullptr;
    engine::GameObject *mapperBadge = nullptr, *devBadge = nullptr, *botBadge = nullptr, *type5Badge = nullptr,
                       *modderBadge = nullptr;
    float BadgeOffset = 1.0f;
    engine::GameObject *accuracyBadge = nullptr, *boxingBadge = nullptr, *haloBadge = nullptr, *mirrorBadge = nullptr,
                       *noFailBadge = nullptr, *jumpSpeedBadge = nullptr, *NoteSizeBadge = nullptr,
                       *ObstaclesBadge = nullptr, *EnergyBadge = nullptr, *RainbowBadge = nullptr,
                       *ColliderSize = nullptr, *vanishBadge = nullptr, *spinModeBadge = nullptr,
                       *spinIntensityBadge = nullptr, *spiralBadge = nullptr, *spiralIntensityBadge = nullptr,
                       *seatedModeBadge = nullptr, *rhytmhtBadge = nullptr;
    float ScoreBadgeOffset = 0.8f;
    // Tool-tip labels by slot: 0 spin, 4 jump speed, 7 note size, 9 spin intensity, 10 spiral.
    std::vector<engine::Text*> TooltipsLabel;
    engine::GameObject* ChallengeWinsWrap = nullptr;
    engine::Text* ChallengeWinsText = nullptr;
    engine::GameObject *PerfectGoldWrap = nullptr, *perfectGoldRight = nullptr;

    // --- state ---
    std::optional<DefaultUsersBadges> lookUP;
    int wasPerfect = 0;
    std::vector<std::string> scoreBadgesList;
    bool ShowPerfectGold = false;
    std::string userID;
    // What the row shows: a party or older-service record, or a game server score.
    std::optional<ScoreUser> PartyModeEntry;
    std::optional<Score> LeaderoardEntry;

    void Initialize(int rank, const std::string& user, long long score, bool isLoggedUser, int platform, int wasPerfect,
                    int usingAccuracy, int usingBoxing, int usingHalo, int usingMirror, int usingNoFail, int usingJump,
                    int usingNoteSize, int usingObstacles, int usingEnergy, int usingRainbow, int streamerWinner,
                    int mapperWinner, int usingCollSize, int usingVanish, int usingSpin, int usingSpinIntensity,
                    int usingSeated, int usingSpiralIntensity);
    void Initialize(const std::string& emptyMsg);
    void IsStreamer(bool streamer);
    void IsPerfectGold(bool show);
    void SetChallengeWins(int totalWins);
    void UserID(const std::string& id) { userID = id; }
    void RefreshBadgePos();
    engine::GameObject* GetScoreBadge(const std::string& name) const;
    void ClearBadgeds();

    // The score as the interface culture writes whole numbers ("1,234,567").
    static std::string ScoreText(long long score);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Tooltip(std::size_t slot, const std::string& text);
    void SetColors(const engine::Color& color);
};

}  // namespace orvex
