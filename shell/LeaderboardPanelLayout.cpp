/*
 * Builds the leaderboard panel and its rows entirely in code, creating named child objects and
 * storing pointers to them in the fields of the panel, row and challenge components. MakeRankRow
 * makes one row; Rows stacks hidden ones into a list; BuildLeaderboardPanel uses both to fill the
 * song boards, the challenge boards and the score detail. The board order Global, Self, Friends
 * (0, 1, 2) is shared by the tabs, containers and row lists, so it has to change everywhere
 * together. The first state is set here as well: the global board and the preloaders are switched
 * on inside a panel that is itself off.
 */
#include "shell/LeaderboardPanelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "online/views/ChallengeItem.h"
#include "online/views/LeaderboardManagementController.h"
#include "online/views/Util_RankItem.h"
#include "shell/SceneKit.h"

#include <string>

namespace orvex {

namespace {

using kit::Child;
using kit::Label;

using engine::GameObject;

// Makes `count` rows under one container and hides each, so an unfilled board shows no empty
// lines; whoever fills a row has to activate it. A count of zero or less gives an empty list.
std::vector<Util_RankItem*> Rows(GameObject* container, int count, const char* prefix)
{
    std::vector<Util_RankItem*> rows;
    for (int i = 0; i < count; ++i) {
        // The index is joined to the prefix, so "GlobalRow" gives GlobalRow0, GlobalRow1 and so
        // on. The temporary string lives until the call ends, long enough for c_str().
        Util_RankItem* row = MakeRankRow(container, (std::string(prefix) + std::to_string(i)).c_str());
        // Rows run downwards from the container's origin, 0.08 apart: row 0 sits at y = 0 and,
        // with the default ten rows, the last one at -0.72.
        row->transform()->SetLocalPosition({0.0f, -0.08f * static_cast<float>(i), 0.0f});
        row->gameObject()->SetActive(false);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// The row comes back active, unlike the icons and badges on it; Rows and the streamer row hide
// theirs afterwards, while the score detail's row stays on and shows with its parent.
Util_RankItem* MakeRankRow(GameObject* parent, const char* name)
{
    GameObject* go = GameObject::CreateChild(parent, name);
    auto* row = go->AddComponent<Util_RankItem>();
    row->m_rankField = Label(go, "Rank");
    row->m_userField = Label(go, "User");
    row->m_scoreField = Label(go, "Score");
    row->m_AlternatingBackground = Child(go, "Background");
    row->streamerUserBgItem = Child(go, "StreamerBackground", false);
    // Each pair holds the address of a field of the row and the name of its object, so writing
    // through `slot` fills the field itself. A new icon needs its field and one more pair. All
    // start off, so a row shows no platform until one is chosen.
    GameObject* icons = Child(go, "Platform");
    for (auto [slot, label] :
         std::initializer_list<std::pair<GameObject**, const char*>>{{&row->oculusIcon, "Oculus"},
                                                                     {&row->steamIcon, "Steam"},
                                                                     {&row->viveportInfinityIcon, "ViveportInfinity"},
                                                                     {&row->springBoardIcon, "Arcade"},
                                                                     {&row->partyModeIcon, "Party"},
                                                                     {&row->viveportNormalIcon, "Viveport"},
                                                                     {&row->playStationIcon, "PlayStation"},
                                                                     {&row->picoIcon, "Pico"}})
        *slot = Child(icons, label, false);
    // Same scheme as the platform icons, under a parent of their own, so the group can be moved or
    // hidden as one.
    GameObject* users = Child(go, "UserBadges");
    for (auto [slot, label] :
         std::initializer_list<std::pair<GameObject**, const char*>>{{&row->devBadge, "Developer"},
                                                                     {&row->mapperBadge, "Mapper"},
                                                                     {&row->botBadge, "Bot"},
                                                                     {&row->type5Badge, "Special"},
                                                                     {&row->modderBadge, "Modder"}})
        *slot = Child(users, label, false);
    // The wrapper is off but the mark inside it is on, so activating the wrapper alone is enough
    // to show the mark. The gold mark and the challenge win count below work the same way.
    row->perfectWrapper = Child(go, "Perfect", false);
    row->perfectRight = Child(row->perfectWrapper, "Mark");
    row->PerfectGoldWrap = Child(go, "PerfectGold", false);
    row->perfectGoldRight = Child(row->PerfectGoldWrap, "Mark");
    row->ChallengeWinsWrap = Child(go, "ChallengeWins", false);
    row->ChallengeWinsText = Label(row->ChallengeWinsWrap, "Count");
    // The modifier badges also start off. Their object names are the "using..." strings, while the
    // fields are reached by pointer, so a field's name and its object's name need not match.
    GameObject* badges = Child(go, "ModifierBadges");
    for (auto [slot, label] : std::initializer_list<std::pair<GameObject**, const char*>>{
             {&row->accuracyBadge, "usingAccuracy"},
             {&row->boxingBadge, "usingBoxing"},
             {&row->haloBadge, "usingHalo"},
             {&row->mirrorBadge, "usingMirror"},
             {&row->noFailBadge, "usingNoFail"},
             {&row->jumpSpeedBadge, "usingJump"},
             {&row->NoteSizeBadge, "usingNoteSize"},
             {&row->ObstaclesBadge, "usingObstacles"},
             {&row->EnergyBadge, "usingEnergy"},
             {&row->RainbowBadge, "usingRainbow"},
             {&row->ColliderSize, "usingCollSize"},
             {&row->spinModeBadge, "usingSpin"},
             {&row->spinIntensityBadge, "usingSpinIntensity"},
             {&row->spiralBadge, "usingSpiral"},
             {&row->spiralIntensityBadge, "usingSpiralIntensity"},
             {&row->vanishBadge, "usingVanish"},
             {&row->seatedModeBadge, "usingSeated"},
             {&row->rhytmhtBadge, "usingRhythm"}})
        *slot = Child(badges, label, false);
    GameObject* tips = Child(go, "Tooltips");
    // The labels are appended, so their position in TooltipsLabel is the number in their name:
    // Tip0 is at index 0 and Tip10 at index 10. Changing the order of pushing would change which
    // label an index reaches.
    for (int i = 0; i < 11; ++i) row->TooltipsLabel.push_back(Label(tips, "Tip" + std::to_string(i)));
    return row;
}

// Returns the panel with its root still inactive and every pointer set below already in place.
// `rowsPerList` sizes the three song boards only; the challenge boards have a fixed size.
LeaderboardManagementController* BuildLeaderboardPanel(GameObject* parent, int rowsPerList)
{
    GameObject* root = GameObject::CreateChild(parent, "[LeaderboardPanel]");
    // Scene values are in place before the panel wakes.
    root->SetActive(false);
    auto* panel = root->AddComponent<LeaderboardManagementController>();

    panel->navigation = Child(root, "Navigation");
    // These names also label the containers and the challenge boards further down, and the index
    // is the one that the board keys pass to Interface__OnLeaderboardTypeSelected.
    static const char* const lists[] = {"Global", "Self", "Friends"};
    for (std::size_t i = 0; i < 3; ++i) panel->listTabs[i] = Child(panel->navigation, std::string(lists[i]) + "Tab");
    panel->challengesTab = Child(panel->navigation, "ChallengesTab");
    panel->partyContainer = Child(root, "PartyLabel", false);
    panel->songTitleObject = Child(root, "SongTitle");
    // The text sits on the title object itself rather than on a child, so hiding songTitleObject
    // hides the song's name with it.
    panel->selectedSongNameField = panel->songTitleObject->AddComponent<engine::Text>();
    panel->filterButtons = Child(root, "FilterButtons");
    panel->consolidatedLeaderboardIcons.push_back(Child(panel->filterButtons, "CombinedIcon"));
    panel->modifiersLeaderboardIcons.push_back(Child(panel->filterButtons, "ModifiersIcon"));

    // Holds the song lists, the challenge list and the challenge detail, so the whole group can be
    // switched off at once. The score detail is made beside it, under the root, and is not
    // affected by that.
    panel->scoreChallengesContainer = Child(root, "ListsAndChallenges");
    panel->listsContainer = Child(panel->scoreChallengesContainer, "Lists");
    for (std::size_t i = 0; i < 3; ++i) {
        // Only index 0 starts active, so the global board is the one shown first and the three
        // lists do not overlap.
        panel->listContainers[i] = Child(panel->listsContainer, lists[i], i == 0);
    }
    panel->globalScoreItems = Rows(panel->listContainers[0], rowsPerList, "GlobalRow");
    panel->selfScoreItems = Rows(panel->listContainers[1], rowsPerList, "SelfRow");
    panel->friendsScoreItems = Rows(panel->listContainers[2], rowsPerList, "FriendsRow");
    // The preloader starts on while both messages start off, so the panel opens as loading rather
    // than as empty or failed.
    panel->preloader = Child(panel->scoreChallengesContainer, "Preloader");
    panel->noScoresFound = Child(panel->scoreChallengesContainer, "NoScores", false);
    panel->connectionError = Child(panel->scoreChallengesContainer, "ConnectionError", false);

    panel->challengeList = Child(panel->scoreChallengesContainer, "ChallengeList", false);
    static const char* const filters[] = {"CurrentMarker", "MineMarker", "FinishedMarker"};
    for (std::size_t i = 0; i < 3; ++i) panel->challengeFilterMarkers[i] = Child(panel->challengeList, filters[i]);
    panel->challengeFilterTitle = Label(panel->challengeList, "FilterTitle");
    panel->noChallengesFoundObject = Child(panel->challengeList, "NoChallenges", false);
    GameObject* scroll = Child(panel->challengeList, "Scroll");
    auto* list = scroll->AddComponent<engine::RecycledList>();
    list->cellSize = 0.2f;
    // With cells of 0.2, a viewport of 0.8 holds four cells at a time.
    list->viewportSize = 0.8f;
    // Nothing calls the factory here; the list keeps it for when it needs a cell. It therefore
    // captures `scroll` by value, since a reference to this function's local would dangle after
    // the return.
    list->cellFactory = [scroll] {
        GameObject* cell = GameObject::Create("ChallengeCell");
        cell->transform()->SetParent(scroll->transform(), false);
        auto* item = cell->AddComponent<ChallengeItem>();
        item->nameField = Label(cell, "Name");
        item->participantsField = Label(cell, "Participants");
        item->endDateField = Label(cell, "EndDate");
        item->endDateLabelField = Label(cell, "EndDateLabel");
        item->playButton = Child(cell, "Play");
        // The marquee and the store icon start off, so a plain challenge needs neither touched.
        item->featuredMarquee = Child(cell, "Featured", false);
        item->storeOnlyIcon = Child(cell, "StoreOnly", false);
        return cell;
    };
    panel->challengesScroll = list;

    panel->challengeDetail = Child(panel->scoreChallengesContainer, "ChallengeDetail", false);
    // The tab hangs from the root, not from challengeDetail, so the two have to be switched on and
    // off separately.
    panel->challengeDetailTab = Child(root, "ChallengeDetailTab", false);
    GameObject* detailCell = Child(panel->challengeDetail, "Challenge");
    auto* detail = detailCell->AddComponent<ChallengeItemDetail>();
    detail->nameField = Label(detailCell, "Name");
    detail->participantsField = Label(detailCell, "Participants");
    detail->endDateField = Label(detailCell, "EndDate");
    detail->songNameField = Label(detailCell, "Song");
    detail->songAuthorField = Label(detailCell, "Author");
    detail->difficultyField = Label(detailCell, "Difficulty");
    detail->modeLabelField = Label(detailCell, "Mode");
    detail->playButton = Child(detailCell, "Play");
    panel->challengeDetailItem = detail;
    for (std::size_t i = 0; i < 3; ++i) {
        // Here the tab follows the same i == 0 rule as its board, so the tab shown and the board
        // shown agree from the start.
        panel->challengeBoardTabs[i] = Child(panel->challengeDetail, std::string(lists[i]) + "BoardTab", i == 0);
        panel->challengeBoardContainers[i] = Child(panel->challengeDetail, std::string(lists[i]) + "Board", i == 0);
    }
    // Five rows per board, reaching down to y = -0.32. The three boards can reuse the names Row0
    // to Row4 because each has its own container.
    panel->globalScoreItemsChallengeDetail = Rows(panel->challengeBoardContainers[0], 5, "Row");
    panel->selfScoreItemsChallengeDetail = Rows(panel->challengeBoardContainers[1], 5, "Row");
    panel->friendsScoreItemsChallengeDetail = Rows(panel->challengeBoardContainers[2], 5, "Row");
    panel->streamerElement = MakeRankRow(panel->challengeDetail, "Streamer");
    // MakeRankRow leaves its row active, so this one is hidden by hand.
    panel->streamerElement->gameObject()->SetActive(false);
    panel->ChallengeScoresDetailPreloader = Child(panel->challengeDetail, "Preloader");
    panel->ChallengeScoresDetailNotFound = Child(panel->challengeDetail, "NotFound", false);

    panel->scoreDetailTab = Child(root, "ScoreDetailTab", false);
    // The score detail offers two displays, force and accuracy; accuracy starts on and force off,
    // so only one is seen when the detail opens.
    panel->scoreDetail = Child(root, "ScoreDetail", false);
    panel->detailScoreItem = MakeRankRow(panel->scoreDetail, "Row");
    panel->forceDisplay = Child(panel->scoreDetail, "Force", false);
    panel->accuracyDisplay = Child(panel->scoreDetail, "Accuracy");
    panel->perfectField = Label(panel->accuracyDisplay, "Perfect");
    panel->goodField = Label(panel->accuracyDisplay, "Good");
    panel->poorField = Label(panel->accuracyDisplay, "Poor");
    panel->perfectRenderer =
        GameObject::CreateChild(panel->accuracyDisplay, "PerfectBar")->AddComponent<engine::Image>();
    panel->goodRenderer = GameObject::CreateChild(panel->accuracyDisplay, "GoodBar")->AddComponent<engine::Image>();
    panel->poorRenderer = GameObject::CreateChild(panel->accuracyDisplay, "PoorBar")->AddComponent<engine::Image>();
    // Only the transform is kept, as the bar is meant to be reached through its scale.
    panel->forceScaleTransform = Child(panel->forceDisplay, "ForceBar")->transform();
    // These two texts sit outside both displays, so they stay visible whichever of the two is on.
    panel->notesHitField = Label(panel->scoreDetail, "NotesHit");
    panel->maxComboField = Label(panel->scoreDetail, "MaxCombo");
    return panel;
}

}  // namespace orvex
