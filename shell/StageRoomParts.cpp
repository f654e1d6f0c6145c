/*
 * Builds the room board as one canvas to the left of the stage and stores its pieces in the score
 * manager, which holds them from then on.
 */
#include "shell/StageRoomParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "notes/Game_ScoreManager.h"
#include "notes/RoomScoreBoard.h"
#include "state/LocalisedText.h"

namespace orvex {

// Needs a live score manager; the number of rows follows the size of its item array.
void MakeStageRoomParts(Game_ScoreManager& score)
{
    auto* canvas = engine::GameObject::Create("[Room Board]");
    canvas->AddComponent<engine::Canvas>();
    canvas->transform()->SetPosition(engine::Vector3(-2.2f, 2.0f, 4));

    auto* waiting = engine::GameObject::CreateChild(canvas, "Waiting For Players");
    waiting->AddComponent<engine::Text>()->setText(LocalisedText::GetString("labelWaitingForPlayers"));
    waiting->SetActive(false);
    score.multiplayerSyncText = waiting;

    for (std::size_t i = 0; i < score.RealtimeScoreItems.size(); ++i) {
        auto* row = engine::GameObject::CreateChild(canvas, "Row " + std::to_string(i));
        // Rows run downwards 0.3 apart: row 0 at 0, row 2 at -0.6.
        row->transform()->SetLocalPosition(engine::Vector3(0, -0.3f * static_cast<float>(i), 0));
        auto* item = row->AddComponent<MultiplayerPlayerScoreItem>();
        auto text = [row](const char* name) {
            return engine::GameObject::CreateChild(row, name)->AddComponent<engine::Text>();
        };
        item->rankField = text("Rank");
        item->nameField = text("Name");
        item->scoreField = text("Score");
        item->disconnectedMarker = engine::GameObject::CreateChild(row, "Disconnected");
        // Hidden on its own, so showing the row does not also mark the player as disconnected.
        item->disconnectedMarker->SetActive(false);
        row->SetActive(false);
        score.RealtimeScoreItems[i] = item;
    }
}

}  // namespace orvex
