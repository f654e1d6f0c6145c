/*
 * Builds a fixed pool of ranking rows, one per player slot of a session, and hands them to the
 * controller along with their wrapper and waiting indicator. Rows are made once and kept hidden,
 * so the ranking fills existing rows instead of creating its own. Their order in the controller's
 * list is their order from top to bottom.
 */
#include "shell/ResultsRoomRows.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreSceneController.h"
#include "notes/MultiplayerRankItem.h"
#include "shell/SceneKit.h"
#include "state/Game_InfoProvider.h"

namespace orvex {

// Rows are appended to the controller's list without clearing it, so call this once per
// controller; a second call would add another full set.
void MakeRoomRows(Game_ScoreSceneController& controller, engine::GameObject* parent)
{
    using kit::Child;
    auto* wrap = Child(parent, "MultiplayerWrap");
    controller.MultiplayerWrap = wrap;
    controller.MultiplayerRankPreloader = Child(wrap, "MultiplayerRankPreloader", false);
    for (int i = 0; i < Game_InfoProvider::SESSION_PLAYER_SLOTS; ++i) {
        // Each row stands 0.25 below the one before: row 0 at height 0, row 3 at -0.75.
        auto* row = Child(wrap, "RankRow" + std::to_string(i), engine::Vector3(0, -0.25f * static_cast<float>(i), 0));
        auto* item = row->AddComponent<MultiplayerRankItem>();
        // Makes one text column of this row at the given x; the row pointer is captured by value,
        // and the columns share the row's baseline.
        auto text = [row](const char* name, float x) {
            return Child(row, name, engine::Vector3(x, 0, 0))->AddComponent<engine::Text>();
        };
        item->rankField = text("Rank", 0.0f);
        item->nameField = text("Name", 0.3f);
        // Hangs under the name text, so the name field has to exist first, and the icon moves and
        // hides with it.
        item->perfectIcon = Child(item->nameField->gameObject(), "PerfectIcon", false);
        item->longestStreakField = text("LongestStreak", 2.0f);
        item->specialsField = text("Specials", 2.5f);
        item->maxMultiplierField = text("MaxMultiplier", 3.0f);
        item->notesHitField = text("NotesHit", 3.5f);
        item->perfectField = text("Perfect", 4.2f);
        item->goodField = text("Good", 4.7f);
        item->poorField = text("Poor", 5.2f);
        item->totalScoreField = text("TotalScore", 5.8f);
        item->disconnectedMarker = Child(row, "Disconnected", false);
        item->muteIcon = Child(row, "MuteIcon", engine::Vector3(6.6f, 0, 0))->AddComponent<engine::Image>();
        // The two sprites carry only a name here, which tells the muted state from the unmuted
        // one; each row owns its own pair.
        item->mutedSprite = std::make_shared<engine::Sprite>();
        item->mutedSprite->name = "Muted";
        item->unmutedSprite = std::make_shared<engine::Sprite>();
        item->unmutedSprite->name = "Unmuted";
        // Every row starts hidden; the ranking shows those it fills.
        row->SetActive(false);
        controller.MultiplayerRankItems.push_back(item);
    }
}

}  // namespace orvex
